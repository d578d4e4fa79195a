// Profile (INI) files: reading with Windows' rules, and writes that keep
// everything else in the file and never leave half a file behind.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "win16.h"

namespace {

// Gives each test a fresh temporary directory, not just a file, so that Files() can show whether a
// write left anything beside the INI file. The file itself does not exist until Put or a profile
// write creates it.
class Profile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kavr-profile-XXXXXX";
        // mkdtemp fills in the X's in place, so the pattern must be a writable array and is copied
        // to dir only afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/KAVR.INI";
    }
    void TearDown() override {
        // rmdir removes only an empty directory, so the files go first.
        for (const std::string& name : Files()) unlink((dir + "/" + name).c_str());
        rmdir(dir.c_str());
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next profile call reads it.
    void Put(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // Reads the raw bytes without the profile functions, so line endings, blanks and quotes can be
    // compared exactly.
    std::string Contents() const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.') names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }
    // The default "dflt" tells a missing key from one with an empty value. A size above 256 would
    // promise more room than the local buffer has.
    std::string Get(const char* section, const char* key, const char* def = "dflt", int size = 256) {
        char buffer[256] = {};
        GetPrivateProfileString(section, key, def, buffer, size, path.c_str());
        return buffer;
    }
    // The cast lets the result be compared with negative numbers, such as -4 or the default -99.
    int Int(const char* section, const char* key, int def = -99) {
        return static_cast<int>(GetPrivateProfileInt(section, key, def, path.c_str()));
    }

    std::string dir, path;
};

TEST_F(Profile, SectionsAndKeysMatchWhateverTheirCaseAndBlanks) {
    Put("; settings\n[KAVR]\niPosition=180 26\n  iType = 3  \n[Option]\niOnTop=1\n");
    struct Row { const char* section; const char* key; const char* value; };
    // Case and outer blanks are ignored in the names asked for as well as in the file, while the
    // blank inside "180 26" stays. The "dflt" rows show that a key is looked up in its own section
    // only.
    const Row rows[] = {
        {"KAVR", "iPosition", "180 26"}, {"kavr", "IPOSITION", "180 26"}, {" KAVR ", "iType", "3"},
        {"KAVR", " itype ", "3"},        {"option", "ionTop", "1"},       {"Option", "iType", "dflt"},
        {"Missing", "iType", "dflt"},    {"KAVR", "iOnTop", "dflt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.section) + "/" + row.key);
        EXPECT_EQ(Get(row.section, row.key), row.value);
    }
}

TEST_F(Profile, ValuesAreReadAsWindowsReadsThem) {
    Put("[S]\nquoted=\"  x y \"\nhalf=\"open\nempty=\nspaced=  a b  \n; c=commented\n");
    // A matching pair of quotes is taken off and protects the blanks inside it; the lone quote in
    // the next check is part of the value.
    EXPECT_EQ(Get("S", "quoted"), "  x y ");
    EXPECT_EQ(Get("S", "half"), "\"open");
    // A key with nothing after the equals sign counts as found, so the default is not used.
    EXPECT_EQ(Get("S", "empty"), "");
    EXPECT_EQ(Get("S", "spaced"), "a b");
    EXPECT_EQ(Get("S", "; c"), "dflt");
    EXPECT_EQ(Get("S", "missing", "def  "), "def") << "the default's trailing blanks go";
    EXPECT_EQ(Get("S", "missing", nullptr), "");
}

TEST_F(Profile, IntegersStopAtTheFirstNonDigit) {
    Put("[S]\na=12abc\nb=abc\nc=-4\nd=+7\ne=\nf=  42  \ng=0x20\nh=99999999999\n");
    struct Row { const char* key; int value; };
    // A value without leading digits ("abc") gives 0, but an empty value gives the default, just
    // as a missing key does. Hexadecimal is not understood: "0x20" stops at the x and gives 0.
    const Row rows[] = {
        {"a", 12}, {"b", 0}, {"c", -4}, {"d", 7}, {"e", -99}, {"f", 42}, {"g", 0}, {"missing", -99},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(Int("S", row.key), row.value);
    }
    Int("S", "h");   // wraps, never overflows
}

TEST_F(Profile, BufferSizesAreRespected) {
    Put("[S]\nk=abcdef\n");
    char buffer[8];
    // The filler makes a write past the given size visible: with size 4, bytes 0 to 3 become "abc"
    // and its NUL, and byte 4 must still be Z.
    std::memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, 4, path.c_str()), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], 'Z');
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, 1, path.c_str()), 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, 0, path.c_str()), 0);
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", nullptr, 8, path.c_str()), 0);
}

