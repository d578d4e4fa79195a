/*
 * typesel_test.cpp - choosing the display type and the standard: the
 * conversions, the labels, the keys that follow the type, and the prompt
 * of a change of standard.
 */
#include "calc_fixture.h"

using TypeSelectionTest = CalcTest;

// One row: the keys pressed after a start in TV Frames under iStd, then the display text and the
// count expected in X.
struct TypeRow {
    const char *szKeys;
    int iStd;
    const char *szDisplay;
    int32_t lX;
};

// The entry 10000 stands for 1:00:00, which is one minute: 1800 frames at 30 fps or 1500 at 25
// fps. Either way 60 seconds at 24 fps make 1440 film frames.
TEST_F(TypeSelectionTest, OneHourOfTvShownInEveryType)
{
    // The expected texts follow from the count. 1440 film frames are 90 feet of 35mm at 16 frames
    // a foot and 36 feet of 16mm at 40. Going from hex to TV keeps the 1440, which at 30 fps is 48
    // seconds. In the last row 3000000 less one film day of 2073600 frames leaves 926400, or 38600
    // seconds.
    static const TypeRow aRows[] = {
        {"1 0 0 0 0 film", STD_NTSC, "1:00-00", 1440},
        {"1 0 0 0 0 film 35mm", STD_NTSC, "90-00", 1440},
        {"1 0 0 0 0 film 35mm 16mm", STD_NTSC, "36-00", 1440},
        {"1 0 0 0 0 film 35mm 16mm hex", STD_NTSC, "5A0", 1440},
        /* from a number type nothing is converted back */
        {"1 0 0 0 0 film 35mm 16mm hex tv", STD_NTSC, "48:00", 1440},
        {"1 0 0 0 0 film", STD_PAL, "1:00-00", 1440},
        {"1 0 0 0 0 film", STD_HD50, "1:00-00", 1440},   /* 3000 frames at 50 fps */
        {"1 0 0 0 0 film", STD_HD60, "1:00-00", 1440},   /* 3600 frames at 60 fps */
        {"1 0 0 0 0 film tv", STD_HD60, "1:00:00", 3600},
        {"1 0 0 0 0 drop", STD_HD60, "1:00;04", 3600},   /* 59.94 leaves out 00 to 03 */
        /* between the two TV types the frame count stays */
        {"1 0 0 0 0 drop", STD_NTSC, "1:00;02", 1800},
        {"1 0 0 0 0 oct", STD_NTSC, "3410", 1800},
        {"1 0 0 0 0 dec", STD_NTSC, "1,800", 1800},
        /* the film day wraps when the type changes */
        {"dec 3 0 0 0 0 0 0 film", STD_NTSC, "10:43:20-00", 926400},
    };
    for (const TypeRow &row : aRows) {
        SCOPED_TRACE(row.szKeys);
        StartCalculator(TYPE_TVFRAMES, row.iStd);
        Press(row.szKeys);
        EXPECT_EQ(gView.sDisplay, row.szDisplay);
        EXPECT_EQ(regX.lCount, row.lX);
        // The register and the global current type have to change together.
        EXPECT_EQ(regX.iType, iType);
    }
}

