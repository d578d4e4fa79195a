// settings_test.cpp - the settings file: a first start, changes that
// survive a restart, damaged values and other content (where the file is
// found: filepaths_test.cpp).
#include <gtest/gtest.h>

#include "kavr_app.h"
#include "shell.h"
#include "window_util.h"

namespace {

/* The standards' menu commands, as they have always been. */
constexpr UINT IDM_NTSC = 3350, IDM_PAL = 3400, IDM_HD50 = 3450, IDM_HD60 = 3500, IDM_HD24 = 3550;

// The whole file as a first start writes it. The test compares it as one string, so the order of
// sections and keys counts as well as the values. A key added to the program's settings has to be
// added here in its place.
const char kFirstFile[] =
    "[KAVR]\n"
    "iPosition=180 26\n"
    "iType=0\n"
    "[Option]\n"
    "iFormatOn=0\n"
    "iOnTop=0\n"
    "iNtscPal=0\n"
    "[Error]\n"
    "bDivideError=0\n"
    "bTimeError=0\n"
    "[Formats]\n"
    "iTVFrames=0\n"
    "iTVDropFrame=0\n"
    "iFilm=0\n"
    "i35mm=0\n"
    "i16mm=0\n"
    "iHexadecimal=0\n"
    "iOctal=0\n"
    "iDecimal=0\n";

// The file's lines without blank lines and line-end characters.
std::string Lines(const std::string& text) {
    // Carriage returns are dropped wherever they stand, so CR LF and plain LF files compare equal.
    // A last line without a line end still gets one, which lets callers search for "key=value\n":
    // with the newline, "iType=1\n" cannot match inside "iType=10\n".
    std::string lines, line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            if (!line.empty()) lines += line + "\n";
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines += line + "\n";
    return lines;
}

// The text is read once before and once after Quit, which shows that the exit does the writing.
// This is why the other tests call IniText only after the program has ended.
TEST(Settings, FirstExitWritesFifteenKeys) {
    KavrApp app;
    EXPECT_EQ(app.IniText(), "") << "nothing is written before the exit";
    app.Quit();
    EXPECT_EQ(Lines(app.IniText()), kFirstFile);
}

// A settings file, and what the program shows and writes back after it.
struct Restart {
    // Goes to SCOPED_TRACE, so a failure names its row.
    const char* name;
    // The complete file the program starts with; keys left out of it take their defaults.
    std::string ini;
    const char* typeLabel;
    const char* rateLabel;
    // Where the window must stand after the start, before anything is written.
    int left, top;
    // Each line is searched for separately, so neither their order nor their section is checked,
    // and other lines in the file are ignored. The text must end in '\n', because the loop that
    // splits it steps from one newline to the next.
    const char* written;     // lines that the exit must write
};

// Numbers follow C notation: 0x20 is 32 and 010 is octal, so 8. A bad type, standard or format
// falls back to 0 on its own: standard 9 becomes 0 while type 1 beside it stays. Type 1, drop
// frame, is kept under standards 0 and 3 but becomes 0 under 1, 2 and 4. 65541 is 65536 + 5, so
// cutting it to 16 bits would give a small number instead of an error. A window partly in view
// stays put; one wholly outside moves only on the axis that is off, as 3000 100 becomes 802 100.
const Restart kRestarts[] = {
    {"saved type and standard", "[KAVR]\niType=2\n[Option]\niNtscPal=1\n",
     "Film (HMS):", "24 fps", 180, 26, "iType=2\niNtscPal=1\n"},
    {"hexadecimal position", "[KAVR]\niPosition=0x20 010\n", "TV Frames:", "30 fps", 32, 8,
     "iPosition=32 8\n"},
    {"partly off the left edge", "[KAVR]\niPosition=-4 300\n", "TV Frames:", "30 fps", -4, 300,
     "iPosition=-4 300\n"},
    {"type out of range", "[KAVR]\niType=9\n", "TV Frames:", "30 fps", 180, 26, "iType=0\n"},
    {"negative type", "[KAVR]\niType=-1\n", "TV Frames:", "30 fps", 180, 26, "iType=0\n"},
    {"type far out of range", "[KAVR]\niType=65541\n", "TV Frames:", "30 fps", 180, 26,
     "iType=0\n"},
    {"drop frame under PAL", "[KAVR]\niType=1\n[Option]\niNtscPal=1\n", "TV Frames:", "25 fps",
     180, 26, "iType=0\niNtscPal=1\n"},
    {"standard out of range", "[KAVR]\niType=1\n[Option]\niNtscPal=9\n", "TV Drop Frame:",
     "29.97 fps", 180, 26, "iType=1\niNtscPal=0\n"},
    {"HD 50", "[KAVR]\niType=0\n[Option]\niNtscPal=2\n", "TV Frames:", "50 fps", 180, 26,
     "iType=0\niNtscPal=2\n"},
    {"drop frame under HD 50", "[KAVR]\niType=1\n[Option]\niNtscPal=2\n", "TV Frames:", "50 fps",
     180, 26, "iType=0\niNtscPal=2\n"},
    {"HD 24", "[KAVR]\niType=0\n[Option]\niNtscPal=4\n", "TV Frames:", "24 fps", 180, 26,
     "iType=0\niNtscPal=4\n"},
    {"drop frame under HD 24", "[KAVR]\niType=1\n[Option]\niNtscPal=4\n", "TV Frames:", "24 fps",
     180, 26, "iType=0\niNtscPal=4\n"},
    {"drop frame under HD 60", "[KAVR]\niType=1\n[Option]\niNtscPal=3\n", "TV Drop Frame:",
     "59.94 fps", 180, 26, "iType=1\niNtscPal=3\n"},
    {"film under HD 60", "[KAVR]\niType=2\n[Option]\niNtscPal=3\n", "Film (HMS):", "24 fps", 180,
     26, "iType=2\niNtscPal=3\n"},
    {"options other than 1 are off", "[Option]\niFormatOn=2\niOnTop=-1\n[Error]\nbDivideError=7\nbTimeError=1\n",
     "TV Frames:", "30 fps", 180, 26, "iFormatOn=0\niOnTop=0\nbDivideError=0\nbTimeError=1\n"},
    {"formats out of their lists", "[Formats]\niTVFrames=14\niTVDropFrame=25\niOctal=6\niDecimal=-3\n",
     "TV Frames:", "30 fps", 180, 26, "iTVFrames=0\niTVDropFrame=25\niOctal=0\niDecimal=0\n"},
    {"empty position", "[KAVR]\niPosition=\n", "TV Frames:", "30 fps", 180, 26,
     "iPosition=180 26\n"},
    {"text position", "[KAVR]\niPosition=left top\n", "TV Frames:", "30 fps", 180, 26,
     "iPosition=180 26\n"},
    {"one number only", "[KAVR]\niPosition=500\n", "TV Frames:", "30 fps", 180, 26,
     "iPosition=180 26\n"},
    {"number too large for 16 bits", "[KAVR]\niPosition=99999 10\n", "TV Frames:", "30 fps",
     180, 26, "iPosition=180 26\n"},
    {"wholly off the right", "[KAVR]\niPosition=3000 100\n", "TV Frames:", "30 fps",
     1024 - 222, 100, "iPosition=802 100\n"},
    {"wholly off the top left", "[KAVR]\niPosition=-900 -700\n", "TV Frames:", "30 fps", 0, 0,
     "iPosition=0 0\n"},
    {"wholly below", "[KAVR]\niPosition=40 5000\n", "TV Frames:", "30 fps", 40, 768 - 338,
     "iPosition=40 430\n"},
};

// A standard chosen from the menu is written on exit and in force at the
// next start, each of the four.
TEST(Settings, TheChosenStandardSurvivesARestart) {
    // None of the four is the default, 30 fps with iNtscPal=0, so a setting that was lost would
    // show as a different rate.
    const struct { const char* item; const char* line; const char* rate; UINT id; } rows[] = {
        {"HD 50 (50 fps)", "iNtscPal=2", "50 fps", IDM_HD50},
        {"HD 60 (60/59.94 fps)", "iNtscPal=3", "60 fps", IDM_HD60},
        {"PAL (25 fps)", "iNtscPal=1", "25 fps", IDM_PAL},
        {"HD 24 (24/23.976 fps)", "iNtscPal=4", "24 fps", IDM_HD24},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        std::string ini;
        {
            // The first program lives only in this block and is gone before the second starts;
            // just the file's text passes between them.
            KavrApp app;
            ASSERT_TRUE(app.Menu("Option", row.item));
            // Choosing a standard opens a dialog, which has to be answered before the program can
            // go on to Quit.
            ASSERT_TRUE(app.Session().PressButton(app.Modal(), "OK"));
            app.Quit();
            ini = app.IniText();
        }
        EXPECT_NE(Lines(ini).find(std::string(row.line) + "\n"), std::string::npos) << ini;
        KavrStart start;
        start.ini = ini;
        KavrApp again(start);
        EXPECT_EQ(again.RateLabel(), row.rate);
        EXPECT_FALSE(again.Menu("KAVR", "no such item"));   // the menu's states brought up to date
        EXPECT_TRUE(GetMenuState(GetMenu(again.Main()), row.id, MF_BYCOMMAND) & MF_CHECKED);
        again.Quit();
        // The second run changes nothing, so this shows that loading a standard and writing it
        // back keeps it.
        EXPECT_NE(Lines(again.IniText()).find(std::string(row.line) + "\n"), std::string::npos);
    }
}

TEST(Settings, RestartUsesTheFileBroughtIntoRange) {
    for (const Restart& row : kRestarts) {
        SCOPED_TRACE(row.name);
        KavrStart start;
        start.ini = row.ini;
        KavrApp app(start);
        EXPECT_EQ(app.TypeLabel(), row.typeLabel);
        EXPECT_EQ(app.RateLabel(), row.rateLabel);
        RECT rc = PlaceOf(app.Main());
        EXPECT_EQ(rc.left, row.left);
        EXPECT_EQ(rc.top, row.top);
        app.Quit();
        std::string written = Lines(app.IniText());
        std::string expected = row.written, line;
        // With "iType=2\niNtscPal=1\n", at is 0, then 8, then 19, which is the size and ends the
        // loop. Without a final newline, find would give npos, and npos + 1 wraps to 0 and starts
        // over.
        for (size_t at = 0; at < expected.size(); at = expected.find('\n', at) + 1) {
            line = expected.substr(at, expected.find('\n', at) - at);
            EXPECT_NE(written.find(line + "\n"), std::string::npos) << line << " in\n" << written;
        }
    }
}

TEST(Settings, SavedOnTopStartsTopmostWithItsCheckMark) {
    KavrStart start;
    start.ini = "[Option]\niOnTop=1\niFormatOn=1\n";
    KavrApp app(start);
    EXPECT_FALSE(app.Menu("Option", "no such item"));   // opens and closes the menu
    HMENU menu = GetMenu(app.Main());
    EXPECT_TRUE(GetMenuState(menu, IDM_ONTOP, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(menu, IDM_FORMATON, MF_BYCOMMAND) & MF_CHECKED);
    // Choosing the item toggles it, so the 0 written below also proves that the program started
    // from the saved 1.
    ASSERT_TRUE(app.Menu("Option", "Always on top"));
    app.Quit();
    EXPECT_NE(Lines(app.IniText()).find("iOnTop=0\n"), std::string::npos);
}

TEST(Settings, DamagedFormatNeverReachesCopy) {
    KavrStart start;
    // iFormatOn=1 turns on formatted copying, which brings the damaged iTVFrames into play. The
    // expected 1:00:00 is how the default format, 0, groups the typed 10000.
    start.ini = "[Option]\niFormatOn=1\n[Formats]\niTVFrames=300\n";
    KavrApp app(start);
    app.PressKeys("1 0 0 0 0");
    app.Session().Key('C', plat::ModCtrl);
    EXPECT_EQ(app.Session().Clipboard(), "1:00:00");
}

TEST(Settings, ChangesSurviveARestart) {
    KavrStart start;
    std::string folder;
    {
        KavrApp first;
        ASSERT_TRUE(first.Menu("KAVR", "Octal"));
        ASSERT_TRUE(first.Menu("Option", "Copy formatted"));
        ASSERT_TRUE(first.Menu("Option", "Always on top"));
        ASSERT_TRUE(first.Menu("Option", "Error Reporting/Checking..."));
        // One click turns the box from its default 0 to 1; bTimeError is left alone and must still
        // be 0 after the restart.
        first.Session().Click(first.Session().FindChild(first.Modal(), ID_DIVIDEBOX));
        ASSERT_TRUE(first.Session().PressButton(first.Modal(), "Ok"));
        first.Quit();
        // Must follow Quit, since the file is empty until then.
        start.ini = first.IniText();
    }
    KavrApp second(start);
    EXPECT_EQ(second.TypeLabel(), "Octal:");
    // These are the program's own variables, read while the second run is still open.
    EXPECT_EQ(iFormatOn, 1);
    EXPECT_EQ(iOnTop, 1);
    EXPECT_EQ(bDivideError, 1);
    EXPECT_EQ(bTimeError, 0);
    EXPECT_FALSE(IsWindowEnabled(second.Child(IDK_8))) << "8 is grey in Octal";
    second.Quit();
    std::string written = Lines(second.IniText());
    EXPECT_NE(written.find("iType=6\n"), std::string::npos);
    EXPECT_NE(written.find("iOnTop=1\n"), std::string::npos);
    EXPECT_NE(written.find("bDivideError=1\n"), std::string::npos);
}

// Minimised, the window's rectangle is its icon's; the place saved is the
// one the window has when restored, so the next start opens it there.
TEST(Settings, ClosingWhileMinimisedSavesTheRestoredPlace) {
    KavrStart start;
    start.ini = "[KAVR]\r\niPosition=300 200\r\n";
    KavrApp app(start);
    HWND hMain = app.Main();
    ASSERT_NE(hMain, nullptr);
    RECT rc;
    GetWindowRect(hMain, &rc);
    int nWidth = rc.right - rc.left;
    // x is counted back from the right edge, 32 pixels in, so it follows the window's width; y
    // comes to -31.
    app.Session().Click(hMain, nWidth - 2 - 19 - 10 - 1, -41 + 10);   /* the minimise box */
    // Without this check a missed click would leave the window open at 300 200, and the test would
    // pass without testing anything.
    ASSERT_TRUE(IsIconic(hMain));
    app.Session().Key(VK_F4, plat::ModAlt);
    // The close has to be handled before Ended is asked and the file is read.
    app.Session().WaitIdle();
    ASSERT_TRUE(app.Session().Ended());
    EXPECT_NE(Lines(app.IniText()).find("iPosition=300 200\n"), std::string::npos) << app.IniText();
}

TEST(Settings, OtherContentSurvivesTheExit) {
    KavrStart start;
    // Holds what the program does not own: comments, foreign sections before and after its own,
    // and an unknown key inside [KAVR].
    start.ini =
        "; kept by hand\n"
        "[Other]\n"
        "colour=blue\n"
        "[KAVR]\n"
        "; the window\n"
        "iPosition=200 40\n"
        "note=mine\n"
        "[Trailing]\n"
        "x=1\n";
    KavrApp app(start);
    app.Quit();
    // Taken raw, not through Lines, as only the presence and order of pieces matter here.
    std::string written = app.IniText();
    for (const char* kept : {"; kept by hand", "[Other]", "colour=blue", "; the window",
                             "note=mine", "[Trailing]", "x=1", "iPosition=200 40"}) {
        SCOPED_TRACE(kept);
        EXPECT_NE(written.find(kept), std::string::npos) << written;
    }
    EXPECT_LT(written.find("colour=blue"), written.find("[KAVR]")) << "order kept";
}

}  // namespace
