// filepaths_test.cpp - where kavr finds its files: a settings file beside
// the program wins, else each user's own under XDG_CONFIG_HOME (its folder
// made on the first save, for the owner alone); the help file beside the
// program, else in ../share/kavr of its real folder, else the installed one.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "kavr_app.h"
#include "shell.h"

namespace {

namespace fs = std::filesystem;

// A file at a path relative to the folder, with the folders on the way.
void Put(const std::string& folder, const std::string& path, const std::string& text = "") {
    // The parent folders are made first, as the file could not be created in a folder that does
    // not exist.
    fs::path file = folder + "/" + path;
    fs::create_directories(file.parent_path());
    WriteFile(file.string(), text);
}

// Resolves symbolic links and ".." parts. The path must exist, because canonical throws otherwise.
std::string Real(const std::string& path) { return fs::canonical(path).string(); }

int Mode(const std::string& path) {
    struct stat st;
    // The mask drops the file type and keeps the permission bits, so results compare directly with
    // values such as 0700. A path that cannot be examined gives -1, which matches no mode.
    return stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

struct ModulePath {
    const char* name;
    std::string module;      // relative to the test's folder
    std::string ini, help;   // expected, relative to the test's folder
};

// The new extension replaces everything from the first dot of the file name, so "kavr.app.bin"
// gives "kavr.INI". Dots in folder names do not count, and neither does a dot that begins the
// name: ".kavr" becomes ".kavr.INI".
const ModulePath kModulePaths[] = {
    {"name without a dot", "kavr", "kavr.INI", "kavr.HLP"},
    {"name with an extension", "kavr.exe", "kavr.INI", "kavr.HLP"},
    {"first dot of the name", "kavr.app.bin", "kavr.INI", "kavr.HLP"},
    {"dotted folder", "my.tools/kavr", "my.tools/kavr.INI", "my.tools/kavr.HLP"},
    {"hidden folder", ".local/bin/kavr", ".local/bin/kavr.INI", ".local/bin/kavr.HLP"},
    {"hidden file", ".kavr", ".kavr.INI", ".kavr.HLP"},
};

TEST(FilePaths, FilesBesideTheProgramUnderItsNameAreUsed) {
    for (const ModulePath& row : kModulePaths) {
        SCOPED_TRACE(row.name);
        KavrStart start;
        start.moduleName = row.module;
        // Runs before the program looks for its files. Both files must exist by then, or the
        // search would go on to the places for the user's settings and the shared help.
        start.prepare = [&row](const std::string& folder) {
            Put(folder, row.ini);
            Put(folder, row.help, "beside");
        };
        KavrApp app(start);
        EXPECT_EQ(std::string(szIniPath), app.Folder() + "/" + row.ini);
        EXPECT_EQ(std::string(szHelpPath), app.Folder() + "/" + row.help);
    }
}

TEST(FilePaths, OverlongModulePathStillEndsInTheExtension) {
    KavrStart start;
    start.moduleName = std::string(300, 'k');
    KavrApp app(start);
    std::string ini = szIniPath, help = szHelpPath;
    // Strictly less, so that the terminating null still fits in the buffer.
    EXPECT_LT(ini.size(), static_cast<size_t>(PATH_LEN));
    // A path cut to length after the extension was added would lose these last four characters.
    EXPECT_EQ(ini.substr(ini.size() - 4), ".INI");
    EXPECT_EQ(help.substr(help.size() - 4), ".HLP");
    app.PressKeys("5");
    EXPECT_EQ(app.Display(), "5");
}

// XDG_CONFIG_HOME as the user may have it, and the settings file it gives
// when none stands beside the program.
struct UserConfig {
    const char* name;
    const char* xdgConfigHome;   // nullptr: unset; "@" stands for the folder
    std::string ini;             // expected, relative to the folder
};

// An unset, empty or relative value falls back to .config in the home folder, as the XDG base
// directory rules say; the test's home is the "home" folder.
const UserConfig kUserConfigs[] = {
    {"XDG_CONFIG_HOME set", "@/xdg", "xdg/kavr/kavr.INI"},
    {"XDG_CONFIG_HOME unset", nullptr, "home/.config/kavr/kavr.INI"},
    {"XDG_CONFIG_HOME empty", "", "home/.config/kavr/kavr.INI"},
    {"XDG_CONFIG_HOME relative (ignored)", "xdg", "home/.config/kavr/kavr.INI"},
};

TEST(FilePaths, WithoutSettingsBesideTheProgramEachUserHasTheirOwn) {
    for (const UserConfig& row : kUserConfigs) {
        SCOPED_TRACE(row.name);
        KavrStart start;
        start.prepare = [&row](const std::string& folder) {
            // Unset and empty are separate cases: the first removes the variable, the second sets
            // it to an empty text.
            if (row.xdgConfigHome == nullptr) {
                unsetenv("XDG_CONFIG_HOME");
            } else {
                std::string value = row.xdgConfigHome;
                // The search is limited to position 0, so this tests for a leading "@". "@/xdg"
                // becomes the test's folder followed by "/xdg".
                if (value.rfind("@", 0) == 0) value = folder + value.substr(1);
                setenv("XDG_CONFIG_HOME", value.c_str(), 1);
            }
        };
        KavrApp app(start);
        EXPECT_EQ(std::string(szIniPath), app.Folder() + "/" + row.ini);
        // Changes a setting so that the saved file can be recognised by its value; Hexadecimal is
        // type 5.
        ASSERT_TRUE(app.Menu("KAVR", "Hexadecimal"));
        // The settings are written on exit, so the file is read only after this.
        app.Quit();
        std::string written = ReadFile(app.Folder() + "/" + row.ini);
        EXPECT_NE(written.find("iType=5"), std::string::npos) << written;
        EXPECT_FALSE(fs::exists(app.Folder() + "/kavr.INI")) << "nothing beside the program";
    }
}

TEST(FilePaths, UserSettingsFolderIsMadeOnTheFirstSaveForTheOwnerAlone) {
    KavrApp app;
    std::string config = app.Folder() + "/config";
    // Has to be checked before Quit, which makes the folder.
    EXPECT_FALSE(fs::exists(config)) << "nothing is made before the exit";
    app.Quit();
    // Both levels were missing, so both were made by the program and must be closed to group and
    // others.
    EXPECT_EQ(Mode(config), 0700);
    EXPECT_EQ(Mode(config + "/kavr"), 0700);
    EXPECT_TRUE(fs::is_regular_file(config + "/kavr/kavr.INI"));
}

TEST(FilePaths, UserSettingsSurviveARestart) {
    // A folder outside the programs' own ones, since each start gets a new folder and the settings
    // have to be found by both. mkdtemp replaces the X's in place, which is why it is given the
    // string's own buffer.
    std::string config = (fs::temp_directory_path() / "kavr-config-XXXXXX").string();
    ASSERT_NE(mkdtemp(config.data()), nullptr);
    KavrStart start;
    start.prepare = [&config](const std::string&) { setenv("XDG_CONFIG_HOME", config.c_str(), 1); };
    {
        // The inner block ends the first program completely before the second one starts.
        KavrApp first(start);
        ASSERT_TRUE(first.Menu("KAVR", "35mm Film (FF)"));
        first.Quit();
    }
    KavrApp second(start);
    EXPECT_EQ(std::string(szIniPath), config + "/kavr/kavr.INI");
    EXPECT_EQ(second.TypeLabel(), "35mm Film:");
    // Quit comes before the removal because the exit saves the settings and could make the folder
    // again.
    second.Quit();
    fs::remove_all(config);
}

TEST(FilePaths, SettingsBesideTheProgramWinOverTheUsers) {
    KavrStart start;
    start.withIni = true;
    // The user's file asks for type 6, Octal, so the TV Frames label below shows that it was not
    // read.
    start.prepare = [](const std::string& folder) { Put(folder, "config/kavr/kavr.INI", "[KAVR]\niType=6\n"); };
    KavrApp app(start);
    EXPECT_EQ(std::string(szIniPath), app.Folder() + "/kavr.INI");
    EXPECT_EQ(app.TypeLabel(), "TV Frames:");
    ASSERT_TRUE(app.Menu("KAVR", "Decimal"));
    app.Quit();
    EXPECT_NE(ReadFile(app.Folder() + "/kavr.INI").find("iType=7"), std::string::npos);
    // The whole text is compared: the save must go to the file that was read and leave the user's
    // file as it was.
    EXPECT_EQ(ReadFile(app.Folder() + "/config/kavr/kavr.INI"), "[KAVR]\niType=6\n");
}

// Where the help file is found, by what stands in the folder.
struct HelpPlace {
    const char* name;
    std::string module;                  // the program, relative to the folder
    std::vector<std::string> files;      // files there
    // A target is stored in the link as written, so a relative one counts from the link's own
    // folder.
    std::vector<std::pair<std::string, std::string>> links;   // link, target
    std::string installed;               // the installed help file; "" none
    std::string help;                    // expected, relative to the folder
};

// The rows follow the search order. In the link row, links/kavr leads to opt/bin/kavr, so
// ../share/kavr is taken from opt/bin and gives opt/share/kavr. The last row names an installed
// file that is not there, which must not be chosen.
const HelpPlace kHelpPlaces[] = {
    {"beside the program", "bin/kavr", {"bin/kavr", "bin/kavr.HLP", "share/kavr/kavr.HLP"}, {},
     "", "bin/kavr.HLP"},
    {"in ../share/kavr", "bin/kavr", {"bin/kavr", "share/kavr/kavr.HLP"}, {}, "", "share/kavr/kavr.HLP"},
    {"in ../share/kavr of the real path", "links/kavr", {"opt/bin/kavr", "opt/share/kavr/kavr.HLP"},
     {{"links/kavr", "../opt/bin/kavr"}}, "", "opt/share/kavr/kavr.HLP"},
    {"the installed one", "bin/kavr", {"bin/kavr", "prefix/share/kavr/kavr.HLP"}, {},
     "prefix/share/kavr/kavr.HLP", "prefix/share/kavr/kavr.HLP"},
    {"none: the one beside the program is named", "bin/kavr", {"bin/kavr"}, {},
     "prefix/share/kavr/kavr.HLP", "bin/kavr.HLP"},
};

TEST(FilePaths, HelpFileIsFoundBesideThenSharedThenInstalled) {
    for (const HelpPlace& row : kHelpPlaces) {
        SCOPED_TRACE(row.name);
        KavrStart start;
        start.moduleName = row.module;
        // Declared outside the lambda because pszInstalledHelp points into its characters, which
        // must still exist when the program starts after prepare has returned.
        std::string installed;
        start.prepare = [&row, &installed](const std::string& folder) {
            for (const std::string& file : row.files) Put(folder, file, "help");
            for (const auto& [link, target] : row.links) {
                fs::create_directories(fs::path(folder + "/" + link).parent_path());
                fs::create_symlink(target, folder + "/" + link);
            }
            installed = row.installed.empty() ? "" : folder + "/" + row.installed;
            pszInstalledHelp = installed.empty() ? nullptr : installed.c_str();
        };
        KavrApp app(start);
        // Cleared before the string goes out of scope, so the global does not point to freed
        // memory or affect a later start.
        pszInstalledHelp = nullptr;
        std::string expected = app.Folder() + "/" + row.help;
        // An existing file is compared by its real path, since the path found may contain ".." or
        // a link. For a missing file Real would throw, so the texts themselves are compared.
        if (fs::exists(expected))
            EXPECT_EQ(Real(szHelpPath), Real(expected)) << szHelpPath;
        else
            EXPECT_EQ(std::string(szHelpPath), expected);
    }
}

}  // namespace
