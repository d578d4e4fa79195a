// Dialogs from templates and message boxes, driven as a person would:
// their keyboard, their combo box, their answers and their owners.
#include "user_fixture.h"

namespace usertest {
namespace {

// Drives dialogs and message boxes in a headless session through a main window whose commands 1, 2
// and 3 open the TABS dialog, the COMBO dialog and a message box. Open posts such a command and
// returns the modal window once the program is idle. OpenerProc is then still inside its DialogBox
// or MessageBox call and writes gResult only when an answer ends it. The globals carry the box's
// style, title and text in, and the result and the notifications out.
int gResult = 0;           // what the last DialogBox or MessageBox returned
UINT gBoxStyle = MB_OK;    // the next message box's style
const char* gBoxTitle = nullptr;
std::string gBoxText = "Clipboard not available";
std::vector<std::string> gDialogLog;

BOOL CALLBACK TabsProc(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG: return TRUE;
        case WM_CTLCOLOR:
            // For WM_CTLCOLOR a dialog procedure returns the brush itself and not a handled flag.
            // Stock brushes belong to the system, so nobody has to delete them.
            if (HIWORD(lp) == CTLCOLOR_DLG || HIWORD(lp) == CTLCOLOR_BTN) return (BOOL)(uintptr_t)GetStockObject(LTGRAY_BRUSH);
            if (HIWORD(lp) == CTLCOLOR_STATIC) {
                // The same grey as LTGRAY_BRUSH, so that no box shows behind the letters.
                SetBkColor((HDC)wp, RGB(192, 192, 192));
                return (BOOL)(uintptr_t)GetStockObject(LTGRAY_BRUSH);
            }
            return FALSE;
        case WM_COMMAND:
            // Win16 packs the control id into wParam and the notification code into the high word
            // of lParam, so a click on check box 103 is logged as "command 103 0".
            gDialogLog.push_back("command " + std::to_string(LOWORD(wp)) + " " + std::to_string(HIWORD(lp)));
            if (wp == IDOK) EndDialog(hdlg, 1);
            if (wp == IDCANCEL) EndDialog(hdlg, 0);
            return TRUE;
        default: return FALSE;
    }
}

BOOL CALLBACK ComboDlgProc(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        // The tests count on this order and number: six entries are one more than the dropped list
        // shows, and just one of them starts with 3.
        const char* entries[] = {"1:00:00", "01:00:00:00", "1h 0m", "3600 s", "Entry five", "Entry six"};
        for (const char* e : entries) SendDlgItemMessage(hdlg, 109, CB_ADDSTRING, 0, (LPARAM)e);
        SendDlgItemMessage(hdlg, 109, CB_SETCURSEL, 1, 0);
        return TRUE;
    }
    // Colours, logging and closing are the same for both dialogs, so all but the filling of the
    // list is left to TabsProc.
    return TabsProc(hdlg, msg, wp, lp);
}

LRESULT CALLBACK OpenerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND && wp == 1) {
        FARPROC proc = MakeProcInstance((FARPROC)TabsProc, nullptr);
        gResult = DialogBox(nullptr, "TABS", hwnd, proc);
        FreeProcInstance(proc);
        return 0;
    }
    if (msg == WM_COMMAND && wp == 2) {
        gResult = DialogBox(nullptr, "COMBO", hwnd, (FARPROC)ComboDlgProc);
        return 0;
    }
    if (msg == WM_COMMAND && wp == 3) {
        // The owner passed is the focused child, gOpen in these tests, and not the main window.
        // MessageBoxAnswers still expects gMain to be disabled while the box is open and the focus
        // to return to the button.
        gResult = MessageBox(GetFocus(), gBoxText.c_str(), gBoxTitle, gBoxStyle);
        return 0;
    }
    return LogProc(hwnd, msg, wp, lp);
}

HWND gOpen = nullptr;   // a button of the main window

void MakeOpener() {
    WNDCLASS wc{};
    wc.lpfnWndProc = OpenerProc;
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = "OPENER";
    RegisterClass(&wc);
    gMain = CreateWindow("OPENER", "main", WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 100, 50, 300, 200, nullptr,
                         nullptr, nullptr, nullptr);
    gOpen = CreateWindow("button", "Open", WS_CHILD | WS_VISIBLE, 10, 10, 60, 24, gMain, (HMENU)7, nullptr, nullptr);
    // Several tests check that the focus comes back to this button after a dialog, so it must have
    // it before one opens.
    SetFocus(gOpen);
}

