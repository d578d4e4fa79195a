/*
 * entry_test.cpp - digit entry: the sliding window, leading zeros, the key
 * count, Rub, and the lift before the first digit after a result.
 */
#include <string.h>

#include "calc_fixture.h"

using EntryTest = CalcTest;

struct EntryRow {
    const char *szKeys;
    const char *szDisplay;
    int32_t lX;
    const char *szEntry;
};

TEST_F(EntryTest, TypedDigitsFillTheWindowOfTheirType)
{
    static const EntryRow aRows[] = {
        /* the last eight keys stay; out-of-range fields are not refused while typing */
        {"1 2 3 4 5 6 7 8 9", "23:45:67:89", 2567099, "23456789"},
        /* Hexadecimal takes six characters */
        {"hex 1 2 3 4 5 6 7", "234567", 2311527, "234567"},
        {"hex F F", "FF", 255, "FF"},
        /* 16mm Film and Decimal take seven */
        {"16mm 1 2 3 4 5 6 7 8", "23,456-78", 938318, "2345678"},
        {"dec 1 2 3 4 5 6 7 8", "2,345,678", 2345678, "2345678"},
        /* the other types take eight */
        {"35mm 1 2 3 4 5 6 7 8 9", "234,567-89", 3753161, "23456789"},
        {"oct 1 2 3 4 5 6 7 1 2", "23456712", 5135818, "23456712"},
        {"1 0 0 0 0", "1:00:00", 1800, "10000"},
        /* a window of zeros only ends the entry */
        {"1 0 0 0 0 0 0 0 0", "0", 0, ""},
        {"0 0 0 7", "7", 7, "7"},
    };
    for (const EntryRow &row : aRows) {
        SCOPED_TRACE(row.szKeys);
        StartCalculator();
        Press(row.szKeys);
        EXPECT_EQ(gView.sDisplay, row.szDisplay);
        EXPECT_EQ(regX.lCount, row.lX);
        EXPECT_STREQ(szEntry, row.szEntry);
    }
}

TEST_F(EntryTest, ZeroInIdleShowsZeroAndCountsOneKey)
{
    Press("0");
    EXPECT_EQ(gView.sDisplay, "0");
    EXPECT_STREQ(szEntry, "");
    EXPECT_EQ(nKeys, 1);
    EXPECT_EQ(EntryState(), ENTRY_TYPING);
    Press("Rub");
    EXPECT_EQ(nKeys, 0);
    EXPECT_EQ(EntryState(), ENTRY_IDLE);
}

TEST_F(EntryTest, ZeroWindowResetsTheEntry)
{
    Press("1 0 0 0 0 0 0 0");
    EXPECT_EQ(gView.sDisplay, "10:00:00:00");
    Press("0");
    EXPECT_EQ(nKeys, 0);
    EXPECT_EQ(bLift, 0);
    EXPECT_EQ(regX.lCount, 0);
    EXPECT_EQ(gView.sDisplay, "0");
}

TEST_F(EntryTest, KeyCountStopsAtFortyAndRubCountsDown)
{
    for (int i = 0; i < 45; i++)
        Press("7");
    EXPECT_EQ(nKeys, 40);
    for (int nLeft = 7; nLeft >= 0; nLeft--) {
        Press("Rub");
        EXPECT_EQ(strlen(szEntry), (size_t)nLeft);
    }
    EXPECT_EQ(regX.lCount, 0);           /* the emptied entry parsed to 0 */
    EXPECT_EQ(gView.sDisplay, "0");
    EXPECT_EQ(nKeys, 32);
    for (int i = 0; i < 31; i++)
        Press("Rub");
    EXPECT_EQ(EntryState(), ENTRY_TYPING);
    Press("Rub");
    EXPECT_EQ(EntryState(), ENTRY_IDLE);
}

TEST_F(EntryTest, RubOfTheOnlyDigitShowsZeroButKeepsX)
{
    Press("5 Rub");
    EXPECT_EQ(gView.sDisplay, "0");
    EXPECT_EQ(bLift, 0);
    EXPECT_EQ(regX.lCount, 5);
    Press("Enter");                      /* Enter reads the 0 from the display */
    EXPECT_EQ(regX.lCount, 0);
    EXPECT_EQ(regY.lCount, 0);
}

TEST_F(EntryTest, RubAfterResultEndsTheEntryAndLaterKeysReadZero)
{
    Press("7 Enter 5 Enter 3 +");
    EXPECT_EQ(regX.lCount, 8);
    Press("Rub");
    EXPECT_EQ(gView.sDisplay, "0");
    EXPECT_EQ(bLift, 0);
    EXPECT_EQ(regX.lCount, 8);
    Press("+");                          /* 7 + the 0 read from the display */
    EXPECT_EQ(gView.sDisplay, "7");
    EXPECT_EQ(regLastX.lCount, 0);
}

TEST_F(EntryTest, DigitAfterRubOfResultReplacesXWithoutLift)
{
    Press("7 Enter 5 Enter 3 + Rub 2");
    EXPECT_EQ(regX.lCount, 2);
    EXPECT_EQ(regY.lCount, 7);
}

TEST_F(EntryTest, DigitAfterResultLiftsTheStack)
{
    Press("1 Enter 2 Enter 3 Enter 4 +");
    EXPECT_EQ(EntryState(), ENTRY_RESULT);
    Press("9");
    EXPECT_EQ(regX.lCount, 9);
    EXPECT_EQ(regY.lCount, 7);
    EXPECT_EQ(regZ.lCount, 2);
    EXPECT_EQ(regT.lCount, 1);
}

TEST_F(EntryTest, RefusedDisplayAtFirstDigitAfterResultDropsTheKey)
{
    bTimeError = 1;
    gView.answers = {0};                 /* U: No; the roll still ends the entry */
    Press("1 0 0 3 0 U");
    ASSERT_EQ(EntryState(), ENTRY_RESULT);
    CALCREG regOldY = regY;
    gView.answers = {0};
    Press("5");
    EXPECT_EQ(gView.sDisplay, "1:00:30");
    EXPECT_EQ(bLift, 1);
    EXPECT_EQ(regY.lCount, regOldY.lCount);
    EXPECT_EQ(gView.asQuestions.size(), 2u);
    gView.answers = {1};                 /* the next digit asks again */
    Press("5");
    EXPECT_EQ(gView.asQuestions.size(), 3u);
    EXPECT_EQ(regX.lCount, 5);
    EXPECT_EQ(regY.lCount, 1830);
}

TEST_F(EntryTest, SkipZerosCountsWhatFollowsTheLeadingZeros)
{
    EXPECT_EQ(SkipZeros(""), 0);
    EXPECT_EQ(SkipZeros("0000"), 0);
    EXPECT_EQ(SkipZeros("00120"), 3);
    EXPECT_EQ(SkipZeros("5"), 1);
}
