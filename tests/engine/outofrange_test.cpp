/*
 * outofrange_test.cpp - counts the mask cannot hold (beyond the places of
 * the number types, time counts beyond ten first places, negative counts)
 * are shown whole: only digits, the mask's separators and a leading '-',
 * within what the display holds, and they read back to themselves.
 */
#include <string.h>

#include <climits>

#include "engine_test.h"

using OutOfRangeTest = EngineTest;

TEST_F(OutOfRangeTest, ChosenTexts)
{
    const struct { int iType, iStd; uint16_t wFlags; int32_t lCount; const char *szText; } aRows[] = {
        {TYPE_HEX, STD_NTSC, 0, 0x1000000, "1000000"},          /* every hex digit is shown */
        {TYPE_HEX, STD_NTSC, 0, -1, "FFFFFFFF"},
        {TYPE_HEX, STD_NTSC, 0, INT_MIN, "80000000"},
        {TYPE_DECIMAL, STD_NTSC, 0, 10000000, "10,000,000"},    /* the grouping goes on */
        {TYPE_DECIMAL, STD_NTSC, 0, INT_MAX, "2,147,483,647"},
        {TYPE_DECIMAL, STD_NTSC, 0, -123, "-123"},              /* the sign stays in front */
        {TYPE_DECIMAL, STD_NTSC, 0, -1234, "-1,234"},
        {TYPE_DECIMAL, STD_NTSC, 0, -1234567890, "-1,234,567,890"},
        {TYPE_DECIMAL, STD_NTSC, 0, INT_MIN, "-2,147,483,648"},
        {TYPE_DECIMAL, STD_NTSC, FMT_ZEROS, -5, "-0,000,005"},
        {TYPE_DECIMAL, STD_NTSC, FMT_PAD, -5, "       -5"},
        {TYPE_16MM, STD_NTSC, 0, 4000000, "100,000-00"},        /* feet beyond the mask */
        {TYPE_35MM, STD_NTSC, 0, INT_MAX, "134,217,727-15"},
        {TYPE_TVFRAMES, STD_NTSC, 0, 10799999, "99:59:59:29"},  /* the last count of two-digit hours */
        {TYPE_TVFRAMES, STD_NTSC, 0, 10800000, "100:00:00:00"}, /* the hours grow */
        {TYPE_TVFRAMES, STD_NTSC, 0, INT_MAX, "19884:06:28:07"},
        {TYPE_TVFRAMES, STD_NTSC, 0, -5, "-5"},                 /* negative times: '-' and the magnitude */
        {TYPE_TVFRAMES, STD_NTSC, 0, -1800, "-1:00:00"},
        {TYPE_TVFRAMES, STD_NTSC, FMT_ZEROS, -1800, "-00:01:00:00"},
        {TYPE_TVFRAMES, STD_NTSC, 0, -8281269, "-76:40:42:09"}, /* 0 - 99:99:99:99, wrapped */
        {TYPE_TVDROPFRAME, STD_NTSC, 0, -1798, "-59;28"},
        {TYPE_TVDROPFRAME, STD_NTSC, 0, 10789200, "100:00:00;00"},
        {TYPE_TVDROPFRAME, STD_NTSC, 0, INT_MIN, "-19904:00:42;20"},
        {TYPE_FILM, STD_PAL, 0, -1440, "-1:00-00"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(std::string(aszTypeLabel[row.iType]) + " " + StdName(row.iStd) + " " + std::to_string(row.lCount));
        iNtscPal = static_cast<int16_t>(row.iStd);
        std::string sText = Display(row.lCount, row.iType, row.wFlags);
        EXPECT_EQ(sText, row.szText);
        EXPECT_EQ(ReferenceDisplayOf(row.lCount, row.iType, row.wFlags), row.szText);
        EXPECT_EQ(Parse(sText, row.iType), row.lCount);
    }
}

TEST_F(OutOfRangeTest, PalDropFrameRendersLikeTvFrames)
{
    /* Under PAL nothing is dropped: frames 00 and 01 of a minute stay. */
    iNtscPal = STD_PAL;
    const struct { int32_t lCount; const char *szText; } aRows[] = {
        {1500, "1:00;00"}, {1501, "1:00;01"}, {1499, "59;24"}, {15000, "10:00;00"}, {2159999, "23:59:59;24"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szText);
        EXPECT_EQ(Display(row.lCount, TYPE_TVDROPFRAME), row.szText);
        EXPECT_EQ(Digits(row.lCount, TYPE_TVDROPFRAME), Digits(row.lCount, TYPE_TVFRAMES));
        EXPECT_EQ(Parse(row.szText, TYPE_TVDROPFRAME), row.lCount);
    }
}

TEST_F(OutOfRangeTest, LeadingMinusIsTheSign)
{
    const struct { const char *szText; int iType; int32_t lCount; } aRows[] = {
        {"-123", TYPE_DECIMAL, -123},
        {"  -1,234", TYPE_DECIMAL, -1234},        /* blanks before the sign */
        {"12-3", TYPE_DECIMAL, 123},              /* a '-' after a digit is no sign */
        {"-", TYPE_DECIMAL, 0},
        {"-2,147,483,648", TYPE_DECIMAL, INT_MIN},
        {"-FF", TYPE_HEX, 255},                   /* hex and octal have no sign */
        {"-17", TYPE_OCTAL, 15},
        {"-5", TYPE_TVFRAMES, -5},
        {"-1:00:00", TYPE_TVFRAMES, -1800},
        {"1:00-00", TYPE_FILM, 1440},             /* the film '-' separates frames */
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szText);
        EXPECT_EQ(Parse(row.szText, row.iType), row.lCount);
    }
}

