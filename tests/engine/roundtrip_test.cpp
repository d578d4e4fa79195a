/*
 * roundtrip_test.cpp - every count of the day in every time type under
 * every standard, and every count the number types show in full, reads
 * back from its display text to itself.
 *
 * The loops count failures and report the first few rather than assert
 * per count, so that they stay fast.
 */
#include "engine_test.h"

namespace {

struct RoundTrip {
    int nFailed = 0;
    std::string sFirst;   /* the first few failures, one per line */
};

/* Renders, masks and parses back every count from lFirst to lLast. */
RoundTrip CheckRange(int iType, int32_t lFirst, int32_t lLast)
{
    RoundTrip result;
    char szDigits[ENGINE_BUF];
    char szWork[ENGINE_BUF];
    for (int64_t ll = lFirst; ll <= lLast; ll++) {
        CALCREG reg = {static_cast<int32_t>(ll), static_cast<int16_t>(iType)};
        RenderDigits(&reg, szDigits, iType, 0);
        const char *szText = MaskDigits(szDigits, szWork, iType, 0);
        CALCREG back = {0, static_cast<int16_t>(iType)};
        ParseDigits(szText, &back, iType);
        if (back.lCount != reg.lCount && result.nFailed++ < 5)
            result.sFirst += std::to_string(ll) + " shows " + szText + " reads " +
                             std::to_string(back.lCount) + "\n";
    }
    return result;
}

class DayRoundTrip : public EngineTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

std::string DayName(const ::testing::TestParamInfo<std::tuple<int, int>> &info)
{
    static const char *const aszName[] = {"TvFrames", "TvDropFrame", "Film", "Film35mm", "Film16mm"};
    return std::string(aszName[std::get<0>(info.param)]) + StdName(std::get<1>(info.param));
}

}  // namespace

TEST_P(DayRoundTrip, EveryCountOfTheDayReadsBack)
{
    auto [iType, iStd] = GetParam();
    iNtscPal = static_cast<int16_t>(iStd);
    int32_t lDay = alWrap[RateRow(iType)];
    RoundTrip result = CheckRange(iType, 0, lDay - 1);
    EXPECT_EQ(result.nFailed, 0) << result.sFirst;
}

/* TV Drop Frame under PAL and HD 50 included: it renders like TV Frames there. */
INSTANTIATE_TEST_SUITE_P(TimeTypes, DayRoundTrip,
    ::testing::Combine(::testing::Values(TYPE_TVFRAMES, TYPE_TVDROPFRAME, TYPE_FILM, TYPE_35MM, TYPE_16MM),
                       ::testing::Values(STD_NTSC, STD_PAL, STD_HD50, STD_HD60)),
    DayName);

using NumberRoundTrip = EngineTest;

TEST_F(NumberRoundTrip, HexadecimalUpToSixDigits)
{
    RoundTrip result = CheckRange(TYPE_HEX, 0, 0xFFFFFF);
    EXPECT_EQ(result.nFailed, 0) << result.sFirst;
}

TEST_F(NumberRoundTrip, OctalUpToEightDigits)
{
    RoundTrip result = CheckRange(TYPE_OCTAL, 0, 077777777);
    EXPECT_EQ(result.nFailed, 0) << result.sFirst;
}

TEST_F(NumberRoundTrip, DecimalUpToSevenDigits)
{
    RoundTrip result = CheckRange(TYPE_DECIMAL, 0, 9999999);
    EXPECT_EQ(result.nFailed, 0) << result.sFirst;
}
