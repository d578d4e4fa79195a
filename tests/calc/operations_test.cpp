/*
 * operations_test.cpp - Enter, the four arithmetic keys, the rolls, Swap,
 * Lst X, memory and Clr, with the stack-lift rule.
 */
#include "calc_fixture.h"

using OperationsTest = CalcTest;

struct SequenceRow {
    const char *szKeys;
    const char *szDisplay;
    int32_t lX;
    int16_t iXType;
};

TEST_F(OperationsTest, KeySequencesShowTheirResults)
{
    static const SequenceRow aRows[] = {
        {"1 0 0 0 0 Enter 5 +", "1:00:05", 1805, TYPE_TVFRAMES},
        /* 99:99:99:99 parses to 10873269 and Enter wraps it into the day */
        {"9 9 9 9 9 9 9 9 Enter", "4:40:42:09", 505269, TYPE_TVFRAMES},
        /* -5 frames wraps to the end of the day */
        {"5 Enter 1 0 -", "23:59:59:25", 2591995, TYPE_TVFRAMES},
        /* 1800 x 1800 = 3240000 wraps to 648000 */
        {"1 0 0 0 0 Enter *", "6:00:00:00", 648000, TYPE_TVFRAMES},
        /* one hour squared overflows 32 bits and stays below minus one day;
         * the engine chooses its text, which must read back */
        {"1 0 0 0 0 0 0 Enter *", nullptr, -1218309888, TYPE_TVFRAMES},
        {"1 0 0 0 0 Enter 3 /", "20:00", 600, TYPE_TVFRAMES},
        /* number types keep their sign through the display */
        {"dec 5 Enter 1 5 -", "-10", -10, TYPE_DECIMAL},
        /* the division is unsigned: -10 counts as 4294967286 */
        {"dec 5 Enter 1 5 - 1 0 0 0 0 0 0 /", "4,294", 4294, TYPE_DECIMAL},
        {"hex F F Enter 1 +", "100", 256, TYPE_HEX},
        {"oct 7 Enter 1 +", "10", 8, TYPE_OCTAL},
        /* Y in Film (HMS), X in TV Frames: the operand becomes 1440 film frames */
        {"1 0 0 0 0 film Enter tv +", "2:00-00", 2880, TYPE_FILM},
        {"7 Enter 5 Swap", "7", 7, TYPE_TVFRAMES},
        {"5 Enter Clr", "0", 0, TYPE_TVFRAMES},
    };
    for (const SequenceRow &row : aRows) {
        SCOPED_TRACE(row.szKeys);
        StartCalculator();
        Press(row.szKeys);
        if (row.szDisplay) {
            EXPECT_EQ(gView.sDisplay, row.szDisplay);
        }
        EXPECT_EQ(DisplayCount(), row.lX);   /* the display reads back to X */
        EXPECT_EQ(regX.lCount, row.lX);
        EXPECT_EQ(regX.iType, row.iXType);
        EXPECT_EQ(iType, row.iXType);
    }
}

TEST_F(OperationsTest, AdditionStoresLastXAndLeavesResultPending)
{
    Press("1 0 0 0 0 Enter 5 +");
    EXPECT_EQ(regLastX.lCount, 5);
    EXPECT_EQ(regLastX.iType, TYPE_TVFRAMES);
    EXPECT_EQ(EntryState(), ENTRY_RESULT);
}

TEST_F(OperationsTest, EnterCopiesXIntoYAndTheNextDigitOverwrites)
{
    Press("1 0 0 0 0 Enter");
    EXPECT_EQ(regX.lCount, 1800);
    EXPECT_EQ(regY.lCount, 1800);
    EXPECT_EQ(EntryState(), ENTRY_IDLE);
    Press("5");
    EXPECT_EQ(regX.lCount, 5);
    EXPECT_EQ(regY.lCount, 1800);
    EXPECT_EQ(regZ.lCount, 0);
}

TEST_F(OperationsTest, MixedRatesTakeYsTypeAndKeepLastXAsRead)
{
    Press("1 0 0 0 0 film Enter tv");
    EXPECT_EQ(gView.sDisplay, "1:00:00");
    Press("+");
    EXPECT_EQ(gView.sTypeLabel, "Film (HMS):");
    EXPECT_EQ(regLastX.lCount, 1800);
    EXPECT_EQ(regLastX.iType, TYPE_TVFRAMES);
}

TEST_F(OperationsTest, DivisionByZeroIsRefusedAndReportedOnlyOnRequest)
{
    for (int bReport = 0; bReport <= 1; bReport++) {
        SCOPED_TRACE(bReport ? "reporting on" : "reporting off");
        StartCalculator();
        bDivideError = (int16_t)bReport;
        Press("7 Enter 3 + 0");
        CALCREG regOldY = regY, regOldLastX = regLastX;
        Press("/");
        EXPECT_EQ(gView.asWarnings.size(), (size_t)bReport);
        if (bReport) {
            EXPECT_EQ(gView.asWarnings[0], "Divide by Zero Error");
        }
        EXPECT_EQ(regY.lCount, regOldY.lCount);
        EXPECT_EQ(regLastX.lCount, regOldLastX.lCount);
        EXPECT_EQ(gView.sDisplay, "0");
        EXPECT_EQ(EntryState(), ENTRY_TYPING);
    }
}