namespace {

/* Characters a display text of the type may hold: digits (and hex
 * letters), the mask's separators, and '-' in front. */
bool IsCleanText(const std::string &sText, int iType)
{
    for (size_t i = 0; i < sText.size(); i++) {
        char c = sText[i];
        bool bDigit = (c >= '0' && c <= '9') || (iType == TYPE_HEX && c >= 'A' && c <= 'F');
        bool bSeparator = c != '#' && strchr(aszMask[iType], c) != nullptr && i > 0 &&
                          !(i == 1 && sText[0] == '-');
        if (!bDigit && !bSeparator && !(c == '-' && i == 0))
            return false;
    }
    return !sText.empty();
}

/* A fixed sequence over all 32-bit counts, with the edges first. */
std::vector<int32_t> SampleCounts()
{
    std::vector<int32_t> al = {0, 1, -1, INT_MAX, INT_MIN, INT_MIN + 1};
    for (int iRow = 0; iRow < NUM_ROWS; iRow++)
        for (int32_t lEdge : {10 * alPlaceValue[iRow][0], alWrap[iRow]})
            for (int32_t d : {-1, 0, 1})
                al.push_back(lEdge + d), al.push_back(-(lEdge + d));
    uint32_t u = 2463534242u;
    for (int i = 0; i < 100000; i++) {
        u ^= u << 13, u ^= u >> 17, u ^= u << 5;
        al.push_back(static_cast<int32_t>(u));
    }
    return al;
}

}  // namespace

TEST_F(OutOfRangeTest, EveryCountReadsBackFromItsText)
{
    static const std::vector<int32_t> al = SampleCounts();
    for (int iStd : {STD_NTSC, STD_PAL})
        for (int t = 0; t < NUM_TYPES; t++) {
            SCOPED_TRACE(std::string(aszTypeLabel[t]) + " " + StdName(iStd));
            iNtscPal = static_cast<int16_t>(iStd);
            int nFailed = 0;
            std::string sFirst;
            for (int32_t l : al) {
                std::string sText = Display(l, t);
                bool bOk = Parse(sText, t) == l && sText.size() <= 38 && IsCleanText(sText, t);
                if (!bOk && nFailed++ < 5)
                    sFirst += std::to_string(l) + " shows '" + sText + "'\n";
            }
            EXPECT_EQ(nFailed, 0) << sFirst;
        }
}

TEST_F(OutOfRangeTest, OctalShowsAll32Bits)
{
    EXPECT_EQ(Display(16777216 + 8, TYPE_OCTAL), "100000010");
    EXPECT_EQ(Display(-1, TYPE_OCTAL), "37777777777");
    EXPECT_EQ(Parse("37777777777", TYPE_OCTAL), -1);
    EXPECT_EQ(Parse("77777777", TYPE_OCTAL), 16777215);
}

TEST_F(OutOfRangeTest, LongDigitStringsStayInsideTheBuffer)
{
    /* no rendering makes such strings; typed or pasted text might */
    char szWork[ENGINE_BUF];
    std::string sDigits(39, '9');
    for (int t = 0; t < NUM_TYPES; t++)
        for (uint16_t wFlags : {0, FMT_PAD, FMT_COLON}) {
            SCOPED_TRACE(std::string(aszTypeLabel[t]) + " flags " + std::to_string(wFlags));
            std::string sText = MaskDigits(sDigits.c_str(), szWork, t, wFlags);
            EXPECT_LE(sText.size(), 38u);
            EXPECT_NE(sText[0], ',');
            EXPECT_NE(sText[0], ':');
        }
    std::string sNegative = "-" + std::string(38, '1');
    EXPECT_LE(strlen(MaskDigits(sNegative.c_str(), szWork, TYPE_DECIMAL, 0)), 38u);
}

TEST_F(OutOfRangeTest, EightDigitTextsReadAsBefore)
{
    /* only texts of more than eight digits carry on the first place */
    EXPECT_EQ(Parse("99:99:99:99", TYPE_TVFRAMES), 10873269);
    EXPECT_EQ(Parse("100:00:00:00", TYPE_TVFRAMES), 10800000);
    EXPECT_EQ(Parse("1,000,000-00", TYPE_16MM), 40000000);
}
