// settings_file_test.cpp - the settings file on disk at the exit: files the
// user may not write, folders the user may not write, links, the file's own
// form, failures said, and kills during the exit's write.
//
// Where permissions matter, the program runs as a process of its own
// (kavr_exit) as an ordinary user: as "nobody" through setpriv when the
// tests run as root, as the test's own user otherwise.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../tools/run_tool.h"
#include "kavr_app.h"
#include "shell.h"

extern char** environ;

namespace {

constexpr uid_t kNobody = 65534;

bool IsRoot() { return geteuid() == 0; }

// The user the program runs as: nobody when the tests run as root.
uid_t UserId() { return IsRoot() ? kNobody : geteuid(); }
gid_t GroupId() { return IsRoot() ? kNobody : getegid(); }

// A folder of the test's own, taken away at the end with all it holds.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kavr-files-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        chmod(path_.c_str(), 0755);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }
    std::string Ini() const { return path_ + "/kavr.INI"; }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR* dir = opendir(path_.c_str())) {
            while (dirent* entry = readdir(dir))
                if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                    names.push_back(entry->d_name);
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

// kavr_exit run as the ordinary user: in folder, choosing type, then Exit.
ToolRun RunAsUser(const std::string& folder, const std::string& type) {
    if (!IsRoot()) return RunTool(KAVR_EXIT_PATH, {folder, type}, "");
    return RunTool("/usr/bin/setpriv",
                   {"--reuid=65534", "--regid=65534", "--clear-groups", "--", KAVR_EXIT_PATH, folder, type}, "");
}

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

const char kOld[] = "[KAVR]\niPosition=180 26\niType=0\n";

// Every key the program writes, each value in a longer form than it is
// written back in: the exit's new content is shorter than the old, so
// that a write in place has room left over.  A [Notes] section after it
// ends the file, whose tail a cut that came too late would leave behind.
std::string LongForm() {
    std::string text = "[KAVR]\niPosition=0x00B4 0x001A\niType=000\n[Option]\niFormatOn=000\niOnTop=000\n"
                       "iNtscPal=000\n[Error]\nbDivideError=000\nbTimeError=000\n[Formats]\n";
    for (const char* key : {"iTVFrames", "iTVDropFrame", "iFilm", "i35mm", "i16mm", "iHexadecimal", "iOctal", "iDecimal"})
        text += std::string(key) + "=000\n";
    text += "[Notes]\n";
    for (int i = 0; i < 40; ++i) text += "note" + std::to_string(i) + "=kept as it was\n";
    return text;
}

// kavr_exit under strace with these -e options (inject=...), which place a
// kill or a delay at the system call that matters.
std::vector<std::string> Traced(const std::vector<std::string>& options, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"-f", "-qq", "-o", "/dev/null"};
    // LeakSanitizer cannot look at a traced process: it would fail the exit.
    const char* asan = std::getenv("ASAN_OPTIONS");
    all.push_back("-E");
    all.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") + "detect_leaks=0");
    for (const std::string& option : options) {
        all.push_back("-e");
        all.push_back(option);
    }
    all.push_back("--");
    all.push_back(KAVR_EXIT_PATH);
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

ToolRun RunTraced(const std::vector<std::string>& options, const std::vector<std::string>& args) {
    return RunTool("/usr/bin/strace", Traced(options, args), "");
}

// The text without the lines a write in place pads the file with.
std::string WithoutPadding(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("; (room kept for the next save)", 0) != 0) out += line + "\n";
    return out;
}

// A settings file with a second hard link, which makes the exit write it
// in place, as it does for a file in a folder the user may not write.
void PutLinked(const Folder& folder, const std::string& text) {
    unlink(folder.Ini().c_str());
    unlink((folder.Path() + "/linked.ini").c_str());
    WriteFile(folder.Ini(), text);
    ASSERT_EQ(link(folder.Ini().c_str(), (folder.Path() + "/linked.ini").c_str()), 0);
}

// The children of a process (Linux keeps them per thread).
std::vector<pid_t> ChildrenOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    std::vector<pid_t> children;
    for (pid_t child; in >> child;) children.push_back(child);
    return children;
}