class Dialogs : public UserTest {
protected:
    void SetUp() override {
        // No dialog or box here returns -99, so a result that was never written shows up as such.
        gResult = -99;
        gBoxStyle = MB_OK;
        gBoxTitle = nullptr;
        gDialogLog.clear();
        Start(MakeOpener);
    }
    // Opens dialog (1, 2) or a message box (3) as a menu command would.
    HWND Open(int command) {
        // Posted and not sent: a sent command would return only after the dialog had been
        // answered, whereas the test needs it open.
        PostMessage(gMain, WM_COMMAND, command, 0);
        S().WaitIdle();
        return S().ActiveModal();
    }
    HWND Item(HWND dlg, int id) { return GetDlgItem(dlg, id); }
};

TEST_F(Dialogs, TheFirstTabStopHasTheFocusAndTabGoesRound) {
    HWND dlg = Open(1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(S().Text(dlg), "Tabs");
    EXPECT_FALSE(IsWindowEnabled(gMain));   // the owner is disabled meanwhile
    const int order[] = {101, 103, IDOK, IDCANCEL, 101};
    for (int id : order) {
        SCOPED_TRACE(id);
        EXPECT_EQ(GetFocus(), Item(dlg, id));
        S().Key(VK_TAB);
    }
    // The loop's fifth Tab has moved on from 101 to 103, so two steps back lead to 101 and then
    // round the start to IDCANCEL.
    S().Key(VK_TAB, plat::ModShift);
    S().Key(VK_TAB, plat::ModShift);
    EXPECT_EQ(GetFocus(), Item(dlg, IDCANCEL));
    S().Png(dlg, Artifact("dialog_tabs.png"));
}

TEST_F(Dialogs, ArrowsMoveWithinTheGroup) {
    HWND dlg = Open(1);
    EXPECT_EQ(GetFocus(), Item(dlg, 101));
    S().Key(VK_DOWN);    // the static between is skipped
    EXPECT_EQ(GetFocus(), Item(dlg, 103));
    // Two steps from 103 pass over IDOK and reach IDCANCEL.
    S().Key(VK_RIGHT);
    S().Key(VK_RIGHT);
    EXPECT_EQ(GetFocus(), Item(dlg, IDCANCEL));
    S().Key(VK_DOWN);    // round the end
    EXPECT_EQ(GetFocus(), Item(dlg, 101));
    S().Key(VK_UP);
    EXPECT_EQ(GetFocus(), Item(dlg, IDCANCEL));
}

TEST_F(Dialogs, EnterIsOkAndTheOwnerGetsItsFocusBack) {
    HWND dlg = Open(1);
    ASSERT_NE(dlg, nullptr);
    S().Key(VK_TAB);   // on the check box: Enter still means OK
    S().Key(VK_RETURN);
    EXPECT_EQ(gResult, 1);
    // IDOK is 1, so Enter arrives as the same command that a click on the button would send.
    EXPECT_EQ(gDialogLog.back(), "command 1 0");
    EXPECT_EQ(S().ActiveModal(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(gMain));
    EXPECT_EQ(GetFocus(), gOpen);
}

TEST_F(Dialogs, EnterOnAFocusedButtonPressesThatButton) {
    HWND dlg = Open(1);
    // With the focus on a push button Enter no longer means the default OK; TabsProc gets IDCANCEL
    // and ends the dialog with 0.
    SetFocus(Item(dlg, IDCANCEL));
    S().Key(VK_RETURN);
    EXPECT_EQ(gResult, 0);
}

TEST_F(Dialogs, EscAndTheCloseBoxAreCancel) {
    struct Row {
        const char* how;
        void (*act)(headless::Session&, HWND);
    };
    const Row rows[] = {
        {"Esc", [](headless::Session& s, HWND) { s.Key(VK_ESCAPE); }},
        {"close box", [](headless::Session& s, HWND dlg) { s.CloseBox(dlg); }},
        {"Alt+F4", [](headless::Session& s, HWND) { s.Key(VK_F4, plat::ModAlt); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        // Without this the 0 from the row before would pass for this row's answer.
        gResult = -99;
        HWND dlg = Open(1);
        ASSERT_NE(dlg, nullptr);
        row.act(S(), dlg);
        EXPECT_EQ(gResult, 0);
        EXPECT_EQ(S().ActiveModal(), nullptr);
    }
}

TEST_F(Dialogs, SpaceAndClicksTickTheAutoCheckBox) {
    HWND dlg = Open(1);
    HWND box = Item(dlg, 103);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 103), 0u);
    S().Click(box);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 103), 1u);
    EXPECT_EQ(gDialogLog.back(), "command 103 0");
    S().Key(VK_SPACE);   // the click left the focus on it
    EXPECT_EQ(IsDlgButtonChecked(dlg, 103), 0u);
    // Set through the dialog call and read through the control's own message: both have to work on
    // one state.
    CheckDlgButton(dlg, 103, 1);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), 1);
    S().Click(Item(dlg, 102));   // its label does not change it
    EXPECT_EQ(IsDlgButtonChecked(dlg, 103), 1u);
}

