/*
 * formats_test.cpp - every copy format of every type on the Copy Formats
 * samples and on the last count of the day, and the formats' edge cases.
 */
#include <array>
#include <vector>

#include "engine_test.h"

using FormatsTest = EngineTest;

namespace {

using FormatTexts = std::array<std::vector<const char *>, NUM_TYPES>;

/* The list of each type in the Copy Formats dialog: the sample's text in
 * each format, in format order. */
const FormatTexts aasSampleTexts = {{
    {   /* TYPE_TVFRAMES */
        "1:00:00", "1:00:00 N", "1:00:00 NDF", "1:00:00 Non-Drop Frame", "00:01:00:00",
        "00:01:00:00 N", "00:01:00:00 NDF", "00:01:00:00 Non-Drop Frame", "    1:00:00",
        "    1:00:00 N", "    1:00:00 NDF", "    1:00:00 Non-Drop Frame", "10000", "00010000",
    },
    {   /* TYPE_TVDROPFRAME */
        "1:00;02", "1:00;02 D", "1:00;02 DF", "1:00;02 Drop Frame", "00:01:00;02", "00:01:00;02 D",
        "00:01:00;02 DF", "00:01:00;02 Drop Frame", "    1:00;02", "    1:00;02 D",
        "    1:00;02 DF", "    1:00;02 Drop Frame", "1:00:02", "1:00:02 D", "1:00:02 DF",
        "1:00:02 Drop Frame", "00:01:00:02", "00:01:00:02 D", "00:01:00:02 DF",
        "00:01:00:02 Drop Frame", "    1:00:02", "    1:00:02 D", "    1:00:02 DF",
        "    1:00:02 Drop Frame", "10002", "00010002",
    },
    {   /* TYPE_FILM */
        "1:00-00", "1:00-00 HMS", "00:01:00-00", "00:01:00-00 HMS", "1:00:00", "1:00:00 HMS",
        "00:01:00:00", "00:01:00:00 HMS", "    1:00-00", "    1:00-00 HMS", "    1:00:00",
        "    1:00:00 HMS", "10000", "00010000",
    },
    {   /* TYPE_35MM */
        "90-00", "90-00 FF", "90-00 Feet/Frames", "000,090-00", "000,090-00 FF",
        "000,090-00 Feet/Frames", "     90-00", "     90-00 FF", "     90-00 Feet/Frames", "9000",
        "00009000",
    },
    {   /* TYPE_16MM */
        "36-00", "36-00 FF", "36-00 Feet/Frames", "00,036-00", "00,036-00 FF",
        "00,036-00 Feet/Frames", "    36-00", "    36-00 FF", "    36-00 Feet/Frames", "3600",
        "0003600",
    },
    {   /* TYPE_HEX */
        "708", "708h", "708H", "0708", "0708h", "0708H", "0x708", "0X708", "0x0708", "0X0708",
        "000708",
    },
    {   /* TYPE_OCTAL */
        "3410", "3410O", "3410Q", "00003410", "00003410O", "00003410Q",
    },
    {   /* TYPE_DECIMAL */
        "1,800", "0,001,800", "    1,800", "1800", "0001800",
    },
}};

/* The last count of the day of each type under NTSC in each format
 * (2591999 for the number types). */
const int32_t alDayEnd[NUM_TYPES] = {2591999, 2589407, 2073599, 2073599, 2073599, 2591999, 2591999, 2591999};
// These counts fill their masks, so the plain, zero-filled and padded formats of a type give the
// same text. The values are one less than a day: 30 x 86,400 - 1 = 2,591,999 for TV Frames, and 24
// x 86,400 - 1 = 2,073,599 for film. The latter is 129,599 feet of 16 frames plus 15, or 51,839
// feet of 40 plus 39. In hex, 278CFF already has six digits and so takes no leading zero.
const FormatTexts aasDayEndTexts = {{
    {   /* TYPE_TVFRAMES */
        "23:59:59:29", "23:59:59:29 N", "23:59:59:29 NDF", "23:59:59:29 Non-Drop Frame",
        "23:59:59:29", "23:59:59:29 N", "23:59:59:29 NDF", "23:59:59:29 Non-Drop Frame",
        "23:59:59:29", "23:59:59:29 N", "23:59:59:29 NDF", "23:59:59:29 Non-Drop Frame",
        "23595929", "23595929",
    },
    {   /* TYPE_TVDROPFRAME */
        "23:59:59;29", "23:59:59;29 D", "23:59:59;29 DF", "23:59:59;29 Drop Frame", "23:59:59;29",
        "23:59:59;29 D", "23:59:59;29 DF", "23:59:59;29 Drop Frame", "23:59:59;29",
        "23:59:59;29 D", "23:59:59;29 DF", "23:59:59;29 Drop Frame", "23:59:59:29",
        "23:59:59:29 D", "23:59:59:29 DF", "23:59:59:29 Drop Frame", "23:59:59:29",
        "23:59:59:29 D", "23:59:59:29 DF", "23:59:59:29 Drop Frame", "23:59:59:29",
        "23:59:59:29 D", "23:59:59:29 DF", "23:59:59:29 Drop Frame", "23595929", "23595929",
    },
    {   /* TYPE_FILM */
        "23:59:59-23", "23:59:59-23 HMS", "23:59:59-23", "23:59:59-23 HMS", "23:59:59:23",
        "23:59:59:23 HMS", "23:59:59:23", "23:59:59:23 HMS", "23:59:59-23", "23:59:59-23 HMS",
        "23:59:59:23", "23:59:59:23 HMS", "23595923", "23595923",
    },
    {   /* TYPE_35MM */
        "129,599-15", "129,599-15 FF", "129,599-15 Feet/Frames", "129,599-15", "129,599-15 FF",
        "129,599-15 Feet/Frames", "129,599-15", "129,599-15 FF", "129,599-15 Feet/Frames",
        "12959915", "12959915",
    },
    {   /* TYPE_16MM */
        "51,839-39", "51,839-39 FF", "51,839-39 Feet/Frames", "51,839-39", "51,839-39 FF",
        "51,839-39 Feet/Frames", "51,839-39", "51,839-39 FF", "51,839-39 Feet/Frames", "5183939",
        "5183939",
    },
    {   /* TYPE_HEX */
        "278CFF", "278CFFh", "278CFFH", "278CFF", "278CFFh", "278CFFH", "0x278CFF", "0X278CFF",
        "0x278CFF", "0X278CFF", "278CFF",
    },
    {   /* TYPE_OCTAL */
        "11706377", "11706377O", "11706377Q", "11706377", "11706377O", "11706377Q",
    },
    {   /* TYPE_DECIMAL */
        "2,591,999", "2,591,999", "2,591,999", "2591999", "2591999",
    },
}};

}  // namespace

