/*
 * tape_test.cpp - the lines each operation writes on the tape, the changes
 * of type and standard as lines of their own, and the tape's bound.
 */
#include "calc_fixture.h"

using TapeTest = CalcTest;

namespace {

/* The tape as one text, lines joined by '|'. */
std::string TapeJoined()
{
    std::string s;
    for (int i = 0; i < TapeCount(); i++)
        s += (i ? "|" : "") + std::string(TapeLine(i));
    return s;
}

}  // namespace

TEST_F(TapeTest, EachOperationWritesItsOperandsAndResult)
{
    static const struct {
        const char *szKeys;
        const char *szTape;
    } aRows[] = {
        {"1 0 0 0 0 Enter 5 +", "1:00:00|+ 5|= 1:00:05"},
        {"1 0 0 0 0 Enter 5 + 3 -", "1:00:00|+ 5|= 1:00:05|- 3|= 1:00:02"},
        {"1 0 0 0 0 Enter *", "1:00:00|* 1:00:00|= 6:00:00:00"},
        {"1 0 0 0 0 Enter 3 /", "1:00:00|/ 3|= 20:00"},
        /* typed digits are an entry, not yet an operation */
        {"1 2 3 Rub", ""},
        {"7 Enter 5 Swap", "7|Swap|= 7"},
        {"1 Enter 2 Enter 3 U", "1|2|U|= 2"},
        {"1 Enter 2 Enter 3 Down", "1|2|D|= 0"},
        {"5 SM", "SM|= 5"},
        {"5 SM Clr RM", "SM|= 5|Clr|RM|= 5"},
        {"1 Enter 2 + LstX", "1|+ 2|= 3|Lst X|= 2"},
        /* a change of type is a line of its own, and so is a result that
         * brings another type */
        {"1 0 0 0 0 film", "[Film (HMS), 24 fps]"},
        {"1 0 0 0 0 film Enter tv +",
         "[Film (HMS), 24 fps]|1:00-00|[TV Frames, 30 fps]|+ 1:00:00|= 2:00-00|[Film (HMS), 24 fps]"},
        {"hex F F Enter 1 +", "[Hexadecimal, Base 16]|FF|+ 1|= 100"},
        /* the current type again changes nothing and writes nothing */
        {"tv tv", ""},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szKeys);
        StartCalculator();
        Press(row.szKeys);
        EXPECT_EQ(TapeJoined(), row.szTape);
    }
}

TEST_F(TapeTest, AStandardAndAPasteWriteLines)
{
    gView.answers = {1};
    Press("pal");
    EXPECT_EQ(TapeJoined(), "[PAL]|[TV Frames, 25 fps]");
    ClearTape();
    PasteText("01:00:00:00", 11);
    EXPECT_EQ(TapeJoined(), "Paste|= 1:00:00:00");
}

TEST_F(TapeTest, RefusedOperationsWriteNothing)
{
    bTimeError = 1;
    Press("9 9");                        /* 99 frames: no time */
    gView.answers = {0, 0};
    Press("Enter film");
    bDivideError = 1;
    Press("Clr");                        /* "Clr" is written: Clr always acts */
    Press("/");
    EXPECT_EQ(TapeJoined(), "Clr");
    EXPECT_EQ(gView.asWarnings.size(), 1u);
}

TEST_F(TapeTest, KeepsTheNewestTenThousandLines)
{
    long lStart = TapePosition().lEnd;
    for (int i = 0; i < TAPE_LINES + 5; i++)
        RunKey(IDK_ENTER);
    AddTapeLine("last");
    EXPECT_EQ(TapeCount(), TAPE_LINES);
    EXPECT_STREQ(TapeLine(TAPE_LINES - 1), "last");
    TAPEPOS pos = TapePosition();
    EXPECT_EQ(pos.lEnd - pos.lBase, TAPE_LINES);
    EXPECT_EQ(pos.lBase - lStart, 6);            /* the six oldest lines have gone */
    EXPECT_STREQ(TapeLine(-1), "");
    EXPECT_STREQ(TapeLine(TAPE_LINES), "");
}

TEST_F(TapeTest, ALongLineIsCutAndTheTextHoldsEveryLine)
{
    std::string sLong(200, 'x');
    AddTapeLine(sLong.c_str());
    AddTapeLine("2");
    EXPECT_EQ(std::string(TapeLine(0)), std::string(TAPE_LINE_LEN - 1, 'x'));
    size_t nNeeded = TapeText(nullptr, 0);
    std::string sText(nNeeded, '?');
    EXPECT_EQ(TapeText(sText.data(), sText.size()), nNeeded);
    EXPECT_EQ(std::string(sText.c_str()), std::string(TAPE_LINE_LEN - 1, 'x') + "\n2\n");
    char szSmall[4];
    TapeText(szSmall, sizeof szSmall);   /* cut short, still terminated */
    EXPECT_STREQ(szSmall, "xxx");
    ClearTape();
    EXPECT_EQ(TapeCount(), 0);
    EXPECT_EQ(TapeText(szSmall, sizeof szSmall), 1u);
    EXPECT_STREQ(szSmall, "");
}
