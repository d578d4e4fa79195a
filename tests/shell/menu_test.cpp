// menu_test.cpp - the menu's check marks and grey items, the accelerators
// they block, the options the menu toggles, and help.
#include <algorithm>

#include <gtest/gtest.h>

#include "kavr_app.h"
#include "shell.h"

namespace {

/* The standards' menu commands, as they have always been. */
constexpr UINT IDM_NTSC = 3350, IDM_PAL = 3400, IDM_HD50 = 3450, IDM_HD60 = 3500, IDM_HD24 = 3550;

// The state of a menu item after the menu was opened (WM_INITMENU ran).
class MenuTest : public ::testing::Test {
protected:
    // Opens and closes the first popup so that UpdateMenu has run.
    void RefreshMenu() {
        // No item of the popup bears this name, so the popup opens and closes without sending a
        // command. A real item here would change the very state the caller is about to read.
        EXPECT_FALSE(app.Menu("KAVR", "no such item"));
    }
    // Finds the item by its command id, whichever popup holds it. The mark read is the one set
    // when the menu was last opened, so call RefreshMenu after a change and before this or Grey.
    bool Checked(UINT id) { return (GetMenuState(GetMenu(app.Main()), id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
    bool Grey(UINT id) { return (GetMenuState(GetMenu(app.Main()), id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
    // A capital letter has the same number as its virtual key, so it can be passed to Key as it
    // is.
    void TypeCtrl(char letter) { app.Session().Key(letter, plat::ModCtrl); }

    // GoogleTest builds a new fixture for each test, so a test starts with a newly started program
    // and no settings file: NTSC, TV Frames and X at 0.
    KavrApp app;
};

// Compares the mark of every type with the one just chosen, so a mark left behind on the previous
// type fails as surely as a missing one.
TEST_F(MenuTest, TheCurrentTypeAloneIsChecked) {
    // TV Frames is in force at the start and stands last here, so choosing it is a real change
    // from TV Drop Frame.
    const struct { const char* item; int type; } rows[] = {
        {"Film (HMS)", TYPE_FILM}, {"35mm Film (FF)", TYPE_35MM}, {"16mm Film (FF)", TYPE_16MM},
        {"Hexadecimal", TYPE_HEX}, {"Octal", TYPE_OCTAL}, {"Decimal", TYPE_DECIMAL},
        {"TV Drop Frame", TYPE_TVDROPFRAME}, {"TV Frames", TYPE_TVFRAMES},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        ASSERT_TRUE(app.Menu("KAVR", row.item));
        RefreshMenu();
        // aiTypeCommand gives the menu id of a type by its number, which ties the TYPE_ values to
        // the order of that table.
        for (int t = 0; t < NUM_TYPES; t++)
            EXPECT_EQ(Checked(aiTypeCommand[t]), t == row.type) << "type " << t;
    }
}

// The tab parts the item's text from the key shown at the right, and & marks the underlined
// letter. Exit and About have no key and therefore no tab.
TEST_F(MenuTest, EachCommandWithAKeyShowsItAtTheRight) {
    const struct { UINT id; const char* text; } rows[] = {
        {IDM_TVFRAMES, "TV &Frames\tCtrl+F"}, {IDM_DROPFRAME, "TV &Drop Frame\tCtrl+D"},
        {IDM_FILM, "Fi&lm (HMS)\tCtrl+L"},    {IDM_35MM, "&35mm Film (FF)\tCtrl+F3"},
        {IDM_16MM, "&16mm Film (FF)\tCtrl+F1"}, {IDM_HEX, "&Hexadecimal\tCtrl+X"},
        {IDM_OCTAL, "&Octal\tCtrl+O"},        {IDM_DECIMAL, "D&ecimal\tCtrl+E"},
        {IDM_COPY, "&Copy\tCtrl+C"},          {IDM_PASTE, "&Paste\tCtrl+V"},
        {IDM_EXIT, "E&xit"},                   {IDM_ABOUT, "&About KAVR..."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Starts empty so that a failed lookup compares as an empty text and not as stray memory.
        char text[64] = "";
        GetMenuString(GetMenu(app.Main()), row.id, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, row.text);
    }
}

TEST_F(MenuTest, TypeAcceleratorsChooseTheirTypes) {
    // A row gives either a letter or a function key, the other being 0. TV Frames comes last
    // again, so that every key has a type to change.
    const struct { char letter; int vk; const char* label; } rows[] = {
        {'L', 0, "Film (HMS):"}, {0, VK_F3, "35mm Film:"}, {0, VK_F1, "16mm Film:"},
        {'X', 0, "Hexadecimal:"}, {'O', 0, "Octal:"}, {'E', 0, "Decimal:"},
        {'D', 0, "TV Drop Frame:"}, {'F', 0, "TV Frames:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        app.Session().Key(row.letter ? row.letter : row.vk, plat::ModCtrl);
        EXPECT_EQ(app.TypeLabel(), row.label);
    }
}

// Covers both ways to a grey command: Menu refuses the item, and the accelerator, which does not
// pass through the open menu, is dropped too.
TEST_F(MenuTest, UnderPalDropFrameIsGreyAndCtrlDDoesNothing) {
    ASSERT_TRUE(app.Menu("Option", "PAL (25 fps)"));
    ASSERT_NE(app.Modal(), nullptr);
    EXPECT_EQ(app.Session().MessageText(app.Modal()), "Changing from NTSC to PAL will clear KAVR, Ok?");
    ASSERT_TRUE(app.Session().PressButton(app.Modal(), "OK"));
    EXPECT_EQ(app.RateLabel(), "25 fps");
    RefreshMenu();
    EXPECT_TRUE(Grey(IDM_DROPFRAME));
    EXPECT_TRUE(Checked(IDM_PAL));
    EXPECT_FALSE(Checked(IDM_NTSC));
    // Menu reports false for a grey item, the same answer as for one that does not exist; the Grey
    // check above tells the two apart.
    EXPECT_FALSE(app.Menu("KAVR", "TV Drop Frame"));
    TypeCtrl('D');
    EXPECT_EQ(app.TypeLabel(), "TV Frames:");
    // Going back to NTSC asks again, and the box has to be answered before the menu can be
    // refreshed.
    ASSERT_TRUE(app.Menu("Option", "NTSC (30/29.97 fps)"));
    ASSERT_TRUE(app.Session().PressButton(app.Modal(), "OK"));
    RefreshMenu();
    EXPECT_FALSE(Grey(IDM_DROPFRAME));
    EXPECT_TRUE(Checked(IDM_NTSC));
}

// Each standard from the menu in turn: the question names the standard left
// and the one chosen, the new one alone is checked, TV Drop Frame is grey
// where it is not offered, and the rate label follows.
TEST_F(MenuTest, EveryStandardFromTheMenu) {
    // The rows form a chain: the standard a question leaves is the one the row before chose,
    // beginning with NTSC. Moving or adding a row means changing the question of the row after it.
    // HD 60 is entered from NTSC, PAL and HD 24, so that TV Drop Frame is seen both staying
    // available and coming back from grey.
    const struct { const char* item; const char* question; UINT id; const char* rate; bool dropGrey; } rows[] = {
        {"HD 60 (60/59.94 fps)", "Changing from NTSC to HD 60 will clear KAVR, Ok?", IDM_HD60, "60 fps", false},
        {"PAL (25 fps)", "Changing from HD 60 to PAL will clear KAVR, Ok?", IDM_PAL, "25 fps", true},
        {"HD 60 (60/59.94 fps)", "Changing from PAL to HD 60 will clear KAVR, Ok?", IDM_HD60, "60 fps", false},
        {"HD 50 (50 fps)", "Changing from HD 60 to HD 50 will clear KAVR, Ok?", IDM_HD50, "50 fps", true},
        {"HD 24 (24/23.976 fps)", "Changing from HD 50 to HD 24 will clear KAVR, Ok?", IDM_HD24, "24 fps", true},
        {"HD 60 (60/59.94 fps)", "Changing from HD 24 to HD 60 will clear KAVR, Ok?", IDM_HD60, "60 fps", false},
        {"HD 24 (24/23.976 fps)", "Changing from HD 60 to HD 24 will clear KAVR, Ok?", IDM_HD24, "24 fps", true},
        {"NTSC (30/29.97 fps)", "Changing from HD 24 to NTSC will clear KAVR, Ok?", IDM_NTSC, "30 fps", false},
    };
    const UINT standards[] = {IDM_NTSC, IDM_PAL, IDM_HD50, IDM_HD60, IDM_HD24};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        // Puts a 5 into X, so that the 0 expected after the change shows that the calculator was
        // really cleared.
        app.PressKeys("5 Enter");
        ASSERT_TRUE(app.Menu("Option", row.item));
        ASSERT_NE(app.Modal(), nullptr);
        EXPECT_EQ(app.Session().MessageText(app.Modal()), row.question);
        ASSERT_TRUE(app.Session().PressButton(app.Modal(), "OK"));
        EXPECT_EQ(app.Display(), "0");
        EXPECT_EQ(app.TypeLabel(), "TV Frames:");
        EXPECT_EQ(app.RateLabel(), row.rate);
        RefreshMenu();
        // For the HD 50 row IDM_HD50 must be checked and the other four not.
        for (UINT id : standards)
            EXPECT_EQ(Checked(id), id == row.id) << "item " << id;
        EXPECT_EQ(Grey(IDM_DROPFRAME), row.dropGrey);
    }
}

// Follows one frame count through three types. At 60 fps minute 0 holds 3600 frames, numbered 0 to
// 3599, so the first frame of minute 1 is count 3600 and is written 1:00;04.
TEST_F(MenuTest, HdSixtyDropFrameLeavesOutFramesZeroToThree) {
    ASSERT_TRUE(app.Menu("Option", "HD 60 (60/59.94 fps)"));
    ASSERT_TRUE(app.Session().PressButton(app.Modal(), "OK"));
    ASSERT_TRUE(app.Menu("KAVR", "TV Drop Frame"));
    EXPECT_EQ(app.RateLabel(), "59.94 fps");
    // The digits fill the fields from the right: 10004 becomes 1, 00 and 04.
    app.PressKeys("1 0 0 0 4 Enter");
    EXPECT_EQ(app.Display(), "1:00;04");
    app.PressKeys("1 -");                   // the frame before is the last of minute 0
    EXPECT_EQ(app.Display(), "59;59");
    ASSERT_TRUE(app.Menu("KAVR", "TV Frames"));
    EXPECT_EQ(app.Display(), "59:59");      // the same 3599 frames at 60 fps
    // The exact result is 1439.6 and the fraction is cut off, not rounded. 59 x 24 + 23 = 1439
    // gives 59 seconds and 23 frames.
    ASSERT_TRUE(app.Menu("KAVR", "Film (HMS)"));
    EXPECT_EQ(app.Display(), "59-23");      // 3599 x 24 / 60 = 1439 film frames
}

TEST_F(MenuTest, CancelledStandardChangeKeepsEverything) {
    // A value other than 0 is needed here, since a cleared display would otherwise look like a
    // kept one.
    app.PressKeys("5 Enter");
    ASSERT_TRUE(app.Menu("Option", "PAL (25 fps)"));
    ASSERT_TRUE(app.Session().PressButton(app.Modal(), "Cancel"));
    EXPECT_EQ(app.RateLabel(), "30 fps");
    EXPECT_EQ(app.Display(), "5");
    // Choosing the standard in force asks nothing.
    ASSERT_TRUE(app.Menu("Option", "NTSC (30/29.97 fps)"));
    // Menu still returns true, because the item was chosen; the missing box is what shows that
    // nothing was asked.
    EXPECT_EQ(app.Modal(), nullptr);
}

TEST_F(MenuTest, CopyIsGreyWhileXIsZeroAndCtrlCDoesNothing) {
    // A marker text: had Ctrl+C copied the 0, the clipboard would no longer hold it.
    app.Session().SetClipboard("untouched");
    RefreshMenu();
    EXPECT_TRUE(Grey(IDM_COPY));
    TypeCtrl('C');
    EXPECT_EQ(app.Session().Clipboard(), "untouched");
    app.PressKeys("7");
    RefreshMenu();
    EXPECT_FALSE(Grey(IDM_COPY));
    TypeCtrl('C');
    EXPECT_EQ(app.Session().Clipboard(), "7");
}

TEST_F(MenuTest, CountOf65536KeepsCopyEnabled) {
    // 65536 has a zero low half; Copy looks at the whole 32-bit count.
    ASSERT_TRUE(app.Menu("KAVR", "Decimal"));
    // 65536 is 0x00010000, so a test of the low 16 bits alone would take X for 0 and turn Copy
    // grey.
    app.Session().Type("65536");
    RefreshMenu();
    EXPECT_FALSE(Grey(IDM_COPY));
    TypeCtrl('C');
    EXPECT_EQ(app.Session().Clipboard(), "65,536");
}

TEST_F(MenuTest, PasteIsGreyWithoutClipboardText) {
    // Gives the display a value that a wrongly accepted paste would replace.
    app.PressKeys("5");
    app.Session().SetClipboard("");
    ASSERT_FALSE(app.Session().ClipboardHasText());
    RefreshMenu();
    EXPECT_TRUE(Grey(IDM_PASTE));
    TypeCtrl('V');
    EXPECT_EQ(app.Display(), "5");
    EXPECT_EQ(app.Modal(), nullptr);
    app.Session().SetClipboard("12");
    RefreshMenu();
    EXPECT_FALSE(Grey(IDM_PASTE));
    TypeCtrl('V');
    // The pasted 12 replaces the 5 and is not appended to it as 512.
    EXPECT_EQ(app.Display(), "12");
}

TEST_F(MenuTest, CtrlInsertCopiesAndShiftInsertPastesUnderTheSameGreyStates) {
    app.Session().SetClipboard("untouched");
    app.Session().Key(VK_INSERT, plat::ModCtrl);
    EXPECT_EQ(app.Session().Clipboard(), "untouched") << "Copy is grey while X is 0";
    app.PressKeys("7");
    app.Session().Key(VK_INSERT, plat::ModCtrl);
    EXPECT_EQ(app.Session().Clipboard(), "7");
    app.Session().SetClipboard("");
    app.Session().Key(VK_INSERT, plat::ModShift);
    EXPECT_EQ(app.Display(), "7") << "Paste is grey without clipboard text";
    app.Session().SetClipboard("1:02:03");
    app.Session().Key(VK_INSERT, plat::ModShift);
    EXPECT_EQ(app.Display(), "1:02:03");
    // Insert alone, and with both modifiers, is no accelerator.
    app.Session().SetClipboard("9");
    app.Session().Key(VK_INSERT);
    app.Session().Key(VK_INSERT, plat::ModCtrl | plat::ModShift);
    // Both checks are needed: a paste would have put 9 on the display, and a copy would have put
    // 1:02:03 on the clipboard.
    EXPECT_EQ(app.Display(), "1:02:03");
    EXPECT_EQ(app.Session().Clipboard(), "9");
}

TEST_F(MenuTest, OptionTogglesReturnAfterTwoChoices) {
    // The pointers lead to the program's own variables. It runs on a thread of the test's process,
    // so they can be read while it waits for input.
    const struct { const char* item; UINT id; int16_t* option; } rows[] = {
        {"Copy formatted", IDM_FORMATON, &iFormatOn},
        {"Always on top", IDM_ONTOP, &iOnTop},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        RefreshMenu();
        // Both options must start off, or the two choices would run through the states in the
        // opposite order.
        EXPECT_FALSE(Checked(row.id));
        ASSERT_TRUE(app.Menu("Option", row.item));
        RefreshMenu();
        EXPECT_TRUE(Checked(row.id));
        EXPECT_EQ(*row.option, 1);
        ASSERT_TRUE(app.Menu("Option", row.item));
        RefreshMenu();
        EXPECT_FALSE(Checked(row.id));
        EXPECT_EQ(*row.option, 0);
    }
}

TEST_F(MenuTest, UnknownCommandChangesNothing) {
    // No person can send it: the procedure is called while the program
    // waits for input.  It goes to DefWindowProc, which does nothing.
    app.PressKeys("3");
    // WNDPROC is the program's main window procedure here, not the Win32 type of that name.
    EXPECT_EQ(WNDPROC(app.Main(), WM_COMMAND, 9999, 0), 0);
    EXPECT_EQ(app.Display(), "3");
    EXPECT_FALSE(app.Session().Ended());
}

TEST_F(MenuTest, HelpCommandsReachTheHelpViewer) {
    // The viewer is given the program's path with the ending HLP, so this follows moduleName,
    // which is kavr by default.
    std::string help = app.Folder() + "/kavr.HLP";
    ASSERT_TRUE(app.Menu("Help", "Contents"));
    ASSERT_TRUE(app.Menu("Help", "Search for Help On..."));
    ASSERT_TRUE(app.Menu("Help", "How To Use Help"));
    std::vector<std::string> requests = app.Session().HelpRequests();
    // Takes requests by reference, so after the list is fetched again below the same lambda
    // searches the new one. It wants the whole text equal and ignores the order.
    auto has = [&](const std::string& request) {
        return std::find(requests.begin(), requests.end(), request) != requests.end();
    };
    EXPECT_TRUE(has("CONTENTS " + help));
    EXPECT_TRUE(has("PARTIALKEY " + help + " "));
    EXPECT_TRUE(has("HELPONHELP " + help));
    // The QUIT request belongs to the exit, so the list has to be read again once the program has
    // ended; the session still answers then.
    app.Quit();
    requests = app.Session().HelpRequests();
    EXPECT_TRUE(has("QUIT " + help));
}

}  // namespace
