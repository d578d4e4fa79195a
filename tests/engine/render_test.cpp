/*
 * render_test.cpp - counts to digit strings and display texts: the worked
 * examples (which pin the reference renderer too), drop frame's fix-up,
 * the masks' flags.
 */
#include <string.h>

#include "engine_test.h"

using RenderTest = EngineTest;

// Holds the engine and the reference renderer to the same written-out strings, so that an error
// common to both cannot pass as agreement. Digits and display text are compared separately, which
// tells a wrong digit from a wrong mask.
TEST_F(RenderTest, WorkedExamples)
{
    // Drop-frame rows follow from the minute's place value. Under NTSC 1800 is 1798 + 2, hence
    // 10002, while 1799 leaves 1 and gives the skipped label 10001, rewritten as 5929. For 17980
    // the minute digit comes out as 17980 / 1798 = 10, the character after '9', so :0000 has to
    // become 95928. Under HD 60, 7195 is 2 * 3596 + 3, so 20003 becomes 15959.
    const struct { int iType, iStd; uint16_t wFlags; int32_t lCount; const char *szDigits, *szText; } aRows[] = {
        {TYPE_TVFRAMES, STD_NTSC, 0, 1800, "10000", "1:00:00"},
        {TYPE_TVFRAMES, STD_PAL, 0, 1500, "10000", "1:00:00"},
        {TYPE_TVFRAMES, STD_NTSC, 0, 2591999, "23595929", "23:59:59:29"},
        {TYPE_TVFRAMES, STD_NTSC, 0, 0, "0", "0"},
        {TYPE_TVFRAMES, STD_NTSC, FMT_ZEROS, 1800, "00010000", "00:01:00:00"},
        {TYPE_TVDROPFRAME, STD_NTSC, 0, 1800, "10002", "1:00;02"},
        {TYPE_TVDROPFRAME, STD_NTSC, FMT_COLON, 1800, "10002", "1:00:02"},
        {TYPE_TVDROPFRAME, STD_NTSC, 0, 1798, "5928", "59;28"},
        {TYPE_TVDROPFRAME, STD_NTSC, FMT_COLON, 1798, "5928", "59:28"},
        {TYPE_TVDROPFRAME, STD_NTSC, 0, 1799, "5929", "59;29"},
        {TYPE_TVDROPFRAME, STD_NTSC, 0, 17980, "95928", "9:59;28"},  /* the ten of minutes, ':', fixed */
        {TYPE_TVDROPFRAME, STD_NTSC, 0, 17981, "95929", "9:59;29"},
        {TYPE_TVDROPFRAME, STD_NTSC, 0, 17982, "100000", "10:00;00"},
        {TYPE_TVDROPFRAME, STD_NTSC, 0, 19782, "110002", "11:00;02"},
        {TYPE_TVDROPFRAME, STD_NTSC, 0, 107892, "1000000", "1:00:00;00"},
        {TYPE_FILM, STD_NTSC, 0, 1440, "10000", "1:00-00"},
        {TYPE_35MM, STD_NTSC, 0, 1440, "9000", "90-00"},
        {TYPE_35MM, STD_NTSC, FMT_COLON, 1440, "9000", "90:00"},
        {TYPE_35MM, STD_NTSC, FMT_ZEROS, 1440, "00009000", "000,090-00"},
        {TYPE_35MM, STD_NTSC, FMT_ZEROS | FMT_COLON, 1440, "00009000", "000,090:00"},
        {TYPE_16MM, STD_NTSC, 0, 1440, "3600", "36-00"},
        {TYPE_16MM, STD_NTSC, 0, 2073599, "5183939", "51,839-39"},
        {TYPE_HEX, STD_NTSC, 0, 1800, "708", "708"},
        {TYPE_HEX, STD_NTSC, FMT_ZEROS, 1800, "000708", "000708"},
        {TYPE_HEX, STD_NTSC, 0, 0, "", "0"},
        {TYPE_HEX, STD_NTSC, FMT_ZEROS, 0, "", "0"},
        {TYPE_OCTAL, STD_NTSC, 0, 1800, "3410", "3410"},
        {TYPE_OCTAL, STD_NTSC, 0, 16777216, "100000000", "100000000"}, /* all 32 bits are shown */
        {TYPE_OCTAL, STD_NTSC, FMT_ZEROS, 16777216, "100000000", "100000000"},
        {TYPE_OCTAL, STD_NTSC, FMT_ZEROS, 8, "00000010", "00000010"},
        {TYPE_OCTAL, STD_NTSC, 0, -1, "37777777777", "37777777777"},
        {TYPE_DECIMAL, STD_NTSC, 0, 1800, "1800", "1,800"},
        {TYPE_DECIMAL, STD_NTSC, FMT_ZEROS, 1800, "0001800", "0,001,800"},
        {TYPE_DECIMAL, STD_NTSC, 0, 9999999, "9999999", "9,999,999"},
        {TYPE_DECIMAL, STD_NTSC, 0, 0, "", "0"},
        {TYPE_TVFRAMES, STD_HD50, 0, 180000, "1000000", "1:00:00:00"},
        {TYPE_TVFRAMES, STD_HD50, 0, 3049, "10049", "1:00:49"},
        {TYPE_TVFRAMES, STD_HD50, 0, 4319999, "23595949", "23:59:59:49"},
        {TYPE_TVDROPFRAME, STD_HD50, 0, 3000, "10000", "1:00;00"},   /* HD 50 drops no labels */
        {TYPE_TVFRAMES, STD_HD60, 0, 3600, "10000", "1:00:00"},
        {TYPE_TVFRAMES, STD_HD60, FMT_ZEROS, 216000, "01000000", "01:00:00:00"},
        {TYPE_TVFRAMES, STD_HD60, 0, 5183999, "23595959", "23:59:59:59"},
        {TYPE_TVDROPFRAME, STD_HD60, 0, 3595, "5955", "59;55"},    /* the first minute is whole */
        {TYPE_TVDROPFRAME, STD_HD60, 0, 3596, "5956", "59;56"},
        {TYPE_TVDROPFRAME, STD_HD60, 0, 3599, "5959", "59;59"},
        {TYPE_TVDROPFRAME, STD_HD60, FMT_ZEROS, 3600, "00010004", "00:01:00;04"},  /* 00 to 03 dropped */
        {TYPE_TVDROPFRAME, STD_HD60, FMT_COLON, 3600, "10004", "1:00:04"},
        {TYPE_TVDROPFRAME, STD_HD60, 0, 7195, "15959", "1:59;59"},
        {TYPE_TVDROPFRAME, STD_HD60, 0, 7196, "20004", "2:00;04"},
        {TYPE_TVDROPFRAME, STD_HD60, 0, 35959, "95955", "9:59;55"},
        {TYPE_TVDROPFRAME, STD_HD60, 0, 35960, "95956", "9:59;56"},  /* the ten of minutes, ':', fixed */
        {TYPE_TVDROPFRAME, STD_HD60, 0, 35963, "95959", "9:59;59"},
        {TYPE_TVDROPFRAME, STD_HD60, FMT_ZEROS, 35964, "00100000", "00:10:00;00"},  /* the tenth keeps 00 */
        {TYPE_TVDROPFRAME, STD_HD60, 0, 35964 + 3600, "110004", "11:00;04"},
        {TYPE_TVDROPFRAME, STD_HD60, FMT_ZEROS, 215784, "01000000", "01:00:00;00"},
        {TYPE_TVDROPFRAME, STD_HD60, 0, 5178815, "23595959", "23:59:59;59"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(std::string(aszTypeLabel[row.iType]) + " " + StdName(row.iStd) + " " +
                     std::to_string(row.lCount) + " flags " + std::to_string(row.wFlags));
        // The standard must be in place before any of the four calls, since the digits of the TV
        // types depend on it.
        iNtscPal = static_cast<int16_t>(row.iStd);
        EXPECT_EQ(Digits(row.lCount, row.iType, row.wFlags), row.szDigits);
        EXPECT_EQ(Display(row.lCount, row.iType, row.wFlags), row.szText);
        EXPECT_EQ(ReferenceDigitsOf(row.lCount, row.iType, row.wFlags), row.szDigits);
        EXPECT_EQ(ReferenceDisplayOf(row.lCount, row.iType, row.wFlags), row.szText);
    }
}

// The two groups of types reach the same text by different ways: a time type writes its last place
// even for 0, whereas a number type writes no digit and the mask step supplies the 0.
TEST_F(RenderTest, ZeroShowsAsZeroInEveryType)
{
    for (int iStd = 0; iStd < NUM_STDS; iStd++)
        for (int t = 0; t < NUM_TYPES; t++) {
            SCOPED_TRACE(std::string(aszTypeLabel[t]) + " " + StdName(iStd));
            iNtscPal = static_cast<int16_t>(iStd);
            EXPECT_EQ(Digits(0, t), t < NUM_TIME_TYPES ? "0" : "");
            EXPECT_EQ(Display(0, t), "0");
        }
}

// FMT_PAD fills with spaces on the left up to the length of the mask. 1:00:00 takes 7 of the 11
// characters of the TV mask, so 4 spaces come first; a text as long as the mask gets none.
TEST_F(RenderTest, PaddingFillsTheWholeMask)
{
    char szWork[ENGINE_BUF];
    EXPECT_STREQ(MaskDigits("10000", szWork, TYPE_TVFRAMES, FMT_PAD), "    1:00:00");
    EXPECT_STREQ(MaskDigits("", szWork, TYPE_TVFRAMES, FMT_PAD), "          0");
    EXPECT_STREQ(MaskDigits("23595929", szWork, TYPE_TVFRAMES, FMT_PAD), "23:59:59:29");
    EXPECT_STREQ(MaskDigits("9000", szWork, TYPE_35MM, FMT_PAD), "     90-00");
    /* padded texts start at the buffer's start */
    EXPECT_EQ(MaskDigits("10000", szWork, TYPE_TVFRAMES, FMT_PAD), szWork);
}

// Without padding the end of the text is fixed and its start moves. The 7 characters of 1:00:00
// occupy indexes 10 to 16, with the terminator at 17, so a caller must use the returned pointer
// and not the start of the buffer.
TEST_F(RenderTest, UnpaddedTextEndsAtIndexSixteen)
{
    char szWork[ENGINE_BUF];
    char *szText = MaskDigits("10000", szWork, TYPE_TVFRAMES, 0);
    EXPECT_EQ(szText + strlen(szText), szWork + 17);
    EXPECT_STREQ(MaskDigits("", szWork, TYPE_DECIMAL, 0), "0");
}

/* Digit strings longer than any count renders (pasted text): the mask goes
 * on leftwards, in groups of three where it groups digits. */
TEST_F(RenderTest, LongDigitStringsGoOnLeftOfTheMask)
{
    // The 35 mm mask uses up the last eight digits, and the other five go on in the same grouping,
    // giving 12,345,678,901 before the frames. TV and hexadecimal masks have no comma, so their
    // extra digits run on unbroken. The negative row has 18 characters, one more than fit up to
    // index 16, so the end position tested above cannot hold for it.
    const struct { const char *szDigits; int iType; uint16_t wFlags; const char *szText; } aRows[] = {
        {"1234567890123", TYPE_35MM, 0, "12,345,678,901-23"},
        {"1234567890123", TYPE_16MM, 0, "12,345,678,901-23"},
        {"-1234567890123", TYPE_35MM, 0, "-12,345,678,901-23"},
        {"1234567890123", TYPE_TVFRAMES, 0, "1234567:89:01:23"},
        {"1234567890123", TYPE_TVDROPFRAME, 0, "1234567:89:01;23"},
        {"1234567890123", TYPE_TVDROPFRAME, FMT_COLON, "1234567:89:01:23"},
        {"1234567890123", TYPE_DECIMAL, 0, "1,234,567,890,123"},
        {"1234567890123", TYPE_HEX, 0, "1234567890123"},
    };
    char szWork[ENGINE_BUF];
    for (const auto &row : aRows) {
        SCOPED_TRACE(std::string(row.szDigits) + " as type " + std::to_string(row.iType));
        EXPECT_STREQ(MaskDigits(row.szDigits, szWork, row.iType, row.wFlags), row.szText);
    }
}

// MaskDigits places characters without looking at what they are, so letters are split into pairs
// just as digits would be. Nothing here turns a bad digit string away.
TEST_F(RenderTest, EveryCharacterFillsAPlace)
{
    char szWork[ENGINE_BUF];
    EXPECT_STREQ(MaskDigits("12AB", szWork, TYPE_TVFRAMES, 0), "12:AB");
}

// In check mode the result is 0 for a label that drop frame skips and 1 for any other, and the
// string is left alone. The rows need NTSC to be in force: under HD 60, 10002 would be a skipped
// label too.
TEST_F(RenderTest, FixDropFrameCheckMode)
{
    // Only the last five characters decide. 110001 is judged by its 10001, and 100000 by its
    // 00000, whose minute digit of 0 marks a tenth minute that keeps all its labels.
    const struct { const char *sz; int iResult; } aRows[] = {
        {"10000", 0}, {"10001", 0}, {"20000", 0}, {"110001", 0},   /* labels drop frame skips */
        {"10002", 1}, {"100000", 1}, {"00000", 1}, {"5928", 1},
        {"1000", 1},                                              /* too short to name one */
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.sz);
        char sz[ENGINE_BUF];
        // The function takes a writable string, so each row is copied out of its literal first.
        strcpy(sz, row.sz);
        EXPECT_EQ(FixDropFrame(sz, DF_CHECK), row.iResult);
        EXPECT_STREQ(sz, row.sz);
    }
}

