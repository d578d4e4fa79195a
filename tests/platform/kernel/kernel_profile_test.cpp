// Profile (INI) files: reading with Windows' rules, and writes that keep
// everything else in the file and never leave half a file behind.
#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "win16.h"

// Checks profile reads and writes against real files, in a fresh temporary directory for each
// test. A test usually lays down raw bytes with Put, calls the profile functions on the path, and
// compares the whole file through Contents and the directory through Files, so a changed line end
// or a stray temporary file shows up. Get and Int pass a recognisable default, which tells a
// missing entry from an empty one. Some tests fork, rerun themselves as another user or change
// process-wide limits, and must put back what they changed before the fixture cleans up.
extern char** environ;

namespace {

// Where permissions matter the test must run as an ordinary user: when
// the tests run as root (who may write anything), this test is run again
// in a process of its own as "nobody", through setpriv, and true comes
// back (the caller then returns).  Its failures fail this test.
bool RanAsAnotherUser() {
    // Also ends the recursion: the rerun copy has an ordinary user id, gets false here and goes on
    // to the test body.
    if (geteuid() != 0) return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Selects just the running test, for example --gtest_filter=Profile.AReadOnlyFileIsLeftAsItIs.
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    char self[4096];
    // readlink writes no closing NUL, so one byte is held back for the one added below.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        ADD_FAILURE() << "no path of the test program";
        // True even on failure: the caller must not go on as root, for whom the file modes under
        // test block nothing.
        return true;
    }
    self[n] = '\0';
    // The supplementary groups are dropped too, or root's groups could still grant access. The
    // "--" ends setpriv's own options, so the filter reaches the test program.
    const char* args[] = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--", self, filter.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself rather than -1, hence the comparison with 0.
    if (posix_spawn(&pid, "/usr/bin/setpriv", nullptr, nullptr, const_cast<char**>(args), environ) != 0) {
        ADD_FAILURE() << "cannot run setpriv";
        return true;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit status means something only after a normal exit, so a child killed by a signal
    // counts as a failure too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the test failed as nobody (its output is above)";
    return true;
}

// Gives each test a directory of its own and a path in it at which no file exists yet, so a test
// can also start from a missing file.
class Profile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/kavr-profile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/KAVR.INI";
    }
    void TearDown() override {
        // unlink does not remove directories, and rmdir needs an empty one. A test that makes a
        // subdirectory or takes away write permission must therefore undo that itself.
        for (const std::string& name : Files()) unlink((dir + "/" + name).c_str());
        rmdir(dir.c_str());
    }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the next call. Binary mode keeps CR and LF as given.
    void Put(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string Contents() const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Names come in directory order, so a test expecting several must sort them. Names starting
    // with a dot are skipped, which covers "." and "..".
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.') names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }
    // The size must not exceed the 256 bytes of the local buffer. Longer values come back cut
    // short, and a NUL inside a value ends the returned string.
    std::string Get(const char* section, const char* key, const char* def = "dflt", int size = 256) {
        char buffer[256] = {};
        GetPrivateProfileString(section, key, def, buffer, size, path.c_str());
        return buffer;
    }
    // The cast makes the result signed, so that -4 or the default -99 compares as written.
    int Int(const char* section, const char* key, int def = -99) {
        return static_cast<int>(GetPrivateProfileInt(section, key, def, path.c_str()));
    }

    std::string dir, path;
};

TEST_F(Profile, SectionsAndKeysMatchWhateverTheirCaseAndBlanks) {
    Put("; settings\n[KAVR]\niPosition=180 26\n  iType = 3  \n[Option]\niOnTop=1\n");
    struct Row { const char* section; const char* key; const char* value; };
    // The rows expecting "dflt" for iType in Option and iOnTop in KAVR show that a key is looked
    // up in its own section only.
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
    EXPECT_EQ(Get("S", "quoted"), "  x y ");
    // Quotes come off only as a pair; a lone opening quote is part of the value.
    EXPECT_EQ(Get("S", "half"), "\"open");
    // A key with nothing after the equals sign is found, so the default is not used.
    EXPECT_EQ(Get("S", "empty"), "");
    EXPECT_EQ(Get("S", "spaced"), "a b");
    // A line starting with a semicolon is a comment even when it has the form of an entry.
    EXPECT_EQ(Get("S", "; c"), "dflt");
    EXPECT_EQ(Get("S", "missing", "def  "), "def") << "the default's trailing blanks go";
    EXPECT_EQ(Get("S", "missing", nullptr), "");
}

