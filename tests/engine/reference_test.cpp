/*
 * reference_test.cpp - the engine's renderer against the plain one of
 * reference_render.h: every count of the day in every display type under
 * every standard, with every set of the flags rendering reads (FMT_ZEROS,
 * FMT_PAD, FMT_COLON), gives the same digit string and the same display
 * text, and RenderMasked the same unflagged text; so do counts beyond the
 * day, sampled across the 32 bits.
 *
 * The number types take the TV day under NTSC, the counts their display
 * holds in full.  The sanitizer build, many times slower, takes every
 * kSanitizerStride-th count of the day (a stride prime to every place
 * value, so it still meets every frame, second and minute digit) and
 * every count around each minute's start, where drop frame skips labels;
 * beyond the day it takes shorter runs and a longer step.
 *
 * Every copy format is held against the plain steps of FormatForCopy on
 * the reference's digits and text (every kFormatStride-th count, as each
 * count takes every format of its type).
 *
 * The loops count failures and report the first few rather than assert
 * per count, so that they stay fast.
 */
#include <string.h>

#include <climits>
#include <string>
#include <vector>

#include "engine_test.h"
#include "reference_render.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitized = 1;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSanitized = 1;
#else
constexpr int kSanitized = 0;
#endif
#else
constexpr int kSanitized = 0;
#endif
constexpr int32_t kSanitizerStride = 41;
constexpr int32_t kFormatStride = 97;

/* Copy format n of lCount in iType by the plain steps: the reference's
 * digit string, FMT_LEADZERO's '0', the seven places of 16mm with
 * FMT_ZEROS, "0" for an empty string, then the hexadecimal prefix, the
 * string or its reference text, and the suffix. */
std::string ReferenceFormat(int32_t lCount, int iType, int n)
{
    uint16_t wFlags = GetFormatFlags(iType, n);
    char szDigits[ENGINE_BUF];
    ReferenceDigits(lCount, iType, wFlags, szDigits);
    std::string sDigits = szDigits;
    if ((wFlags & FMT_LEADZERO) && sDigits.size() < static_cast<size_t>(aiDigits[iType]) &&
        (sDigits.empty() || sDigits[0] != '0'))
        sDigits.insert(0, "0");
    size_t iFirst = !sDigits.empty() && sDigits[0] == '-';
    if (iType == TYPE_16MM && (wFlags & FMT_ZEROS) && sDigits.size() > iFirst && sDigits[iFirst] == '0')
        sDigits.erase(iFirst, 1);
    if (sDigits.empty())
        sDigits = "0";
    std::string sText;
    if (iType == TYPE_HEX)
        sText = aszHexPrefix[(wFlags >> 13) & 7];
    if ((wFlags & FMT_NOMASK) || iType == TYPE_HEX || iType == TYPE_OCTAL) {
        sText += sDigits;
    } else {
        char szText[ENGINE_BUF];
        ReferenceMask(sDigits.c_str(), iType, wFlags, szText);
        sText += szText;
    }
    if (iType != TYPE_DECIMAL)
        sText += aszSuffix[iType][(wFlags >> 10) & 7];
    return sText;
}

/* The flag sets, every combination of the three bits rendering reads. */
constexpr uint16_t awFlagSets[] = {
    0, FMT_ZEROS, FMT_PAD, FMT_ZEROS | FMT_PAD,
    FMT_COLON, FMT_ZEROS | FMT_COLON, FMT_PAD | FMT_COLON, FMT_ZEROS | FMT_PAD | FMT_COLON,
};

struct Comparison {
    int nCounts = 0;
    int nFailed = 0;
    std::string sFirst;   /* the first few failures, one per line */
};

/* Renders and masks lCount with every flag set, by the engine and by the
 * reference, and notes where they differ. */
