/*
 * parse_test.cpp - texts back into counts, wrapping into the day and the
 * conversions between the TV rate and 24 fps.
 */
#include "engine_test.h"

using ParseTest = EngineTest;

namespace {
// The standards loop below counts from 0, so -1 can never match a real standard and is free to
// mark rows whose count does not depend on one.
enum { EITHER = -1 };
}

// Runs each row under the standard it names, or under all of them for EITHER. Digits count by
// their place from the right whatever separates them: "12 34" is 12 seconds and 34 frames, 12 * 30
// + 34 = 394.
TEST_F(ParseTest, TextsToCounts)
{
    // A count is the sum of the digits times their place values, and a pair may exceed its usual
    // range: 99:99:99:99 at 30 fps is 99 * 108000 + 99 * 1800 + 99 * 30 + 99 = 10873269. In drop
    // frame a single minute is worth less, 1798 under NTSC and 3596 under HD 60, so 1:00;04 under
    // HD 60 is 3596 + 4 = 3600.
    const struct { const char *szText; int iType, iStd; int32_t lCount; } aRows[] = {
        {"1:00:00", TYPE_TVFRAMES, STD_NTSC, 1800},
        {"1:00:00", TYPE_TVFRAMES, STD_PAL, 1500},
        {"1:00:02", TYPE_TVDROPFRAME, STD_NTSC, 1800},
        {"59;28", TYPE_TVDROPFRAME, STD_NTSC, 1798},
        {"1:00;00", TYPE_TVDROPFRAME, STD_NTSC, 1798},   /* a skipped label reads like any other */
        {"1:00:02", TYPE_TVDROPFRAME, STD_PAL, 1502},
        {"1:00:00:00", TYPE_TVFRAMES, STD_HD50, 180000},
        {"1:00:49", TYPE_TVFRAMES, STD_HD50, 3049},
        {"1:00:02", TYPE_TVDROPFRAME, STD_HD50, 3002},
        {"1:00:00", TYPE_TVFRAMES, STD_HD60, 3600},
        {"1:00;04", TYPE_TVDROPFRAME, STD_HD60, 3600},
        {"1:00;00", TYPE_TVDROPFRAME, STD_HD60, 3596},   /* a skipped label reads like any other */
        {"10:00;00", TYPE_TVDROPFRAME, STD_HD60, 35964},
        {"1:00:00;00", TYPE_TVDROPFRAME, STD_HD60, 215784},
        {"1:00-00", TYPE_FILM, STD_HD60, 1440},
        {"1:00-00", TYPE_FILM, EITHER, 1440},
        {"90-00", TYPE_35MM, EITHER, 1440},
        {"36-00", TYPE_16MM, EITHER, 1440},
        {"23:59:59:29", TYPE_TVFRAMES, STD_NTSC, 2591999},
        {"99:99:99:99", TYPE_TVFRAMES, STD_NTSC, 10873269},  /* no range check */
        {"129,599-15", TYPE_35MM, EITHER, 2073599},
        {"51,839-39", TYPE_16MM, EITHER, 2073599},
        {"12 34", TYPE_TVFRAMES, STD_NTSC, 394},         /* the space is skipped */
        {"708", TYPE_HEX, EITHER, 1800},
        {"ff", TYPE_HEX, EITHER, 255},
        {"FF", TYPE_HEX, EITHER, 255},
        {"FFFFFF", TYPE_HEX, EITHER, 16777215},
        {"3410", TYPE_OCTAL, EITHER, 1800},
        {"77777777", TYPE_OCTAL, EITHER, 16777215},
        {"1800", TYPE_DECIMAL, EITHER, 1800},
        {"1,800", TYPE_DECIMAL, EITHER, 1800},
        {"100000000", TYPE_HEX, EITHER, 0},              /* bits beyond 32 are lost */
    };
    for (const auto &row : aRows)
        for (int iStd = 0; iStd < NUM_STDS; iStd++) {
            if (row.iStd != EITHER && row.iStd != iStd)
                continue;
            SCOPED_TRACE(std::string(row.szText) + " as " + aszTypeLabel[row.iType] + " " + StdName(iStd));
            iNtscPal = static_cast<int16_t>(iStd);
            // 12345 is the count held beforehand. No row expects it, so a parse that writes
            // nothing fails here.
            EXPECT_EQ(Parse(row.szText, row.iType, 12345), row.lCount);
        }
}

