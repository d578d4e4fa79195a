/*
 * ffmpeg_peer_test.cpp - every drop-frame label of the day, at 29.97 under
 * NTSC and at 59.94 under HD 60, against FFmpeg's av_timecode_make_string
 * with the drop flag: a time code library written apart from this one.
 * Skips where libavutil-dev is not installed.
 */
#include "engine_test.h"

#ifdef KAVR_HAVE_AVUTIL
extern "C" {
#include <libavutil/timecode.h>
}
#endif

using FfmpegPeerTest = EngineTest;

TEST_F(FfmpegPeerTest, EveryDropFrameLabelOfTheDay)
{
#ifndef KAVR_HAVE_AVUTIL
    GTEST_SKIP() << "libavutil-dev is not installed";
#else
    const struct { int iStd; AVRational rate; } aRows[] = {
        {STD_NTSC, {30000, 1001}},
        {STD_HD60, {60000, 1001}},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(StdName(row.iStd));
        iNtscPal = static_cast<int16_t>(row.iStd);
        AVTimecode tc;
        ASSERT_EQ(av_timecode_init(&tc, row.rate, AV_TIMECODE_FLAG_DROPFRAME, 0, nullptr), 0);
        int32_t lDay = alWrap[RateRow(TYPE_TVDROPFRAME)];
        int nFailed = 0;
        std::string sFirst;
        char szPeer[AV_TIMECODE_STR_SIZE];
        for (int32_t l = 0; l < lDay; l++) {
            /* FFmpeg writes every field with its zeros: FMT_ZEROS */
            std::string sOurs = Display(l, TYPE_TVDROPFRAME, FMT_ZEROS);
            av_timecode_make_string(&tc, szPeer, l);
            if (sOurs != szPeer && nFailed++ < 5)
                sFirst += std::to_string(l) + ": " + sOurs + ", FFmpeg " + szPeer + "\n";
        }
        EXPECT_EQ(nFailed, 0) << sFirst;
        /* the day holds the frames of FFmpeg's 24 hours: the next is its 24:00:00;00 */
        EXPECT_STREQ(av_timecode_make_string(&tc, szPeer, lDay), "24:00:00;00");
    }
#endif
}