TEST_F(Profile, NullNamesListSectionsAndKeys) {
    Put("[KAVR]\niPosition=1 2\niType=0\n[Option]\niOnTop=0\n");
    char buffer[64];
    int n = GetPrivateProfileString("kavr", nullptr, "", buffer, sizeof buffer, path.c_str());
    // The count includes the NUL after each name but not the one that closes the list: (9 + 1) +
    // (5 + 1) = 16. The expected string needs an explicit length, or it would end at its first
    // NUL.
    EXPECT_EQ(std::string(buffer, n), std::string("iPosition\0iType\0", 16));
    EXPECT_EQ(buffer[n], '\0');
    n = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, path.c_str());
    EXPECT_EQ(std::string(buffer, n), std::string("KAVR\0Option\0", 12));
    // Cut short, the list still ends with two NULs.
    n = GetPrivateProfileString("KAVR", nullptr, "", buffer, 8, path.c_str());
    EXPECT_EQ(n, 6);
    EXPECT_EQ(buffer[6], '\0');
    EXPECT_EQ(buffer[7], '\0');
}

TEST_F(Profile, AWriteKeepsEveryOtherLineInPlace) {
    const std::string before =
        "; KAVR settings, edited by hand\r\n"
        "[KAVR]\r\n"
        "iPosition=180 26\r\n"
        "Unknown = kept\r\n"
        "\r\n"
        "[Other]\r\n"
        "this line is not an entry\r\n"
        "[broken\r\n"
        "x=1\r\n";
    Put(before);
    // The key is found whatever its case, and the file's own spelling "iPosition" survives; only
    // the value changes.
    ASSERT_TRUE(WritePrivateProfileString("kavr", "IPOSITION", "-4 300", path.c_str()));
    // A new key goes after the section's last entry, before the blank line that separates it from
    // [Other].
    ASSERT_TRUE(WritePrivateProfileString("KAVR", "iType", "5", path.c_str()));
    // A new section goes to the end after a blank line, and the added lines take the file's CR LF
    // endings.
    ASSERT_TRUE(WritePrivateProfileString("Formats", "iOctal", "2", path.c_str()));
    EXPECT_EQ(Contents(),
              "; KAVR settings, edited by hand\r\n"
              "[KAVR]\r\n"
              "iPosition=-4 300\r\n"
              "Unknown = kept\r\n"
              "iType=5\r\n"
              "\r\n"
              "[Other]\r\n"
              "this line is not an entry\r\n"
              "[broken\r\n"
              "x=1\r\n"
              "\r\n"
              "[Formats]\r\n"
              "iOctal=2\r\n");
    // As "[broken" starts nothing, x=1 below it still belongs to [Other].
    EXPECT_EQ(Get("Other", "x"), "1") << "a malformed header is no section";
    EXPECT_EQ(Files().size(), 1u) << "no temporary file is left behind";
}

TEST_F(Profile, ANewFileIsCreatedWithLfLinesInTheOrderWritten) {
    const char* keys[][3] = {{"KAVR", "iPosition", "180 26"}, {"KAVR", "iType", "0"}, {"Option", "iFormatOn", "0"},
                             {"Error", "bTimeError", "1"}};
    for (auto& k : keys) ASSERT_TRUE(WritePrivateProfileString(k[0], k[1], k[2], path.c_str()));
    EXPECT_EQ(Contents(), "[KAVR]\niPosition=180 26\niType=0\n\n[Option]\niFormatOn=0\n\n[Error]\nbTimeError=1\n");
    EXPECT_EQ(Int("Error", "bTimeError"), 1);
}