// A text without digits must store 0, not leave the earlier count standing, which is why 777 goes
// in first.
TEST_F(ParseTest, EmptyOrDigitlessTextIsZero)
{
    for (int t = 0; t < NUM_TYPES; t++) {
        SCOPED_TRACE(aszTypeLabel[t]);
        EXPECT_EQ(Parse("", t, 777), 0);
        EXPECT_EQ(Parse(" :;-, ", t, 777), 0);
    }
}

// The 5 is at index 38 and the 7 at index 39. If the fortieth character were read too, both types
// would give 57, as the last two TV places are worth 10 and 1.
TEST_F(ParseTest, TimeTextsReadAtMostThirtyNineCharacters)
{
    /* forty characters: the digit in the fortieth is not looked at */
    std::string sText = std::string(38, ' ') + "5" + "7";
    EXPECT_EQ(Parse(sText, TYPE_TVFRAMES), 5);
    EXPECT_EQ(Parse(sText, TYPE_DECIMAL), 5);
}

TEST_F(ParseTest, TypeOutsideTheTablesWritesNothing)
{
    // One below the first type, one past the last, and one far beyond.
    for (int iType : {-1, 8, 1000}) {
        SCOPED_TRACE(iType);
        EXPECT_EQ(Parse("1:00:00", iType, 4242), 4242);
    }
}

// A count of a day or more is reduced to its remainder, while a negative one gets a single day
// added and may stay negative: -2592001 + 2592000 = -1.
TEST_F(ParseTest, WrapIntoOneDay)
{
    // The length of the day depends on type and standard. NTSC drop frame has 24 hours of 107892
    // counts, 2589408, and HD 60 drop frame 24 of 215784, 5178816; film has 2073600 under each
    // standard tried here.
    const struct { int iType, iStd; int32_t lCount, lWrapped; } aRows[] = {
        {TYPE_TVFRAMES, STD_NTSC, 2592000, 0},
        {TYPE_TVFRAMES, STD_NTSC, -1, 2591999},
        {TYPE_TVFRAMES, STD_NTSC, 5184005, 5},
        {TYPE_TVFRAMES, STD_NTSC, 10873269, 505269},
        {TYPE_TVFRAMES, STD_NTSC, -2592001, -1},          /* one day is added once only */
        {TYPE_TVFRAMES, STD_NTSC, -2592000, 0},
        {TYPE_TVFRAMES, STD_NTSC, -1220901888, -1218309888}, /* an hour times an hour */
        {TYPE_TVFRAMES, STD_NTSC, 0, 0},
        {TYPE_TVFRAMES, STD_PAL, 2160000, 0},
        {TYPE_TVDROPFRAME, STD_PAL, 2160000, 0},
        {TYPE_TVDROPFRAME, STD_NTSC, 2589408, 0},
        {TYPE_TVFRAMES, STD_HD50, 4320000, 0},
        {TYPE_TVDROPFRAME, STD_HD50, -1, 4319999},
        {TYPE_TVFRAMES, STD_HD60, 5184001, 1},
        {TYPE_TVDROPFRAME, STD_HD60, 5178816, 0},
        {TYPE_TVDROPFRAME, STD_HD60, -1, 5178815},
        {TYPE_FILM, STD_HD60, 2073600, 0},
        {TYPE_FILM, STD_NTSC, 2147483647, 2147483647 % 2073600},
        {TYPE_16MM, STD_PAL, 4000000, 4000000 - 2073600},
        {TYPE_HEX, STD_NTSC, -5, -5},                     /* number types are never wrapped */
        {TYPE_OCTAL, STD_NTSC, 99999999, 99999999},
        {TYPE_DECIMAL, STD_PAL, -2147483647 - 1, -2147483647 - 1},
        {-1, STD_NTSC, 99999999, 99999999},               /* no type, no wrap */
        {8, STD_NTSC, 99999999, 99999999},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(std::to_string(row.lCount) + " type " + std::to_string(row.iType) + " " + StdName(row.iStd));
        iNtscPal = static_cast<int16_t>(row.iStd);
        CALCREG reg = {row.lCount, static_cast<int16_t>(row.iType)};
        WrapValue(&reg);
        EXPECT_EQ(reg.lCount, row.lWrapped);
        // Wrapping may change the count only, so even a type outside the tables must come back as
        // it was.
        EXPECT_EQ(reg.iType, row.iType);
    }
}

