/*
 * timecheck_test.cpp - CheckTime with time checking on and off: which
 * texts pass, which question a failed one asks, and what the answer does.
 */
#include "engine_test.h"

// Feeds texts to CheckTime and looks at two results: the return value, 1 to use the text and 0 to
// refuse it, and the questions recorded in gQueueView. The fixture switches checking on, and tests
// that depend on a standard set iNtscPal before the call. Answers have to be queued before
// CheckTime runs, and recorded questions pile up until ResetQueueView, so the table test resets
// between cases. The large table fixes the verdict for single texts, while the other tests cover
// the switch, empty input, the user's answer, a sweep of the day and stray bytes.
class TimeCheckTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that nothing it sets can undo the flag below.
        EngineTest::SetUp();
        bTimeError = 1;
    }
};

namespace {
enum { PASSES, TIME_FAILS, DROP_FAILS };
// EITHER stands for all four standards, not two. It is negative so that it cannot equal a
// standard's number.
enum { EITHER = -1 };
}

TEST_F(TimeCheckTest, CheckingOffPassesEverythingWithoutAQuestion)
{
    bTimeError = 0;
    for (int t = 0; t < NUM_TYPES; t++) {
        SCOPED_TRACE(aszTypeLabel[t]);
        EXPECT_EQ(CheckTime("99:99:99:99", t), 1);
    }
    EXPECT_EQ(CheckTime("-1:00;00", TYPE_TVDROPFRAME), 1);
    // A result of 1 could also come from a Yes, so the empty list is what shows that nothing was
    // asked.
    EXPECT_TRUE(gQueueView.asQuestions.empty());
}

TEST_F(TimeCheckTest, TextsAndTheirQuestions)
{
    // Fields are read from the right, so "75" is 75 frames, too many at any rate here. For drop
    // frame, NTSC skips frames 00 and 01 and HD 60 skips 00 to 03 at the start of a minute, unless
    // the minute is a multiple of ten: "1:00;02" passes under NTSC, "9:00;02" fails under HD 60,
    // and "10:00;00" passes under both.
    const struct { const char *szText; int iType, iStd, iResult; } aRows[] = {
        {"1:00:00:30", TYPE_TVFRAMES, STD_NTSC, TIME_FAILS},    /* frames above 29 */
        {"1:00:00:29", TYPE_TVFRAMES, STD_NTSC, PASSES},
        {"1:00:24", TYPE_TVFRAMES, STD_PAL, PASSES},
        {"1:00:25", TYPE_TVFRAMES, STD_PAL, TIME_FAILS},        /* frames above 24 */
        {"23:59:59-23", TYPE_FILM, EITHER, PASSES},
        {"24", TYPE_FILM, EITHER, TIME_FAILS},
        {"24:00:00:00", TYPE_TVFRAMES, EITHER, TIME_FAILS},     /* hours */
        {"1:60:00", TYPE_TVFRAMES, EITHER, TIME_FAILS},         /* seconds */
        {"60:00:00", TYPE_TVFRAMES, EITHER, TIME_FAILS},        /* minutes */
        {"129,599-15", TYPE_35MM, EITHER, PASSES},
        {"129,600-00", TYPE_35MM, EITHER, TIME_FAILS},
        {"1-16", TYPE_35MM, EITHER, TIME_FAILS},
        {"51,839-39", TYPE_16MM, EITHER, PASSES},
        {"51,840-00", TYPE_16MM, EITHER, TIME_FAILS},
        {"1-40", TYPE_16MM, EITHER, TIME_FAILS},
        {"5", TYPE_TVFRAMES, EITHER, PASSES},                   /* fields fill from the right */
        {"75", TYPE_TVFRAMES, EITHER, TIME_FAILS},
        {"1:00;00", TYPE_TVDROPFRAME, STD_NTSC, DROP_FAILS},
        {"1:00;01", TYPE_TVDROPFRAME, STD_NTSC, DROP_FAILS},
        {"1:00;02", TYPE_TVDROPFRAME, STD_NTSC, PASSES},
        {"10:00;00", TYPE_TVDROPFRAME, STD_NTSC, PASSES},
        {"9:59;29", TYPE_TVDROPFRAME, STD_NTSC, PASSES},
        {"59;29", TYPE_TVDROPFRAME, STD_NTSC, PASSES},
        {"11:00;01", TYPE_TVDROPFRAME, STD_NTSC, DROP_FAILS},
        {"1:60;00", TYPE_TVDROPFRAME, STD_NTSC, TIME_FAILS},    /* a field failure comes first */
        {"1:00;00", TYPE_TVDROPFRAME, STD_PAL, PASSES},         /* PAL drops no labels */
        {"1:00;25", TYPE_TVDROPFRAME, STD_PAL, TIME_FAILS},
        {"1:00:49", TYPE_TVFRAMES, STD_HD50, PASSES},
        {"1:00:50", TYPE_TVFRAMES, STD_HD50, TIME_FAILS},       /* frames above 49 */
        {"1:00;00", TYPE_TVDROPFRAME, STD_HD50, PASSES},        /* HD 50 drops no labels */
        {"1:00;50", TYPE_TVDROPFRAME, STD_HD50, TIME_FAILS},
        {"23:59:59:59", TYPE_TVFRAMES, STD_HD60, PASSES},
        {"1:00:60", TYPE_TVFRAMES, STD_HD60, TIME_FAILS},       /* frames above 59 */
        {"1:00:00", TYPE_TVFRAMES, STD_HD60, PASSES},           /* TV Frames drops nothing */
        {"1:00;00", TYPE_TVDROPFRAME, STD_HD60, DROP_FAILS},
        {"1:00;03", TYPE_TVDROPFRAME, STD_HD60, DROP_FAILS},
        {"9:00;02", TYPE_TVDROPFRAME, STD_HD60, DROP_FAILS},
        {"1:00;04", TYPE_TVDROPFRAME, STD_HD60, PASSES},
        {"10:00;00", TYPE_TVDROPFRAME, STD_HD60, PASSES},
        {"9:59;59", TYPE_TVDROPFRAME, STD_HD60, PASSES},
        {"1:00;60", TYPE_TVDROPFRAME, STD_HD60, TIME_FAILS},    /* a field failure comes first */
        {"1:00-24", TYPE_FILM, STD_HD60, TIME_FAILS},           /* film keeps 24 fps */
        {"17", TYPE_OCTAL, EITHER, PASSES},
        {"18", TYPE_OCTAL, EITHER, TIME_FAILS},
        {"9", TYPE_OCTAL, EITHER, TIME_FAILS},
        {"FFFFFF", TYPE_HEX, EITHER, PASSES},
        {"708", TYPE_HEX, EITHER, PASSES},
        {"9,999,999", TYPE_DECIMAL, EITHER, PASSES},
        {"-9,999,999", TYPE_DECIMAL, EITHER, PASSES},
        {"-5", TYPE_TVFRAMES, EITHER, TIME_FAILS},              /* no time is negative */
        {"100:00:00:00", TYPE_TVFRAMES, EITHER, TIME_FAILS},    /* beyond the day */
        {"000:00:00:05", TYPE_TVFRAMES, EITHER, PASSES},
        {"1:00:00:30", 8, EITHER, PASSES},                      /* no such type: nothing to hold it to */
        {"1:00:00:30", -1, EITHER, PASSES},
    };
    for (const auto &row : aRows)
        for (int iStd = 0; iStd < NUM_STDS; iStd++) {
            if (row.iStd != EITHER && row.iStd != iStd)
                continue;
            SCOPED_TRACE(std::string(row.szText) + " type " + std::to_string(row.iType) + " " + StdName(iStd));
            iNtscPal = static_cast<int16_t>(iStd);
            ResetQueueView();
            // The queued answer is No, so a failed text returns 0. With Yes it would return 1,
            // just like a text that passes.
            gQueueView.answers = {0};
            EXPECT_EQ(CheckTime(row.szText, row.iType), row.iResult == PASSES ? 1 : 0);
            // Left empty for PASSES, so a needless question fails the row. The whole list is
            // compared, so "1:60;00" must ask about the time alone and not about the drop frame as
            // well.
            std::vector<std::string> asWant;
            if (row.iResult == TIME_FAILS)
                asWant = {"Invalid time.  Ok to use?"};
            // The comparison is exact, down to the spacing: this text has one space after the full
            // stop, the other has two.
            if (row.iResult == DROP_FAILS)
                asWant = {"Invalid Drop Frame Time. Ok to use?"};
            EXPECT_EQ(gQueueView.asQuestions, asWant);
        }
}