void Compare(int32_t lCount, int iType, Comparison *pResult)
{
    pResult->nCounts++;
    CALCREG reg = {lCount, static_cast<int16_t>(iType)};
    char aszWant[2][ENGINE_BUF];   /* the reference digits without and with FMT_ZEROS */
    ReferenceDigits(lCount, iType, 0, aszWant[0]);
    ReferenceDigits(lCount, iType, FMT_ZEROS, aszWant[1]);
    for (uint16_t wFlags : awFlagSets) {
        char szDigits[ENGINE_BUF];
        char szWork[ENGINE_BUF];
        char szWantText[ENGINE_BUF];
        const char *szWantDigits = aszWant[(wFlags & FMT_ZEROS) != 0];
        RenderDigits(&reg, szDigits, iType, wFlags);
        const char *szText = MaskDigits(szDigits, szWork, iType, wFlags);
        ReferenceMask(szWantDigits, iType, wFlags, szWantText);
        if ((strcmp(szDigits, szWantDigits) != 0 || strcmp(szText, szWantText) != 0) && pResult->nFailed++ < 5)
            pResult->sFirst += std::to_string(lCount) + " flags " + std::to_string(wFlags) + ": digits " + szDigits +
                               " text \"" + szText + "\", the reference: " + szWantDigits + " \"" + szWantText + "\"\n";
    }
    /* the display's one call gives the unflagged text */
    char szWork[ENGINE_BUF];
    char szWantText[ENGINE_BUF];
    ReferenceMask(aszWant[0], iType, 0, szWantText);
    const char *szText = RenderMasked(&reg, szWork, iType);
    if (strcmp(szText, szWantText) != 0 && pResult->nFailed++ < 5)
        pResult->sFirst += std::to_string(lCount) + " RenderMasked: \"" + szText + "\", the reference: \"" +
                           szWantText + "\"\n";
    if (lCount % kFormatStride != 0)
        return;
    for (int n = 0; n < aiFormatCount[iType]; n++) {
        char szBuf[ENGINE_BUF];
        std::string sWant = ReferenceFormat(lCount, iType, n);
        if (sWant != FormatForCopy(&reg, szBuf, n) && pResult->nFailed++ < 5)
            pResult->sFirst += std::to_string(lCount) + " format " + std::to_string(n) + ": \"" + szBuf +
                               "\", the reference: \"" + sWant + "\"\n";
    }
}

/* The counts of a day in iType's row (the NTSC TV day for number types). */
int32_t DayOf(int iType)
{
    int iRow = RateRow(iType);
    return alWrap[iRow < 0 ? 0 : iRow];
}

/* The value of a minute in iType's row (the NTSC TV minute for number
 * types): place 3. */
int32_t MinuteOf(int iType)
{
    int iRow = RateRow(iType);
    return alPlaceValue[iRow < 0 ? 0 : iRow][3];
}

class ReferenceTest : public EngineTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        iType_ = std::get<0>(GetParam());
        iNtscPal = static_cast<int16_t>(std::get<1>(GetParam()));
    }
    int iType_ = 0;
};

std::string ParamName(const ::testing::TestParamInfo<std::tuple<int, int>> &info)
{
    static const char *const aszName[NUM_TYPES] = {"TvFrames", "TvDropFrame", "Film",  "Film35mm",
                                                   "Film16mm", "Hex",         "Octal", "Decimal"};
    return std::string(aszName[std::get<0>(info.param)]) + StdName(std::get<1>(info.param));
}

}  // namespace

TEST_P(ReferenceTest, EveryCountOfTheDay)
{
    int32_t lDay = DayOf(iType_);
    int32_t lMinute = MinuteOf(iType_);
    Comparison result;
    for (int32_t l = 0; l < lDay; l++) {
        /* sanitized: the stride, and the first and last five counts of each
         * minute (59.94 drop frame skips four labels) */
        int32_t lInMinute = l % lMinute;
        if (kSanitized && l % kSanitizerStride != 0 && lInMinute >= 5 && lInMinute < lMinute - 5)
            continue;
        Compare(l, iType_, &result);
    }
    EXPECT_EQ(result.nFailed, 0) << "of " << result.nCounts << " counts\n" << result.sFirst;
}

TEST_P(ReferenceTest, CountsBeyondTheDay)
{
    Comparison result;
    int32_t lDay = DayOf(iType_);
    int iRow = RateRow(iType_);
    /* ten first places: where the first place grows a second digit */
    int32_t lPlace0 = alPlaceValue[iRow < 0 ? 0 : iRow][0];
    int32_t lTenFirst = 10 * lPlace0;
    int32_t lNear = kSanitized ? 2000 : 20000;
    const struct { int32_t lFrom, lTo; } aRanges[] = {
        {lDay, lDay + lNear},                 /* just past the day */
        {-lNear, -1},                         /* just below zero */
        {-lDay - lNear, -lDay + lNear},       /* around minus one day */
        {lPlace0 - lNear, lPlace0 + lNear},   /* 16mm: where place 0, beyond the mask, is first shown */
        {lTenFirst - lNear, lTenFirst + lNear},
        {-lTenFirst - lNear, -lTenFirst + lNear},
        {10 * lTenFirst - lNear, 10 * lTenFirst + lNear},   /* where the hundreds grow a second digit */
        {INT_MAX - 2000, INT_MAX - 1},
        {INT_MIN, INT_MIN + 2000},
    };
    for (const auto &range : aRanges)
        for (int32_t l = range.lFrom; l <= range.lTo; l++)
            Compare(l, iType_, &result);
    /* drop frame up to a hundred hours, where its labels are counted
     * apart from the fix-up: a step prime to every place value */
    if (iType_ == TYPE_TVDROPFRAME && StdDropsFrames())
        for (int32_t l = lDay; l < lTenFirst; l += kSanitized ? 17 * 7 : 17)
            Compare(l, iType_, &result);
    /* across all 32 bits in steps prime to every place value */
    for (int64_t ll = INT_MIN; ll <= INT_MAX; ll += 65537 * (kSanitized ? 7 : 1))
        Compare(static_cast<int32_t>(ll), iType_, &result);
    Compare(INT_MAX, iType_, &result);
    EXPECT_EQ(result.nFailed, 0) << "of " << result.nCounts << " counts\n" << result.sFirst;
}

