// keyboard_test.cpp - typed keys act as their buttons, flash them and
// leave the focus there; keys never press the button that has the focus.
#include <gtest/gtest.h>

#include "kavr_app.h"
#include "shell.h"

namespace {

// Drives the keyboard and checks three things: the resulting display, which button ends with the
// focus, and what the buttons look like while a typed key flashes them. A table covers single
// keys, each row in a fresh program, and the tests after it cover timing, pixels, the numeric
// keypad, accelerators and typing ahead. The pixel tests compare drawings taken in one session, so
// they need no stored pictures. Buttons are named by their control ids, such as 111 for "5", 119
// for "0" and 121 for Enter.
struct TypedKey {
    const char* name;
    const char* type;       // display type chosen first from the menu, or ""
    const char* prepare;    // keys clicked first
    const char* typed;      // typed text ('\b' Backspace, '\n' Return)
    const char* display;    // the display afterwards
    int focus;              // the button flashed (focused afterwards); 0: focus unchanged
};

// The display in each row follows from an empty start. In TV Frames the digits slide in from the
// right and eight are kept, so 123456789 loses its 1 and shows 23:45:67:89. Rows with focus 0 are
// keys that must change nothing, such as 8 in Octal.
const TypedKey kTypedKeys[] = {
    {"digit 1", "", "", "1", "1", 114},
    {"digit 0 after 1", "", "1", "0", "10", 119},
    {"digits slide through TV Frames", "", "", "123456789", "23:45:67:89", 108},
    {"+ adds", "", "5 Enter 3", "+", "8", 117},
    {"- subtracts", "", "5 Enter 3", "-", "2", 113},
    {"* multiplies", "", "5 Enter 3", "*", "15", 109},
    {"/ divides", "", "5 Enter 3", "/", "1", 105},
    {"8 in TV Frames", "", "", "8", "8", 107},
    {"9 in Decimal", "Decimal", "", "9", "9", 108},
    {"8 refused in Octal", "Octal", "", "8", "0", 0},
    {"9 refused in Octal", "Octal", "7", "9", "7", 0},
    {"a refused outside Hexadecimal", "", "", "a", "0", 0},
    {"F refused in Decimal", "Decimal", "", "F", "0", 0},
    {"a in Hexadecimal", "Hexadecimal", "", "a", "A", 201},
    {"b in Hexadecimal", "Hexadecimal", "", "b", "B", 202},
    {"C in Hexadecimal", "Hexadecimal", "", "C", "C", 203},
    {"d is keypad 2's digit, not roll down", "Hexadecimal", "", "d", "D", 205},
    {"e in Hexadecimal", "Hexadecimal", "", "e", "E", 206},
    {"F in Hexadecimal", "Hexadecimal", "", "F", "F", 207},
    {"r clears X", "", "5", "r", "0", 101},
    {"R clears X", "", "5", "R", "0", 101},
    {"w swaps", "", "7 Enter 5", "w", "7", 102},
    {"x recalls Lst X", "", "5 Enter 3 +", "x", "3", 120},
    {"s stores X", "", "9", "s", "9", 208},
    {"m recalls memory", "", "9 &SM Clr", "m", "9", 204},
    {"Backspace rubs out", "", "1 2", "\b", "1", 118},
    {"Return is Enter", "", "1 2", "\n", "12", 121},
    {"Return then a digit replaces X", "", "1 2", "\n3", "3", 116},
    {"space does nothing", "", "4", " ", "4", 0},
    {"period does nothing", "", "4", ".", "4", 0},
    {"colon does nothing", "", "4", ":", "4", 0},
    {"equals does nothing", "", "4", "=", "4", 0},
    {"u has no key", "", "4", "u", "4", 0},
};

TEST(Keyboard, TypedKeysActAsTheirButtons) {
    for (const TypedKey& row : kTypedKeys) {
        SCOPED_TRACE(row.name);
        // A new program for each row keeps the stack, the memory and the display type of one row
        // out of the next.
        KavrApp app;
        if (*row.type) {
            ASSERT_TRUE(app.Menu("KAVR", row.type));
        }
        app.PressKeys(row.prepare);
        // Taken after the prepare clicks, because a click moves the focus too. In "9 refused in
        // Octal" the focus must stay on the clicked 7.
        HWND before = GetFocus();
        app.Session().Type(row.typed);
        EXPECT_EQ(app.Display(), row.display);
        // When several keys are typed the last one counts: Return and then 3 must end on 116, the
        // "3", and not on Enter.
        HWND expected = row.focus ? app.Child(row.focus) : before;
        EXPECT_EQ(GetFocus(), expected);
        EXPECT_FALSE(app.Session().IsPushed(GetFocus())) << "the flash ended";
    }
}

TEST(Keyboard, FlashHoldsTheButtonForItsTime) {
    KavrApp app;
    unsigned before = app.Session().Milliseconds();
    app.Session().Type("5");
    unsigned after = app.Session().Milliseconds();
    // Only a lower bound is checked, as other waits may add to the session's clock while the key
    // is handled.
    EXPECT_GE(after - before, static_cast<unsigned>(FLASH_MS)) << "the button showed pushed";
    EXPECT_FALSE(app.Session().IsPushed(app.Child(111)));
    EXPECT_EQ(GetFocus(), app.Child(111));
}

// A button's pixels as drawn, row by row.
std::vector<unsigned> LookOf(headless::Session& session, HWND button) {
    // A client rectangle starts at 0,0, so right and bottom are the width and height.
    RECT rc;
    GetClientRect(button, &rc);
    std::vector<unsigned> pixels;
    for (int y = 0; y < rc.bottom; y++)
        for (int x = 0; x < rc.right; x++) pixels.push_back(session.Pixel(button, x, y));
    return pixels;
}

TEST(Keyboard, TheFlashedButtonShowsTheFocusDuringItsFlash) {
    KavrApp app;
    HWND five = app.Child(111), zero = app.Child(119);
    // The focus must start on "0", or the test could not see it leave that button.
    ASSERT_EQ(GetFocus(), zero);
    // What a pushed, focused "5" and a "0" without the focus look like:
    // the mouse held down on "5".
    RECT rc;
    GetClientRect(five, &rc);
    app.Session().MouseDown(five, rc.right / 2, rc.bottom / 2);
    // Both pictures are taken while the mouse is still down: releasing it would end the pushed
    // look of "5", and clicking "0" would bring the focus rectangle back.
    std::vector<unsigned> fivePushedFocused = LookOf(app.Session(), five);
    std::vector<unsigned> zeroPlain = LookOf(app.Session(), zero);
    app.Session().MouseUp(five, rc.right / 2, rc.bottom / 2);
    app.Session().Click(zero);               // the focus back on "0"
    ASSERT_EQ(GetFocus(), zero);
    // Without this check, a "0" that looked the same with and without the focus would let the last
    // comparison pass while proving nothing.
    ASSERT_NE(LookOf(app.Session(), zero), zeroPlain) << "the focused 0 shows its focus rectangle";

    std::vector<unsigned> fiveDuring, zeroDuring;
    // The watcher is called when the program sleeps, which is when the flash holds the button
    // down. Only the first sleep is recorded; afterwards fiveDuring is filled and the call returns
    // at once.
    app.Session().WatchSleeps([&](int) {
        if (!fiveDuring.empty()) return;
        fiveDuring = LookOf(app.Session(), five);
        zeroDuring = LookOf(app.Session(), zero);
    });
    app.Session().Type("5");
    // The watcher refers to local vectors, so it is taken off before the test can return.
    app.Session().WatchSleeps(nullptr);
    ASSERT_FALSE(fiveDuring.empty()) << "the flash waited";
    EXPECT_TRUE(fiveDuring == fivePushedFocused) << "during its flash 5 is pushed and shows the focus";
    EXPECT_TRUE(zeroDuring == zeroPlain) << "the focus rectangle left 0 when the flash began";
}

TEST(Keyboard, TheKeyFocusedAtStartIsDrawnWithItsFocus) {
    // The "0" key takes the focus while the window is being shown: the
    // panel's first paint must not cover it.
    KavrApp app;
    HWND zero = app.Child(119);
    ASSERT_EQ(GetFocus(), zero);
    // Taken before any other action could make the button redraw and hide a fault of the first
    // paint.
    std::vector<unsigned> atStart = LookOf(app.Session(), zero);
    InvalidateRect(zero, nullptr, TRUE);
    // UpdateWindow has the invalid button painted at once, so the next picture shows the new
    // drawing and not the old one.
    UpdateWindow(zero);
    EXPECT_TRUE(LookOf(app.Session(), zero) == atStart) << "the 0 key as drawn at start is the 0 key drawn afresh";
}

TEST(Keyboard, SpaceAndReturnNeverPressTheFocusedButton) {
    KavrApp app;
    app.PressKeys("5");                      // the focus is now on "5"
    ASSERT_EQ(GetFocus(), app.Child(111));
    // A push button with the focus is normally pressed by Space; here that would add a second
    // digit and show 55.
    app.Session().Key(VK_SPACE);
    EXPECT_EQ(app.Display(), "5") << "Space pressed the focused button";
    app.Session().Key(VK_RETURN);            // Enter, not "5"
    EXPECT_EQ(app.Display(), "5");
    // The display reads 5 after Enter as well, so the focus on 121 is what shows which button
    // acted.
    EXPECT_EQ(GetFocus(), app.Child(121));
    app.Session().Type("3");
    EXPECT_EQ(app.Display(), "3") << "Return was Enter: the next digit replaces X";
}

TEST(Keyboard, NumericKeypadActsAsTypedKeys) {
    KavrApp app;
    // The running results are 3 x 4 = 12, 12 + 2 = 14, 14 - 7 = 7 and 7 / 7 = 1. After each
    // operation the next digit starts a new number, so only the first pair needs Return between
    // them.
    app.Session().Key(VK_NUMPAD3);
    app.Session().Key(VK_RETURN);
    app.Session().Key(VK_NUMPAD4);
    app.Session().Key(VK_MULTIPLY);
    EXPECT_EQ(app.Display(), "12");
    app.Session().Key(VK_NUMPAD2);
    app.Session().Key(VK_ADD);
    EXPECT_EQ(app.Display(), "14");
    app.Session().Key(VK_NUMPAD7);
    app.Session().Key(VK_SUBTRACT);
    EXPECT_EQ(app.Display(), "7");
    app.Session().Key(VK_NUMPAD7);
    app.Session().Key(VK_DIVIDE);
    EXPECT_EQ(app.Display(), "1");
}

TEST(Keyboard, CtrlXChoosesHexadecimalWhilePlainXRecallsLastX) {
    KavrApp app;
    // 5 Enter 3 + leaves 8 in X and 3 as the last X. Ctrl+X must therefore keep the 8 and change
    // only the type, while plain x brings back the 3.
    app.Session().Type("5\n3+");
    app.Session().Key('X', plat::ModCtrl);
    EXPECT_EQ(app.TypeLabel(), "Hexadecimal:");
    EXPECT_EQ(app.Display(), "8");
    app.Session().Type("x");
    EXPECT_EQ(app.Display(), "3");
}

// Keys typed faster than the program takes them keep their order across a
// menu command: the command goes first, so the keys after it reach the
// dialog or question it opened, and the ones after that the main window.
TEST(Keyboard, KeysTypedAheadFollowTheMenuCommandsAmongThem) {
    KavrApp app;
    const unsigned kAlt = plat::ModAlt;
    // Alt+O and E open the error checking dialog, Alt+O and P the PAL question, and each Escape
    // closes what was opened. Only 1, 2 and 3 reach the main window, which gives 1:23. An Escape
    // or digit taken out of turn would leave a dialog open or a digit missing.
    app.Session().TypeAhead({{'1', 0}, {'O', kAlt}, {'E', 0}, {VK_ESCAPE, 0}, {'2', 0},
                             {'O', kAlt}, {'P', 0}, {VK_ESCAPE, 0}, {'3', 0}});
    EXPECT_EQ(app.Modal(), nullptr) << "Esc closed the Error Checking dialog and the PAL question";
    EXPECT_EQ(app.Display(), "1:23");
    EXPECT_EQ(app.RateLabel(), "30 fps") << "the question was cancelled: still NTSC";
}

TEST(Keyboard, RefusedTimeStillFlashesTheKey) {
    KavrApp app;
    ASSERT_TRUE(app.Menu("Option", "Error Reporting/Checking..."));
    app.Session().Click(app.Session().FindChild(app.Modal(), ID_TIMEBOX));
    ASSERT_TRUE(app.Session().PressButton(app.Modal(), "Ok"));
    // The digits alone raise no question; it comes with the Return, which is why Enter is the
    // button expected to have flashed.
    app.Session().Type("99\n");              // 99 frames is no time
    ASSERT_NE(app.Modal(), nullptr);
    EXPECT_EQ(app.Session().MessageText(app.Modal()), "Invalid time.  Ok to use?");
    ASSERT_TRUE(app.Session().PressButton(app.Modal(), "No"));
    EXPECT_EQ(app.Display(), "99");
    EXPECT_EQ(GetFocus(), app.Child(121));
    EXPECT_FALSE(app.Session().IsPushed(app.Child(121)));
}

}  // namespace