TEST_F(Profile, IntegersStopAtTheFirstNonDigit) {
    Put("[S]\na=12abc\nb=abc\nc=-4\nd=+7\ne=\nf=  42  \ng=0x20\nh=99999999999\n");
    struct Row { const char* key; int value; };
    // An empty value (e) gives the default just as a missing key does, but text without leading
    // digits (b) gives 0. Reading 0x20 stops at the x and gives 0.
    const Row rows[] = {
        {"a", 12}, {"b", 0}, {"c", -4}, {"d", 7}, {"e", -99}, {"f", 42}, {"g", 0}, {"missing", -99},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(Int("S", row.key), row.value);
    }
    // The value does not fit in 32 bits; no result is compared, the call only has to return.
    Int("S", "h");   // wraps, never overflows
}

TEST_F(Profile, BufferSizesAreRespected) {
    Put("[S]\nk=abcdef\n");
    char buffer[8];
    std::memset(buffer, 'Z', sizeof buffer);
    // The size includes the closing NUL and the result does not: size 4 gives "abc" and 3. The 'Z'
    // at index 4 proves that nothing was written past the given size.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, 4, path.c_str()), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], 'Z');
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, 1, path.c_str()), 0);
    EXPECT_EQ(buffer[0], '\0');
    // With size 0 there is no room even for the NUL, and the result is 0.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, 0, path.c_str()), 0);
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", nullptr, 8, path.c_str()), 0);
}

TEST_F(Profile, NullNamesListSectionsAndKeys) {
    Put("[KAVR]\niPosition=1 2\niType=0\n[Option]\niOnTop=0\n");
    char buffer[64];
    int n = GetPrivateProfileString("kavr", nullptr, "", buffer, sizeof buffer, path.c_str());
    // Each name counts with its NUL: 9+1 for iPosition and 5+1 for iType make 16. The extra NUL
    // that ends the list is not counted and stands at buffer[n].
    EXPECT_EQ(std::string(buffer, n), std::string("iPosition\0iType\0", 16));
    EXPECT_EQ(buffer[n], '\0');
    n = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, path.c_str());
    EXPECT_EQ(std::string(buffer, n), std::string("KAVR\0Option\0", 12));
    // Cut short, the list still ends with two NULs.
    n = GetPrivateProfileString("KAVR", nullptr, "", buffer, 8, path.c_str());
    // Two of the 8 bytes are kept for the closing NULs, which leaves 6 for the cut name "iPosit".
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
    // The name is matched without regard to case, and the file keeps its own spelling, iPosition.
    ASSERT_TRUE(WritePrivateProfileString("kavr", "IPOSITION", "-4 300", path.c_str()));
    // A new key goes after the last entry of its section and before the blank line that sets off
    // the next one.
    ASSERT_TRUE(WritePrivateProfileString("KAVR", "iType", "5", path.c_str()));
    // A new section goes to the end after a blank line, with the CR LF ends the file already uses.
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
    EXPECT_EQ(Get("Other", "x"), "1") << "a malformed header is no section";
    EXPECT_EQ(Files().size(), 1u) << "no temporary file is left behind";
}

TEST_F(Profile, ANewFileIsCreatedWithLfLinesInTheOrderWritten) {
    const char* keys[][3] = {{"KAVR", "iPosition", "180 26"}, {"KAVR", "iType", "0"}, {"Option", "iFormatOn", "0"},
                             {"Error", "bTimeError", "1"}};
    // The first call creates the file. A second key joins its section directly, while each later
    // section is set off by a blank line.
    for (auto& k : keys) ASSERT_TRUE(WritePrivateProfileString(k[0], k[1], k[2], path.c_str()));
    EXPECT_EQ(Contents(), "[KAVR]\niPosition=180 26\niType=0\n\n[Option]\niFormatOn=0\n\n[Error]\nbTimeError=1\n");
    EXPECT_EQ(Int("Error", "bTimeError"), 1);
}