// A skipped label moves back to the end of the minute before: the minute digit goes down by one,
// the seconds become 59 and frames 00 and 01 become 28 and 29. 10000 first turns into 05928 and
// then loses its 0, while in 110000 the 0 stays because a digit stands before it. Lowering ':'
// gives '9', which settles the tenth minute.
TEST_F(RenderTest, FixDropFrameRewritesToTheMinuteBefore)
{
    const struct { const char *sz, *szFixed; int iMode; } aRows[] = {
        {"10000", "5928", DF_FIX},      /* five characters lose a leading 0 */
        {"10001", "5929", DF_FIX},
        {"110000", "105928", DF_FIX},   /* a longer string keeps its length */
        {":0000", "95928", DF_FIX},     /* the ten of minutes */
        {"10000", "5928", 7},           /* any mode but DF_CHECK fixes */
        {"10002", "10002", DF_FIX},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.sz);
        char sz[ENGINE_BUF];
        strcpy(sz, row.sz);
        FixDropFrame(sz, row.iMode);
        EXPECT_STREQ(sz, row.szFixed);
    }
}

// With four labels skipped, frames 00 to 03 map to 56 to 59 of the minute before, so 110002
// becomes 105958.
TEST_F(RenderTest, HdSixtyFixDropFrameTakesFramesZeroToThree)
{
    // This has to come before the calls, because the same string can be judged differently by
    // standard: 10002 is a real label under NTSC but a skipped one here.
    iNtscPal = STD_HD60;
    const struct { const char *sz, *szFixed; int iCheck; } aRows[] = {
        {"10000", "5956", 0},           /* five characters lose a leading 0 */
        {"10003", "5959", 0},
        {"10004", "10004", 1},          /* the first label of the minute */
        {"110002", "105958", 0},        /* a longer string keeps its length */
        {":0001", "95957", 0},          /* the ten of minutes */
        {"100000", "100000", 1},
        {"5959", "5959", 1},            /* too short to name one */
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.sz);
        char sz[ENGINE_BUF];
        strcpy(sz, row.sz);
        EXPECT_EQ(FixDropFrame(sz, DF_CHECK), row.iCheck);
        EXPECT_STREQ(sz, row.sz);
        // Check mode has left the buffer as it was, so the fix can work on the same copy.
        FixDropFrame(sz, DF_FIX);
        EXPECT_STREQ(sz, row.szFixed);
    }
}