TEST_F(TypeSelectionTest, LabelsFollowTypeAndStandard)
{
    struct LabelRow {
        const char *szType;
        int iStd;
        const char *szTypeLabel;
        const char *szRateLabel;
    };
    // The film types show 24 fps under whichever standard a row names; the TV types take their
    // rate from the standard.
    static const LabelRow aRows[] = {
        {"tv", STD_NTSC, "TV Frames:", "30 fps"},
        {"tv", STD_PAL, "TV Frames:", "25 fps"},
        {"drop", STD_NTSC, "TV Drop Frame:", "29.97 fps"},
        {"film", STD_PAL, "Film (HMS):", "24 fps"},
        {"35mm", STD_NTSC, "35mm Film:", "24 fps"},
        {"16mm", STD_PAL, "16mm Film:", "24 fps"},
        {"hex", STD_NTSC, "Hexadecimal:", "Base 16"},
        {"oct", STD_PAL, "Octal:", "Base 8"},
        {"dec", STD_NTSC, "Decimal:", "Base 10"},
        {"tv", STD_HD50, "TV Frames:", "50 fps"},
        {"film", STD_HD50, "Film (HMS):", "24 fps"},
        {"tv", STD_HD60, "TV Frames:", "60 fps"},
        {"drop", STD_HD60, "TV Drop Frame:", "59.94 fps"},
    };
    for (const LabelRow &row : aRows) {
        SCOPED_TRACE(row.szType);
        StartCalculator(TYPE_TVFRAMES, row.iStd);
        Press(row.szType);
        EXPECT_EQ(gView.sTypeLabel, row.szTypeLabel);
        EXPECT_EQ(gView.sRateLabel, row.szRateLabel);
    }
}

TEST_F(TypeSelectionTest, DropFrameCommandIsIgnoredUnderPalAndHdFifty)
{
    for (int iStd : {STD_PAL, STD_HD50}) {
        SCOPED_TRACE(aStandard[iStd].szName);
        StartCalculator(TYPE_TVFRAMES, iStd);
        Press("1 2 drop");
        EXPECT_EQ(iType, TYPE_TVFRAMES);
        // Both digits still count as typed, so the ignored command has not ended the entry either.
        EXPECT_EQ(nKeys, 2);
    }
}

TEST_F(TypeSelectionTest, TypeKeysFollowTheType)
{
    // bHexDigits is the state expected of the six hex digit keys, bEightNine that of the keys in
    // slots 13 and 14, which octal has no use for.
    static const struct {
        const char *szType;
        bool bHexDigits;
        bool bEightNine;
    } aRows[] = {
        {"tv", false, true}, {"drop", false, true}, {"film", false, true},
        {"35mm", false, true}, {"16mm", false, true}, {"hex", true, true},
        {"oct", false, false}, {"dec", false, true},
    };
    // Choosing the current type does nothing, so starting from octal makes the first row, tv, a
    // real change. The calculator is not restarted between rows: each row also tests the step from
    // the one before, such as oct to dec, which must enable 8 and 9 again.
    Press("oct");
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szType);
        Press(row.szType);
        // Slot 23 lies among the hex digits but is left out, as it stays enabled in every type.
        for (int iSlot : {20, 21, 22, 24, 25, 26})
            EXPECT_EQ(gView.abKeyEnabled[iSlot], row.bHexDigits) << "slot " << iSlot;
        EXPECT_EQ(gView.abKeyEnabled[13], row.bEightNine);
        EXPECT_EQ(gView.abKeyEnabled[14], row.bEightNine);
        EXPECT_TRUE(gView.abKeyEnabled[23]);   /* R&M and &SM are never greyed */
        EXPECT_TRUE(gView.abKeyEnabled[27]);
    }
}

TEST_F(TypeSelectionTest, ChangeWhileTypingEndsTheEntryWithoutLift)
{
    Press("1 0 0 0 0 film");
    EXPECT_EQ(EntryState(), ENTRY_IDLE);
    Press("5");
    EXPECT_EQ(regX.lCount, 5);
    // A lift would have moved the converted 1440 into Y; 0 shows that the 5 replaced it.
    EXPECT_EQ(regY.lCount, 0);
}

TEST_F(TypeSelectionTest, ChangeAfterResultConvertsItAndEndsWithoutLift)
{
    Press("1 0 0 0 0 Enter 5 + film");
    EXPECT_EQ(regX.lCount, 1444);        /* 1805 x 24 / 30, truncated */
    // After + the result is pending and a digit would lift it. The change of type takes that away,
    // so the 7 overwrites 1444 and Y stays 0.
    EXPECT_EQ(bLift, 0);
    Press("7");
    EXPECT_EQ(regX.lCount, 7);
    EXPECT_EQ(regY.lCount, 0);
}