TEST_F(TimeCheckTest, ZeroAndEmptyPassInEveryType)
{
    for (int iStd = 0; iStd < NUM_STDS; iStd++)
        for (int t = 0; t < NUM_TYPES; t++) {
            SCOPED_TRACE(std::string(aszTypeLabel[t]) + " " + StdName(iStd));
            iNtscPal = static_cast<int16_t>(iStd);
            // Zero is valid even in drop frame, because minute 0 counts as a multiple of ten and
            // keeps its frame 00.
            EXPECT_EQ(CheckTime("0", t), 1);
            EXPECT_EQ(CheckTime("", t), 1);
        }
    EXPECT_TRUE(gQueueView.asQuestions.empty());
}

TEST_F(TimeCheckTest, YesUsesTheTextAndNoRefusesIt)
{
    // The answers are taken in order, one per question. The same text is checked twice, so the
    // answer alone makes the difference, and the count of 2 shows that a Yes is not remembered.
    // Frame 30 is invalid under NTSC and PAL but not under the HD standards, so the test depends
    // on the standard the fixture starts with.
    gQueueView.answers = {1, 0};
    EXPECT_EQ(CheckTime("1:00:00:30", TYPE_TVFRAMES), 1);
    EXPECT_EQ(CheckTime("1:00:00:30", TYPE_TVFRAMES), 0);
    EXPECT_EQ(gQueueView.asQuestions.size(), 2u);
}

TEST_F(TimeCheckTest, EveryDisplayTextOfTheDayPasses)
{
    /* what the display shows of a wrapped count is a valid time */
    for (int iStd = 0; iStd < NUM_STDS; iStd++)
        for (int t = 0; t < NUM_TIME_TYPES; t++) {
            SCOPED_TRACE(std::string(aszTypeLabel[t]) + " " + StdName(iStd));
            iNtscPal = static_cast<int16_t>(iStd);
            int32_t lDay = alWrap[RateRow(t)];
            int nFailed = 0;
            // A step of 7 keeps the sweep short and shares no factor with 16, 24, 25, 30, 40, 50
            // or 60, so in the types without dropped labels every frame number still comes up.
            // Refusals are counted so that a broken rule gives one failure per type and standard,
            // not thousands.
            for (int32_t l = 0; l < lDay; l += 7)
                nFailed += CheckTime(Display(l, t).c_str(), t) == 0;
            EXPECT_EQ(nFailed, 0);
        }
}

TEST_F(TimeCheckTest, NonAsciiBytesAreNoDigits)
{
    // The literal is split because a hex escape takes in all the hex digits that follow, so
    // "\xFF5" would be read as one oversized escape. B9 and B2 are superscript digits in Latin-1
    // and must not count as digits; the 5 that remains is a valid frame number under all four
    // standards.
    EXPECT_EQ(CheckTime("\xB9\xB2:\xFF" "5", TYPE_TVFRAMES), 1);
}
