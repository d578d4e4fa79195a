// tape_file_test.cpp - the tape kept across runs with [Tape] bKeep=1 in
// $XDG_STATE_HOME/kavr/tape.txt: written at exit, read at start, bounded
// as the tape is, and nothing written while the setting is off.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "kavr_app.h"
#include "shell.h"

namespace {

const char kKeep[] = "[Tape]\nbKeep=1\n";

std::string TapeFileOf(const std::string& folder) { return folder + "/state/kavr/tape.txt"; }

// A start with the settings given and, when text is not empty, a kept tape.
KavrStart WithTape(const std::string& ini, const std::string& text) {
    KavrStart start;
    start.ini = ini;
    start.withIni = true;
    start.prepare = [text](const std::string& folder) {
        if (text.empty()) return;
        mkdir((folder + "/state").c_str(), 0700);
        mkdir((folder + "/state/kavr").c_str(), 0700);
        WriteFile(TapeFileOf(folder), text);
    };
    return start;
}

// Exit, which cannot keep the tape: the box says szWhy, OK ends kavr.
void ExitSaying(KavrApp& app, const std::string& why) {
    ASSERT_TRUE(app.Menu("KAVR", "Exit"));
    app.Session().WaitIdle();
    HWND box = app.Modal();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(app.Session().MessageText(box), "Cannot keep the tape in " + TapeFileOf(app.Folder()) + ": " + why);
    ASSERT_TRUE(app.Session().PressButton(box, "OK"));
    app.Session().WaitIdle();
    ASSERT_TRUE(app.Session().Ended());
}

std::string TapeNow() {
    std::string text(TapeText(nullptr, 0), '\0');
    TapeText(text.data(), text.size());
    text.pop_back();                     // the NUL
    return text;
}

TEST(TapeFile, KeptAtExitAndReadAtTheNextStart) {
    std::string folder;
    {
        KavrApp app(WithTape(kKeep, ""));
        app.Session().Type("10000\n5+");
        app.Quit();
        folder = app.Folder();
        EXPECT_EQ(ReadFile(TapeFileOf(folder)), "1:00:00\n+ 5\n= 1:00:05\n");
        struct stat info {};
        ASSERT_EQ(stat((folder + "/state/kavr").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);   // nobody else's business
        EXPECT_NE(app.IniText().find("[Tape]\nbKeep=1\n"), std::string::npos) << app.IniText();   // kept as written
    }
    KavrApp again(WithTape(kKeep, "1:00:00\n+ 5\n= 1:00:05\n"));
    EXPECT_EQ(TapeNow(), "1:00:00\n+ 5\n= 1:00:05\n");
    EXPECT_FALSE(CanUndo());             // a kept tape is no step
    again.Session().Type("7\n");        // the tape goes on; the stack starts afresh
    again.Quit();
    EXPECT_EQ(ReadFile(TapeFileOf(again.Folder())), "1:00:00\n+ 5\n= 1:00:05\n7\n");
}

TEST(TapeFile, OffByDefaultNothingIsReadOrWritten) {
    KavrApp app(WithTape("", "an old line\n"));
    EXPECT_EQ(TapeCount(), 0);
    app.Session().Type("10000\n");
    app.Quit();
    EXPECT_EQ(ReadFile(TapeFileOf(app.Folder())), "an old line\n");   // left as it was
    KavrApp fresh;
    fresh.Session().Type("5\n");
    fresh.Quit();
    struct stat info {};
    EXPECT_NE(stat((fresh.Folder() + "/state").c_str(), &info), 0);
}

TEST(TapeFile, AKeptFileIsReadAsTheTapeHoldsIt) {
    std::string text;
    for (int i = 0; i < TAPE_LINES + 50; i++) text += std::to_string(i) + "\n";
    text += std::string(200, 'x') + "\r\nlast\tone";   // a long CRLF line, a tab, no line end
    KavrApp app(WithTape(kKeep, text));
    ASSERT_EQ(TapeCount(), TAPE_LINES);
    EXPECT_STREQ(TapeLine(0), "52");     // the oldest lines have gone
    EXPECT_EQ(std::string(TapeLine(TAPE_LINES - 2)), std::string(TAPE_LINE_LEN - 1, 'x'));
    EXPECT_STREQ(TapeLine(TAPE_LINES - 1), "last one");
}

TEST(TapeFile, OfAHugeFileOnlyItsEndIsRead) {
    std::string text(8 << 20, 'y');      // 8 MiB in one line
    text += "\nend\n";
    KavrApp app(WithTape(kKeep, text));
    ASSERT_GE(TapeCount(), 1);
    EXPECT_STREQ(TapeLine(TapeCount() - 1), "end");
    EXPECT_LE(TapeCount(), 2);
}

}  // namespace

namespace {

// A tape that cannot be kept (a file stands where its folder would be) is
// said in a box at exit, with the path and the reason, and the exit status
// is 1; the settings are saved all the same.
TEST(TapeFile, ATapeThatCannotBeKeptIsSaidAndTheStatusIsOne) {
    KavrStart start = WithTape(kKeep, "");
    start.prepare = [](const std::string& folder) { WriteFile(folder + "/state", "not a folder"); };
    KavrApp app(start);
    app.Session().Type("5\n");
    ExitSaying(app, app.Folder() + "/state: Not a directory");
    EXPECT_EQ(app.Session().ExitCode(), 1);
    EXPECT_NE(app.IniText().find("iType=0"), std::string::npos);
}

}  // namespace

namespace {

// A pipe where the tape is kept is neither waited on at start nor at exit.
TEST(TapeFile, APipeInItsPlaceIsNotWaitedOn) {
    KavrStart start = WithTape(kKeep, "");
    start.prepare = [](const std::string& folder) {
        mkdir((folder + "/state").c_str(), 0700);
        mkdir((folder + "/state/kavr").c_str(), 0700);
        ASSERT_EQ(mkfifo(TapeFileOf(folder).c_str(), 0600), 0);
    };
    KavrApp app(start);
    EXPECT_EQ(TapeCount(), 0);
    app.Session().Type("5\n");
    ExitSaying(app, "Not a regular file");   // a pipe is no file to keep a tape in
}

}  // namespace
