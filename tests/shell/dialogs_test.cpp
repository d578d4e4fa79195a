// dialogs_test.cpp - Copy Formats, Error Checking/Reporting and About:
// their texts, their lists, and OK against Cancel, Esc and the close box.
#include <gtest/gtest.h>

#include "kavr_app.h"
#include "shell.h"
#include "window_util.h"

namespace {

using Texts = std::vector<std::string>;

// Every base text with every suffix, base by base.
Texts Expand(const Texts& bases, const Texts& suffixes, const Texts& tail = {}) {
    // The suffix varies fastest and the tail comes last, so an entry's index is base * number of
    // suffixes + suffix. Three bases, four suffixes and a tail of two make 14 texts. The order
    // matters because tests compare the result with the dialog's list entry by entry.
    Texts texts;
    for (const std::string& base : bases)
        for (const std::string& suffix : suffixes) texts.push_back(base + suffix);
    texts.insert(texts.end(), tail.begin(), tail.end());
    return texts;
}

// The lists of the Copy Formats dialog: each format as it writes the
// type's sample minute.
const Texts& FormatList(int type) {
    // Indexed by type number and built on the first call; being static, the lists outlive the
    // returned reference. The sample is one minute: 1800 frames at 30 a second, which is 708 in
    // hex and 3410 in octal, or 1440 film frames at 24 a second, which is 90 feet of 16 frames or
    // 36 feet of 40. The type must lie in 0 to NUM_TYPES - 1.
    static const Texts lists[NUM_TYPES] = {
        Expand({"1:00:00", "00:01:00:00", "    1:00:00"}, {"", " N", " NDF", " Non-Drop Frame"},
               {"10000", "00010000"}),
        Expand({"1:00;02", "00:01:00;02", "    1:00;02", "1:00:02", "00:01:00:02", "    1:00:02"},
               {"", " D", " DF", " Drop Frame"}, {"10002", "00010002"}),
        Expand({"1:00-00", "00:01:00-00", "1:00:00", "00:01:00:00", "    1:00-00", "    1:00:00"},
               {"", " HMS"}, {"10000", "00010000"}),
        Expand({"90-00", "000,090-00", "     90-00"}, {"", " FF", " Feet/Frames"},
               {"9000", "00009000"}),
        Expand({"36-00", "00,036-00", "    36-00"}, {"", " FF", " Feet/Frames"},
               {"3600", "0003600"}),
        {"708", "708h", "708H", "0708", "0708h", "0708H", "0x708", "0X708", "0x0708", "0X0708",
         "000708"},
        Expand({"3410", "00003410"}, {"", "O", "Q"}),
        {"1,800", "0,001,800", "    1,800", "1800", "0001800"},
    };
    return lists[type];
}

// Each test starts a new program, so the format choices and error switches begin at their
// defaults. The dialogs are worked by keys and clicks, and their effect is read from the controls
// and from the program's global settings.
class DialogTest : public ::testing::Test {
protected:
    // Uses EXPECT_ because ASSERT_ macros need a function returning void. A menu failure is
    // recorded and the call still returns the current modal window, so callers check it for null
    // where they depend on it.
    HWND Open(const char* popup, const char* item) {
        EXPECT_TRUE(app.Menu(popup, item));
        return app.Modal();
    }
    std::string TextOf(HWND dialog, int id) {
        return app.Session().Text(app.Session().FindChild(dialog, id));
    }
    // Reads each entry of the focused list by stepping through it.
    Texts ReadFocusedList(size_t count) {
        // The list must have the focus and stand on its first entry, and count must be above 0,
        // since the last text read is used after the loop. Each text is read before the step, so
        // the final Down is the one that tries to go past the end.
        Texts texts;
        HWND combo = GetFocus();
        for (size_t n = 0; n < count; n++) {
            texts.push_back(app.Session().Text(combo));
            app.Session().Key(VK_DOWN);
        }
        // One step past the end stays on the last entry.
        EXPECT_EQ(app.Session().Text(combo), texts.back()) << "more entries than formats";
        return texts;
    }
    void CheckAllLists() {
        HWND dialog = Open("Option", "Formatting...");
        ASSERT_NE(dialog, nullptr);
        for (int t = 0; t < NUM_TYPES; t++) {
            SCOPED_TRACE("type " + std::to_string(t));
            // Confirms that Tab moved to the list of this type; otherwise texts would be compared
            // with the wrong type's formats.
            ASSERT_EQ(GetFocus(), app.Session().FindChild(dialog, ID_FIRSTCOMBO + t));
            // The sizes are compared first because the number of steps in the reading comes from
            // the expected list.
            ASSERT_EQ(FormatList(t).size(), static_cast<size_t>(aiFormatCount[t]));
            EXPECT_EQ(ReadFocusedList(FormatList(t).size()), FormatList(t));
            app.Session().Key(VK_TAB);
        }
        // Reading has moved the lists towards their last entries, so leaving with Esc also tests
        // that such changes are dropped.
        app.Session().Key(VK_ESCAPE);
        EXPECT_EQ(app.Modal(), nullptr);
        for (int t = 0; t < NUM_TYPES; t++) EXPECT_EQ(aiFormatSel[t], 0) << "Esc kept the choices";
    }