// Walks the whole drop-frame day of both rates and lets check mode judge each digit string, so it
// relies on the check-mode results pinned by the tests above.
TEST_F(RenderTest, NoDropFrameLabelSkipsFramesOfTheMinute)
{
    /* no text of the drop-frame day shows a frame number drop frame leaves
     * out (00 and 01 at 29.97, 00 to 03 at 59.94) at second 00 of a minute
     * whose units digit is not 0 */
    for (int iStd : {STD_NTSC, STD_HD60}) {
        SCOPED_TRACE(StdName(iStd));
        iNtscPal = static_cast<int16_t>(iStd);
        // Failures are counted and only the first is kept, so a fault that touches many counts
        // gives one short message instead of thousands.
        int nBad = 0;
        std::string sFirstBad;
        // The limit is looked up under the standard just set: 2589408 counts for NTSC and 5178816
        // for HD 60.
        for (int32_t l = 0; l < alWrap[RateRow(TYPE_TVDROPFRAME)]; l++) {
            char szDigits[ENGINE_BUF] = "";
            CALCREG reg = {l, TYPE_TVDROPFRAME};
            RenderDigits(&reg, szDigits, TYPE_TVDROPFRAME, 0);
            if (FixDropFrame(szDigits, DF_CHECK) == 0 && nBad++ == 0)
                sFirstBad = std::to_string(l) + " " + szDigits;
        }
        EXPECT_EQ(nBad, 0) << "first: " << sFirstBad;
    }
}