TEST_F(FormatsTest, ListsHaveTheirCounts)
{
    int nAll = 0;
    for (int t = 0; t < NUM_TYPES; t++) {
        SCOPED_TRACE(aszTypeLabel[t]);
        // The tests below run n up to aiFormatCount and index these lists with it unchecked, so a
        // list that is too short would be read past its end. Whoever adds a format has to extend
        // both tables at the same position.
        EXPECT_EQ(static_cast<size_t>(aiFormatCount[t]), aasSampleTexts[t].size());
        EXPECT_EQ(static_cast<size_t>(aiFormatCount[t]), aasDayEndTexts[t].size());
        // Format 0 carries no flags in any type, which is what makes it equal to the plain display
        // text.
        EXPECT_EQ(GetFormatFlags(t, 0), 0);
        nAll += aiFormatCount[t];
    }
    // The lists hold 14, 26, 14, 11, 11, 11, 6 and 5 formats, 98 together.
    EXPECT_EQ(nAll, NUM_FORMATS);
}

/* The sample's text in format n of iType under the current standard: under
 * HD 60 TV Drop Frame's sample is 1:00:04, its texts those of 1:00:02 with
 * the frames 04. */
static std::string SampleTextOf(int iType, int n)
{
    std::string sText = aasSampleTexts[iType][n];
    if (iType == TYPE_TVDROPFRAME && iNtscPal == STD_HD60)
        sText.replace(sText.find("02"), 2, "04");
    return sText;
}

