// panels_test.cpp - the keypads and the display panel: key captions and
// states, clicks, colours and the sunken bevels as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kavr_app.h"
#include "shell.h"
#include "window_util.h"

namespace {

// Red, green and blue are equal in each of these, so the values hold in either byte order. The
// tests compare drawn pixels with them exactly.
constexpr unsigned kBlack = 0x000000, kWhite = 0xFFFFFF, kLightGrey = 0xC0C0C0,
                   kDarkGrey = 0x808080;

class PanelTest : public ::testing::Test {
protected:
    // x and y count from the window's own top left corner, so the last column is WidthOf(hwnd) -
    // 1.
    unsigned Pixel(HWND hwnd, int x, int y) { return app.Session().Pixel(hwnd, x, y); }
    KavrApp app;
};

TEST_F(PanelTest, KeysCarryTheirCaptions) {
    // Looked up by id because captions are not unique: D stands on both the roll down key and the
    // hexadecimal digit. The & marks the letter that works as the key's mnemonic.
    const struct { int id; const char* caption; } keys[] = {
        {IDK_CLR, "Cl&r"}, {IDK_SWAP, "S&wap"}, {IDK_ROLLUP, "U"}, {IDK_ROLLDOWN, "D"}, {IDK_DIVIDE, "/"}, {IDK_7, "7"},
        {IDK_8, "8"}, {IDK_9, "9"}, {IDK_MULTIPLY, "*"}, {IDK_4, "4"}, {IDK_5, "5"}, {IDK_6, "6"}, {IDK_SUBTRACT, "-"},
        {IDK_1, "1"}, {IDK_2, "2"}, {IDK_3, "3"}, {IDK_ADD, "+"}, {IDK_RUB, "Rub"}, {IDK_0, "0"},
        {IDK_LASTX, "Lst &X"}, {IDK_ENTER, "Enter"}, {IDK_A, "A"}, {IDK_B, "B"}, {IDK_C, "C"}, {IDK_RM, "R&M"},
        {IDK_D, "D"}, {IDK_E, "E"}, {IDK_F, "F"}, {IDK_SM, "&SM"},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.caption);
        ASSERT_NE(app.Child(key.id), nullptr);
        EXPECT_EQ(app.Session().Text(app.Child(key.id)), key.caption);
    }
    EXPECT_NE(GetParent(app.Child(IDK_ROLLDOWN)), GetParent(app.Child(IDK_D))) << "two distinct D keys";
}