// Whether a thread of the process is inside the system call number.
bool InSystemCall(pid_t pid, long number) {
    std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "syscall");
        long now = -1;
        if (in >> now && now == number) return true;
    }
    return false;
}

// The line the program says when it cannot save, on standard error and in
// its box.
std::string SaveFailed(const std::string& path, const std::string& reason) {
    return "Cannot save the settings to " + path + ": " + reason;
}

TEST(SettingsFile, AReadOnlyFileIsNeverReplaced) {
    Folder folder;
    WriteFile(folder.Ini(), kOld);
    chmod(folder.Ini().c_str(), 0444);
    // The folder is the user's own: a new file could be renamed over the old.
    ASSERT_EQ(chown(folder.Path().c_str(), UserId(), GroupId()), 0);
    struct stat before = StatOf(folder.Ini());
    ToolRun run = RunAsUser(folder.Path(), "Octal");
    EXPECT_EQ(run.iStatus, 1) << run.sErr;
    std::string said = SaveFailed(folder.Ini(), "Permission denied");
    EXPECT_EQ(run.sOut, "box: " + said + "\n");
    EXPECT_NE(run.sErr.find(said), std::string::npos) << run.sErr;
    struct stat after = StatOf(folder.Ini());
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
    EXPECT_EQ(after.st_uid, before.st_uid) << "with its owner";
    EXPECT_EQ(after.st_mode & 0777, 0444u);
    EXPECT_EQ(ReadFile(folder.Ini()), kOld);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"kavr.INI"});
}

TEST(SettingsFile, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    Folder folder;
    const std::string old = "; mine\r\n[KAVR]\r\niPosition=180 26\r\niType=0\r\n[Other]\r\nx=1\r\n";
    WriteFile(folder.Ini(), old);
    ASSERT_EQ(chown(folder.Ini().c_str(), UserId(), GroupId()), 0);
    chmod(folder.Ini().c_str(), 0640);
    // The folder is the test's (root's, or the user's own made read-only).
    chmod(folder.Path().c_str(), 0555);
    struct stat before = StatOf(folder.Ini());
    ToolRun run = RunAsUser(folder.Path(), "Octal");
    chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(run.iStatus, 0) << run.sErr;
    EXPECT_EQ(run.sOut, "") << "nothing to say";
    EXPECT_EQ(run.sErr, "");
    std::string text = ReadFile(folder.Ini());
    EXPECT_NE(text.find("iType=6\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(0, 8), "; mine\r\n");
    EXPECT_NE(text.find("[Other]\r\nx=1\r\n"), std::string::npos) << text;
    struct stat after = StatOf(folder.Ini());
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"kavr.INI"});
}

TEST(SettingsFile, AFileOfAnotherOwnerThatTheUserMayWriteKeepsItsOwner) {
    if (!IsRoot()) GTEST_SKIP() << "needs a file of another user";
    Folder folder;
    WriteFile(folder.Ini(), kOld);
    chmod(folder.Ini().c_str(), 0666);   // root's, writable by all
    ASSERT_EQ(chown(folder.Path().c_str(), kNobody, kNobody), 0);
    struct stat before = StatOf(folder.Ini());
    ToolRun run = RunAsUser(folder.Path(), "Octal");
    EXPECT_EQ(run.iStatus, 0) << run.sErr;
    EXPECT_EQ(run.sErr, "");
    struct stat after = StatOf(folder.Ini());
    EXPECT_EQ(after.st_uid, 0u) << "still root's";
    EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
    EXPECT_NE(ReadFile(folder.Ini()).find("iType=6\n"), std::string::npos);
}

// No kavr.INI beside the program, and the user's settings folder cannot
// be made: the reason is the folder's.
TEST(SettingsFile, AFolderThatTakesNoFileIsSaid) {
    Folder folder;
    chmod(folder.Path().c_str(), 0555);
    if (IsRoot()) {
        ASSERT_EQ(chown(folder.Path().c_str(), 0, 0), 0);
    }
    ToolRun run = RunAsUser(folder.Path(), "Octal");
    chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(run.iStatus, 1);
    std::string said = SaveFailed(folder.Path() + "/config/kavr/kavr.INI", folder.Path() + "/config: Permission denied");
    EXPECT_EQ(run.sOut, "box: " + said + "\n");
    EXPECT_EQ(run.sErr, "kavr: " + said + "\n");
    EXPECT_TRUE(folder.Names().empty());
}