/* Copy's format 0 is the display text, made by code of its own: the two
 * agree for every count of the day, around the first place's first digit
 * (100,000 feet of 16mm, where place 0 beyond its mask is first shown),
 * from a hundred hours (a million feet) on, around the hundreds' second
 * digit, and below zero. */
TEST_P(ReferenceTest, FormatZeroIsTheDisplayTextOfEveryCount)
{
    int32_t lDay = DayOf(iType_);
    int iRow = RateRow(iType_);
    int32_t lTenFirst = 10 * alPlaceValue[iRow < 0 ? 0 : iRow][0];
    int32_t lStep = kSanitized ? kSanitizerStride : 1;
    const struct { int32_t lFrom, lTo; } aRanges[] = {
        {0, lDay - 1},
        {lTenFirst / 10 - 1000, lTenFirst / 10 + 1000},
        {lTenFirst - 1000, lTenFirst + lDay},
        {10 * lTenFirst - 1000, 10 * lTenFirst + 1000},
        {-lDay, -1},
    };
    int nCounts = 0, nFailed = 0;
    std::string sFirst;
    for (const auto &range : aRanges)
        for (int32_t l = range.lFrom; l <= range.lTo; l += lStep) {
            CALCREG reg = {l, static_cast<int16_t>(iType_)};
            char szWork[ENGINE_BUF];
            char szBuf[ENGINE_BUF];
            nCounts++;
            const char *szText = RenderMasked(&reg, szWork, iType_);
            if (strcmp(FormatForCopy(&reg, szBuf, 0), szText) != 0 && nFailed++ < 5)
                sFirst += std::to_string(l) + ": \"" + szBuf + "\", the display \"" + szText + "\"\n";
        }
    EXPECT_EQ(nFailed, 0) << "of " << nCounts << " counts\n" << sFirst;
}

INSTANTIATE_TEST_SUITE_P(EveryType, ReferenceTest,
    ::testing::Combine(::testing::Range(0, NUM_TYPES), ::testing::Values(STD_NTSC, STD_PAL, STD_HD50, STD_HD60, STD_HD24)),
    ParamName);

/* The strings no count renders, as pasted and typed text brings them:
 * empty, a bare sign, every length up to the display's with and without
 * a sign, characters that are not digits at either end and inside.  Each
 * is laid as the reference's walk lays it, with every flag set MaskDigits
 * reads; of more digits than MASK_MAXDIGITS (28) the text keeps the last
 * 28, and a sign with no digit behind it is the empty string's "0". */
TEST_F(EngineTest, OddDigitStringsAreLaidAsTheWalkLaysThem)
{
    const char szRun[] = "9876543210123456789012345678901234567890";
    std::vector<std::string> asDigits = {"", "-", "--1", "-0", "0", "00000000", "000000000", "12AB", "A", " 1",
                                         "1 ", "1:2", "1-2", "-1-2", "\xff\x80", "99999999999999999999999"};
    for (size_t n = 1; n <= ENGINE_BUF - 1; n++) {
        std::string s(szRun, n);
        asDigits.push_back(s);
        if (n <= ENGINE_BUF - 2)
            asDigits.push_back("-" + s);
        for (size_t iOdd : {size_t{0}, n / 2, n - 1}) {
            std::string sOdd = s;
            sOdd[iOdd] = 'x';
            asDigits.push_back(sOdd);
        }
    }
    const uint16_t awFlags[] = {0, FMT_PAD, FMT_COLON, FMT_PAD | FMT_COLON, FMT_ZEROS};
    for (const std::string &sDigits : asDigits)
        for (int iType = 0; iType < NUM_TYPES; iType++)
            for (uint16_t wFlags : awFlags) {
                SCOPED_TRACE("\"" + sDigits + "\" as type " + std::to_string(iType) + ", flags " +
                             std::to_string(wFlags));
                size_t nSign = sDigits.size() > 0 && sDigits[0] == '-';
                std::string sWant = sDigits;
                if (sDigits.size() - nSign > 28)
                    sWant = sDigits.substr(0, nSign) + sDigits.substr(sDigits.size() - 28);
                if (sDigits.size() == nSign)
                    sWant = "";
                char szWant[ENGINE_BUF];
                ReferenceMask(sWant.c_str(), iType, wFlags, szWant);
                char szWork[ENGINE_BUF];
                EXPECT_STREQ(MaskDigits(sDigits.c_str(), szWork, iType, wFlags), szWant);
            }
}