// FMT_ZEROS fills to eight digits even though the last count of the film day, 2073599, needs only
// seven: 51839 feet and 39 frames, with one 0 in front.
TEST_F(RenderTest, SixteenMillimetreWithZerosHasEightDigits)
{
    EXPECT_EQ(Digits(1440, TYPE_16MM, FMT_ZEROS), "00003600");
    EXPECT_EQ(Digits(2073599, TYPE_16MM, FMT_ZEROS), "05183939");
}

// For a type without a table row the two digit writers must leave the buffer untouched, which the
// word already in it shows, while MaskDigits must give an empty text.
TEST_F(RenderTest, TypeOutsideTheTablesWritesNothing)
{
    // The values all fit in 16 bits, -32768 being the lowest, so the cast below keeps them and the
    // register agrees with the type passed.
    for (int iType : {-1, 8, 99, -32768}) {
        SCOPED_TRACE(iType);
        CALCREG reg = {1800, static_cast<int16_t>(iType)};
        char szDigits[ENGINE_BUF] = "keep";
        RenderDigits(&reg, szDigits, iType, 0);
        EXPECT_STREQ(szDigits, "keep");
        TimeToDigits(&reg, szDigits, iType, 0);
        EXPECT_STREQ(szDigits, "keep");
        char szWork[ENGINE_BUF];
        EXPECT_STREQ(MaskDigits("123", szWork, iType, 0), "");
    }
}