TEST_F(Profile, NullKeyDeletesTheSectionAndNullValueTheKey) {
    Put("[A]\na=1\nb=2\n[B]\nc=3\n[C]\nd=4\n");
    EXPECT_TRUE(WritePrivateProfileString("A", "a", nullptr, path.c_str()));
    // Removes the header [B] and its lines up to the next header.
    EXPECT_TRUE(WritePrivateProfileString("b", nullptr, nullptr, path.c_str()));
    // Deleting a section or key that is not there succeeds and changes nothing.
    EXPECT_TRUE(WritePrivateProfileString("Z", nullptr, nullptr, path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("A", "zz", nullptr, path.c_str()));
    EXPECT_EQ(Contents(), "[A]\nb=2\n[C]\nd=4\n");
}

TEST_F(Profile, ValuesRoundTripAndNamesThatWouldCorruptTheFileAreRefused) {
    struct Row { const char* value; };
    // Reading strips outer blanks and one pair of quotes, so values that have them come back whole
    // only if the writer protects them.
    const Row rows[] = {{"plain"}, {"  leading"}, {"trailing  "}, {"\"quoted\""}, {""}, {"a=b;c"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        ASSERT_TRUE(WritePrivateProfileString("S", "k", row.value, path.c_str()));
        EXPECT_EQ(Get("S", "k"), row.value);
    }
    std::string kept = Contents();
    // Written as it stands, this value would start a section of its own in the file.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "1\n[Evil]\nx=2", path.c_str()));
    // Would read back as key "a" with the value "b=1".
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "1", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S]x", "k", "1", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "[k", "1", path.c_str()));
    // A key of blanks is empty once trimmed and could not be found again.
    EXPECT_FALSE(WritePrivateProfileString("S", "  ", "1", path.c_str()));
    // A null section is refused when a key is given; only three null names together ask for a
    // flush.
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "1", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", nullptr));
    EXPECT_EQ(Contents(), kept);
}

TEST_F(Profile, AWholeFileIsWrittenAsAProfileIsAndItsModeKept) {
    EXPECT_TRUE(WritePrivateFile(path.c_str(), "a\nb\n", 4));
    EXPECT_EQ(Contents(), "a\nb\n");
    chmod(path.c_str(), 0600);
    std::string bytes("one\0two", 7);   // any bytes, a NUL among them
    EXPECT_TRUE(WritePrivateFile(path.c_str(), bytes.data(), static_cast<DWORD>(bytes.size())));
    EXPECT_EQ(Contents(), bytes);
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Files(), std::vector<std::string>{"KAVR.INI"});   // no new file left behind
    // Null data is accepted with length 0 and empties the file.
    EXPECT_TRUE(WritePrivateFile(path.c_str(), nullptr, 0));
    EXPECT_EQ(Contents(), "");
    EXPECT_FALSE(WritePrivateFile(nullptr, "x", 1));
    EXPECT_FALSE(WritePrivateFile((dir + "/no/such/folder").c_str(), "x", 1));
    char reason[64];
    EXPECT_GT(GetPrivateProfileError(reason, sizeof reason), 0);
}

TEST_F(Profile, TheModeOfAnExistingFileIsKept) {
    Put("[S]\nk=1\n");
    // Differs from the 0644 a new file gets under the common umask 022, so a replaced file that
    // lost its mode would show.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", path.c_str()));
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(Profile, AFileThatCannotBeWrittenKeepsTheOldSettings) {
    if (RanAsAnotherUser()) return;
    Put("[S]\nk=1\n");
    chmod(path.c_str(), 0444);   // a writable file in this folder would be written in place
    // Without write permission on the directory no new file can be created beside the old one, so
    // both ways of saving are closed.
    chmod(dir.c_str(), 0500);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", path.c_str()));
    // Must come before the teardown, which cannot unlink anything in a directory it may not write
    // to.
    chmod(dir.c_str(), 0700);
    EXPECT_EQ(Get("S", "k"), "1");
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(Profile, ADirectoryInPlaceOfTheFileIsLeftAlone) {
    mkdir(path.c_str(), 0700);
    EXPECT_EQ(Get("S", "k"), "dflt");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", path.c_str()));
    // The teardown's unlink would leave this directory in place, and the rmdir of its parent would
    // then fail.
    rmdir(path.c_str());
}

TEST_F(Profile, FilesThatAreNotTextNeverCrash) {
    const char raw[] = "[S]\nk=v\0w\n\0\0\0[\n=\n\xff\xfe=\n";
    // The explicit length keeps the NULs inside the data and drops only the literal's closing one.
    std::string junk(raw, sizeof raw - 1);
    junk += std::string(100000, 'x') + "=long\n";
    // The byte order mark stands right before [S], which must still be recognised as a header.
    Put("\xEF\xBB\xBF" + junk);
    EXPECT_EQ(Get("S", "k"), "v");
    EXPECT_EQ(Get("S", std::string(100000, 'x').c_str()), "long");
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "2", path.c_str()));
    EXPECT_EQ(Get("S", "k"), "2");
    EXPECT_EQ(Get("s", "=", "none"), "none");
}

// A held file is read once and written once; a call on a file that is not
// held reads and writes the file itself, as on Windows.
TEST_F(Profile, AHeldFileIsReadOnceAndWrittenOnceAtTheFlush) {
    Put("[S]\na=1\n");
    HoldPrivateProfile(path.c_str());
    EXPECT_EQ(Get("S", "a"), "1");
    // The held copy still has a=1, so the reads that follow tell the copy from the file.
    Put("[S]\na=2\n");   // changed behind the batch's back
    EXPECT_EQ(Get("S", "a"), "1") << "read once";
    EXPECT_TRUE(WritePrivateProfileString("S", "b", "3", path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("T", "c", "4", path.c_str()));
    EXPECT_EQ(Get("S", "b"), "3") << "a held write reads back at once";
    EXPECT_EQ(Contents(), "[S]\na=2\n") << "nothing written before the flush";
    // Three null names flush the held file and end the hold.
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, path.c_str()));
    // The flush applies the writes to the file as it is then.
    EXPECT_EQ(Contents(), "[S]\na=2\nb=3\n\n[T]\nc=4\n");
    EXPECT_EQ(Get("S", "a"), "2") << "no longer held";
    ASSERT_TRUE(WritePrivateProfileString("S", "a", "5", path.c_str()));
    EXPECT_EQ(Contents(), "[S]\na=5\nb=3\n\n[T]\nc=4\n") << "a single call writes at once";
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, path.c_str())) << "flushing nothing";
}

