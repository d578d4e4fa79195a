// The screen reader's tree of a small program: its window, controls,
// menus, an open menu and a message box, as TakeSnapshot reads them
// (while the program is idle) and what each node's click would do.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "a11y_snapshot.h"
#include "headless.h"
#include "win16.h"

namespace {

using plat::a11y::Node;
using plat::a11y::Role;
using plat::a11y::Snapshot;
using plat::a11y::Target;

// Runs a small window program in a headless session and compares the accessibility snapshot taken
// of it with the expected roles, names, states, keys and click targets. The fixture starts
// Program, which builds its window from these tables and then pumps messages. A test brings the
// program to a state with a key or a posted command, calls Take, which waits for idle first, and
// looks nodes up by role and name. The program and the tests share gMain, which is null until
// Program has created its window, so it may be used only after SetUp's wait.
const MENUITEMDEF kItems[] = {
    {MF_POPUP, 0, "&File"},
    {0, 10, "&Open\tCtrl+O"},
    {MF_GRAYED, 11, "&Grey"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_END, 12, "E&xit"},
    {MF_POPUP | MF_END, 0, "&Help"},
    {MF_END, 20, "&About"},
};
// The 7 counts the entries of kItems and must change with them. The items lie flat: a popup's own
// items follow it up to one with MF_END, so File runs to Exit, while the MF_END on Help itself
// ends the bar.
const MENUDEF kMenu = {"MAIN", kItems, 7};
const RESOURCEDIR kResources = {&kMenu, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};
// Must differ from the menu ids 10, 11, 12 and 20, or choosing that item would open the box.
constexpr WPARAM kAsk = 1;   // the command that asks the question

HWND gMain = nullptr;

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND && wp == kAsk) {
        // This call does not return until the box is answered, so the window procedure stays
        // inside it while a test looks at the box.
        MessageBox(hwnd, "Invalid time.  Ok to use?", "Error", MB_YESNO | MB_ICONQUESTION);
        return 0;
    }
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProc(hwnd, msg, wp, lp);
}

// The order matters: the child helper uses gMain as parent, so the window comes first, and it is
// created without WS_VISIBLE so that it appears only after its controls and menu marks are set.
int Program() {
    HINSTANCE inst = reinterpret_cast<HINSTANCE>(1);
    WNDCLASS wc{};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = inst;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = "A11YTEST";
    RegisterClass(&wc);
    gMain = CreateWindow("A11YTEST", "Calc", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 20, 30, 300, 200, nullptr,
                         LoadMenu(inst, "MAIN"), inst, nullptr);
    auto child = [&](const char* cls, const char* text, DWORD style, int id, int x, int y, int cx, int cy) {
        return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, gMain,
                            reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), inst, nullptr);
    };
    HWND go = child("button", "&Go", WS_TABSTOP, 101, 10, 10, 60, 20);
    EnableWindow(child("button", "Grey", WS_TABSTOP, 102, 80, 10, 60, 20), FALSE);
    child("static", "0", SS_RIGHT, 103, 10, 40, 100, 16);
    // The caption is empty on purpose: the node is expected to take its name from the static text
    // beside it, at the same y of 70.
    child("button", "", BS_AUTOCHECKBOX | WS_TABSTOP, 104, 10, 70, 14, 14);
    child("static", "Report errors", SS_LEFT, 105, 30, 70, 100, 14);
    child("button", "Hidden", 0, 106, 150, 10, 60, 20);
    ShowWindow(GetDlgItem(gMain, 106), SW_HIDE);
    CheckMenuItem(GetMenu(gMain), 10, MF_BYCOMMAND | MF_CHECKED);
    ShowWindow(gMain, SW_SHOWNORMAL);
    // Gives the focus a known place, which the tests expect to find on Go, lose to an open menu
    // and get back.
    SetFocus(go);
    MSG msg;
    // GetMessage returns 0 at WM_QUIT, which WM_DESTROY posts; its wParam is then the exit code.
    while (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

class Snapshots : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Options options;
        options.resources = &kResources;
        // The session keeps pointing at kResources, so that table has to be static; the wait below
        // lets Program finish building its window before a test body runs.
        session_ = std::make_unique<headless::Session>(options, Program);
        ASSERT_TRUE(session_->WaitIdle());
    }
    void TearDown() override { session_.reset(); }

    Snapshot Take() {
        // Keys and posted messages may still be under way, so the wait keeps the snapshot from
        // showing a half-changed state. It is an EXPECT because an ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(session_->WaitIdle());
        return plat::a11y::TakeSnapshot("TEST");
    }

    // The first node of the role and name, or nullptr.
    static const Node* Find(const Snapshot& s, Role role, const std::string& name) {
        // The pointer returned points into the snapshot's own nodes and is good only while that
        // snapshot lives. The role is needed too: "Grey" names both a button and a menu item.
        for (const Node& n : s.tree.nodes)
            if (n.role == role && n.name == name) return &n;
        return nullptr;
    }
    static const Node& Get(const Snapshot& s, Role role, const std::string& name) {
        const Node* n = Find(s, role, name);
        if (n == nullptr) {
            ADD_FAILURE() << "no node " << name;
            static const Node none;
            return none;
        }
        return *n;
    }
    // True only if all the given bits are set, so a negative check should pass one bit: with two,
    // it would hold as soon as either was missing.
    static bool Has(const Node& n, unsigned states) { return (n.states & states) == states; }

    std::unique_ptr<headless::Session> session_;
};