TEST_F(FormatsTest, SamplesInEveryFormatUnderEveryStandard)
{
    for (int iStd = 0; iStd < NUM_STDS; iStd++)
        for (int t = 0; t < NUM_TYPES; t++) {
            // The standard has to be set before the sample is parsed, since it decides both which
            // sample is given and what it counts: 1:00:00 is 1800 frames under NTSC but 1500 under
            // PAL. The resulting texts are the same, so one table serves all standards.
            iNtscPal = static_cast<int16_t>(iStd);
            int32_t lSample = Parse(SampleText(t), t);
            for (int n = 0; n < aiFormatCount[t]; n++) {
                SCOPED_TRACE(std::string(aszTypeLabel[t]) + " " + StdName(iStd) + " format " + std::to_string(n));
                EXPECT_EQ(Copy(lSample, t, n), SampleTextOf(t, n));
            }
        }
}

TEST_F(FormatsTest, TheSampleUnderEachStandard)
{
    // At 29.97 the minute starts at frame 02, but at 59.94 it leaves out 00 to 03, so 1:00:02
    // would name no frame there and the sample moves to 04.
    EXPECT_STREQ(SampleText(TYPE_TVDROPFRAME), "1:00:02");
    iNtscPal = STD_HD60;
    EXPECT_STREQ(SampleText(TYPE_TVDROPFRAME), "1:00:04");
    EXPECT_STREQ(SampleText(TYPE_TVFRAMES), "1:00:00");
    // The indexes just outside the table on either side give an empty string, not a null pointer,
    // which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(SampleText(-1), "");
    EXPECT_STREQ(SampleText(NUM_TYPES), "");
}

TEST_F(FormatsTest, LastCountOfTheDayInEveryFormat)
{
    for (int t = 0; t < NUM_TYPES; t++)
        for (int n = 0; n < aiFormatCount[t]; n++) {
            SCOPED_TRACE(std::string(aszTypeLabel[t]) + " format " + std::to_string(n));
            // No standard is set here because the fixture starts each test under NTSC, the only
            // one for which alDayEnd is right.
            EXPECT_EQ(Copy(alDayEnd[t], t, n), aasDayEndTexts[t][n]);
        }
}

TEST_F(FormatsTest, FormatZeroIsTheDisplayText)
{
    // The counts sit at edges: 107892 is exactly one hour of drop frame (6 x 17982), 2073599 ends
    // the film day, and 16777215 is the largest count of six hex or eight octal digits. 0x1000000
    // is the next one and needs a further digit; -1234 brings in the sign.
    const int32_t alCounts[] = {1, 29, 1798, 17980, 107892, 2073599, 16777215, -1234, 0x1000000};
    for (int t = 0; t < NUM_TYPES; t++)
        for (int32_t l : alCounts) {
            // A count without digits is left to EmptyDigitStringsCopyAsZero, since copying then
            // supplies a 0 of its own.
            if (Digits(l, t).empty())
                continue;
            SCOPED_TRACE(std::string(aszTypeLabel[t]) + " " + std::to_string(l));
            EXPECT_EQ(Copy(l, t, 0), Display(l, t));
        }
}