TEST_F(Profile, AHeldBatchThatFailsSaysWhy) {
    mkdir(path.c_str(), 0700);
    HoldPrivateProfile(path.c_str());
    // Succeeds although the path is a directory, since a held write does not touch the file; the
    // error comes out at the flush.
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "1", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, nullptr, nullptr, path.c_str()));
    char reason[64];
    // The length returned leaves out the closing NUL.
    EXPECT_EQ(GetPrivateProfileError(reason, sizeof reason), static_cast<int>(std::strlen("Is a directory")));
    EXPECT_STREQ(reason, "Is a directory");
    rmdir(path.c_str());
}

TEST_F(Profile, EachLineKeepsItsOwnEndAndTheMarkStays) {
    const std::string before = "\xEF\xBB\xBF; first\n[S]\r\na=1\r\nlone\rcr\n[T]\nb=2";
    Put(before);
    EXPECT_EQ(Get("S", "a"), "1") << "the mark is not part of the first line";
    ASSERT_TRUE(WritePrivateProfileString("S", "a", "9", path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("S", "c", "3", path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("T", "d", "4", path.c_str()));
    // The changed a=9 keeps its CR LF, and a CR with no LF after it does not end a line. The last
    // line, b=2, had no end and gets one before d=4 is added.
    EXPECT_EQ(Contents(), "\xEF\xBB\xBF; first\n[S]\r\na=9\r\nlone\rcr\nc=3\n[T]\nb=2\nd=4\n");
}

TEST_F(Profile, ALastLineEndingInACrKeepsIt) {
    Put("[S]\r\nx=1\r");
    ASSERT_TRUE(WritePrivateProfileString("S", "y", "2", path.c_str()));
    // Only an LF ends a line, so the final CR belongs to the value. The missing CR LF is added
    // after it, and reading takes off just that one, leaving "1" and a CR.
    EXPECT_EQ(Contents(), "[S]\r\nx=1\r\r\ny=2\r\n");
    EXPECT_EQ(Get("S", "x"), "1\r");
}

TEST_F(Profile, LinksAreWrittenThrough) {
    Put("[S]\nk=1\n");
    std::string hard = dir + "/hard.ini", soft = dir + "/soft.ini", dangling = dir + "/dangling.ini";
    ASSERT_EQ(link(path.c_str(), hard.c_str()), 0);
    // A relative target is resolved from the link's own directory, so this names the profile
    // itself.
    ASSERT_EQ(symlink("KAVR.INI", soft.c_str()), 0);
    ASSERT_EQ(symlink("new.ini", dangling.c_str()), 0);
    // Renaming a new file over this name would split it from the other one and leave the old
    // content under the main path.
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", hard.c_str()));
    EXPECT_EQ(Contents(), "[S]\nk=2\n") << "a hard link is the same file";
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "3", soft.c_str()));
    EXPECT_EQ(Contents(), "[S]\nk=3\n");
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "4", dangling.c_str()));
    struct stat info;
    // lstat looks at the link and not its target, so this shows that the link was not replaced by
    // a regular file.
    ASSERT_EQ(lstat(dangling.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    std::ifstream in(dir + "/new.ini");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "[S]");
    unlink(hard.c_str());
}