TEST_F(Snapshots, TheWindowItsControlsAndItsMenus) {
    Snapshot s = Take();
    const Node& app = s.tree.nodes.at(0);
    EXPECT_EQ(app.role, Role::Application);
    EXPECT_EQ(app.name, "TEST");
    ASSERT_EQ(app.children.size(), 1u) << "one top-level window";
    const Node& frame = s.tree.nodes.at(static_cast<size_t>(app.children[0]));
    EXPECT_EQ(frame.role, Role::Frame);
    EXPECT_EQ(frame.name, "Calc");
    EXPECT_TRUE(Has(frame, plat::a11y::kActive | plat::a11y::kShowing));

    const Node& go = Get(s, Role::PushButton, "Go");
    EXPECT_TRUE(Has(go, plat::a11y::kSensitive | plat::a11y::kFocusable | plat::a11y::kFocused));
    EXPECT_EQ(go.keys, "Alt+G");
    EXPECT_TRUE(go.acts);
    // Checked before the lookups below, because operator[] would add an empty target for an absent
    // key.
    ASSERT_EQ(s.targets.count(go.key), 1u);
    EXPECT_EQ(s.targets[go.key].kind, Target::Kind::Click);
    EXPECT_NE(s.targets[go.key].surface, 0);
    EXPECT_FALSE(Has(Get(s, Role::PushButton, "Grey"), plat::a11y::kSensitive)) << "a grey button is insensitive";
    EXPECT_EQ(Find(s, Role::PushButton, "Hidden"), nullptr) << "a hidden control is left out";

    const Node& display = Get(s, Role::Label, "0");
    EXPECT_EQ(display.text, "0");
    EXPECT_NE(Find(s, Role::CheckBox, "Report errors"), nullptr) << "a check box without a caption is named by its label";

    const Node& bar = Get(s, Role::MenuBar, "");
    ASSERT_EQ(bar.children.size(), 2u);
    EXPECT_EQ(s.tree.nodes.at(static_cast<size_t>(bar.children[0])).name, "File");
    EXPECT_EQ(s.tree.nodes.at(static_cast<size_t>(bar.children[0])).keys, "Alt+F");
    const Node& open = Get(s, Role::CheckMenuItem, "Open");
    EXPECT_TRUE(Has(open, plat::a11y::kChecked)) << "an item the program checks is a checked check menu item";
    EXPECT_FALSE(Has(open, plat::a11y::kShowing)) << "a closed menu's items are not showing";
    // The letter stands alone, without Alt, as it works once the menu is open; the Ctrl+O after
    // the tab is not part of it or of the name.
    EXPECT_EQ(open.keys, "O");
    EXPECT_EQ(s.targets[open.key].kind, Target::Kind::Command) << "a closed menu's item gives its command";
    EXPECT_EQ(s.targets[open.key].id, 10u);
    EXPECT_FALSE(Has(Get(s, Role::MenuItem, "Grey"), plat::a11y::kSensitive));
    EXPECT_NE(Find(s, Role::Separator, ""), nullptr);
    EXPECT_EQ(Get(s, Role::MenuItem, "Exit").keys, "X");
}