TEST_F(FormatsTest, EdgeCases)
{
    // Zeros and padding are measured differently. Zeros fill the digit places, five for feet and
    // two for frames in 16mm, so 3600 becomes 0003600. Padding fills the width of the mask with
    // its separators: 90-00 takes five blanks to reach the ten characters of 000,090-00. The
    // single leading zero in hex is added only below six digits, so FFF becomes 0FFF and FFFFFF
    // stays.
    const struct { int iType; int32_t lCount; int n; const char *szText; } aRows[] = {
        {TYPE_16MM, 1440, 3, "00,036-00"},          /* seven digits with zeros, not eight */
        {TYPE_16MM, 2073599, 3, "51,839-39"},
        {TYPE_16MM, 1440, 10, "0003600"},
        {TYPE_HEX, 0xFFF, 3, "0FFF"},               /* one leading zero */
        {TYPE_HEX, 0xABCDE, 3, "0ABCDE"},
        {TYPE_HEX, 0xFFFFFF, 3, "FFFFFF"},          /* as many digits as places */
        {TYPE_HEX, 0x1000000, 3, "1000000"},
        {TYPE_HEX, 1800, 8, "0x0708"},
        {TYPE_35MM, 1440, 6, "     90-00"},         /* padding counts the whole mask */
        {TYPE_DECIMAL, 1800, 2, "    1,800"},
        {TYPE_TVFRAMES, 2591999, 8, "23:59:59:29"},
        {TYPE_TVFRAMES, 1800, 9, "    1:00:00 N"},  /* the suffix follows the padding */
        {TYPE_TVDROPFRAME, 1798, 4, "00:00:59;28"},
        {TYPE_TVDROPFRAME, 1798, 24, "5928"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(std::string(aszTypeLabel[row.iType]) + " " + std::to_string(row.lCount) + " format " +
                     std::to_string(row.n));
        EXPECT_EQ(Copy(row.lCount, row.iType, row.n), row.szText);
    }
}

TEST_F(FormatsTest, EmptyDigitStringsCopyAsZero)
{
    /* never a bare prefix or suffix on the clipboard */
    const struct { int iType; int32_t lCount; int n; const char *szText; } aRows[] = {
        {TYPE_HEX, 0, 0, "0"},
        {TYPE_HEX, 0, 1, "0h"},
        {TYPE_HEX, 0, 6, "0x0"},
        {TYPE_HEX, 0, 8, "0x0"},                    /* FMT_LEADZERO's '0' is that zero */
        {TYPE_HEX, 0, 10, "0"},
        {TYPE_OCTAL, 16777216, 0, "100000000"},
        {TYPE_OCTAL, 16777216, 2, "100000000Q"},
        {TYPE_OCTAL, 16777216, 3, "100000000"},
        {TYPE_DECIMAL, 0, 2, "        0"},
        {TYPE_DECIMAL, 0, 3, "0"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(std::string(aszTypeLabel[row.iType]) + " format " + std::to_string(row.n));
        EXPECT_EQ(Copy(row.lCount, row.iType, row.n), row.szText);
    }
}

TEST_F(FormatsTest, FormatOutsideTheListIsFormatZero)
{
    for (int t = 0; t < NUM_TYPES; t++)
        for (int n : {-1, static_cast<int>(aiFormatCount[t]), 98, 32767, -32768}) {
            SCOPED_TRACE(std::string(aszTypeLabel[t]) + " format " + std::to_string(n));
            EXPECT_EQ(GetFormatFlags(t, n), 0);
            EXPECT_EQ(Copy(1800, t, n), Copy(1800, t, 0));
        }
}

TEST_F(FormatsTest, TypeOutsideTheTablesCopiesNothing)
{
    for (int iType : {-1, 8, 300}) {
        // The trace shows the bare number because aszTypeLabel has no entry for these types.
        SCOPED_TRACE(iType);
        EXPECT_EQ(GetFormatFlags(iType, 0), 0);
        EXPECT_EQ(Copy(1800, iType, 0), "");
    }
}

TEST_F(FormatsTest, OutOfRangeCountsKeepEveryDigit)
{
    // The sign takes none of the digit places: -5 with zeros is a minus and seven digits. Hex has
    // no sign and shows -1 as its 32 bits. INT32_MAX frames at 30 fps are 71,582,788 seconds and 7
    // frames, which gives 19884:06:28:07 with the hours growing past two digits instead of
    // wrapping at the day.
    const struct { int iType; int32_t lCount; int n; const char *szText; } aRows[] = {
        {TYPE_HEX, -1, 7, "0XFFFFFFFF"},
        {TYPE_DECIMAL, -1234567890, 4, "-1234567890"},
        {TYPE_DECIMAL, -5, 4, "-0000005"},
        {TYPE_16MM, 4000000, 3, "100,000-00"},      /* the digit beyond the day stays */
        {TYPE_16MM, 4000000, 10, "10000000"},
        {TYPE_TVFRAMES, INT32_MAX, 11, "19884:06:28:07 Non-Drop Frame"},
        {TYPE_TVFRAMES, -1800, 7, "-00:01:00:00 Non-Drop Frame"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(std::string(aszTypeLabel[row.iType]) + " " + std::to_string(row.lCount) + " format " +
                     std::to_string(row.n));
        EXPECT_EQ(Copy(row.lCount, row.iType, row.n), row.szText);
    }
}