TEST_F(TypeSelectionTest, CurrentTypeLeavesTheEntryAlone)
{
    Press("1 2 tv");
    // Had the entry been ended and X redrawn, the next digit would start a new number instead of
    // extending 12.
    EXPECT_STREQ(szEntry, "12");
    EXPECT_EQ(nKeys, 2);
}

TEST_F(TypeSelectionTest, AfterRubEndedTheEntryXIsShown)
{
    // Rub removes the only digit, which leaves 0 on the display and 5 in X. The change of type
    // must show X again, not convert the 0.
    Press("5 Rub hex");
    EXPECT_EQ(gView.sDisplay, "5");
}

TEST_F(TypeSelectionTest, RefusedCheckKeepsTypeLabelsAndKeys)
{
    bTimeError = 1;
    gView.answers = {0};
    // The last two digits, 30, are one past the highest frame number at 30 fps, so the check asks
    // and gets No. The whole change is then dropped: with Yes the display would go to hex, here it
    // keeps its text.
    Press("1 0 0 3 0 hex");
    EXPECT_EQ(iType, TYPE_TVFRAMES);
    EXPECT_EQ(gView.sDisplay, "1:00:30");
    EXPECT_EQ(gView.sTypeLabel, "TV Frames:");
    EXPECT_FALSE(gView.abKeyEnabled[20]);
    ASSERT_EQ(gView.asQuestions.size(), 1u);
    EXPECT_EQ(gView.asQuestions[0], "yesno Invalid time.  Ok to use?");
}

TEST_F(TypeSelectionTest, SameStandardAsksNothing)
{
    for (int iStd = 0; iStd < NUM_STDS; iStd++) {
        StartCalculator(TYPE_TVFRAMES, iStd);
        Press("5 Enter");
        SelectStandard(iStd);
        // No answer is queued, so a question would also fail the test from within NextAnswer.
        EXPECT_TRUE(gView.asQuestions.empty());
        EXPECT_EQ(regX.lCount, 5);
    }
}

TEST_F(TypeSelectionTest, ConfirmedStandardClearsEverything)
{
    struct StdRow {
        int iFrom;
        const char *szKey;
        const char *szQuestion;
        const char *szRate;
    };
    static const StdRow aRows[] = {
        {STD_NTSC, "pal", "okcancel Selecting Standard|Changing from NTSC to PAL will clear KAVR, Ok?",
         "25 fps"},
        {STD_PAL, "ntsc", "okcancel Selecting Standard|Changing from PAL to NTSC will clear KAVR, Ok?",
         "30 fps"},
        {STD_PAL, "hd60", "okcancel Selecting Standard|Changing from PAL to HD 60 will clear KAVR, Ok?",
         "60 fps"},
        {STD_NTSC, "hd50", "okcancel Selecting Standard|Changing from NTSC to HD 50 will clear KAVR, Ok?",
         "50 fps"},
        {STD_HD50, "hd60", "okcancel Selecting Standard|Changing from HD 50 to HD 60 will clear KAVR, Ok?",
         "60 fps"},
        {STD_HD60, "pal", "okcancel Selecting Standard|Changing from HD 60 to PAL will clear KAVR, Ok?",
         "25 fps"},
    };
    for (const StdRow &row : aRows) {
        SCOPED_TRACE(row.szKey);
        StartCalculator(TYPE_TVFRAMES, row.iFrom);
        // These keys leave something to clear: 3 in Last X, 8 in memory, an open octal entry, and
        // octal as the current type.
        Press("5 Enter 3 + SM oct 7 1");
        gView.answers = {1};
        Press(row.szKey);
        ASSERT_EQ(gView.asQuestions.size(), 1u);
        EXPECT_EQ(gView.asQuestions[0], row.szQuestion);
        for (const CALCREG *pReg : {&regX, &regY, &regZ, &regT, &regLastX, &regMem}) {
            EXPECT_EQ(pReg->lCount, 0);
            // The types are reset along with the counts; a zero still marked octal would switch
            // the display when it is recalled or swapped in.
            EXPECT_EQ(pReg->iType, TYPE_TVFRAMES);
        }
        EXPECT_EQ(gView.sDisplay, "0");
        EXPECT_EQ(iType, TYPE_TVFRAMES);
        EXPECT_EQ(EntryState(), ENTRY_IDLE);
        EXPECT_EQ(gView.sRateLabel, row.szRate);
        // Slot 20 is a hex digit and slot 13 is a key octal had greyed, so together they show that
        // the keys follow the return to TV Frames.
        EXPECT_FALSE(gView.abKeyEnabled[20]);
        EXPECT_TRUE(gView.abKeyEnabled[13]);
    }
}