    KavrApp app;
};

TEST_F(DialogTest, CopyFormatsListsEveryFormatOfEveryType) {
    CheckAllLists();
}

TEST_F(DialogTest, CopyFormatsShowsTheSameTextsUnderPal) {
    ASSERT_TRUE(app.Menu("Option", "PAL (25 fps)"));
    // The switch to PAL brings up a box that has to be closed before the formats dialog can be
    // opened.
    ASSERT_TRUE(app.Session().PressButton(app.Modal(), "OK"));
    // The sample texts stay fixed: a minute at 25 frames a second would be 1500 frames, yet
    // Decimal still lists 1,800.
    CheckAllLists();
}

TEST_F(DialogTest, CopyFormatsHasItsLabelsAndButtons) {
    HWND dialog = Open("Option", "Formatting...");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(app.Session().Text(dialog), "Copy Formats");
    const char* labels[NUM_TYPES] = {"TV Frames", "TV Drop Frame", "Film (HMS)", "35mm Film (FF)",
                                     "16mm Film (FF)", "Hexadecimal", "Octal", "Decimal"};
    // The labels have consecutive ids from 101 in type order, separate from the ids of the lists.
    for (int t = 0; t < NUM_TYPES; t++) EXPECT_EQ(TextOf(dialog, 101 + t), labels[t]);
    EXPECT_EQ(TextOf(dialog, IDOK), "Ok");
    EXPECT_EQ(TextOf(dialog, IDCANCEL), "Cancel");
    EXPECT_EQ(app.Session().Text(GetFocus()), "1:00:00") << "the first list has the focus";
    app.Session().PressButton(dialog, "Cancel");
}

TEST_F(DialogTest, CopyFormatsShowsTheChoicesAndOkWithoutChangeKeepsThem) {
    HWND dialog = Open("Option", "Formatting...");
    app.Session().Key(VK_DOWN);
    app.Session().Key(VK_DOWN);
    app.Session().Key(VK_TAB);
    app.Session().Key(VK_DOWN);
    ASSERT_TRUE(app.Session().PressButton(dialog, "Ok"));
    // Two Downs in the first list and one in the second, each counted from entry 0.
    EXPECT_EQ(aiFormatSel[0], 2);
    EXPECT_EQ(aiFormatSel[1], 1);
    dialog = Open("Option", "Formatting...");
    // The reopened dialog must show the stored choices as its selection, since Ok writes back what
    // the lists show: a list reset to its top would lose the choice.
    EXPECT_EQ(TextOf(dialog, ID_FIRSTCOMBO), "1:00:00 NDF");
    EXPECT_EQ(TextOf(dialog, ID_FIRSTCOMBO + 1), "1:00;02 D");
    EXPECT_EQ(TextOf(dialog, ID_FIRSTCOMBO + 7), "1,800");
    ASSERT_TRUE(app.Session().PressButton(dialog, "Ok"));
    EXPECT_EQ(aiFormatSel[0], 2);
    EXPECT_EQ(aiFormatSel[1], 1);
    EXPECT_EQ(aiFormatSel[7], 0);
}

TEST_F(DialogTest, CopyFormatsCancelEscAndCloseBoxKeepTheChoices) {
    const char* endings[] = {"Cancel", "Esc", "close box"};
    for (const char* ending : endings) {
        SCOPED_TRACE(ending);
        HWND dialog = Open("Option", "Formatting...");
        ASSERT_NE(dialog, nullptr);
        // The selection is moved before each ending, so a choice kept by mistake would show as 1.
        app.Session().Key(VK_DOWN);
        if (std::string(ending) == "Cancel") app.Session().PressButton(dialog, "Cancel");
        if (std::string(ending) == "Esc") app.Session().Key(VK_ESCAPE);
        if (std::string(ending) == "close box") app.Session().CloseBox(dialog);
        app.Session().WaitIdle();
        EXPECT_EQ(app.Modal(), nullptr);
        EXPECT_EQ(aiFormatSel[0], 0);
    }
}

TEST_F(DialogTest, ErrorCheckingHasItsTexts) {
    HWND dialog = Open("Option", "Error Reporting/Checking...");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(app.Session().Text(dialog), "Error Checking/Reporting");
    EXPECT_EQ(TextOf(dialog, 103), "Divide by Zero Errors");
    EXPECT_EQ(TextOf(dialog, 104), "Report Time Errors");
    EXPECT_EQ(TextOf(dialog, IDOK), "Ok");
    EXPECT_EQ(TextOf(dialog, IDCANCEL), "Cancel");
    EXPECT_FALSE(IsDlgButtonChecked(dialog, ID_DIVIDEBOX));
    EXPECT_FALSE(IsDlgButtonChecked(dialog, ID_TIMEBOX));
    // Clicking a label does not tick its box.
    app.Session().Click(app.Session().FindChild(dialog, 104));
    // The label is a control of its own with id 104, so a click on it does not reach the box.
    EXPECT_FALSE(IsDlgButtonChecked(dialog, ID_TIMEBOX));
    app.Session().Key(VK_ESCAPE);
}

TEST_F(DialogTest, ErrorCheckingOkAppliesAndCancelDoesNot) {
    // Ok comes last because the rows share one program. Once it has stored the tick, the dialog
    // opens with the box ticked, and another click would clear it.
    const struct { const char* name; const char* ending; int16_t expected; } rows[] = {
        {"Cancel after ticking", "Cancel", 0},
        {"close box after ticking", "close", 0},
        {"Ok after ticking", "Ok", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HWND dialog = Open("Option", "Error Reporting/Checking...");
        app.Session().Click(app.Session().FindChild(dialog, ID_TIMEBOX));
        EXPECT_TRUE(IsDlgButtonChecked(dialog, ID_TIMEBOX));
        if (std::string(row.ending) == "close")
            app.Session().CloseBox(dialog);
        else
            app.Session().PressButton(dialog, row.ending);
        app.Session().WaitIdle();
        EXPECT_EQ(app.Modal(), nullptr);
        EXPECT_EQ(bTimeError, row.expected);
        // Stays 0 in each row, which shows that the two boxes are stored separately.
        EXPECT_EQ(bDivideError, 0);
    }
    // Time checking is on for the next operation.
    app.PressKeys("9 9 Enter");
    // 99 frames exceed a second's 30, so Enter raises the question when checking is on.
    ASSERT_NE(app.Modal(), nullptr);
    EXPECT_EQ(app.Session().MessageText(app.Modal()), "Invalid time.  Ok to use?");
    // The question has to be answered before the menu can open the dialog again.
    app.Session().PressButton(app.Modal(), "Yes");
    // And the dialog shows it ticked.
    HWND dialog = Open("Option", "Error Reporting/Checking...");
    EXPECT_TRUE(IsDlgButtonChecked(dialog, ID_TIMEBOX));
    EXPECT_FALSE(IsDlgButtonChecked(dialog, ID_DIVIDEBOX));
    app.Session().Key(VK_ESCAPE);
}

TEST_F(DialogTest, DivideByZeroIsReportedOnlyWhenTicked) {
    app.PressKeys("5 Enter 0 /");
    EXPECT_EQ(app.Modal(), nullptr) << "silent while off";
    EXPECT_EQ(app.Display(), "0");
    HWND dialog = Open("Option", "Error Reporting/Checking...");
    app.Session().Click(app.Session().FindChild(dialog, ID_DIVIDEBOX));
    app.Session().PressButton(dialog, "Ok");
    // X is still 0 after the first division, so dividing again meets a zero divisor without typing
    // new numbers.
    app.PressKeys("/");
    HWND box = app.Modal();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(app.Session().MessageText(box), "Divide by Zero Error");
    EXPECT_EQ(app.Session().MessageButtons(box), Texts{"OK"});
    app.Session().PressButton(box, "OK");
    EXPECT_EQ(app.Display(), "0");
}

TEST_F(DialogTest, AboutShowsTheVersion) {
    HWND dialog = Open("Help", "About KAVR...");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(app.Session().Text(dialog), "About KAVR");
    EXPECT_EQ(TextOf(dialog, 101), "Quorvant");
    EXPECT_EQ(TextOf(dialog, 102), "Version:");
    EXPECT_EQ(TextOf(dialog, ID_VERSION), "1.39");
    EXPECT_EQ(GetFocus(), app.Session().FindChild(dialog, IDOK));
    ASSERT_TRUE(app.Session().PressButton(dialog, "Ok"));
    EXPECT_EQ(app.Modal(), nullptr);
    // Opened a second time to test the close box as well as the button.
    dialog = Open("Help", "About KAVR...");
    app.Session().CloseBox(dialog);
    app.Session().WaitIdle();
    EXPECT_EQ(app.Modal(), nullptr);
}

TEST_F(DialogTest, KeysWhileADialogIsOpenGoToTheDialog) {
    HWND dialog = Open("Help", "About KAVR...");
    ASSERT_NE(dialog, nullptr);
    app.Session().Type("7");
    // The digit must not leak through to the calculator's entry behind the dialog.
    EXPECT_EQ(app.Display(), "0");
    app.Session().Key(VK_ESCAPE);
    EXPECT_EQ(app.Modal(), nullptr);
}

TEST_F(DialogTest, DroppedFormatListsShowWholeLines) {
    HWND dialog = Open("Option", "Formatting...");
    ASSERT_NE(dialog, nullptr);
    for (int t = 0; t < NUM_TYPES; t++) {
        SCOPED_TRACE("type " + std::to_string(t));
        HWND combo = GetFocus();
        ASSERT_EQ(combo, app.Session().FindChild(dialog, ID_FIRSTCOMBO + t));
        app.Session().Key(VK_F4);
        ASSERT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
        // The dropped list is a top-level window of its own and is expected first in the window
        // order while it is open.
        HWND list = app.Session().TopLevelWindows().front();
        // One picture is enough, so it is taken for the first list only.
        if (t == 0) app.Session().Png(list, ArtifactPath("kavr-formats-list.png"));
        // The chosen entry is highlighted from the list's top: its rows
        // give the height of one line.
        RECT rc;
        GetClientRect(list, &rc);
        // Counts the highlighted pixel rows in column 2 from the top down; the count ends at the
        // first row of another colour or at the list's bottom edge.
        int line = 0;
        while (line < rc.bottom && app.Session().Pixel(list, 2, line) == 0x000080u) line++;
        // Must stop the test at 0, because the next check divides by this height.
        ASSERT_GT(line, 0) << "the chosen entry is highlighted at the top";
        EXPECT_EQ(rc.bottom % line, 0) << rc.bottom << " rows of lines " << line << " high";
        // This Esc closes just the dropped list. The dialog stays open, so Tab can go on to the
        // next type.
        app.Session().Key(VK_ESCAPE);
        app.Session().Key(VK_TAB);
    }
}

}  // namespace
