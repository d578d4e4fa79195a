// The list box: its messages, the selection by keys and the mouse, the
// scroll bar, and LBN_SELCHANGE for the user's changes only.
#include "user_fixture.h"

namespace usertest {
namespace {

HWND gList = nullptr;
constexpr int kListId = 7;

// A main window holding a list box 160 x 100 pixels.
void MakeList() {
    gMain = MakeLog("main", nullptr, 1, 100, 50, 222, 338);
    gList = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY, 10, 10,
                         160, 100, gMain, reinterpret_cast<HMENU>(kListId), nullptr, nullptr);
}

class ListBox : public UserTest {
protected:
    void SetUp() override { Start(MakeList); }

    void AddLines(int n) {
        for (int i = 0; i < n; ++i) {
            std::string line = "line " + std::to_string(i);
            SendMessage(gList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        }
    }
    int Sel() { return static_cast<int>(SendMessage(gList, LB_GETCURSEL, 0, 0)); }
    int Top() { return static_cast<int>(SendMessage(gList, LB_GETTOPINDEX, 0, 0)); }
    int Changes() { return CountLogged("command 7 1"); }   // LBN_SELCHANGE
};

TEST_F(ListBox, MessagesAddInsertDeleteAndReset) {
    EXPECT_EQ(SendMessage(gList, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessage(gList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("b")), 0);
    EXPECT_EQ(SendMessage(gList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("c")), 1);
    EXPECT_EQ(SendMessage(gList, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("a")), 0);
    EXPECT_EQ(SendMessage(gList, LB_GETCOUNT, 0, 0), 3);
    char text[16];
    EXPECT_EQ(SendMessage(gList, LB_GETTEXTLEN, 2, 0), 1);
    EXPECT_EQ(SendMessage(gList, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text)), 1);
    EXPECT_STREQ(text, "c");
    EXPECT_EQ(SendMessage(gList, LB_GETTEXT, 3, reinterpret_cast<LPARAM>(text)), LB_ERR);
    EXPECT_EQ(Sel(), LB_ERR);
    EXPECT_EQ(SendMessage(gList, LB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(SendMessage(gList, LB_DELETESTRING, 0, 0), 2);
    EXPECT_EQ(Sel(), 1);                 // the selection stays on "c"
    EXPECT_EQ(SendMessage(gList, LB_DELETESTRING, 5, 0), LB_ERR);
    EXPECT_EQ(SendMessage(gList, LB_SETCURSEL, 9, 0), LB_ERR);
    EXPECT_EQ(Changes(), 0);             // the program's changes are not notified
    EXPECT_EQ(SendMessage(gList, LB_RESETCONTENT, 0, 0), LB_OKAY);
    EXPECT_EQ(SendMessage(gList, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Sel(), LB_ERR);
}

TEST_F(ListBox, KeysMoveTheSelectionAndScrollItIntoView) {
    AddLines(50);
    S().Click(gList, 20, 5);             // the first line, and the focus
    EXPECT_EQ(GetFocus(), gList);
    EXPECT_EQ(Sel(), 0);
    gLog.clear();
    struct Row {
        int vk;
        int sel;
    };
    const Row steps[] = {{VK_DOWN, 1}, {VK_UP, 0}, {VK_UP, 0}, {VK_END, 49}, {VK_HOME, 0}};
    for (const Row& row : steps) {
        SCOPED_TRACE(row.vk);
        S().Key(row.vk);
        EXPECT_EQ(Sel(), row.sel);
        EXPECT_LE(Top(), Sel());
    }
    EXPECT_EQ(Changes(), 4);             // Up on the first line changed nothing
    S().Key(VK_NEXT);
    int rows = Sel() + 1;                // a page: the lines that fit
    EXPECT_GT(rows, 3);
    EXPECT_EQ(Top(), 0);
    S().Key(VK_NEXT);
    EXPECT_EQ(Top(), Sel() - rows + 1);  // the selection at the bottom
    S().Key(VK_END);
    EXPECT_EQ(Top(), 50 - rows);
    S().Type("l");                       // the next line starting with l wraps round
    EXPECT_EQ(Sel(), 0);
    S().Png(gMain, Artifact("listbox_keys.png"));
}

TEST_F(ListBox, TheScrollBarScrollsWithoutSelecting) {
    AddLines(50);
    RECT rc;
    GetClientRect(gList, &rc);
    S().Click(gList, rc.right - 8, rc.bottom - 8);    // the down arrow
    EXPECT_EQ(Top(), 1);
    S().Click(gList, rc.right - 8, 8);                // the up arrow
    EXPECT_EQ(Top(), 0);
    S().Click(gList, rc.right - 8, rc.bottom - 30);   // below the scroll box: a page
    EXPECT_GT(Top(), 1);
    S().MouseDown(gList, rc.right - 8, 20 + (rc.bottom - 40) * Top() / 50 + 2);   // the box
    S().MouseUp(gList, rc.right - 8, rc.bottom);      // dragged to the end
    EXPECT_GT(Top(), 40);
    EXPECT_EQ(Sel(), LB_ERR);
    SendMessage(gList, LB_SETTOPINDEX, 3, 0);
    EXPECT_EQ(Top(), 3);
    EXPECT_EQ(SendMessage(gList, LB_SETTOPINDEX, 50, 0), LB_ERR);
    S().Click(gList, 20, 5);
    EXPECT_EQ(Sel(), 3);                 // the line shown at the top
}

TEST_F(ListBox, AFewLinesHaveNoScrollBarAndAClickBelowThemSelectsNothing) {
    AddLines(2);
    RECT rc;
    GetClientRect(gList, &rc);
    S().Click(gList, rc.right - 8, rc.bottom - 8);
    EXPECT_EQ(Top(), 0);
    EXPECT_EQ(Sel(), LB_ERR);
    S().Click(gList, 20, 5);
    EXPECT_EQ(Sel(), 0);
    S().Key(VK_DOWN);
    S().Key(VK_DOWN);
    EXPECT_EQ(Sel(), 1);
}

}  // namespace
}  // namespace usertest