TEST_F(Dialogs, AMnemonicPressesItsButton) {
    Open(1);
    // Emptied after opening, so that what is found below can only come from the mnemonic.
    gDialogLog.clear();
    S().Key('F', plat::ModAlt);   // "&First"
    ASSERT_FALSE(gDialogLog.empty());
    EXPECT_EQ(gDialogLog.back(), "command 101 0");
}

TEST_F(Dialogs, TheMainWindowGetsNoInputWhileADialogIsOpen) {
    Open(1);
    gLog.clear();
    S().Click(gOpen);
    // The button's id is 7, which OpenerProc passes on to LogProc, so a click that got through
    // would be counted here.
    EXPECT_EQ(CountLogged("command"), 0);
    EXPECT_NE(S().ActiveModal(), nullptr);
}

TEST_F(Dialogs, ComboKeysChangeTheSelectionAndNotify) {
    HWND dlg = Open(2);
    ASSERT_NE(dlg, nullptr);
    HWND combo = Item(dlg, 109);
    EXPECT_EQ(GetFocus(), combo);
    EXPECT_EQ(S().Text(combo), "01:00:00:00");
    gDialogLog.clear();
    S().Key(VK_DOWN);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(gDialogLog.back(), "command 109 1");   // CBN_SELCHANGE
    // From index 2 the three Ups give 1, 0 and 0 again.
    S().Key(VK_UP);
    S().Key(VK_UP);
    S().Key(VK_UP);   // stays on the first
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
    S().Key(VK_END);
    EXPECT_EQ(S().Text(combo), "Entry six");
    S().Key('3');     // the first entry starting with 3
    EXPECT_EQ(S().Text(combo), "3600 s");
}

TEST_F(Dialogs, TheDroppedListChoosesByMouseAndKeepsOrRestoresByKey) {
    HWND dlg = Open(2);
    HWND combo = Item(dlg, 109);
    S().Click(combo);
    ASSERT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    // The dropped list is a top-level window of its own and the front one, so it is looked up here
    // and not among the dialog's items.
    HWND list = S().TopLevelWindows().front();
    RECT lr, dr;
    GetWindowRect(list, &lr);
    GetWindowRect(dlg, &dr);
    EXPECT_GT(lr.bottom, dr.bottom);   // the list reaches past its dialog
    S().Png(dlg, Artifact("dialog_combo.png"));
    S().Png(list, Artifact("dialog_combo_list.png"));
    // Rows are 18 pixels high, so y = 3 * 18 + 9 = 63 is the middle of the row with index 3.
    S().Click(list, 20, 3 * 18 + 9);   // the fourth entry
    EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_EQ(S().Text(combo), "3600 s");
    // F4 drops it, Down moves, Esc puts the old choice back; Enter keeps.
    S().Key(VK_F4);
    // Moving in the open list changes the shown text at once, here from index 3 to 4, which gives
    // Esc something to undo.
    S().Key(VK_DOWN);
    EXPECT_EQ(S().Text(combo), "Entry five");
    S().Key(VK_ESCAPE);
    EXPECT_EQ(S().Text(combo), "3600 s");
    EXPECT_NE(S().ActiveModal(), nullptr);   // Esc closed the list, not the dialog
    S().Key(VK_DOWN, plat::ModAlt);
    S().Key(VK_DOWN);
    S().Key(VK_RETURN);
    EXPECT_EQ(S().Text(combo), "Entry five");
    EXPECT_NE(S().ActiveModal(), nullptr);
    S().Key(VK_RETURN);                      // now Enter is OK
    EXPECT_EQ(gResult, 1);
}

TEST_F(Dialogs, ALongListScrollsWithItsScrollBar) {
    HWND dlg = Open(2);
    HWND combo = Item(dlg, 109);
    // The dialog opens on index 1; choosing 0 gives the list a known start with the first entry on
    // top.
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    S().Click(combo);
    HWND list = S().TopLevelWindows().front();
    RECT rc;
    GetClientRect(list, &rc);   // five of the six entries fit
    const int row = 18;
    S().Click(list, rc.right - 8, rc.bottom - 8);   // the down arrow: one line
    S().Png(list, Artifact("dialog_combo_scrolled.png"));
    // After one line of scrolling index 1 is on top, so the fifth row, at y = 4 * 18 + 9 = 81,
    // holds index 5.
    S().Click(list, 20, 4 * row + row / 2);          // the last row shown
    EXPECT_EQ(S().Text(combo), "Entry six");
    // Dragging the scroll box to the top shows the first entry again.
    S().Click(combo);
    list = S().TopLevelWindows().front();
    // Entry six is selected now, so the list opens scrolled to its end and the scroll box lies low
    // in its track, where this press takes hold of it. Releasing at y = 0 drags it all the way up.
    S().MouseDown(list, rc.right - 8, rc.bottom - 17 - 10);
    S().MouseUp(list, rc.right - 8, 0);
    S().Click(list, 20, row / 2);
    EXPECT_EQ(S().Text(combo), "1:00:00");
}

