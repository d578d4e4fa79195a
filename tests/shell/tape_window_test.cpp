// tape_window_test.cpp - Edit > Undo and Redo with their keys and grey
// states, and the tape window: its list following the tape, Copy Tape,
// Clear Tape, and keys that stay in it.
#include <gtest/gtest.h>

#include "kavr_app.h"
#include "shell.h"
#include "window_util.h"

namespace {

class TapeWindowTest : public ::testing::Test {
protected:
    void CtrlKey(char letter) { app.Session().Key(letter, plat::ModCtrl); }
    bool Grey(UINT id) {
        EXPECT_FALSE(app.Menu("KAVR", "no such item"));   // UpdateMenu runs
        return (GetMenuState(GetMenu(app.Main()), id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
    HWND TapeWindow() {
        for (HWND hwnd : app.Session().TopLevelWindows())
            if (app.Session().Text(hwnd) == SZ_TAPE_CAPTION) return hwnd;
        return nullptr;
    }
    HWND List() { return app.Session().FindChild(TapeWindow(), ID_TAPELIST); }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        HWND list = List();
        int n = (int)SendMessage(list, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++) {
            std::string line((size_t)SendMessage(list, LB_GETTEXTLEN, (WPARAM)i, 0), '\0');
            SendMessage(list, LB_GETTEXT, (WPARAM)i, (LPARAM)line.data());
            lines.push_back(line);
        }
        return lines;
    }

    KavrApp app;
};

TEST_F(TapeWindowTest, CtrlZAndCtrlYTakeStepsBackAndForward) {
    EXPECT_TRUE(Grey(IDM_UNDO));
    EXPECT_TRUE(Grey(IDM_REDO));
    app.Session().Type("10000\n59+");
    EXPECT_EQ(app.Display(), "1:01:29");
    EXPECT_FALSE(Grey(IDM_UNDO));
    CtrlKey('Z');                        /* the + */
    EXPECT_EQ(app.Display(), "59");
    CtrlKey('Z');                        /* the 9 */
    EXPECT_EQ(app.Display(), "5");
    EXPECT_FALSE(Grey(IDM_REDO));
    CtrlKey('Y');
    EXPECT_EQ(app.Display(), "59");
    ASSERT_TRUE(app.Menu("Edit", "Undo"));
    app.Session().Type("+");
    EXPECT_EQ(app.Display(), "1:00:05");
    EXPECT_TRUE(Grey(IDM_REDO));         /* a new step ends what was undone */
    app.Session().Key('E', plat::ModAlt);   /* the Edit menu, Redo grey */
    app.Session().Png(app.Session().TopLevelWindows().front(), ArtifactPath("kavr-edit-menu.png"));
    app.Session().Key(VK_ESCAPE);
    app.Session().Key(VK_ESCAPE);
}

TEST_F(TapeWindowTest, UndoPutsBackATypeChangeWithItsLabels) {
    app.Session().Type("10000");
    ASSERT_TRUE(app.Menu("KAVR", "Film (HMS)"));
    EXPECT_EQ(app.TypeLabel(), "Film (HMS):");
    CtrlKey('Z');
    EXPECT_EQ(app.Display(), "1:00:00");
    EXPECT_EQ(app.TypeLabel(), "TV Frames:");
    EXPECT_EQ(app.RateLabel(), "30 fps");
}

TEST_F(TapeWindowTest, TheWindowFollowsTheTapeCopiesAndClearsIt) {
    app.Session().Type("10000\n5+");
    CtrlKey('T');
    ASSERT_NE(TapeWindow(), nullptr);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1:00:00", "+ 5", "= 1:00:05"}));
    EXPECT_EQ(GetFocus(), List());
    /* keys typed in the tape window stay there: "=" selects a line */
    app.Session().Type("=");
    EXPECT_EQ(SendMessage(List(), LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(app.Display(), "1:00:05");
    /* the work goes on: the list follows, Undo takes lines back */
    SetFocus(app.Child(IDK_0));
    app.Session().Type("3-");
    EXPECT_EQ(Lines().back(), "= 1:00:02");
    CtrlKey('Z');
    EXPECT_EQ(Lines().size(), 3u);
    app.Session().Png(TapeWindow(), ArtifactPath("kavr-tape-window.png"));
    ASSERT_TRUE(app.Session().PressButton(TapeWindow(), "&Copy Tape"));
    EXPECT_EQ(app.Session().Clipboard(), "1:00:00\n+ 5\n= 1:00:05\n");
    ASSERT_TRUE(app.Session().PressButton(TapeWindow(), "C&lear Tape"));
    EXPECT_TRUE(Lines().empty());
    /* nothing left to copy or clear: both buttons grey */
    EXPECT_FALSE(IsWindowEnabled(app.Session().FindChild(TapeWindow(), ID_COPYTAPE)));
    EXPECT_FALSE(IsWindowEnabled(app.Session().FindChild(TapeWindow(), ID_CLEARTAPE)));
    app.Session().Key(VK_ESCAPE);        /* Esc closes it */
    EXPECT_EQ(TapeWindow(), nullptr);
    CtrlKey('T');                        /* and it opens again, empty */
    ASSERT_NE(TapeWindow(), nullptr);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(TapeWindowTest, ALongTapeShowsItsNewestLine) {
    CtrlKey('T');
    SetFocus(app.Child(IDK_0));
    for (int i = 0; i < 30; i++) app.Session().Type("\n");
    HWND list = List();
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 30);
    EXPECT_GT(SendMessage(list, LB_GETTOPINDEX, 0, 0), 10);   /* scrolled to the end */
}

}  // namespace
