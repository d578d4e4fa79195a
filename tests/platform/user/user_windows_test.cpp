// Windows and messages as a program sees them: the order of creation and
// destruction, clicks becoming commands, focus and the keyboard, painting.
#include "user_fixture.h"
#include "user_probe.h"

namespace usertest {
namespace {

// MakeWindows fills these handles. DestroyWindow leaves the variables as they are, so a test can
// go on using one as a stale handle.
HWND gButton = nullptr, gPanel = nullptr, gLabel = nullptr;

// A main window with a panel holding a button and a static.
void MakeWindows() {
    // The outer size of 222 by 338 leaves a client area of 220 by 296. A test below checks both,
    // so change them together.
    gMain = MakeLog("main", nullptr, 1, 100, 50, 222, 338);
    gPanel = MakeLog("panel", gMain, 0, 4, 4, 212, 80);
    // For a child window the menu argument carries the control's id. The log shows it again: 101
    // in "command 101 0" and 303 in "ctlcolor 303 6".
    gButton = CreateWindow("button", "&Go", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 44, 22, gPanel,
                           reinterpret_cast<HMENU>(101), nullptr, nullptr);
    gLabel = CreateWindow("static", "0", WS_CHILD | WS_VISIBLE | SS_RIGHT, 60, 10, 100, 16, gPanel,
                          reinterpret_cast<HMENU>(303), nullptr, nullptr);
}

class Windows : public UserTest {
protected:
    // Each test starts with a new set of windows, and creating them already writes to gLog. That
    // is why tests that look for later messages clear the log first.
    void SetUp() override { Start(MakeWindows); }
};

TEST_F(Windows, CreateWindowSendsWmCreateBeforeItReturns) {
    // An ASSERT, because gLog[0] on an empty log would read past its end.
    ASSERT_GE(gLog.size(), 2u);
    EXPECT_EQ(gLog[0], "create main");
    EXPECT_TRUE(Logged("create panel"));
    EXPECT_TRUE(IsWindow(gButton));
    EXPECT_EQ(S().Text(gButton), "&Go");
}

TEST_F(Windows, DestroyWindowTellsTheParentBeforeItsChildren) {
    HWND inner = nullptr;
    // A child of the panel that logs, made and destroyed while the program is idle.
    gLog.clear();
    S().Click(gButton);   // a harmless round of the loop
    inner = gPanel;
    // The handle is passed by value, so inner and gButton still hold their old numbers afterwards
    // and can be asked whether they name a window.
    DestroyWindow(gMain);
    std::vector<std::string> expected = {"destroy main", "destroy panel"};
    std::vector<std::string> destroys;
    // Keeps the lines that begin with "destroy", in their order. What the click or the teardown
    // logs besides does not disturb the comparison.
    for (const std::string& l : gLog)
        if (l.rfind("destroy", 0) == 0) destroys.push_back(l);
    EXPECT_EQ(destroys, expected);
    EXPECT_FALSE(IsWindow(inner));
    EXPECT_FALSE(IsWindow(gButton));
    // WM_QUIT lets a message loop end, now that the test has destroyed the main window itself.
    PostQuitMessage(0);
}

TEST_F(Windows, AClickOnAButtonSendsItsIdToTheParent) {
    gLog.clear();
    S().Click(gButton);
    EXPECT_TRUE(Logged("command 101 0"));   // BN_CLICKED
    EXPECT_EQ(GetFocus(), gButton);         // a clicked button takes the focus
}

TEST_F(Windows, APressReleasedOutsideTheButtonIsNoClick) {
    gLog.clear();
    // Press and release are sent apart so that the pushed state can be read in between. The button
    // is 44 by 22, so (5, 5) is inside it and (100, 100) is not.
    S().MouseDown(gButton, 5, 5);
    EXPECT_TRUE(S().IsPushed(gButton));
    S().MouseUp(gButton, 100, 100);
    EXPECT_FALSE(S().IsPushed(gButton));
    EXPECT_EQ(CountLogged("command"), 0);
}

TEST_F(Windows, ADisabledButtonIgnoresClicksAndDrawsItsTextGrey) {
    EnableWindow(gButton, FALSE);
    gLog.clear();
    S().Click(gButton);
    EXPECT_EQ(CountLogged("command"), 0);
    bool grey = false;
    // The range leaves out the frame, because its shading can have the same grey: a pushed button
    // has 0x808080 at (1, 1). What counts is x from 5 to 37 and y from 4 to 17, where the text
    // stands.
    for (int y = 0; y < 22 && !grey; ++y)
        for (int x = 0; x < 44; ++x)
            if (S().Pixel(gButton, x, y) == 0x808080 && x > 4 && x < 38 && y > 3 && y < 18) grey = true;
    EXPECT_TRUE(grey);
    EnableWindow(gButton, TRUE);
}

// A disabled owner (a modal box is open) takes input from its controls but
// does not change their look: a control greys only when it is disabled.
TEST_F(Windows, AButtonOfADisabledWindowKeepsItsLook) {
    EnableWindow(gMain, FALSE);
    // The button itself is not disabled, so nothing else here asks it to draw again. Without the
    // invalidation and the wait, the scan would look at the picture from before gMain was
    // disabled.
    InvalidateRect(gButton, nullptr, TRUE);
    S().WaitIdle();
    bool grey = false;
    for (int y = 4; y < 18; ++y)
        for (int x = 5; x < 38; ++x)
            if (S().Pixel(gButton, x, y) == 0x808080) grey = true;
    EXPECT_FALSE(grey);
    EnableWindow(gMain, TRUE);
}

TEST_F(Windows, KeysGoToTheFocusWindowAsKeyAndCharacterMessages) {
    // The panel takes the focus because it logs its messages; the button writes no such lines.
    SetFocus(gPanel);
    gLog.clear();
    struct Row {
        const char* name;
        int vk;
        unsigned mods;
        const char* expected;
    };
    // The virtual key of a letter is its capital's code, so the modifiers decide the character:
    // 'A' alone types 97, with Shift 65. Ctrl takes 64 off the capital: 'F' is 70 and gives 6.
    const Row rows[] = {
        {"a letter", 'A', 0, "char panel 97"},
        {"a capital", 'A', plat::ModShift, "char panel 65"},
        {"Ctrl+F gives 6", 'F', plat::ModCtrl, "char panel 6"},
        {"Backspace gives 8", VK_BACK, 0, "char panel 8"},
        {"Return gives 13", VK_RETURN, 0, "char panel 13"},
        {"Esc gives 27", VK_ESCAPE, 0, "char panel 27"},
        {"keypad 5 with Num Lock", VK_NUMPAD5, 0, "char panel 53"},
        {"keypad *", VK_MULTIPLY, 0, "char panel 42"},
        {"Shift+8 gives *", '8', plat::ModShift, "char panel 42"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so that the count of one character below belongs to this key alone
        // and not to the rows before it.
        gLog.clear();
        S().Key(row.vk, row.mods);
        EXPECT_TRUE(Logged("keydown panel " + std::to_string(row.vk)));
        EXPECT_TRUE(Logged(row.expected));
        EXPECT_EQ(CountLogged("char"), 1);
        EXPECT_TRUE(Logged("keyup panel " + std::to_string(row.vk)));
    }
}

TEST_F(Windows, CtrlWithADigitGivesNoCharacterAndAltGivesASystemCharacter) {
    SetFocus(gPanel);
    gLog.clear();
    S().Key('1', plat::ModCtrl);
    EXPECT_EQ(CountLogged("char"), 0);
    // 113 is the small 'q': without Shift the character is lower case here too.
    S().Key('Q', plat::ModAlt);   // no menu item has Q: only the message
    EXPECT_TRUE(Logged("syschar panel 113"));
}

TEST_F(Windows, TypedTextArrivesInOrder) {
    SetFocus(gPanel);
    gLog.clear();
    // The codes are 49 for '1', 58 for ':', 48 for '0' and 43 for '+'. The whole list is compared,
    // since looking for each line by itself would not show their order.
    S().Type("1:0+");
    std::vector<std::string> chars;
    for (const std::string& l : gLog)
        if (l.rfind("char", 0) == 0) chars.push_back(l);
    std::vector<std::string> expected = {"char panel 49", "char panel 58", "char panel 48", "char panel 43"};
    EXPECT_EQ(chars, expected);
}

TEST_F(Windows, SpaceOnAFocusedButtonClicksIt) {
    // Keys go to the focus window, so without this the space bar would not reach the button.
    SetFocus(gButton);
    gLog.clear();
    S().Key(VK_SPACE);
    EXPECT_TRUE(Logged("command 101 0"));
}

TEST_F(Windows, SetStateDrawsThePushedLookAtOnce) {
    // The pixel just inside the black outline: white when raised, grey when pushed.
    EXPECT_EQ(S().Pixel(gButton, 1, 1), 0xFFFFFFu);
    SendMessage(gButton, BM_SETSTATE, 1, 0);   // no message loop runs in between
    EXPECT_TRUE(S().IsPushed(gButton));
    EXPECT_EQ(S().Pixel(gButton, 1, 1), 0x808080u);
    EXPECT_EQ(S().Pixel(gButton, 0, 0), 0xFFFFFFu);   // the corner has the WM_CTLCOLOR brush: the default white
    SendMessage(gButton, BM_SETSTATE, 0, 0);
    EXPECT_EQ(S().Pixel(gButton, 1, 1), 0xFFFFFFu);
    // The outline is black along the left edge, while the corner pixel checked above stays white.
    EXPECT_EQ(S().Pixel(gButton, 0, 5), 0x000000u);
}

TEST_F(Windows, AChildsChangeNeverRepaintsItsParent) {
    gLog.clear();
    // The new text and the invalidated button give both children something to paint. The click at
    // (200, 70) misses the button (x 10 to 54) and the static (x 60 to 160), so it lands on the
    // panel and runs the loop.
    SetWindowText(gLabel, "1:00:05");
    InvalidateRect(gButton, nullptr, TRUE);
    S().Click(gPanel, 200, 70);   // a round of the loop, on empty panel space
    EXPECT_EQ(CountLogged("paint panel"), 0);
    EXPECT_EQ(CountLogged("paint main"), 0);
    EXPECT_EQ(S().Text(gLabel), "1:00:05");
}

TEST_F(Windows, AnInvalidParentIsPaintedBeforeItsChildren) {
    HWND child = nullptr;
    child = MakeLog("inner", gPanel, 7, 150, 40, 40, 30);
    // The first click lets the new window paint before the log is cleared. It covers x 150 to 190
    // and y 40 to 70, so a click at (100, 70) falls on the panel beside it.
    S().Click(gPanel, 100, 70);
    gLog.clear();
    InvalidateRect(gPanel, nullptr, TRUE);
    S().Click(gPanel, 100, 70);
    std::vector<std::string> paints;
    for (const std::string& l : gLog)
        if (l.rfind("paint", 0) == 0) paints.push_back(l);
    // The button and the static log no paint lines, so the list has just the two logging windows,
    // the parent first.
    std::vector<std::string> expected = {"paint panel", "paint inner"};
    EXPECT_EQ(paints, expected);
    DestroyWindow(child);
}

TEST_F(Windows, ControlsAskTheirParentForColoursInTheWindows31Form) {
    gLog.clear();
    // Both controls have to paint again, because it is while painting that a control asks its
    // parent for colours. The text is short and set to the right, so the pixel at (1, 1) is
    // background.
    SetWindowText(gLabel, "12");
    InvalidateRect(gButton, nullptr, TRUE);
    S().Click(gPanel, 200, 70);
    EXPECT_TRUE(Logged("ctlcolor 303 6"));   // CTLCOLOR_STATIC, the static's handle in the low word
    EXPECT_TRUE(Logged("ctlcolor 101 3"));   // CTLCOLOR_BTN
    // The parent set nothing: the defaults, black text on white.
    EXPECT_EQ(S().Pixel(gLabel, 1, 1), 0xFFFFFFu);
}

TEST_F(Windows, DisablingTheFocusedButtonLeavesTheKeyboardWithTheMainWindow) {
    SetFocus(gButton);
    EnableWindow(gButton, FALSE);
    // The focus goes to the main window and not to the panel, although the panel is the button's
    // parent. The '7' typed next, code 55, must therefore be logged by main.
    EXPECT_EQ(GetFocus(), gMain);
    gLog.clear();
    S().Key('7');
    EXPECT_TRUE(Logged("char main 55"));
    EnableWindow(gButton, TRUE);
}

TEST_F(Windows, StaleHandlesDoNothing) {
    HWND stale = gLabel;
    DestroyWindow(gLabel);
    EXPECT_FALSE(IsWindow(stale));
    // A stale handle gets each function's answer for failure: 0 from SendMessage, FALSE from
    // ShowWindow and null from GetParent.
    EXPECT_EQ(SendMessage(stale, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), 0);
    EXPECT_FALSE(ShowWindow(stale, SW_HIDE));
    EXPECT_FALSE(IsWindow(nullptr));
    EXPECT_EQ(GetParent(stale), nullptr);
}

// What a test driver reads of the layer: the live windows as they are,
// and nothing at all for a stale handle.
TEST_F(Windows, TheInspectionReadsLiveWindowsAndNothingOfStaleOnes) {
    namespace probe = plat::probe;
    EXPECT_EQ(probe::TopLevelWindows(), std::vector<HWND>{gMain});
    EXPECT_EQ(probe::ClassName(gButton), "button");
    EXPECT_EQ(probe::Caption(gButton), "&Go");
    EXPECT_EQ(probe::WithoutMnemonic(probe::Caption(gButton)), "Go");
    // The children come in the order in which MakeWindows created them.
    EXPECT_EQ(probe::Children(gPanel), (std::vector<HWND>{gButton, gLabel}));
    EXPECT_EQ(probe::TopLevelOf(gLabel), gMain);
    EXPECT_NE(probe::SurfaceId(gLabel), 0);
    // A child has no surface of its own: the label reports the number of its top-level window's
    // surface, and that number is not 0.
    EXPECT_EQ(probe::SurfaceId(gLabel), probe::SurfaceId(gMain));
    // Asked for the button, it gives the picture of the whole main window: 222 is the outer width
    // of gMain, not the button's 44.
    probe::Picture picture = probe::TopLevelPicture(gButton);
    EXPECT_EQ(picture.width, 222);
    EXPECT_EQ(picture.pixels.size(), static_cast<size_t>(picture.width) * picture.height);

    // From here on the label is gone. Each query must give its empty answer for the old handle, be
    // it "", null, 0, false or an empty list.
    HWND stale = gLabel;
    DestroyWindow(gLabel);
    EXPECT_EQ(probe::Children(gPanel), std::vector<HWND>{gButton});
    EXPECT_EQ(probe::Caption(stale), "");
    EXPECT_EQ(probe::WindowText(stale), "");
    EXPECT_EQ(probe::ClassName(stale), "");
    EXPECT_TRUE(probe::Children(stale).empty());
    EXPECT_EQ(probe::TopLevelOf(stale), nullptr);
    EXPECT_EQ(probe::SurfaceId(stale), 0);
    EXPECT_EQ(probe::Pixel(stale, 0, 0), 0u);
    EXPECT_TRUE(probe::TopLevelPicture(stale).pixels.empty());
    EXPECT_FALSE(probe::IsPushed(stale));
    EXPECT_EQ(probe::MessageBoxText(gMain), "") << "not a message box";
    EXPECT_TRUE(probe::MenuBarItems(stale).empty());
    EXPECT_FALSE(probe::MenuPopupItem(stale, "Exit", nullptr, nullptr));
    POINT p;
    EXPECT_FALSE(probe::SurfacePoint(stale, POINT{1, 1}, nullptr, &p));
}

TEST(InspectionWithoutALayer, AnswersNothing) {
    namespace probe = plat::probe;
    // No fixture has started a layer here, so the queries have to manage without one, even for a
    // handle that is not null.
    EXPECT_TRUE(probe::TopLevelWindows().empty());
    EXPECT_EQ(probe::ActiveModal(), nullptr);
    EXPECT_EQ(probe::OpenMenuPopup(), nullptr);
    EXPECT_EQ(probe::LiveGdiObjects(), 0);
    EXPECT_FALSE(probe::TakeForeignWork());
    EXPECT_EQ(probe::Caption(reinterpret_cast<HWND>(1)), "");
}

// A value with a live window's number in its low 32 bits names nothing.
TEST_F(Windows, AHandleBeyondTheNumbersNamesNoWindow) {
    uintptr_t live = reinterpret_cast<uintptr_t>(gButton);
    // Bit 32 and the bits from 40 up leave the low 32 bits alone, so cutting the handle to 32 bits
    // would find the button. Bit 31 changes the low half itself and would make a signed 32-bit
    // number negative.
    for (uintptr_t high : {uintptr_t{1} << 32, uintptr_t{1} << 31, ~uintptr_t{0} << 40}) {
        SCOPED_TRACE(high);
        HWND wide = reinterpret_cast<HWND>(high | live);
        EXPECT_FALSE(IsWindow(wide));
        EXPECT_EQ(GetDlgCtrlID(wide), 0);
    }
    EXPECT_TRUE(IsWindow(gButton));
}

TEST_F(Windows, TheMainWindowLeavesTheClientAreaThePanelsNeed) {
    RECT rc;
    GetClientRect(gMain, &rc);
    // 222 less a border of 1 on each side is 220.
    EXPECT_EQ(rc.right, 220);
    EXPECT_EQ(rc.bottom, 296);   // panels end at 294
    GetWindowRect(gMain, &rc);
    EXPECT_EQ(rc.right - rc.left, 222);
    EXPECT_EQ(rc.bottom - rc.top, 338);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    // The caption, the menu bar and the upper and lower borders together take the 42 pixels
    // between the outer height and the client height.
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) + 2 * GetSystemMetrics(SM_CYBORDER), 338 - 296);
    EXPECT_EQ(LOWORD(GetDialogBaseUnits()), 8);
    EXPECT_EQ(HIWORD(GetDialogBaseUnits()), 16);
}

TEST_F(Windows, AbsurdSizesAreRefusedOrCutDown) {
    struct Row {
        const char* name;
        int x, y, cx, cy;
    };
    const Row rows[] = {
        {"huge", 0, 0, 1000000, 1000000},
        {"negative", 10, 10, -50, -50},
        {"far away", -30000, 30000, 100, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HWND w = CreateWindow("LOG", "odd", WS_VISIBLE | WS_CAPTION, row.x, row.y, row.cx, row.cy, nullptr, nullptr,
                              nullptr, nullptr);
        // An odd size or place does not make creation fail: each row must still give a window.
        ASSERT_NE(w, nullptr);
        S().Click(gPanel, 200, 70);   // it paints without harm
        // Moving takes another path than creating, so it gets absurd sizes too: far too wide, and
        // 3 pixels high.
        MoveWindow(w, 0, 0, 2000000, 3, TRUE);
        DestroyWindow(w);
    }
    EXPECT_EQ(CreateWindow("NO SUCH CLASS", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    // A child window needs a parent, so WS_CHILD with a null parent gives no window.
    EXPECT_EQ(CreateWindow("button", "", WS_CHILD, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(Windows, TopmostFollowsSetWindowPos) {
    // The flags make the call ignore the four zeros. If they counted, the window would move to 0
    // and the left edge checked below would no longer be 100.
    SetWindowPos(gMain, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(S().TopLevelWindows().front(), gMain);
    RECT rc;
    GetWindowRect(gMain, &rc);
    EXPECT_EQ(rc.left, 100);
    SetWindowPos(gMain, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

TEST_F(Windows, TheCloseBoxClosesTheWindowAndTheProgramEnds) {
    // The close box has to go through WM_SYSCOMMAND. The log must show SC_CLOSE as well as the
    // destruction, and then the program ends with code 0.
    S().CloseBox(gMain);
    EXPECT_TRUE(S().Ended());
    EXPECT_EQ(S().ExitCode(), 0);
    EXPECT_TRUE(Logged("syscommand 61536"));   // SC_CLOSE
    EXPECT_TRUE(Logged("destroy main"));
}

TEST_F(Windows, TheMinimizeBoxMinimisesTheWindow) {
    RECT rc;
    GetWindowRect(gMain, &rc);
    // The click below is in client coordinates, so the caption has a negative y. The client area
    // starts 41 pixels below the window's top, and -41 + 10 is a point 10 pixels down from that
    // top. For a width of 222 the x is 190.
    int width = rc.right - rc.left;
    // The caption's minimise box: left of the close box, at the right end.
    S().Click(gMain, width - 2 - 19 - 10 - 1, -41 + 10);
    EXPECT_TRUE(IsIconic(gMain));
    GetWindowRect(gMain, &rc);
    EXPECT_EQ(rc.right - rc.left, 32);   // the icon's rectangle
    ShowWindow(gMain, SW_RESTORE);
    EXPECT_FALSE(IsIconic(gMain));
}

}  // namespace
}  // namespace usertest