TEST_F(PanelTest, OnlyTheKeysOfTheTypeAreActive) {
    // Octal alone turns 8 and 9 off, and Hexadecimal alone turns A to F on. Decimal follows Octal,
    // so 8 and 9 are also seen coming back.
    const struct { const char* type; bool hex, eightNine; } rows[] = {
        {"TV Frames", false, true}, {"Hexadecimal", true, true}, {"Octal", false, false},
        {"Decimal", false, true}, {"Film (HMS)", false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        ASSERT_TRUE(app.Menu("KAVR", row.type));
        // IsWindowEnabled returns a BOOL, which is reduced to true or false before it is compared
        // with the row.
        for (int id : {IDK_A, IDK_B, IDK_C, IDK_D, IDK_E, IDK_F})
            EXPECT_EQ(IsWindowEnabled(app.Child(id)) != 0, row.hex) << id;
        EXPECT_EQ(IsWindowEnabled(app.Child(IDK_8)) != 0, row.eightNine);
        EXPECT_EQ(IsWindowEnabled(app.Child(IDK_9)) != 0, row.eightNine);
        EXPECT_TRUE(IsWindowEnabled(app.Child(IDK_RM))) << "R&M is never grey";
        EXPECT_TRUE(IsWindowEnabled(app.Child(IDK_SM))) << "&SM is never grey";
    }
}

TEST_F(PanelTest, GreyKeyIgnoresClicks) {
    // The program starts in TV Frames, where A is disabled.
    app.Press(IDK_A);
    EXPECT_EQ(app.Display(), "0");
}

TEST_F(PanelTest, ClicksRunTheOperations) {
    // 10000 is entered as 1:00:00 and pushed, then 5 frames are added. LstX brings back the 5 and
    // pushes the sum to Y, from where Swap fetches it.
    app.PressKeys("1 0 0 0 0 Enter 5 +");
    EXPECT_EQ(app.Display(), "1:00:05");
    app.PressKeys("LstX");
    EXPECT_EQ(app.Display(), "5");
    app.PressKeys("Swap");
    EXPECT_EQ(app.Display(), "1:00:05");
    app.PressKeys("Clr");
    EXPECT_EQ(app.Display(), "0");
}

TEST_F(PanelTest, RollKeysTurnTheStack) {
    app.PressKeys("4 Enter 3 Enter 2 Enter 1");   // X 1, Y 2, Z 3, T 4
    // U moves Y into X and X to the bottom: X 2, Y 3, Z 4, T 1. The first Dn undoes this, and the
    // second brings T, the 4, into X.
    app.PressKeys("U");
    EXPECT_EQ(app.Display(), "2");
    app.PressKeys("Dn Dn");
    EXPECT_EQ(app.Display(), "4");
}

TEST_F(PanelTest, UnknownCommandToAKeypadDoesNothing) {
    // No person can send these: the procedures are called while the
    // program waits for input.
    app.PressKeys("3");
    // The ids are real keys in the first and third call, but of another panel, so a procedure that
    // handled every known key would fail here.
    EXPECT_EQ(KAVKBD1DLGWNDPROC(GetParent(app.Child(IDK_0)), WM_COMMAND, IDK_D, 0), 0);  // keypad 2's id
    EXPECT_EQ(KAVKBD2DLGWNDPROC(GetParent(app.Child(IDK_A)), WM_COMMAND, 999, 0), 0);
    EXPECT_EQ(KAVKBD3DLGWNDPROC(GetParent(app.Child(ID_DISPLAY)), WM_COMMAND, IDK_0, 0), 0);
    EXPECT_EQ(app.Display(), "3");
    // A handled command could have ended the entry, and the 4 would then begin a new number.
    // Getting 34 shows that the entry was still open.
    app.PressKeys("4");
    EXPECT_EQ(app.Display(), "34") << "the entry went on";
}

TEST_F(PanelTest, LabelsFollowTypeAndStandard) {
    // Under NTSC the rate depends on the type: 29.97 for drop frame, 30 for TV Frames. Film has
    // its own 24, and the number bases show their base.
    const struct { const char* type; const char* label; const char* rate; } rows[] = {
        {"TV Drop Frame", "TV Drop Frame:", "29.97 fps"}, {"Film (HMS)", "Film (HMS):", "24 fps"},
        {"35mm Film (FF)", "35mm Film:", "24 fps"}, {"16mm Film (FF)", "16mm Film:", "24 fps"},
        {"Hexadecimal", "Hexadecimal:", "Base 16"}, {"Octal", "Octal:", "Base 8"},
        {"Decimal", "Decimal:", "Base 10"}, {"TV Frames", "TV Frames:", "30 fps"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        ASSERT_TRUE(app.Menu("KAVR", row.type));
        EXPECT_EQ(app.TypeLabel(), row.label);
        EXPECT_EQ(app.RateLabel(), row.rate);
    }
}

// Uncovering the display panel, in part or whole, shows what was there: a
// typed time with an out-of-range field stays as typed, no question comes
// up though time checking is on, and the entry goes on from the digits.
TEST_F(PanelTest, UncoveringTheDisplayShowsItAsItStands) {
    // Switches time checking on directly in the program's variable, which the test shares with it.
    bTimeError = 1;
    // 16000 reads as 1:60:00, whose 60 seconds are out of range.
    app.Session().Type("16000");
    ASSERT_EQ(app.Display(), "1:60:00");
    RECT panel;
    GetWindowRect(hDisplayPanel, &panel);
    RECT frame;
    GetWindowRect(app.Main(), &frame);
    // Both rectangles are in screen coordinates, so the main window's corner is taken off to get
    // positions inside it. The row of zeros stands for the whole window.
    const struct { const char* part; int x, y, width, height; } parts[] = {
        {"the keypads", 0, panel.bottom - frame.top + 10, 40, 40},
        {"the display", panel.left - frame.left + 20, panel.top - frame.top + 10, 30, 20},
        {"the whole window", 0, 0, 0, 0},
    };
    for (const auto& part : parts) {
        SCOPED_TRACE(part.part);
        app.Session().Uncover(app.Main(), part.x, part.y, part.width, part.height);
        EXPECT_EQ(app.Modal(), nullptr) << "a paint puts no question";
        EXPECT_EQ(app.Display(), "1:60:00");
    }
    EXPECT_EQ(app.TypeLabel(), "TV Frames:");
    app.Session().Type("1");
    // The new digit joins those typed: 16000 and 1 make 160001. Had a paint turned the time into
    // 2:00:00, the result would differ.
    EXPECT_EQ(app.Display(), "16:00:01");
}

// Answering No to the question an operation puts ends it: no second
// question follows, and the display keeps the typed text.
TEST_F(PanelTest, NoToTheTimeQuestionAsksNothingMore) {
    bTimeError = 1;
    // The + needs the value of X, so this is where the typed time is checked and the question
    // comes up.
    app.PressKeys("1 6 0 0 0 +");
    ASSERT_NE(app.Modal(), nullptr);
    EXPECT_EQ(app.Session().MessageText(app.Modal()), "Invalid time.  Ok to use?");
    ASSERT_TRUE(app.Session().PressButton(app.Modal(), "No"));
    EXPECT_EQ(app.Modal(), nullptr);
    // Repaints the display after the No, since a paint that checked the time would ask again here.
    app.Session().Uncover(app.Main());
    EXPECT_EQ(app.Modal(), nullptr);
    EXPECT_EQ(app.Display(), "1:60:00");
}

TEST_F(PanelTest, PanelsShowASunkenBevel) {
    // One control from each of the two keypads and the display panel; its parent is the panel that
    // draws the bevel.
    for (int id : {IDK_0, IDK_A, ID_DISPLAY}) {
        SCOPED_TRACE(id);
        HWND panel = GetParent(app.Child(id));
        int w = WidthOf(panel), h = HeightOf(panel);
        EXPECT_EQ(Pixel(panel, 0, 0), kBlack);
        EXPECT_EQ(Pixel(panel, 0, h - 1), kBlack) << "bottom-left stays dark";
        // The dark top line ends at w - 2 because the light right edge owns the whole last column,
        // its top corner included. In the same way the dark left edge runs down to h - 1 and the
        // light bottom line starts at x = 1.
        EXPECT_EQ(Pixel(panel, w - 2, 0), kBlack);
        EXPECT_EQ(Pixel(panel, w - 1, 0), kWhite) << "top-right turns light";
        EXPECT_EQ(Pixel(panel, w - 1, h - 1), kWhite);
        EXPECT_EQ(Pixel(panel, 1, h - 1), kWhite);
        EXPECT_EQ(Pixel(panel, 2, 2), kLightGrey) << "the panel's face";
    }
}

TEST_F(PanelTest, DisplayIsBlackOnWhiteAndLabelsOnGrey) {
    app.PressKeys("8");
    HWND display = app.Child(ID_DISPLAY);
    EXPECT_EQ(Pixel(display, 1, 1), kWhite);
    // Searches the whole field, as the place of the digit depends on the font and the alignment.
    bool black = false;
    for (int x = 0; x < WidthOf(display); x++)
        for (int y = 0; y < HeightOf(display); y++) black |= Pixel(display, x, y) == kBlack;
    EXPECT_TRUE(black) << "the digit is drawn in black";
    HWND label = app.Child(ID_TYPELABEL);
    // Taken at the right end, beyond the label's text, where the background shows.
    EXPECT_EQ(Pixel(label, WidthOf(label) - 1, 1), kLightGrey);
    HWND frame = app.Session().FindChild(app.Main(), ID_BLACKFRAME);
    EXPECT_EQ(Pixel(frame, 0, 0), kBlack) << "the display's black frame";
}

TEST_F(PanelTest, MainWindowBackgroundIsTheCheckerboard) {
    // Which of the two colours falls on (1, 1) is left open. Neighbours in a row must differ, and
    // (1, 2) must equal (2, 1), as on a board shifted by one pixel from row to row.
    unsigned a = Pixel(app.Main(), 1, 1), b = Pixel(app.Main(), 2, 1);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a == kDarkGrey || a == kWhite) << std::hex << a;
    EXPECT_TRUE(b == kDarkGrey || b == kWhite) << std::hex << b;
    EXPECT_EQ(Pixel(app.Main(), 1, 2), b);
}

TEST_F(PanelTest, DialogsShowTheInsetBevel) {
    ASSERT_TRUE(app.Menu("Help", "About KAVR..."));
    HWND dialog = app.Modal();
    RECT client;
    GetClientRect(dialog, &client);
    // The bevel lies 5 pixels inside the client area, so the point at (2, 2) is outside it and
    // shows the plain face.
    EXPECT_EQ(Pixel(dialog, 5, 5), kBlack);
    EXPECT_EQ(Pixel(dialog, 5, client.bottom - 5), kBlack);
    EXPECT_EQ(Pixel(dialog, client.right - 5, 5), kWhite);
    EXPECT_EQ(Pixel(dialog, client.right - 5, client.bottom - 5), kWhite);
    EXPECT_EQ(Pixel(dialog, 2, 2), kLightGrey);
    // Escape closes the dialog, so that the test does not end with it open.
    app.Session().Key(VK_ESCAPE);
}

// The rows that hold ink in the left-most glyph of a text static (the
// columns from its first inked one to the next column without ink), and
// how many columns it spans.
std::vector<int> FirstGlyphRows(headless::Session& session, HWND text, int* columns = nullptr) {
    // Holds each row once, in the order found and not sorted. It stays empty when the text has no
    // black pixel.
    std::vector<int> rows;
    bool started = false;
    if (columns != nullptr) *columns = 0;
    for (int x = 0; x < WidthOf(text); x++) {
        bool inked = false;
        for (int y = 0; y < HeightOf(text); y++)
            if (session.Pixel(text, x, y) == kBlack) {
                inked = true;
                if (std::find(rows.begin(), rows.end(), y) == rows.end()) rows.push_back(y);
            }
        // Blank columns before the first ink are passed over; the first blank one after it ends
        // the glyph.
        if (started && !inked) break;
        started |= inked;
        if (inked && columns != nullptr) ++*columns;
    }
    return rows;
}

TEST_F(PanelTest, ATextTooLongForTheDisplayKeepsItsSign) {
    // -2147483648 in Decimal, then TV Frames: wrapped into one day the
    // count stays negative, -19860 hours, wider than the display field.
    ASSERT_TRUE(app.Menu("KAVR", "Decimal"));
    // Builds the number on the stack: 2147 x 1000000 + 483648 is 2147483648, and taking that from
    // the 0 entered first gives the lowest signed 32-bit value.
    app.Session().Type("0\n1000000\n2147*483648+-");
    ASSERT_EQ(app.Display(), "-2,147,483,648");
    app.Session().Key('F', plat::ModCtrl);
    // At 30 fps 2147483648 frames are 19884 hours, 6 minutes, 28 seconds and 8 frames. One day of
    // 24 hours brings the negative count to -19860 hours.
    ASSERT_EQ(app.Display(), "-19860:06:28:08");
    // Keeps a picture of the window for a person to look at; no check reads it.
    app.Session().Png(app.Main(), ArtifactPath("kavr-long-negative.png"));
    HWND display = app.Child(ID_DISPLAY);
    int columns = 0;
    std::vector<int> rows = FirstGlyphRows(app.Session(), display, &columns);
    ASSERT_FALSE(rows.empty()) << "the display shows something";
    // A minus sign is a flat bar of one or two rows, while a digit covers many more. If the text
    // were cut at the left, a digit would come first.
    EXPECT_LE(rows.size(), 2u) << "the left-most glyph is the flat minus sign, not a digit";
    EXPECT_GE(columns, 3) << "the whole minus sign, not a sliver of it";
    // A short text still stands right-aligned, without any mark.
    app.Session().Type("r5");
    // The r is the mnemonic of Clr, so the 5 stands alone on a cleared display.
    rows = FirstGlyphRows(app.Session(), display);
    EXPECT_GT(rows.size(), 2u) << "5 is drawn as it is";
}

}  // namespace
