// clipboard_test.cpp - Copy in the chosen formats, Paste of the first run
// of digits of a text, and a clipboard that cannot be had.
#include <gtest/gtest.h>

#include "kavr_app.h"
#include "kernel_test_hooks.h"
#include "shell.h"

namespace {

// Google Test makes a new fixture object for each test, so each starts its own program in its own
// folder. No stack, option or chosen format carries over.
class ClipboardTest : public ::testing::Test {
protected:
    void CtrlKey(char letter) { app.Session().Key(letter, plat::ModCtrl); }
    // Opens Copy Formats, moves the focused list (TV Frames') down by
    // steps, and closes the dialog with Return (OK).
    void StepTvFramesFormat(int steps) {
        // The steps count from the format chosen last, because the dialog opens on it. A failed
        // ASSERT in a helper leaves just the helper; the test itself goes on.
        ASSERT_TRUE(app.Menu("Option", "Formatting..."));
        ASSERT_NE(app.Modal(), nullptr);
        for (int i = 0; i < steps; i++) app.Session().Key(VK_DOWN);
        app.Session().Key(VK_RETURN);
        ASSERT_EQ(app.Modal(), nullptr);
    }
    // Paste through the menu's accelerator.
    void Paste(const std::string& text) {
        app.Session().SetClipboard(text);
        CtrlKey('V');
    }
    // The option takes effect when the dialog is closed. Its button is captioned "Ok", while that
    // of the message box below is "OK".
    void TurnTimeCheckingOn() {
        ASSERT_TRUE(app.Menu("Option", "Error Reporting/Checking..."));
        app.Session().Click(app.Session().FindChild(app.Modal(), ID_TIMEBOX));
        ASSERT_TRUE(app.Session().PressButton(app.Modal(), "Ok"));
    }
    // Checks the box and also closes it, so that the test can go on pressing keys afterwards.
    void ExpectUnavailableBox() {
        HWND box = app.Modal();
        ASSERT_NE(box, nullptr) << "no message box";
        EXPECT_EQ(app.Session().MessageText(box), "Clipboard not available");
        EXPECT_EQ(app.Session().MessageButtons(box), std::vector<std::string>{"OK"});
        ASSERT_TRUE(app.Session().PressButton(box, "OK"));
    }

