// startup_test.cpp - a first start, the window's geometry at two sizes of
// the system font, a session of use, and an exit that leaves nothing behind.
#include <gtest/gtest.h>

#include "kavr_app.h"
#include "shell.h"
#include "window_util.h"

namespace {

// Each test starts its own KavrApp, drives it with key captions, menu items and session input, and
// checks what a user would see: display text, labels, window places and boxes. Settings such as
// the base units or a replacement start routine go into a KavrStart, which must be filled in
// before the KavrApp is built from it. Modal() gives the box that is open, or null once it is
// closed, so tests use it both to find a box and to prove that it went away. Exit code and live
// GDI objects are read after the program has ended.
TEST(Startup, FirstStartShowsZeroInTvFramesUnderNtsc) {
    KavrApp app;
    ASSERT_NE(app.Main(), nullptr);
    EXPECT_EQ(app.Session().Text(app.Main()), "KAVR  Time Code Calc");
    EXPECT_EQ(app.Display(), "0");
    EXPECT_EQ(app.TypeLabel(), "TV Frames:");
    EXPECT_EQ(app.RateLabel(), "30 fps");
    EXPECT_EQ(GetFocus(), app.Child(IDK_0)) << "the focus starts on the 0 key";
    RECT rc = PlaceOf(app.Main());
    EXPECT_EQ(rc.left, 180);
    EXPECT_EQ(rc.top, 26);
}

// The white rectangle and the black frame share the display's place and
// were created before it: the text must still be drawn over them.
TEST(Startup, TheDisplayTextIsDrawnOverItsWhiteRectangle) {
    // The control is looked up by its id and its own client area is scanned, so coordinates start
    // at the control's corner and not at the window's.
    KavrApp app;
    HWND hDisp = app.Child(ID_DISPLAY);
    ASSERT_NE(hDisp, nullptr);
    RECT rc;
    GetClientRect(hDisp, &rc);
    int nDark = 0;
    // Counting black pixels proves that the text is really painted; reading the control's text
    // would succeed even if the rectangle covered it. More than 10 are asked for, so a stray dark
    // pixel or two is not taken for a digit.
    for (int y = rc.top; y < rc.bottom; y++)
        for (int x = rc.left; x < rc.right; x++)
            if (app.Session().Pixel(hDisp, x, y) == 0x000000) nDark++;
    EXPECT_GT(nDark, 10) << "the 0 of the display is not visible";
}

TEST(Startup, FreshCalculatorHoldsZeroEverywhere) {
    KavrApp app;
    // Swap, the rolls and recalls bring nothing but zeros up.
    app.PressKeys("Swap");
    EXPECT_EQ(app.Display(), "0");
    app.PressKeys("LstX");
    EXPECT_EQ(app.Display(), "0");
    app.PressKeys("R&M");
    EXPECT_EQ(app.Display(), "0");
    // Blanks separate keys in PressKeys, so this is two presses, U and then Dn, with the display
    // checked after the pair.
    app.PressKeys("U Dn");
    EXPECT_EQ(app.Display(), "0");
}

// One row of the geometry table: which window to measure, at which base units, and where it must
// be.
struct Geometry {
    const char* name;
    // Pixels of one dialog base unit: a horizontal dialog unit is baseX / 4 pixels and a vertical
    // one baseY / 8.
    int baseX, baseY;
    int keyId;          // a control of the panel to measure, 0 for the main window
    bool panel;         // measure the key's panel instead of the key
    RECT expected;      // left, top, right, bottom relative to the parent
};

// Right and bottom are written as left + width and top + height. Position and size are each scaled
// and cut to whole pixels on their own. Keypad 1 is 212 wide at base 8, which is 106 dialog units;
// at base 7 that gives 106 * 7 / 4 = 185.5, cut to 185. Its top of 154 is 77 units, and 77 * 15 /
// 8 = 144.375 gives 144. The main window's corner stays at 180, 26 for both fonts; only its size
// scales.
const Geometry kGeometry[] = {
    {"main window 8,16", 8, 16, 0, false, {180, 26, 180 + 222, 26 + 338}},
    {"display panel 8,16", 8, 16, ID_DISPLAY, true, {4, 4, 4 + 212, 4 + 80}},
    {"keypad 2 8,16", 8, 16, IDK_A, true, {4, 88, 4 + 212, 88 + 62}},
    {"keypad 1 8,16", 8, 16, IDK_0, true, {4, 154, 4 + 212, 154 + 140}},
    {"Cl&r 8,16", 8, 16, IDK_CLR, false, {6, 6, 6 + 44, 6 + 22}},
    {"U 8,16", 8, 16, IDK_ROLLUP, false, {106, 6, 106 + 20, 6 + 22}},
    {"roll down 8,16", 8, 16, IDK_ROLLDOWN, false, {130, 6, 130 + 20, 6 + 22}},
    {"Enter 8,16", 8, 16, IDK_ENTER, false, {162, 110, 162 + 44, 110 + 22}},
    {"keypad 2 D 8,16", 8, 16, IDK_D, false, {6, 6, 6 + 44, 6 + 22}},
    {"R&M 8,16", 8, 16, IDK_RM, false, {162, 32, 162 + 44, 32 + 22}},
    {"display text 8,16", 8, 16, ID_DISPLAY, false, {54, 22, 54 + 102, 22 + 16}},
    {"type label 8,16", 8, 16, ID_TYPELABEL, false, {16, 56, 16 + 104, 56 + 16}},
    {"rate label 8,16", 8, 16, ID_RATELABEL, false, {126, 56, 126 + 66, 56 + 16}},
    {"main window 7,15", 7, 15, 0, false, {180, 26, 180 + 194, 26 + 316}},
    {"keypad 1 7,15", 7, 15, IDK_0, true, {3, 144, 3 + 185, 144 + 131}},
    {"Cl&r 7,15", 7, 15, IDK_CLR, false, {5, 5, 5 + 38, 5 + 20}},
    {"0 7,15", 7, 15, IDK_0, false, {49, 103, 49 + 38, 103 + 20}},
};

TEST(Startup, GeometryFollowsTheDialogBaseUnits) {
    for (const Geometry& row : kGeometry) {
        SCOPED_TRACE(row.name);
        KavrStart start;
        start.baseUnitX = row.baseX;
        start.baseUnitY = row.baseY;
        // The base units take effect when the program creates its windows, so every row needs a
        // fresh start.
        KavrApp app(start);
        HWND hwnd = row.keyId == 0 ? app.Main() : app.Child(row.keyId);
        // A failed ASSERT leaves the whole test, so the rows after a missing control are not
        // measured.
        ASSERT_NE(hwnd, nullptr);
        // A key is a child of its panel, so the panel is reached through any key on it; its place
        // is then relative to the main window.
        if (row.panel) hwnd = GetParent(hwnd);
        RECT rc = PlaceOf(hwnd);
        EXPECT_EQ(rc.left, row.expected.left);
        EXPECT_EQ(rc.top, row.expected.top);
        EXPECT_EQ(rc.right, row.expected.right);
        EXPECT_EQ(rc.bottom, row.expected.bottom);
    }
}

TEST(Startup, PanelsFitInsideTheMainWindow) {
    KavrApp app;
    RECT client;
    // The client area is the right limit here: the outer window rectangle also counts caption,
    // menu and borders, where a panel could not be seen.
    GetClientRect(app.Main(), &client);
    RECT keypad1 = PlaceOf(GetParent(app.Child(IDK_0)));
    EXPECT_LE(keypad1.bottom, client.bottom) << "keypad 1 is cut off at the bottom";
    EXPECT_LE(keypad1.right, client.right);
}

TEST(Startup, SessionOfUseEndsWithNoGdiObjectAlive) {
    KavrApp app;
    // Digits typed without colons fill the time from the right in pairs: 10000 is entered as
    // 1:00:00, and adding 5 frames gives 1:00:05.
    app.PressKeys("1 0 0 0 0 Enter 5 +");
    EXPECT_EQ(app.Display(), "1:00:05");
    ASSERT_TRUE(app.Menu("Edit", "Copy"));
    EXPECT_EQ(app.Session().Clipboard(), "1:00:05");
    ASSERT_TRUE(app.Menu("KAVR", "Hexadecimal"));
    ASSERT_TRUE(app.Menu("Help", "About KAVR..."));
    ASSERT_NE(app.Modal(), nullptr);
    // The About box has to be closed before the typing below, which is meant for the calculator
    // and not for the box.
    app.Session().Key(VK_RETURN);
    EXPECT_EQ(app.Modal(), nullptr);
    // The session is in hexadecimal by now, so ff is a number and not two unknown letters.
    app.Session().Type("ff+");
    ASSERT_TRUE(app.Menu("Option", "Formatting..."));
    app.Session().Key(VK_ESCAPE);
    ASSERT_TRUE(app.Menu("Help", "Contents"));
    app.PressKeys("Clr");
    app.Quit();
    EXPECT_EQ(app.Session().ExitCode(), 0);
    // Zero is expected only after Quit, since a running program still holds its fonts, brushes or
    // pens. The boxes and modes used above are there to give leaks a chance to show.
    EXPECT_EQ(app.Session().LiveGdiObjects(), 0);
}

TEST(Startup, CloseBoxEndsTheProgramAndSavesTheSettings) {
    KavrApp app;
    app.Session().CloseBox(app.Main());
    // The close message is handled by the program itself, so the test waits for it to settle
    // before asking whether it ended.
    app.Session().WaitIdle();
    EXPECT_TRUE(app.Session().Ended());
    EXPECT_EQ(app.Session().ExitCode(), 0);
    // The saved position is the untouched starting corner, the same 180, 26 that the first test
    // checks.
    EXPECT_NE(app.IniText().find("iPosition=180 26"), std::string::npos);
}

// A window class needs a window procedure to be registered; this one leaves every message to
// Windows.
LRESULT CALLBACK SquatterProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST(Startup, ClassThatCannotBeRegisteredEndsTheStartCleanly) {
    KavrStart start;
    // This routine replaces the normal start. The class must be registered before StartKavr runs,
    // so that the program's own registration of the same name is the one that fails.
    start.program = [] {
        // Another class already holds keypad 2's name.
        WNDCLASS wc = {};
        wc.lpfnWndProc = SquatterProc;
        wc.hInstance = reinterpret_cast<HINSTANCE>(1);
        wc.lpszClassName = "KAVKBD2DLG";
        RegisterClass(&wc);
        return StartKavr(nullptr);
    };
    KavrApp app(start);
    HWND box = app.Modal();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(app.Session().MessageText(box), "Error registering window class");
    EXPECT_EQ(app.Session().MessageButtons(box), std::vector<std::string>{"OK"});
    // The program stands in its message box until OK is pressed; only then can it go on to end.
    ASSERT_TRUE(app.Session().PressButton(box, "OK"));
    app.Session().WaitIdle();
    ASSERT_TRUE(app.Session().Ended());
    // The exit code tells the failures apart: -1 for a class that was not registered, 2 for a main
    // window that was not created.
    EXPECT_EQ(app.Session().ExitCode(), -1);
    EXPECT_EQ(app.Session().LiveGdiObjects(), 0) << "the background pattern was deleted";
}

TEST(Startup, MainWindowThatCannotBeCreatedEndsTheStart) {
    // A later copy registers nothing; with no first copy the class is missing.
    KavrStart start;
    // A non-null handle here stands for an earlier running copy, which makes the program skip
    // registering its classes.
    start.program = [] { return StartKavr(reinterpret_cast<HINSTANCE>(2)); };
    KavrApp app(start);
    HWND box = app.Modal();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(app.Session().MessageText(box), "Window creation failed!");
    ASSERT_TRUE(app.Session().PressButton(box, "OK"));
    app.Session().WaitIdle();
    ASSERT_TRUE(app.Session().Ended());
    EXPECT_EQ(app.Session().ExitCode(), 2);
    EXPECT_EQ(app.Session().LiveGdiObjects(), 0);
}

// Only the writing of each picture is checked, not its content; the files are there for a person
// to look at. Each box is closed before the next menu item is chosen, so Modal() is always the box
// just opened.
TEST(Startup, PicturesOfTheWindowAndItsBoxes) {
    KavrApp app;
    app.PressKeys("1 2 3 4 5 6 7");
    ASSERT_TRUE(app.Session().Png(app.Main(), ArtifactPath("kavr-main.png")));
    ASSERT_TRUE(app.Menu("Option", "Formatting..."));
    ASSERT_TRUE(app.Session().Png(app.Modal(), ArtifactPath("kavr-formats.png")));
    app.Session().Key(VK_ESCAPE);
    ASSERT_TRUE(app.Menu("Option", "Error Reporting/Checking..."));
    ASSERT_TRUE(app.Session().Png(app.Modal(), ArtifactPath("kavr-errors.png")));
    app.Session().Key(VK_ESCAPE);
    ASSERT_TRUE(app.Menu("Help", "About KAVR..."));
    ASSERT_TRUE(app.Session().Png(app.Modal(), ArtifactPath("kavr-about.png")));
    app.Session().Key(VK_ESCAPE);
    ASSERT_TRUE(app.Menu("Option", "PAL (25 fps)"));
    ASSERT_TRUE(app.Session().Png(app.Modal(), ArtifactPath("kavr-standard.png")));
    // Choosing PAL asks a question first; Cancel closes that box before the next menu item is
    // used.
    app.Session().PressButton(app.Modal(), "Cancel");
    EXPECT_EQ(app.Modal(), nullptr);
    ASSERT_TRUE(app.Menu("KAVR", "TV Drop Frame"));
    ASSERT_TRUE(app.Session().Png(app.Main(), ArtifactPath("kavr-main-dropframe.png")));
}

}  // namespace