TEST_F(OperationsTest, OperandConvertedToZeroIsRefusedLikeZero)
{
    for (int iStd : {STD_NTSC, STD_PAL}) {
        SCOPED_TRACE(iStd == STD_NTSC ? "NTSC" : "PAL");
        StartCalculator(TYPE_TVFRAMES, iStd);
        bDivideError = 1;
        Press("film 5 Enter tv 1 /");    /* 1 TV frame is 0 film frames */
        EXPECT_EQ(gView.asWarnings.size(), 1u);
        EXPECT_EQ(regX.lCount, 1);
        EXPECT_EQ(regY.lCount, 5);
        EXPECT_EQ(regY.iType, TYPE_FILM);
        EXPECT_EQ(regLastX.lCount, 0);
    }
}

TEST_F(OperationsTest, StoreMemoryLiftsEveryTime)
{
    Press("7 Enter 5 SM 2");
    EXPECT_EQ(regX.lCount, 2);
    EXPECT_EQ(regY.lCount, 5);
    EXPECT_EQ(regZ.lCount, 5);
    EXPECT_EQ(regT.lCount, 7);
    EXPECT_EQ(regMem.lCount, 5);
}

TEST_F(OperationsTest, RollsRotateTheFourRegisters)
{
    struct RollRow {
        const char *szKey;
        int32_t alXYZT[4];
    };
    static const RollRow aRows[] = {
        {"U", {2, 3, 4, 1}},
        {"Down", {4, 1, 2, 3}},
    };
    for (const RollRow &row : aRows) {
        SCOPED_TRACE(row.szKey);
        StartCalculator();
        Press("4 Enter 3 Enter 2 Enter 1");
        Press(row.szKey);
        EXPECT_EQ(regX.lCount, row.alXYZT[0]);
        EXPECT_EQ(regY.lCount, row.alXYZT[1]);
        EXPECT_EQ(regZ.lCount, row.alXYZT[2]);
        EXPECT_EQ(regT.lCount, row.alXYZT[3]);
        EXPECT_EQ(EntryState(), ENTRY_RESULT);
    }
}

TEST_F(OperationsTest, RefusedRollMovesNothingButEndsTheEntry)
{
    bTimeError = 1;
    gView.answers = {0};
    Press("5 Enter 1 0 0 3 0 U");
    EXPECT_EQ(regX.lCount, 1830);
    EXPECT_EQ(regY.lCount, 5);
    EXPECT_EQ(EntryState(), ENTRY_RESULT);
    gView.answers = {1};
    Press("7");
    EXPECT_EQ(regY.lCount, 1830);
}

TEST_F(OperationsTest, LastXLiftsOnlyAfterResultOrWhileTyping)
{
    struct LastXRow {
        const char *szKeys;
        int32_t lY;
    };
    static const LastXRow aRows[] = {
        {"9 Enter 4 + 6 Enter LstX", 6},   /* after Enter: replaced, no lift */
        {"9 Enter 4 + 6 Clr LstX", 13},    /* after Clr: replaced, no lift */
        {"9 Enter 4 + LstX", 13},          /* after a result: lift */
        {"9 Enter 4 + 6 LstX", 6},         /* while typing: lift */
    };
    for (const LastXRow &row : aRows) {
        SCOPED_TRACE(row.szKeys);
        StartCalculator();
        Press(row.szKeys);
        EXPECT_EQ(regX.lCount, 4);
        EXPECT_EQ(regY.lCount, row.lY);
        EXPECT_EQ(EntryState(), ENTRY_RESULT);
    }
}

TEST_F(OperationsTest, RecallOfAnotherTypeSwitchesTheDisplay)
{
    Press("hex F Enter 3 + SM tv 5 RM");
    EXPECT_EQ(iType, TYPE_HEX);
    EXPECT_EQ(gView.sDisplay, "12");
    EXPECT_EQ(gView.sTypeLabel, "Hexadecimal:");
    EXPECT_TRUE(gView.abKeyEnabled[20]);
}

/* Refusing the display check of a recalled type still changes X and the
 * display; the labels and keys then follow the new type as well, so that
 * an 8 cannot slip into an octal entry. */
TEST_F(OperationsTest, RefusedCheckOfRecalledTypeStillSetsItsLabelsAndKeys)
{
    Press("oct 7 Enter 1 + tv 9");
    bTimeError = 1;
    gView.answers = {0};                 /* "9" is no octal text */
    Press("LstX");
    EXPECT_EQ(gView.asQuestions.size(), 1u);
    EXPECT_EQ(iType, TYPE_OCTAL);
    EXPECT_EQ(gView.sDisplay, "1");
    EXPECT_EQ(gView.sTypeLabel, "Octal:");
    EXPECT_FALSE(gView.abKeyEnabled[14]);
    Press("9");                          /* the greyed 9 does nothing */
    EXPECT_EQ(gView.sDisplay, "1");
}

TEST_F(OperationsTest, ClrZeroesXOnly)
{
    Press("hex 3 Enter 2 Enter F Clr");
    EXPECT_EQ(regX.lCount, 0);
    EXPECT_EQ(regX.iType, TYPE_HEX);
    EXPECT_EQ(regY.lCount, 2);
    EXPECT_EQ(regZ.lCount, 3);
    Press("1");
    EXPECT_EQ(regY.lCount, 2);
}

TEST_F(OperationsTest, AfterStartUpInAnotherTypeSwapBringsTvFrames)
{
    for (const char *szKey : {"Swap", "U", "Down", "LstX", "RM", "+"}) {
        SCOPED_TRACE(szKey);
        StartCalculator(TYPE_HEX);
        EXPECT_EQ(gView.sTypeLabel, "Hexadecimal:");
        Press(szKey);
        EXPECT_EQ(iType, TYPE_TVFRAMES);
        EXPECT_EQ(gView.sTypeLabel, "TV Frames:");
    }
}