TEST_F(Snapshots, AnOpenMenuShowsItsItemsAndHoldsTheFocus) {
    session_->Key('F', plat::ModAlt);
    Snapshot s = Take();
    const Node& file = Get(s, Role::Menu, "File");
    EXPECT_TRUE(Has(file, plat::a11y::kExpanded | plat::a11y::kSelected));
    const Node& open = Get(s, Role::CheckMenuItem, "Open");
    EXPECT_TRUE(Has(open, plat::a11y::kShowing | plat::a11y::kSelected | plat::a11y::kFocused))
        << "the highlighted item has the focus";
    EXPECT_FALSE(Has(Get(s, Role::PushButton, "Go"), plat::a11y::kFocused)) << "the key gives the focus up";
    EXPECT_EQ(s.targets[open.key].kind, Target::Kind::Click) << "an open menu's item is clicked";
    EXPECT_FALSE(Has(Get(s, Role::Menu, "Help"), plat::a11y::kExpanded));
    // Two are sent because the first closes the popup and leaves the menu bar active, and the
    // second leaves the bar.
    session_->Key(VK_ESCAPE);
    session_->Key(VK_ESCAPE);
    Snapshot after = Take();
    EXPECT_FALSE(Has(Get(after, Role::Menu, "File"), plat::a11y::kExpanded));
    EXPECT_TRUE(Has(Get(after, Role::PushButton, "Go"), plat::a11y::kFocused)) << "the focus is back on the key";
}

TEST_F(Snapshots, AMessageBoxIsAnAlertWithItsTextAndButtons) {
    // Posted, not sent: a sent message would hold the test until the box was answered.
    PostMessage(gMain, WM_COMMAND, kAsk, 0);
    Snapshot s = Take();
    const Node& alert = Get(s, Role::Alert, "Error");
    EXPECT_TRUE(Has(alert, plat::a11y::kActive | plat::a11y::kModal));
    EXPECT_FALSE(Has(Get(s, Role::Frame, "Calc"), plat::a11y::kActive));
    EXPECT_FALSE(Has(Get(s, Role::Frame, "Calc"), plat::a11y::kSensitive)) << "the window under a question is disabled";
    EXPECT_TRUE(Has(Get(s, Role::PushButton, "Go"), plat::a11y::kSensitive)) << "its keys keep their own state";
    ASSERT_FALSE(alert.children.empty());
    const Node& text = s.tree.nodes.at(static_cast<size_t>(alert.children[0]));
    EXPECT_EQ(text.role, Role::Label);
    EXPECT_EQ(text.name, "Invalid time.  Ok to use?");
    const Node& yes = Get(s, Role::PushButton, "Yes");
    EXPECT_EQ(yes.keys, "Y") << "a question's buttons are pressed by their letters";
    EXPECT_EQ(Get(s, Role::PushButton, "No").keys, "N");
    int focused = 0;
    // Children are indexes into the tree's nodes. Adding up the flags catches both no focus and
    // two focused nodes.
    for (int c : alert.children) focused += Has(s.tree.nodes.at(static_cast<size_t>(c)), plat::a11y::kFocused);
    EXPECT_EQ(focused, 1) << "one of its buttons has the focus";
    // The button is found by its raw caption with the ampersand, unlike the node, whose name is
    // "Yes". The answer ends the MessageBox call, and the next Take waits for what follows.
    EXPECT_TRUE(session_->PressButton(session_->ActiveModal(), "&Yes"));
    Snapshot after = Take();
    EXPECT_EQ(Find(after, Role::Alert, "Error"), nullptr);
    EXPECT_TRUE(Has(Get(after, Role::Frame, "Calc"), plat::a11y::kActive));
}

}  // namespace