TEST_F(Profile, NullKeyDeletesTheSectionAndNullValueTheKey) {
    Put("[A]\na=1\nb=2\n[B]\nc=3\n[C]\nd=4\n");
    EXPECT_TRUE(WritePrivateProfileString("A", "a", nullptr, path.c_str()));
    // Section [B] is found as "b" and goes with its entry. The two calls after it delete things
    // that are not there, which counts as success and changes nothing.
    EXPECT_TRUE(WritePrivateProfileString("b", nullptr, nullptr, path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Z", nullptr, nullptr, path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("A", "zz", nullptr, path.c_str()));
    EXPECT_EQ(Contents(), "[A]\nb=2\n[C]\nd=4\n");
}

TEST_F(Profile, ValuesRoundTripAndNamesThatWouldCorruptTheFileAreRefused) {
    struct Row { const char* value; };
    // Reading trims outer blanks and strips a pair of quotes, so such values come back whole only
    // if the write protects them. In "a=b;c" neither the second equals sign nor the semicolon may
    // end the value.
    const Row rows[] = {{"plain"}, {"  leading"}, {"trailing  "}, {"\"quoted\""}, {""}, {"a=b;c"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        ASSERT_TRUE(WritePrivateProfileString("S", "k", row.value, path.c_str()));
        EXPECT_EQ(Get("S", "k"), row.value);
    }
    // Taken after the last good write; each refused call below must leave these bytes as they are.
    std::string kept = Contents();
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "1\n[Evil]\nx=2", path.c_str()));
    // Written out, this would be "a=b=1" and read back as key a with value "b=1". Likewise a
    // bracket could end or start a section header, and a key of blanks is empty once trimmed.
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "1", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S]x", "k", "1", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "[k", "1", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "  ", "1", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "1", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", nullptr));
    EXPECT_EQ(Contents(), kept);
}

TEST_F(Profile, TheModeOfAnExistingFileIsKept) {
    Put("[S]\nk=1\n");
    // 0640 differs from the usual 0644 or 0600 of a new file, so a replacement that did not copy
    // the mode would show.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", path.c_str()));
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(Profile, AFileThatCannotBeWrittenKeepsTheOldSettings) {
    Put("[S]\nk=1\n");
    // Root ignores permission bits, so the write below would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    // The file itself stays writable; only its directory does not, so no new file can be created
    // or renamed there. The write must then fail without falling back to overwriting the old file
    // in place.
    chmod(dir.c_str(), 0500);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", path.c_str()));
    // Write permission has to return before TearDown, which deletes files in this directory.
    chmod(dir.c_str(), 0700);
    EXPECT_EQ(Get("S", "k"), "1");
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(Profile, ADirectoryInPlaceOfTheFileIsLeftAlone) {
    mkdir(path.c_str(), 0700);
    EXPECT_EQ(Get("S", "k"), "dflt");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", path.c_str()));
    // TearDown only unlinks what it finds, which does not remove a directory, so this one has to
    // go here.
    rmdir(path.c_str());
}

TEST_F(Profile, FilesThatAreNotTextNeverCrash) {
    const char raw[] = "[S]\nk=v\0w\n\0\0\0[\n=\n\xff\xfe=\n";
    // The explicit length keeps the embedded NULs; sizeof less one drops just the literal's own
    // terminator.
    std::string junk(raw, sizeof raw - 1);
    junk += std::string(100000, 'x') + "=long\n";
    // The UTF-8 byte order mark stands directly before "[S]", and the section must still be found.
    Put("\xEF\xBB\xBF" + junk);
    // The value has a NUL in its middle, and the text returned ends there.
    EXPECT_EQ(Get("S", "k"), "v");
    EXPECT_EQ(Get("S", std::string(100000, 'x').c_str()), "long");
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "2", path.c_str()));
    EXPECT_EQ(Get("S", "k"), "2");
    EXPECT_EQ(Get("s", "=", "none"), "none");
}

}  // namespace