TEST_F(Profile, LeftoverNewFilesAreTakenAway) {
    Put("[S]\nk=1\n");
    std::ofstream(path + ".new") << "left by a kill";
    // Named as earlier versions named them: of a process that is gone, and
    // of this one, which still runs.
    pid_t gone = fork();
    // _exit leaves at once, without running the test program's exit handlers in the child.
    if (gone == 0) _exit(0);
    // Until it is waited for, an ended child still holds its process id and would pass for a
    // running one.
    waitpid(gone, nullptr, 0);
    std::string stale = path + ".new-" + std::to_string(gone) + "-1";
    std::string live = path + ".new-" + std::to_string(getpid()) + "-1";
    std::ofstream(stale) << "old";
    std::ofstream(live) << "busy";
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", path.c_str()));
    EXPECT_EQ(Contents(), "[S]\nk=2\n");
    std::vector<std::string> names = Files();
    std::sort(names.begin(), names.end());
    // The name carrying this process's id stays, since its owner still runs; the plain ".new" file
    // and the one of the ended process are gone.
    EXPECT_EQ(names, (std::vector<std::string>{"KAVR.INI", "KAVR.INI.new-" + std::to_string(getpid()) + "-1"}));
}

// A write that the system cuts short (here: a file size limit) leaves the
// old content whole, whichever way it was being written.
TEST_F(Profile, AWriteCutShortLeavesTheOldContent) {
    // The old file has 4 + 4 + 3001 = 3009 bytes, under the limit of 5000. With the 8000-byte
    // value it would need 11008, so the write breaks off after it has passed the old length.
    std::string old = "[S]\nk=1\n" + std::string(3000, ';') + "\n";
    Put(old);
    std::string hard = dir + "/hard.ini";
    ASSERT_EQ(link(path.c_str(), hard.c_str()), 0);
    std::string big(8000, 'v');
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit limit = saved;
    // Only the soft limit is lowered, so an ordinary user can raise it again afterwards.
    limit.rlim_cur = 5000;
    // The signal would end the process by default; when it is ignored, the write fails with an
    // error instead.
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    bool inPlace = WritePrivateProfileString("S", "k", big.c_str(), path.c_str());   // hard-linked: in place
    // With one name left, the second save takes the other route, through a new file.
    unlink(hard.c_str());
    bool replaced = WritePrivateProfileString("S", "k", big.c_str(), path.c_str());  // a new file renamed
    // The limit holds for every file the process writes, so it is lifted before any result is
    // checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(inPlace);
    EXPECT_FALSE(replaced);
    char reason[64];
    GetPrivateProfileError(reason, sizeof reason);
    EXPECT_STREQ(reason, "File too large");
    EXPECT_EQ(Contents(), old);
    EXPECT_EQ(Files(), std::vector<std::string>{"KAVR.INI"});
}

TEST_F(Profile, AReadOnlyFileIsLeftAsItIs) {
    if (RanAsAnotherUser()) return;
    Put("[S]\nk=1\n");
    chmod(path.c_str(), 0444);
    struct stat before;
    stat(path.c_str(), &before);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", path.c_str()));
    struct stat after;
    stat(path.c_str(), &after);
    // The directory is writable here, so a new file could have been renamed over this one; the
    // same inode number shows that none was.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Contents(), "[S]\nk=1\n");
}

// Several programs saving the same file at once: every save succeeds, the
// file ends as one of them wrote it, whole, and no new file is left.
TEST_F(Profile, WritersAtOnceLeaveOneWholeFile) {
    const int kWriters = 4, kSaves = 15;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = fork();
        if (pid == 0) {
            // Each writer fills its value with its own letter, a to d, so a mixture of two saves
            // can be seen.
            std::string value(20000, static_cast<char>('a' + w));
            bool ok = true;
            // The call stands before "&& ok", so the remaining saves still run after one has
            // failed.
            for (int i = 0; i < kSaves; ++i) ok = WritePrivateProfileString("S", "k", value.c_str(), path.c_str()) && ok;
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every save worked";
    }
    // Reads at most 255 of the 20000 characters, which is enough to learn whose letter won; the
    // full comparison follows on the file itself.
    std::string value = Get("S", "k", "", 256);
    ASSERT_FALSE(value.empty());
    EXPECT_EQ(Contents(), "[S]\nk=" + std::string(20000, value[0]) + "\n");
    EXPECT_EQ(Files(), std::vector<std::string>{"KAVR.INI"});
}

}  // namespace