// In the program's own process: a failure that needs no other user.
TEST(SettingsFile, ADirectoryInTheFilesPlaceIsSaidInABox) {
    KavrStart start;
    start.prepare = [](const std::string& folder) { mkdir((folder + "/kavr.INI").c_str(), 0755); };
    KavrApp app(start);
    ASSERT_EQ(app.IniPath(), app.Folder() + "/kavr.INI") << "the directory beside the program is taken";
    ASSERT_TRUE(app.Menu("KAVR", "Exit"));
    app.Session().WaitIdle();
    HWND box = app.Modal();
    ASSERT_NE(box, nullptr) << "the failure is said";
    EXPECT_EQ(app.Session().MessageText(box), SaveFailed(app.IniPath(), "Is a directory"));
    EXPECT_EQ(app.Session().MessageButtons(box), std::vector<std::string>{"OK"});
    ASSERT_TRUE(app.Session().PressButton(box, "OK"));
    app.Session().WaitIdle();
    EXPECT_TRUE(app.Session().Ended()) << "and the program still ends";
    EXPECT_EQ(app.Session().ExitCode(), 1) << "the exit status says the settings were lost";
}

TEST(SettingsFile, ADanglingLinkIsWrittenThrough) {
    KavrStart start;
    start.prepare = [](const std::string& folder) {
        mkdir((folder + "/real").c_str(), 0755);
        ASSERT_EQ(symlink("real/settings.ini", (folder + "/kavr.INI").c_str()), 0);
    };
    KavrApp app(start);
    ASSERT_EQ(app.IniPath(), app.Folder() + "/kavr.INI") << "the link beside the program is taken";
    app.Quit();
    EXPECT_TRUE(S_ISLNK(StatOf(app.IniPath()).st_mode)) << "the link stays a link";
    EXPECT_NE(ReadFile(app.Folder() + "/real/settings.ini").find("iType=0\n"), std::string::npos);
}