TEST_F(TypeSelectionTest, CancelledStandardChangesNothing)
{
    Press("5 Enter 3 + hex");
    gView.answers = {0};
    Press("pal");
    EXPECT_EQ(iNtscPal, STD_NTSC);
    EXPECT_EQ(iType, TYPE_HEX);
    // 5 + 3 is still in X, and the 3 below is still the Last X of that addition.
    EXPECT_EQ(regX.lCount, 8);
    EXPECT_EQ(regLastX.lCount, 3);
}

TEST_F(TypeSelectionTest, StartUpBringsATypeOutOfRangeToTvFrames)
{
    struct StartRow {
        int iStartType;
        int iStd;
        // iType and iNtscPal here are the expected values; without "row." the same names below
        // mean the calculator's own globals.
        int iType;
        int iNtscPal;
    };
    // The standard has to be settled before the type is judged. In the row with NUM_STDS the
    // unknown standard first becomes PAL, and because PAL has no drop frame the type then falls
    // back to TV Frames.
    static const StartRow aRows[] = {
        {42, STD_NTSC, TYPE_TVFRAMES, STD_NTSC},
        {-1, STD_PAL, TYPE_TVFRAMES, STD_PAL},
        {TYPE_TVDROPFRAME, STD_PAL, TYPE_TVFRAMES, STD_PAL},
        {TYPE_HEX, 7, TYPE_HEX, STD_PAL},
        {TYPE_TVDROPFRAME, STD_NTSC, TYPE_TVDROPFRAME, STD_NTSC},
        {TYPE_TVDROPFRAME, STD_HD50, TYPE_TVFRAMES, STD_HD50},    /* HD 50 has no drop frame */
        {TYPE_TVDROPFRAME, STD_HD60, TYPE_TVDROPFRAME, STD_HD60},
        {TYPE_FILM, STD_HD60, TYPE_FILM, STD_HD60},
        {TYPE_TVDROPFRAME, NUM_STDS, TYPE_TVFRAMES, STD_PAL},     /* unknown standards count as PAL */
        {TYPE_TVFRAMES, -1, TYPE_TVFRAMES, STD_PAL},
    };
    for (const StartRow &row : aRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.iStartType << " standard " << row.iStd);
        StartCalculator(row.iStartType, row.iStd);
        EXPECT_EQ(iType, row.iType);
        EXPECT_EQ(iNtscPal, row.iNtscPal);
        EXPECT_TRUE(EntryInvariantsHold());
        EXPECT_EQ(gView.sTypeLabel, aszTypeLabel[iType]);
    }
}

// These calls come after the start, where a bad value is ignored. That differs from start-up,
// where standard -1 turns into PAL.
TEST_F(TypeSelectionTest, ValuesOutsideTheRangesDoNothing)
{
    Press("5 Enter");
    // The eight types are numbered from 0, so -1 and 8 are the nearest values outside the range on
    // either side.
    for (int iBad : {-1, 8, 1000})
        SetDisplayType(iBad);
    SelectStandard(NUM_STDS);
    SelectStandard(-1);
    EXPECT_EQ(iType, TYPE_TVFRAMES);
    EXPECT_EQ(iNtscPal, STD_NTSC);
    EXPECT_EQ(regX.lCount, 5);
    EXPECT_TRUE(gView.asQuestions.empty());
}
