/*
 * tables_test.cpp - the type and rate tables hang together, and the last
 * frame of each rate row shows as the last label of the day.
 */
#include <string.h>

#include <algorithm>

#include "engine_test.h"

using TablesTest = EngineTest;

// Each # in a mask is one digit place and the other characters are separators, so the digit count
// and the full length are two separate facts about the same string. Changing a mask means changing
// its entries in aiDigits and aiMaskLength too.
TEST_F(TablesTest, DigitPlacesAndMaskLengthsMatchTheMasks)
{
    for (int t = 0; t < NUM_TYPES; t++) {
        SCOPED_TRACE(aszTypeLabel[t]);
        const char *szMask = aszMask[t];
        EXPECT_EQ(aiDigits[t], std::count(szMask, szMask + strlen(szMask), '#'));
        EXPECT_EQ(aiMaskLength[t], static_cast<int>(strlen(szMask)));
    }
}

TEST_F(TablesTest, EachDayIsTwentyFourHoursOfItsRow)
{
    /* Rows 0, 1, 2, 5, 6, 7, 8 and 9 count hours in place 1; 35mm and 16mm
     * share the film day. */
    const int aiHourRows[] = {0, 1, 2, 5, 6, 7, 8, 9};
    for (int iRow : aiHourRows) {
        SCOPED_TRACE(iRow);
        EXPECT_EQ(alWrap[iRow], 24 * alPlaceValue[iRow][1]);
    }
    EXPECT_EQ(alWrap[3], alWrap[2]);
    EXPECT_EQ(alWrap[4], alWrap[2]);
}

TEST_F(TablesTest, RateRowFollowsTheStandard)
{
    const struct { int iType, aiRow[NUM_STDS]; } aRows[] = {
        {TYPE_TVFRAMES, {0, 5, 6, 7, 9}},   /* both TV types take the PAL, HD 50 and HD 24 rows */
        {TYPE_TVDROPFRAME, {1, 5, 6, 8, 9}},
        {TYPE_FILM, {2, 2, 2, 2, 2}},       /* the film rows serve every standard */
        {TYPE_35MM, {3, 3, 3, 3, 3}},
        {TYPE_16MM, {4, 4, 4, 4, 4}},
        {TYPE_HEX, {-1, -1, -1, -1, -1}},   /* number types have no row */
        {-1, {-1, -1, -1, -1, -1}},
        {99, {-1, -1, -1, -1, -1}},
    };
    for (const auto &row : aRows)
        for (int iStd = 0; iStd < NUM_STDS; iStd++) {
            SCOPED_TRACE(std::to_string(row.iType) + " " + StdName(iStd));
            iNtscPal = static_cast<int16_t>(iStd);
            EXPECT_EQ(RateRow(row.iType), row.aiRow[iStd]);
        }
}

TEST_F(TablesTest, AStandardOutOfRangeCountsAsPal)
{
    for (int iStd : {-1, NUM_STDS, NUM_STDS + 3, 32767}) {
        SCOPED_TRACE(iStd);
        iNtscPal = static_cast<int16_t>(iStd);
        EXPECT_EQ(CurrentStd(), STD_PAL);
        EXPECT_EQ(RateRow(TYPE_TVFRAMES), 5);
        EXPECT_STREQ(RateLabel(TYPE_TVFRAMES), "25 fps");
        EXPECT_EQ(StdDropsFrames(), 0);
    }
}