TEST(SettingsFile, TheFileKeepsItsForm) {
    struct Row {
        const char* name;
        std::string before;   // with iType=0
        std::string after;    // once the program wrote iType=6
        std::string added;    // the start of the sections it adds
    };
    const Row rows[] = {
        {"CR LF after a first LF line", "; by hand\n[KAVR]\r\niPosition=180 26\r\niType=0\r\n",
         "; by hand\n[KAVR]\r\niPosition=180 26\r\niType=6\r\n", "\r\n[Option]\r\niFormatOn=0\r\n"},
        {"UTF-8 mark", "\xEF\xBB\xBF[KAVR]\niPosition=180 26\niType=0\n",
         "\xEF\xBB\xBF[KAVR]\niPosition=180 26\niType=6\n", "\n[Option]\niFormatOn=0\n"},
        {"no line end at the end", "[KAVR]\r\niPosition=180 26\r\niType=0",
         "[KAVR]\r\niPosition=180 26\r\niType=6\r\n", "\r\n[Option]\r\niFormatOn=0\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KavrStart start;
        start.ini = row.before;
        KavrApp app(start);
        ASSERT_TRUE(app.Menu("KAVR", "Octal"));
        app.Quit();
        std::string text = app.IniText();
        EXPECT_EQ(text.substr(0, row.after.size()), row.after) << text;
        EXPECT_EQ(text.substr(row.after.size(), row.added.size()), row.added) << text;
    }
}

TEST(SettingsFile, AHardLinkIsWrittenThrough) {
    KavrStart start;
    start.ini = kOld;
    KavrApp app(start);
    std::string other = app.Folder() + "/linked.ini";
    ASSERT_EQ(link(app.IniPath().c_str(), other.c_str()), 0);
    ASSERT_TRUE(app.Menu("KAVR", "Octal"));
    app.Quit();
    EXPECT_EQ(StatOf(app.IniPath()).st_ino, StatOf(other).st_ino) << "still one file";
    EXPECT_NE(ReadFile(other).find("iType=6\n"), std::string::npos);
}

// The program started and killed at a random moment, over and over: the
// settings file is always the old or the new one, complete, and the only
// other file ever seen is the one fixed temporary name, which the next
// save takes away.
TEST(SettingsFile, KillsNeverDamageTheFileNorPileUpFiles) {
    Folder folder;
    // A large file, so that the exit's write takes a while to be hit.
    std::string old = "[KAVR]\niPosition=180 26\niType=0\n[Notes]\n";
    for (int i = 0; old.size() < (2u << 20); ++i) old += "note" + std::to_string(i) + "=kept as it was\n";
    WriteFile(folder.Ini(), old);
    ToolRun clean = RunTool(KAVR_EXIT_PATH, {folder.Path(), "Octal"}, "");
    ASSERT_EQ(clean.iStatus, 0) << clean.sErr;
    const std::string written = ReadFile(folder.Ini());
    ASSERT_NE(written, old);
    ASSERT_NE(written.find("iType=6\n"), std::string::npos);

    auto started = std::chrono::steady_clock::now();
    WriteFile(folder.Ini(), old);
    ASSERT_EQ(RunTool(KAVR_EXIT_PATH, {folder.Path(), "Octal"}, "").iStatus, 0);
    long lifeUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();

    std::mt19937 random(12345);
    int kills = 0, sawOld = 0, sawNew = 0, sawTemporary = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        WriteFile(folder.Ini(), old);
        pid_t pid = 0;
        std::string path = folder.Path(), type = "Octal";
        char* args[] = {const_cast<char*>(KAVR_EXIT_PATH), path.data(), type.data(), nullptr};
        ASSERT_EQ(posix_spawn(&pid, KAVR_EXIT_PATH, nullptr, nullptr, args, environ), 0);
        // Mostly late in the life, where the exit writes.
        long at = std::uniform_int_distribution<long>(lifeUs / 3, lifeUs + lifeUs / 4)(random);
        usleep(static_cast<useconds_t>(at));
        kills += kill(pid, SIGKILL) == 0;
        int status = 0;
        waitpid(pid, &status, 0);
        std::string now = ReadFile(folder.Ini());
        ASSERT_TRUE(now == old || now == written) << "a damaged file of " << now.size() << " bytes";
        (now == old ? sawOld : sawNew)++;
        for (const std::string& name : folder.Names()) {
            if (name == "kavr.INI.new") {
                sawTemporary++;
            } else {
                ASSERT_EQ(name, "kavr.INI");
            }
        }
    }
    WriteFile(folder.Ini(), old);
    ASSERT_EQ(RunTool(KAVR_EXIT_PATH, {folder.Path(), "Octal"}, "").iStatus, 0);
    EXPECT_EQ(ReadFile(folder.Ini()), written);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"kavr.INI"}) << "nothing left over";
    std::printf("kills %d: old %d, new %d, temporary seen %d\n", kills, sawOld, sawNew, sawTemporary);
}

// A kill at each step of a write in place: the first write, its sync, and
// where a cut of the old tail would come.  The file is the old or the new
// content, whole, after each; a kill never leaves keys that were never
// written or a second copy of the last section.
TEST(SettingsFile, AKillDuringAWriteInPlaceLeavesTheOldOrTheNewFile) {
    Folder folder;
    const std::string old = LongForm();
    PutLinked(folder, old);
    ToolRun clean = RunTool(KAVR_EXIT_PATH, {folder.Path(), "Octal"}, "");
    ASSERT_EQ(clean.iStatus, 0) << clean.sErr;
    const std::string written = ReadFile(folder.Ini());
    ASSERT_NE(WithoutPadding(written).find("iType=6\n"), std::string::npos) << written;
    EXPECT_EQ(WithoutPadding(written).find("=000"), std::string::npos) << "every long value written back";
    const char* const calls[] = {"pwrite64", "fsync", "ftruncate", "write"};
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        PutLinked(folder, old);
        RunTraced({"trace=all", std::string("inject=") + call + ":signal=KILL:when=1"}, {folder.Path(), "Octal"});
        std::string now = ReadFile(folder.Ini());
        EXPECT_TRUE(now == old || now == written) << "a mixed file:\n" << now;
        // And the next exit reads it and writes it as it should be.
        ToolRun next = RunTool(KAVR_EXIT_PATH, {folder.Path(), "Octal"}, "");
        EXPECT_EQ(next.iStatus, 0) << next.sErr;
        EXPECT_EQ(WithoutPadding(ReadFile(folder.Ini())), WithoutPadding(written));
    }
    // Saved again and again, in place, the file never grows past its
    // content and one padding line.
    for (int i = 0; i < 3; ++i) RunTool(KAVR_EXIT_PATH, {folder.Path(), i % 2 ? "Octal" : "Hexadecimal"}, "");
    EXPECT_LE(ReadFile(folder.Ini()).size(), old.size() + 40);
}

