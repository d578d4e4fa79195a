// Help on the desktop (the browser for an HTML edition, run without a
// shell) and the program start without a display.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sdl_fixture.h"
#include "desktop_main.h"
#include "win16.h"

namespace {

using SdlHelp = sdltest::SdlTest;

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/kavr-sdl-XXXXXX";
        made = mkdtemp(pattern) != nullptr;
        path = made ? pattern : "/tmp";
    }
    // (Only a folder it made: never /tmp itself.)
    ~TempDir() {
        std::error_code ignored;
        if (made) std::filesystem::remove_all(path, ignored);
    }
    void Write(const std::string& name, const std::string& text, bool executable = false) {
        std::ofstream(path + "/" + name) << text;
        if (executable) chmod((path + "/" + name).c_str(), 0755);
    }
    std::string Read(const std::string& name) {
        std::ifstream in(path + "/" + name);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string path;
    bool made = false;
};

// A stand-in browser opener on PATH that records its arguments.
class FakeOpener {
public:
    explicit FakeOpener(TempDir* dir) : dir_(dir), oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        // The quoted "$@" keeps each argument whole and printf ends it with a newline, so one
        // argument with blanks gives one line and a split one would give several.
        dir->Write("xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/opened\"\n",
                   true);
        // The system directories stay on PATH because the script itself needs dirname.
        setenv("PATH", (dir->path + ":/usr/bin:/bin").c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }
    // Waits (a little) for the detached opener to have run.
    std::string Opened() {
        // Tests for content, not existence, since the shell creates the file empty before the loop
        // writes to it. 200 rounds of 10 ms give up after about two seconds.
        for (int i = 0; i < 200 && dir_->Read("opened").empty(); ++i) usleep(10000);
        return dir_->Read("opened");
    }

private:
    TempDir* dir_;
    std::string oldPath_;
};

TEST_F(SdlHelp, AnHtmlEditionOpensInTheBrowserAsOneArgument) {
    TempDir dir;
    // A name a shell would misread: blanks, a quote and a command substitution.
    std::string stem = dir.path + "/my calc $(touch pwned) 'x";
    dir.Write("my calc $(touch pwned) 'x.html", "<html></html>");
    FakeOpener opener(&dir);
    EXPECT_TRUE(backend->Help(stem + ".HLP", HELP_CONTENTS, ""));
    EXPECT_EQ(opener.Opened(), stem + ".html\n");
    struct stat info;
    EXPECT_NE(stat((dir.path + "/pwned").c_str(), &info), 0) << "no shell ran the name";
}

TEST_F(SdlHelp, WithoutAnHtmlEditionTheLayersViewerShowsHelp) {
    TempDir dir;
    dir.Write("calc.HLP", "@file Calc\n");
    FakeOpener opener(&dir);
    EXPECT_FALSE(backend->Help(dir.path + "/calc.HLP", HELP_CONTENTS, ""));
    dir.Write("calc.html", "<html></html>");
    // The HTML edition exists by now, so a false answer here comes from the command and not from a
    // missing file.
    for (unsigned command : {HELP_PARTIALKEY, HELP_HELPONHELP, HELP_QUIT}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(backend->Help(dir.path + "/calc.HLP", command, ""));
    }
}

int calls = 0;
// The comma counts the call and still returns 0, so a non-zero status below cannot have come from
// the program.
int PASCAL CountingWinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return ++calls, 0; }

TEST(SdlMain, WithoutADisplayTheProgramSaysSoAndFails) {
    struct Row { const char* name; const char* display; const char* driver; const char* says; };
    const Row rows[] = {
        {"no DISPLAY", nullptr, nullptr, "kavr: no display found (DISPLAY is not set)\n"},
        {"only the dummy driver", ":0", "dummy", "kavr: no display found (only SDL's dummy video driver is available)\n"},
        // (no X server answers on display 77 in a test's private world: the
        // e2e tests find theirs with -displayfd, from 1 up)
        {"a display that cannot be opened", ":77", nullptr, "kavr: cannot open display :77\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("XDG_RUNTIME_DIR");   // which Wayland's library would write about
        if (row.display != nullptr) setenv("DISPLAY", row.display, 1); else unsetenv("DISPLAY");
        if (row.driver != nullptr) setenv("SDL_VIDEODRIVER", row.driver, 1); else unsetenv("SDL_VIDEODRIVER");
        char arg0[] = "/usr/local/bin/kavr";
        char* argv[] = {arg0, nullptr};
        calls = 0;
        ::testing::internal::CaptureStderr();
        int status = RunWin16Program(1, argv, nullptr, CountingWinMain);
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(status, 0);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(said, row.says);
    }
}

}  // namespace
