// The menu bar and the accelerators as a person uses them.
#include "user_fixture.h"

namespace usertest {
namespace {

// Drives the menus of one LOG window with keys and menu choices, then checks the logged messages
// and whether a popup is left open. Each test gets a fresh program whose main window carries the
// menu "TEST". Most clear the log first, so that lines from creating the window do not count. The
// last digit of a command line tells its source: 0 for the menu, 1 for an accelerator.
void MakeMain() { gMain = MakeLog("main", nullptr, 1, 100, 50, 300, 200); }

class Menus : public UserTest {
protected:
    void SetUp() override { Start(MakeMain); }
    // An open popup is a top-level window of its own. As setup creates just one window, the first
    // that is neither gMain nor the active modal is taken for the popup; nullptr means none is
    // open.
    HWND OpenPopup() const {
        for (HWND w : session_->TopLevelWindows())
            if (w != gMain && session_->ActiveModal() != w) return w;
        return nullptr;
    }
};

TEST_F(Menus, ChoosingAnItemSendsInitMenuThenTheCommand) {
    gLog.clear();
    ASSERT_TRUE(S().ChooseMenu(gMain, "File", "Open"));
    ASSERT_GE(gLog.size(), 3u);
    // Fixed positions hold because the log was just cleared: the bar is announced first, then the
    // popup by its index, 0 for File.
    EXPECT_EQ(gLog[0], "initmenu");
    EXPECT_EQ(gLog[1], "initmenupopup 0");
    EXPECT_TRUE(Logged("command 10 0"));
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(Menus, AGreyItemCannotBeChosen) {
    gLog.clear();
    EXPECT_FALSE(S().ChooseMenu(gMain, "File", "Grey"));
    // CountLogged matches prefixes, so this rules out a command with any id.
    EXPECT_EQ(CountLogged("command"), 0);
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(Menus, AnAcceleratorSendsInitMenuBeforeItsCommand) {
    gLog.clear();
    S().Key('O', plat::ModCtrl);
    std::vector<std::string> expected = {"initmenu", "command 10 1"};
    std::vector<std::string> seen;
    // Keeps just the two kinds of line whose order matters here, so other messages in between do
    // not break the comparison.
    for (const std::string& l : gLog)
        if (l == "initmenu" || l.rfind("command", 0) == 0) seen.push_back(l);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(CountLogged("char"), 0);   // translated: never dispatched
}

TEST_F(Menus, TheAcceleratorOfAGreyItemDoesNothing) {
    gLog.clear();
    S().Key('G', plat::ModCtrl);
    // The menu is announced even though its item is grey, which gives a program the chance to
    // update item states first. The key is still used up, so no character arrives.
    EXPECT_TRUE(Logged("initmenu"));
    EXPECT_EQ(CountLogged("command"), 0);
    EXPECT_EQ(CountLogged("char"), 0);
    // Enabled again, the same key carries the command.
    EnableMenuItem(GetMenu(gMain), 11, MF_ENABLED);
    S().Key('G', plat::ModCtrl);
    EXPECT_TRUE(Logged("command 11 1"));
}

TEST_F(Menus, VirtualKeyAcceleratorsNeedTheirModifiers) {
    gLog.clear();
    // F3 alone does not match the row that asks for Ctrl, while F1 below has a row without
    // modifiers.
    S().Key(VK_F3);
    EXPECT_EQ(CountLogged("command"), 0);
    S().Key(VK_F3, plat::ModCtrl);
    EXPECT_TRUE(Logged("command 30 1"));
    S().Key(VK_F1);
    EXPECT_TRUE(Logged("command 20 1"));
}

TEST_F(Menus, AltOpensTheBarAndTheArrowsAndEnterChoose) {
    // Set before the popup opens, so the check mark is there when the pictures are taken.
    CheckMenuItem(GetMenu(gMain), 10, MF_CHECKED);
    gLog.clear();
    S().Key(VK_MENU, plat::ModAlt);     // Alt alone: the bar, first item marked
    EXPECT_TRUE(Logged("initmenu"));
    EXPECT_EQ(OpenPopup(), nullptr);
    S().Key(VK_DOWN);                   // opens "File" at its first item
    ASSERT_NE(OpenPopup(), nullptr);
    S().Png(OpenPopup(), Artifact("menu_popup.png"));
    S().Png(gMain, Artifact("menu_open_main.png"));
    S().Key(VK_RIGHT);                  // "Help"
    EXPECT_TRUE(Logged("initmenupopup 1"));
    // Moving right opened Help with its first item marked, so Enter picks command 20.
    S().Key(VK_RETURN);                 // "About"
    EXPECT_TRUE(Logged("command 20 0"));
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(Menus, F10ThenEscLeavesTheMenuWithoutACommand) {
    gLog.clear();
    S().Key(VK_F10);
    EXPECT_TRUE(Logged("initmenu"));
    S().Key(VK_DOWN);
    ASSERT_NE(OpenPopup(), nullptr);
    // Esc goes back one level at a time: the first closes the popup, the second leaves the bar.
    S().Key(VK_ESCAPE);
    EXPECT_EQ(OpenPopup(), nullptr);
    S().Key(VK_ESCAPE);
    S().Key('X');                       // back in the window: an ordinary key
    EXPECT_EQ(CountLogged("command"), 0);
    // 120 is a lowercase 'x', as the key was pressed without Shift. The line shows that keys reach
    // the window again.
    EXPECT_TRUE(Logged("char main 120"));
}

TEST_F(Menus, AltWithAMnemonicOpensItsPopupAndALetterChooses) {
    gLog.clear();
    S().Key('F', plat::ModAlt);
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_TRUE(Logged("initmenupopup 0"));
    // With the popup open a plain letter picks the item with that mnemonic, so it gives command 12
    // and not a character.
    S().Key('X');                       // E&xit
    EXPECT_TRUE(Logged("command 12 0"));
}

TEST_F(Menus, ChecksAndGreyStatesReadBack) {
    HMENU bar = GetMenu(gMain);
    // Both calls return the state from before the change, so the first check reports unchecked; an
    // unknown id gives -1.
    EXPECT_EQ(CheckMenuItem(bar, 10, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(bar, 10, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(bar, 11, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(bar, 999, MF_CHECKED), -1);
    // The separator counts as an item: Open, Grey, the line and Exit make 4.
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 4);
    char text[32];
    GetMenuString(bar, 10, text, sizeof text, MF_BYCOMMAND);
    // The table holds only "&Open"; the tab and key text come from the first accelerator row for
    // command 10, character 15.
    EXPECT_STREQ(text, "&Open\tCtrl+O");
}

TEST_F(Menus, AnItemShowsTheKeyOfItsCommandsFirstAccelerator) {
    struct Row {
        UINT id;
        const char* text;
    };
    const Row rows[] = {
        {40, "Ascii control\tCtrl+F"},
        {41, "Ascii printable\t+"},
        {42, "Virtual with Ctrl\tCtrl+F3"},
        {43, "Virtual with Shift\tShift+Ins"},
        {44, "Virtual with all three\tCtrl+Shift+Alt+K"},
        {45, "Virtual alone\tF12"},
        {46, "Two rows\tCtrl+C"},
        {47, "Own text\tNum +"},
        {48, "No accelerator"},
        {49, "Key without a name"},
    };
    // This menu is not attached to a window, so the test has to destroy it itself.
    HMENU keys = LoadMenu(nullptr, "KEYS");
    ASSERT_NE(keys, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        char text[64] = "";
        GetMenuString(keys, row.id, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, row.text);
    }
    DestroyMenu(keys);
}

TEST_F(Menus, TheSystemMenuClosesAndMinimises) {
    gLog.clear();
    S().Key(VK_SPACE, plat::ModAlt);
    ASSERT_NE(OpenPopup(), nullptr);
    S().Key('N');                       // Mi&nimize
    EXPECT_TRUE(IsIconic(gMain));
    // Brings the window back from its minimised state before Alt+F4 is tried on it.
    ShowWindow(gMain, SW_RESTORE);
    S().Key(VK_F4, plat::ModAlt);       // Alt+F4 closes
    // Closing gMain makes LogProc post the quit message, so the loop returns and the program ends.
    EXPECT_TRUE(S().Ended());
}

}  // namespace
}  // namespace usertest