// Two copies that exit together, the file written in place: the first is
// held inside its write (a delay at the sync that follows its pwrite),
// the second starts and exits meanwhile.  The second waits for the first's
// lock, reads what the first wrote and writes its own values over it: the
// last writer's values win, and every line is one a writer meant.
TEST(SettingsFile, TwoCopiesThatExitTogetherNeverMixTheFile) {
    Folder alone, folder;
    const std::string old = LongForm();
    PutLinked(alone, old);
    ASSERT_EQ(RunTool(KAVR_EXIT_PATH, {alone.Path(), "Hexadecimal"}, "").iStatus, 0);
    const std::string expected = WithoutPadding(ReadFile(alone.Ini()));
    ASSERT_NE(expected.find("iType=5\n"), std::string::npos) << expected;

    PutLinked(folder, old);
    std::vector<std::string> args = Traced({"trace=all", "inject=fsync:delay_enter=1500000:when=1"}, {folder.Path(), "Octal"});
    std::vector<char*> argv = ToolArgv("/usr/bin/strace", args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t tracer = 0;
    ASSERT_EQ(posix_spawn(&tracer, "/usr/bin/strace", &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Until the first copy is inside its delayed sync, its new bytes given
    // to the file and its lock held.
    bool inside = false;
    for (int i = 0; i < 20000 && !inside; ++i) {
        for (pid_t child : ChildrenOf(tracer)) inside = inside || InSystemCall(child, SYS_fsync);
        if (!inside) usleep(1000);
    }
    ToolRun second = inside ? RunTool(KAVR_EXIT_PATH, {folder.Path(), "Hexadecimal"}, "") : ToolRun{};
    int status = 0;
    waitpid(tracer, &status, 0);
    ASSERT_TRUE(inside) << "the first copy never reached its write";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first copy saved";
    EXPECT_EQ(second.iStatus, 0) << second.sErr;
    EXPECT_EQ(WithoutPadding(ReadFile(folder.Ini())), expected);
}

// Another program that keeps the file locked: the program waits a few
// seconds for it, then starts with the defaults and says so, and its exit
// leaves the file as it is and says so too.
TEST(SettingsFile, AFileLockedTooLongIsSaidAndLeftAsItIs) {
    Folder folder;
    WriteFile(folder.Ini(), kOld);
    int fd = open(folder.Ini().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    auto started = std::chrono::steady_clock::now();
    ToolRun run = RunTool(KAVR_EXIT_PATH, {folder.Path(), "Octal"}, "");
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    close(fd);
    const std::string reason = "Another program keeps the file locked";
    EXPECT_EQ(run.iStatus, 1);
    EXPECT_EQ(run.sErr, "kavr: Cannot read the settings from " + folder.Ini() + ": " + reason +
                            " (the defaults are used, and not saved)\n"
                            "kavr: " + SaveFailed(folder.Ini(), reason) + "\n");
    EXPECT_EQ(run.sOut, "box: " + SaveFailed(folder.Ini(), reason) + "\n");
    EXPECT_EQ(ReadFile(folder.Ini()), kOld);
    EXPECT_LT(took, 30.0) << "the wait is bounded";
}

// A kill between naming the new file and renaming it over the old leaves
// kavr.INI.new; the next exit takes it away, also one that has nothing to
// change or that writes in place.
TEST(SettingsFile, ANewFileLeftByAKillIsSweptAtTheNextExit) {
    struct Row {
        const char* name;
        bool linked;        // the next exit writes in place
        const char* type;   // what the next exit chooses
    };
    const Row rows[] = {{"nothing to change", false, "TV Frames"}, {"written in place", true, "Octal"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Folder folder;
        WriteFile(folder.Ini(), kOld);
        ASSERT_EQ(RunTool(KAVR_EXIT_PATH, {folder.Path(), "TV Frames"}, "").iStatus, 0);
        const std::string whole = ReadFile(folder.Ini());
        RunTraced({"trace=all", "inject=rename:signal=KILL:when=1"}, {folder.Path(), "Octal"});
        ASSERT_EQ(folder.Names(), (std::vector<std::string>{"kavr.INI", "kavr.INI.new"})) << "killed at the rename";
        EXPECT_EQ(ReadFile(folder.Ini()), whole);
        if (row.linked) {
            ASSERT_EQ(link(folder.Ini().c_str(), (folder.Path() + "/linked.ini").c_str()), 0);
        }
        ToolRun next = RunTool(KAVR_EXIT_PATH, {folder.Path(), row.type}, "");
        EXPECT_EQ(next.iStatus, 0) << next.sErr;
        std::vector<std::string> names = folder.Names();
        EXPECT_EQ(std::count(names.begin(), names.end(), "kavr.INI.new"), 0) << "swept";
    }
}

// 100 MB of blank lines, under a memory limit (ulimit -v): with room for
// a few times the file, the program starts with its settings and saves
// them; with too little to read it, it starts with the defaults, says so,
// and leaves the file as it was.
TEST(SettingsFile, ABigFileCostsAFewTimesItsSizeAndOneThatCannotBeReadIsKept) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "a limit on the address space leaves AddressSanitizer no room for its shadow";
#endif
    struct Row {
        const char* name;
        const char* limitKb;
        int status;
        bool saved;
    };
    const Row rows[] = {{"room for a few times the file", "1500000", 0, true},
                        {"too little room to read it", "300000", 1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Folder folder;
        const std::string old = "[KAVR]\niType=2\n" + std::string(100000000, '\n');
        WriteFile(folder.Ini(), old);
        ToolRun run = RunTool("/bin/sh", {"-c", std::string("ulimit -v ") + row.limitKb + "; exec \"$0\" \"$1\" Octal",
                                          KAVR_EXIT_PATH, folder.Path()}, "");
        EXPECT_EQ(run.iSignal, 0);
        EXPECT_EQ(run.iStatus, row.status) << run.sErr;
        std::string now = ReadFile(folder.Ini());
        if (row.saved) {
            EXPECT_EQ(run.sErr, "");
            EXPECT_EQ(now.substr(0, 15), "[KAVR]\niType=6\n");
            EXPECT_NE(now.find(std::string(100000000, '\n')), std::string::npos) << "every blank line kept";
            EXPECT_NE(now.find("\n[Formats]\n"), std::string::npos) << "the other sections added";
        } else {
            std::string reason = "Cannot allocate memory";
            EXPECT_EQ(run.sErr, "kavr: Cannot read the settings from " + folder.Ini() + ": " + reason +
                                    " (the defaults are used, and not saved)\n"
                                    "kavr: " + SaveFailed(folder.Ini(), reason) + "\n");
            EXPECT_EQ(run.sOut, "box: " + SaveFailed(folder.Ini(), reason) + "\n");
            EXPECT_TRUE(now == old) << "the file is kept as it was";
        }
    }
}

// The user's settings folder cannot be made because something else stands
// in a component's place: the reason is what stands there, with its path.
TEST(SettingsFile, AFolderThatCannotBeMadeSaysWhy) {
    struct Row {
        const char* name;
        void (*make)(const std::string& config);
        const char* reason;
    };
    const Row rows[] = {
        {"a regular file", [](const std::string& config) { WriteFile(config, "x"); }, "Not a directory"},
        {"a link loop", [](const std::string& config) { EXPECT_EQ(symlink("config", config.c_str()), 0); },
         "Too many levels of symbolic links"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Folder folder;
        std::string config = folder.Path() + "/config";
        row.make(config);
        ToolRun run = RunTool(KAVR_EXIT_PATH, {folder.Path(), "Octal"}, "");
        EXPECT_EQ(run.iStatus, 1);
        std::string said = SaveFailed(config + "/kavr/kavr.INI", config + ": " + row.reason);
        EXPECT_EQ(run.sOut, "box: " + said + "\n");
        EXPECT_EQ(run.sErr, "kavr: " + said + "\n");
    }
}

}  // namespace