TEST_F(TablesTest, RateLabelsOfEveryStandard)
{
    const struct { int iStd; const char *szTv, *szDrop; int bDrops; } aRows[] = {
        {STD_NTSC, "30 fps", "29.97 fps", 1},
        {STD_PAL, "25 fps", "29.97 fps", 0},
        {STD_HD50, "50 fps", "59.94 fps", 0},   /* as PAL, it keeps the label of the drop frame it lacks */
        {STD_HD60, "60 fps", "59.94 fps", 1},
        {STD_HD24, "24 fps", "24 fps", 0},      /* its drop frame would be shown as TV Frames */
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(StdName(row.iStd));
        iNtscPal = static_cast<int16_t>(row.iStd);
        EXPECT_STREQ(RateLabel(TYPE_TVFRAMES), row.szTv);
        EXPECT_STREQ(RateLabel(TYPE_TVDROPFRAME), row.szDrop);
        EXPECT_EQ(StdDropsFrames(), row.bDrops);
        for (int t = TYPE_FILM; t <= TYPE_16MM; t++)
            EXPECT_STREQ(RateLabel(t), "24 fps");
        EXPECT_STREQ(RateLabel(TYPE_HEX), "Base 16");
    }
}

TEST_F(TablesTest, LastFrameOfEachRowShowsTheDaysLastLabel)
{
    const struct { int iType, iStd; int32_t lCount; const char *szText; } aRows[] = {
        {TYPE_TVFRAMES, STD_NTSC, 2591999, "23:59:59:29"},      /* row 0 */
        {TYPE_TVDROPFRAME, STD_NTSC, 2589407, "23:59:59;29"},   /* row 1 */
        {TYPE_FILM, STD_NTSC, 2073599, "23:59:59-23"},          /* row 2 */
        {TYPE_35MM, STD_NTSC, 2073599, "129,599-15"},           /* row 3 */
        {TYPE_16MM, STD_NTSC, 2073599, "51,839-39"},            /* row 4 */
        {TYPE_TVFRAMES, STD_PAL, 2159999, "23:59:59:24"},       /* row 5 */
        {TYPE_TVFRAMES, STD_HD50, 4319999, "23:59:59:49"},      /* row 6 */
        {TYPE_TVFRAMES, STD_HD60, 5183999, "23:59:59:59"},      /* row 7 */
        {TYPE_TVDROPFRAME, STD_HD60, 5178815, "23:59:59;59"},   /* row 8 */
        {TYPE_TVFRAMES, STD_HD24, 2073599, "23:59:59:23"},      /* row 9 */
        {TYPE_TVDROPFRAME, STD_HD24, 2073599, "23:59:59;23"},   /* row 9 too */
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szText);
        iNtscPal = static_cast<int16_t>(row.iStd);
        EXPECT_EQ(Display(row.lCount, row.iType), row.szText);
    }
}

TEST_F(TablesTest, OneMinuteOfFilmInEachFilmType)
{
    // 60 seconds at 24 fps are 1440 frames, which is 90 feet of 16 frames or 36 feet of 40.
    EXPECT_EQ(Display(1440, TYPE_FILM), "1:00-00");
    EXPECT_EQ(Display(1440, TYPE_35MM), "90-00");
    EXPECT_EQ(Display(1440, TYPE_16MM), "36-00");
}

TEST_F(TablesTest, ClassesDecideWhichChangesConvert)
{
    // The classes are bit masks, so two types are related when they have a bit in common, not when
    // their values are equal.
    EXPECT_EQ(aiTypeClass[TYPE_TVFRAMES] & aiTypeClass[TYPE_FILM], 0);
    EXPECT_NE(aiTypeClass[TYPE_FILM] & aiTypeClass[TYPE_DECIMAL], 0);
    EXPECT_NE(aiTypeClass[TYPE_TVFRAMES] & aiTypeClass[TYPE_HEX], 0);
    EXPECT_NE(aiTypeClass[TYPE_TVFRAMES] & aiTypeClass[TYPE_TVDROPFRAME], 0);
}

TEST_F(TablesTest, PalDropFrameKeepsItsRateLabel)
{
    // These read the tables directly, so the result does not depend on iNtscPal.
    EXPECT_STREQ(aszRatePal[TYPE_TVDROPFRAME], "29.97 fps");
    EXPECT_STREQ(aszRatePal[TYPE_TVFRAMES], "25 fps");
    EXPECT_STREQ(aszRateNtsc[TYPE_TVFRAMES], "30 fps");
}