    KavrApp app;
};

TEST_F(ClipboardTest, PlainCopyIsTheDisplayText) {
    // The digits fill the time from the right in pairs: 1 00 00 reads as 1:00:00.
    app.PressKeys("1 0 0 0 0");
    CtrlKey('C');
    EXPECT_EQ(app.Session().Clipboard(), "1:00:00");
}

TEST_F(ClipboardTest, CopyWritesXInEveryFormatOfTvFrames) {
    // The index is the format's number. Formats 0 to 11 are three ways to write the time (bare,
    // filled with zeros, filled with blanks), each with four endings, so n % 4 gives the ending.
    // Formats 12 and 13 are the bare digits, the latter filled to eight.
    const char* kTexts[14] = {
        "1:00:00", "1:00:00 N", "1:00:00 NDF", "1:00:00 Non-Drop Frame",
        "00:01:00:00", "00:01:00:00 N", "00:01:00:00 NDF", "00:01:00:00 Non-Drop Frame",
        "    1:00:00", "    1:00:00 N", "    1:00:00 NDF", "    1:00:00 Non-Drop Frame",
        "10000", "00010000",
    };
    ASSERT_TRUE(app.Menu("Option", "Copy formatted"));
    app.PressKeys("1 0 0 0 0");
    for (int n = 0; n < 14; n++) {
        SCOPED_TRACE("format " + std::to_string(n));
        // The first round keeps format 0. Each later one moves a single step on from the format
        // the round before has chosen.
        StepTvFramesFormat(n == 0 ? 0 : 1);
        EXPECT_EQ(aiFormatSel[TYPE_TVFRAMES], n);
        CtrlKey('C');
        EXPECT_EQ(app.Session().Clipboard(), kTexts[n]);
    }
}

TEST_F(ClipboardTest, ChosenFormatWaitsForCopyFormatted) {
    app.PressKeys("1 0 0 0 0");
    // Format 7 is the zero-filled time with the longest ending.
    StepTvFramesFormat(7);
    CtrlKey('C');
    EXPECT_EQ(app.Session().Clipboard(), "1:00:00") << "Copy formatted is still off";
    ASSERT_TRUE(app.Menu("Option", "Copy formatted"));
    CtrlKey('C');
    EXPECT_EQ(app.Session().Clipboard(), "00:01:00:00 Non-Drop Frame");
}

TEST_F(ClipboardTest, CopyUsesTheFormatOfTheCurrentType) {
    ASSERT_TRUE(app.Menu("Option", "Formatting..."));
    for (int i = 0; i < 5; i++) app.Session().Key(VK_TAB);   // on to Hexadecimal's list
    for (int i = 0; i < 6; i++) app.Session().Key(VK_DOWN);  // format 6: 0x prefix
    app.Session().Key(VK_RETURN);
    // An ASSERT, because the copies below mean nothing if the Tabs and Downs ended on another list
    // or row.
    ASSERT_EQ(aiFormatSel[TYPE_HEX], 6);
    ASSERT_TRUE(app.Menu("Option", "Copy formatted"));
    ASSERT_TRUE(app.Menu("KAVR", "Decimal"));
    app.PressKeys("1 8 0 0");
    CtrlKey('C');
    // Decimal has a format of its own, so the choice made for Hexadecimal does not show here.
    EXPECT_EQ(app.Session().Clipboard(), "1,800");
    // Ctrl+X switches the display to Hexadecimal, whose format 6 now applies: 1800 is 7 * 256 + 8,
    // or 0x708.
    CtrlKey('X');
    CtrlKey('C');
    EXPECT_EQ(app.Session().Clipboard(), "0x708");
}

TEST_F(ClipboardTest, CopyWhileTypingRendersTheCount) {
    app.PressKeys("1 0 0 0 0 3 0");           // 1:00:00:30, one hour and 30 frames
    EXPECT_EQ(app.Display(), "1:00:00:30");
    CtrlKey('C');
    // Copy renders the value, not the typed digits: 30 frames make a full second, so 1:00:00:30
    // becomes 1:00:01:00. The entry itself is brought into that form by Enter.
    EXPECT_EQ(app.Session().Clipboard(), "1:00:01:00");
    app.PressKeys("Enter");
    EXPECT_EQ(app.Display(), "1:00:01:00") << "Copy left the entry alone";
}

struct PasteCase {
    const char* name;
    const char* type;        // menu item of the display type
    // A std::string, because several rows build texts longer than a MiB. Some put their digits
    // across or behind the 1 MiB mark, so a paste that stopped reading there would show another
    // value.
    std::string text;        // the clipboard's text
    const char* display;     // the display afterwards
};

// In "123456789" the last eight digits count, 23:45:67:89. The 89 frames are 2 seconds and 29
// frames, 67 + 2 seconds are 1 minute and 9, so it shows 23:46:09:29. In the row of 39 ones the
// 2222 behind them must not reach the display. The literal before "3" is split because the escape
// \xe9 would otherwise take the 3 as one more hex digit. The bytes C0 B1 would make a '1' in a
// decoder that accepts overlong forms.
const PasteCase kPasteCases[] = {
    {"label, colon and suffix", "TV Frames", "Time: 01:02:03:04 NDF", "1:02:03:04"},
    {"hex suffix", "Hexadecimal", "708h", "708"},
    {"x ends the run", "Hexadecimal", "0x708", "0"},
    {"lower-case hex shows upper case", "Hexadecimal", "ff", "FF"},
    {"thousands commas", "Decimal", "1,234,567", "1,234,567"},
    {"minus sign skipped", "Decimal", "-5", "5"},
    {"decimal point ends the run", "Decimal", "12.50", "12"},
    {"8 ends an octal run", "Octal", "789", "7"},
    {"789 in Decimal", "Decimal", "789", "789"},
    {"last eight digits, normalised", "TV Frames", "123456789", "23:46:09:29"},
    {"no digits gives 0", "TV Frames", "abc", "0"},
    {"hex letters outside Hexadecimal", "Decimal", "ab12", "12"},
    {"only 39 characters are read", "Decimal", std::string(39, '1') + "2222", "1,111,111"},
    {"characters outside ASCII", "Decimal", "\xe9 12\xe9" "3", "12"},
    {"tab and line break end the run", "Decimal", "\t\n42\n7", "42"},
    {"semicolons inside", "TV Frames", "1;00;00", "1:00:00"},
    {"digits after the first MiB", "TV Frames", std::string((1 << 20) + 5, 'x') + " 1:02:03 x", "1:02:03"},
    {"a run across the 1 MiB mark", "TV Frames", std::string((1 << 20) - 3, ' ') + "1020304 5", "1:02:03:04"},
    {"a MiB of separators inside the run", "Decimal", "12" + std::string(2 << 20, ',') + "34 5", "1,234"},
    {"hex digits after a MiB of other letters", "Hexadecimal", std::string(1 << 20, 'z') + "ff", "FF"},
    {"octal after a MiB of nines", "Octal", std::string(1 << 20, '9') + " 7", "7"},
    {"decimal after a MiB of hex letters", "Decimal", std::string(1 << 20, 'e') + "x 42", "42"},
    {"overlong forms are no digits", "Decimal", "\xC0\xB1\xC0\xB2 7", "7"},
    {"a surrogate is no digit", "Decimal", "\xED\xA0\x80" "5", "5"},
};

// After a paste of a long text the next Copy puts X on the clipboard.
TEST(Paste, CopyAfterALongPasteWorks) {
    KavrApp app;
    app.Session().SetClipboard(std::string(3 << 20, 'x') + " 1:02:03");
    ASSERT_TRUE(app.Menu("Edit", "Paste"));
    ASSERT_EQ(app.Display(), "1:02:03");
    ASSERT_TRUE(app.Menu("Edit", "Copy"));
    EXPECT_EQ(app.Session().Clipboard(), "1:02:03");
}

TEST(Paste, TakesTheFirstRunOfDigits) {
    for (const PasteCase& row : kPasteCases) {
        SCOPED_TRACE(row.name);
        // A new program for each row, so that neither the stack nor an entry in progress can
        // change what the next paste shows.
        KavrApp app;
        ASSERT_TRUE(app.Menu("KAVR", row.type));
        app.Session().SetClipboard(row.text);
        ASSERT_TRUE(app.Menu("Edit", "Paste"));
        EXPECT_EQ(app.Display(), row.display);
        EXPECT_EQ(app.Modal(), nullptr);
    }
}

TEST_F(ClipboardTest, PasteOfHexLettersMakesTheirValue) {
    ASSERT_TRUE(app.Menu("KAVR", "Hexadecimal"));
    Paste("ff");
    ASSERT_TRUE(app.Menu("KAVR", "Decimal"));
    // 15 * 16 + 15 is 255, which shows that the letters were entered as digits and not merely
    // displayed.
    EXPECT_EQ(app.Display(), "255");
}

TEST_F(ClipboardTest, PasteAfterAResultLiftsTheStack) {
    app.PressKeys("5 Enter 3 +");             // 8, a result
    // The 8 has to move up to Y for the sum to be 12. If the paste replaced it, the 8 would be
    // lost.
    Paste("4");
    app.PressKeys("+");
    EXPECT_EQ(app.Display(), "12");
}

TEST_F(ClipboardTest, PasteAfterEnterReplacesX) {
    app.PressKeys("5 Enter");                  // X 5, Y 5, Z 0
    Paste("4");
    app.PressKeys("+");
    EXPECT_EQ(app.Display(), "9");
    // The second + tells the two cases apart. With X replaced, the stack holds a 0 to add and 9
    // stays. Had the paste lifted, a 5 would have come down and made it 14.
    app.PressKeys("+");
    EXPECT_EQ(app.Display(), "9") << "Z was 0: the paste did not lift";
}

TEST_F(ClipboardTest, PasteWhileTypingLiftsTheTypedValue) {
    app.PressKeys("1 2");
    // The paste ends the entry and lifts the 12, so the sum is 12 + 4.
    Paste("4");
    app.PressKeys("+");
    EXPECT_EQ(app.Display(), "16");
}

TEST_F(ClipboardTest, PastedResultPendsLikeAResult) {
    Paste("4");
    // The 7 starts a new number and does not become 47.
    app.PressKeys("7");                        // lifts the pasted 4
    app.PressKeys("+");
    EXPECT_EQ(app.Display(), "11");
}

TEST_F(ClipboardTest, RefusedPasteRestoresTheDisplay) {
    TurnTimeCheckingOn();
    app.PressKeys("5");
    // 67 seconds and 89 frames are out of range, so the program asks. Until the answer comes, the
    // display shows the digits as pasted, not normalised.
    Paste("123456789");
    HWND box = app.Modal();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(app.Session().MessageText(box), "Invalid time.  Ok to use?");
    EXPECT_EQ(app.Display(), "23:45:67:89") << "the digits show while asking";
    ASSERT_TRUE(app.Session().PressButton(box, "No"));
    EXPECT_EQ(app.Display(), "5");
    app.PressKeys("6");
    EXPECT_EQ(app.Display(), "56") << "the entry went on";
}

TEST_F(ClipboardTest, AcceptedInvalidPasteIsUsed) {
    TurnTimeCheckingOn();
    Paste("123456789");
    ASSERT_TRUE(app.Session().PressButton(app.Modal(), "Yes"));
    // The same value as in the table above: the accepted time is normalised.
    EXPECT_EQ(app.Display(), "23:46:09:29");
}

TEST_F(ClipboardTest, HeldClipboardCopiesNothing) {
    app.Session().SetClipboard("theirs");
    app.PressKeys("7");
    app.Session().HoldClipboard(true);
    CtrlKey('C');
    ExpectUnavailableBox();
    // Let go before the text is read back, so that the check sees what the clipboard really holds.
    app.Session().HoldClipboard(false);
    EXPECT_EQ(app.Session().Clipboard(), "theirs");
}

TEST_F(ClipboardTest, HeldClipboardPastesNothing) {
    app.PressKeys("7");
    // The text is set before the clipboard is held, so there is something that could have been
    // pasted.
    app.Session().SetClipboard("42");
    app.Session().HoldClipboard(true);
    CtrlKey('V');
    ExpectUnavailableBox();
    app.Session().HoldClipboard(false);
    EXPECT_EQ(app.Display(), "7");
    app.PressKeys("1");
    EXPECT_EQ(app.Display(), "71") << "the entry was not ended";
}

TEST_F(ClipboardTest, CopyWithoutMemoryChangesNothing) {
    app.Session().SetClipboard("theirs");
    app.PressKeys("7");
    // Counted before the failure is arranged. The same count afterwards shows that the failed copy
    // left no block behind.
    int blocks = plat::LiveGlobalBlocks();
    plat::FailNextGlobalAlloc();
    CtrlKey('C');
    ExpectUnavailableBox();
    EXPECT_EQ(app.Session().Clipboard(), "theirs");
    EXPECT_EQ(plat::LiveGlobalBlocks(), blocks);
    app.PressKeys("1");
    EXPECT_EQ(app.Display(), "71");
}

TEST_F(ClipboardTest, ClipboardTextThatCannotBeHadPastesNothing) {
    // The menu offered Paste, but the text cannot be fetched any more.
    app.PressKeys("7");
    app.Session().SetClipboard("42");
    // Arranged after SetClipboard, so that the failure meets the paste and not the setting of the
    // text.
    plat::FailNextGlobalAlloc();
    CtrlKey('V');
    ExpectUnavailableBox();
    EXPECT_EQ(app.Display(), "7");
    app.PressKeys("1");
    EXPECT_EQ(app.Display(), "71") << "the entry was not ended";
}

}  // namespace