// To film is count * 24 / fps and to TV is count * fps / 24, both cut down to a whole number. A
// round trip can therefore lose a frame: 29 at 30 fps gives 23 (23.2), and 23 gives 28 (28.75).
TEST_F(ParseTest, ConvertBetweenTvRateAndFilm)
{
    const struct { bool bToFilm; int iStd; int32_t lCount, lConverted; } aRows[] = {
        {true, STD_NTSC, 1800, 1440},
        {true, STD_PAL, 1500, 1440},
        {true, STD_NTSC, 29, 23},
        {true, STD_NTSC, 1, 0},
        {false, STD_NTSC, 1440, 1800},
        {false, STD_PAL, 1440, 1500},
        {false, STD_NTSC, 23, 28},
        {false, STD_NTSC, 1, 1},
        {false, STD_NTSC, 2073599, 2591998},
        {false, STD_PAL, 2073599, 2159998},
        {false, STD_NTSC, 0, 0},
        {true, STD_HD50, 3000, 1440},       /* a minute at 50 fps is a minute of film */
        {true, STD_HD50, 49, 23},
        {true, STD_HD50, 4319999, 2073599},
        {true, STD_HD60, 3600, 1440},
        {true, STD_HD60, 59, 23},
        {true, STD_HD60, 5183999, 2073599},
        {false, STD_HD50, 1440, 3000},
        {false, STD_HD50, 23, 47},
        {false, STD_HD50, 2073599, 4319997},
        {false, STD_HD60, 1440, 3600},
        {false, STD_HD60, 23, 57},
        {false, STD_HD60, 2073599, 5183997},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(std::string(row.bToFilm ? "to film " : "to TV ") + StdName(row.iStd) + " " +
                     std::to_string(row.lCount));
        iNtscPal = static_cast<int16_t>(row.iStd);
        CALCREG reg = {row.lCount, static_cast<int16_t>(row.bToFilm ? TYPE_TVFRAMES : TYPE_FILM)};
        if (row.bToFilm)
            TvToFilm(&reg, TYPE_35MM);
        else
            FilmToTv(&reg, TYPE_TVDROPFRAME);
        EXPECT_EQ(reg.lCount, row.lConverted);
        // The conversion also stores the target type it was given. Each row starts from a
        // different type, so a missing update would show.
        EXPECT_EQ(reg.iType, row.bToFilm ? TYPE_35MM : TYPE_TVDROPFRAME);
    }
}

// Pins the 32-bit unsigned arithmetic for a negative count, where a signed calculation would give
// -24. No standard is set here, and the expected value needs NTSC's 30 fps to be in force.
TEST_F(ParseTest, ConversionTruncatesUnsigned)
{
    /* -30 is 4294967266: times 24 keeps the low 32 bits, 4294966576, and
     * the unsigned division by 30 gives 143165552 */
    CALCREG reg = {-30, TYPE_TVFRAMES};
    TvToFilm(&reg, TYPE_FILM);
    EXPECT_EQ(reg.lCount, 143165552);
}