TEST_F(Dialogs, ComboMessagesKeepTheList) {
    HWND dlg = Open(2);
    HWND combo = Item(dlg, 109);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 6);
    // An index past the six entries is refused and also clears the selection, which was 1 until
    // now.
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 9, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    char text[32];
    // The message returns the length without the closing NUL: "1h 0m" has 5 characters.
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 2, (LPARAM)text), 5);
    EXPECT_STREQ(text, "1h 0m");
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0);
    S().Key(VK_DOWN);   // nothing to choose: nothing happens
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(Dialogs, MessageBoxAnswers) {
    struct Row {
        const char* name;
        UINT style;
        const char* press;   // a button caption, or "" for Esc
        int expected;
        std::vector<std::string> buttons;
    };
    // Esc answers Cancel where the box has that button, and OK where OK is the only one. An empty
    // press selects the Esc branch below.
    const Row rows[] = {
        {"OK", MB_OK, "OK", IDOK, {"OK"}},
        {"Esc on a lone OK", MB_ICONEXCLAMATION, "", IDOK, {"OK"}},
        {"Yes", MB_YESNO, "Yes", IDYES, {"Yes", "No"}},
        {"No", MB_YESNO | MB_ICONQUESTION, "No", IDNO, {"Yes", "No"}},
        {"Cancel", MB_OKCANCEL, "Cancel", IDCANCEL, {"OK", "Cancel"}},
        {"Esc is Cancel", MB_OKCANCEL, "", IDCANCEL, {"OK", "Cancel"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gBoxStyle = row.style;
        gResult = -99;
        HWND box = Open(3);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(S().MessageText(box), "Clipboard not available");
        EXPECT_EQ(S().MessageButtons(box), row.buttons);
        EXPECT_EQ(S().Text(box), "Error");   // the default caption
        EXPECT_FALSE(IsWindowEnabled(gMain));
        if (row.press[0] != '\0') EXPECT_TRUE(S().PressButton(box, row.press));
        else S().Key(VK_ESCAPE);
        EXPECT_EQ(gResult, row.expected);
        EXPECT_EQ(S().ActiveModal(), nullptr);
        EXPECT_TRUE(IsWindowEnabled(gMain));
        EXPECT_EQ(GetFocus(), gOpen);   // back where it was
    }
}

TEST_F(Dialogs, EscDoesNothingInAYesNoBoxAndEnterIsTheDefault) {
    gBoxStyle = MB_YESNO;
    HWND box = Open(3);
    S().Key(VK_ESCAPE);
    // A box with only Yes and No has no answer that Esc could stand for, so the same box stays
    // open.
    EXPECT_EQ(S().ActiveModal(), box);
    S().Png(box, Artifact("msgbox_yesno.png"));
    S().Key(VK_RETURN);
    EXPECT_EQ(gResult, IDYES);
    // MB_DEFBUTTON2 makes the second button the default, so the same Enter now answers No.
    gBoxStyle = MB_YESNO | MB_DEFBUTTON2;
    Open(3);
    S().Key(VK_RETURN);
    EXPECT_EQ(gResult, IDNO);
}

TEST_F(Dialogs, ALongTextIsWrappedAndNeverCutOff) {
    gBoxStyle = MB_ICONEXCLAMATION;
    gBoxTitle = "KAVR";
    gBoxText = "The time 23:59:59:99 is not a valid time for this display type. Use it anyway, although its frames "
               "field is larger than the frame rate allows?";
    HWND box = Open(3);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(S().Text(box), "KAVR");
    HWND label = GetDlgItem(box, 0xFFFF);
    RECT lr, br;
    GetWindowRect(label, &lr);
    GetWindowRect(box, &br);
    EXPECT_GT(lr.bottom - lr.top, 16 * 2);           // more than two lines
    EXPECT_LE(lr.right, br.right);                   // inside the box
    EXPECT_EQ(S().MessageText(box), gBoxText);
    S().Png(box, Artifact("msgbox_long.png"));
    S().Key(VK_RETURN);
    // SetUp does not reset the text, and MessageBoxAnswers compares with this one, so it is put
    // back here.
    gBoxText = "Clipboard not available";
}

TEST_F(Dialogs, TheSessionEndsTheProgramWithABoxOpen) {
    gBoxStyle = MB_YESNO;
    ASSERT_NE(Open(3), nullptr);
    session_.reset();   // answers the box, closes the window, ends the program
    // The box has no Cancel to fall back on, so ending the session has to come out as No, and
    // OpenerProc still gets to store the result.
    EXPECT_EQ(gResult, IDNO);
}

}  // namespace
}  // namespace usertest
