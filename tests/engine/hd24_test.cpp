/*
 * hd24_test.cpp - HD 24: non-drop TV time code at 24 frames a second
 * (23.976 material takes the same labels), no drop frame, and film counted
 * 1:1 with its TV frames.
 */
#include "engine_test.h"

class Hd24Test : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        iNtscPal = STD_HD24;
    }
};

TEST_F(Hd24Test, TheRowSaysWhatHd24Is)
{
    const STANDARDDEF &hd24 = aStandard[STD_HD24];
    EXPECT_EQ(hd24.iStd, 4);                      /* iNtscPal 4 in the settings */
    EXPECT_STREQ(hd24.szName, "HD 24");
    EXPECT_STREQ(hd24.szMenu, "HD &24 (24/23.976 fps)");
    EXPECT_STREQ(hd24.szWord, "hd24");
    for (int iStd = 0; iStd < NUM_STDS; iStd++) {  /* a command and a word of its own */
        if (iStd == STD_HD24)
            continue;
        SCOPED_TRACE(StdName(iStd));
        EXPECT_NE(aStandard[iStd].idMenu, hd24.idMenu);
        EXPECT_STRNE(aStandard[iStd].szWord, hd24.szWord);
        EXPECT_NE(aStandard[iStd].cKey, hd24.cKey);
    }
    EXPECT_EQ(CurrentStd(), STD_HD24);
    EXPECT_STREQ(RateLabel(TYPE_TVFRAMES), "24 fps");
    EXPECT_EQ(StdDropsFrames(), 0);
}

TEST_F(Hd24Test, LabelsAtTheDaysEdges)
{
    const struct { int iType; int32_t lCount; const char *szText; } aRows[] = {
        {TYPE_TVFRAMES, 0, "0"},
        {TYPE_TVFRAMES, 23, "23"},                    /* the last frame of the first second */
        {TYPE_TVFRAMES, 24, "1:00"},
        {TYPE_TVFRAMES, 1439, "59:23"},
        {TYPE_TVFRAMES, 1440, "1:00:00"},             /* one minute */
        {TYPE_TVFRAMES, 86399, "59:59:23"},
        {TYPE_TVFRAMES, 86400, "1:00:00:00"},         /* one hour */
        {TYPE_TVFRAMES, 2073599, "23:59:59:23"},      /* the last frame of the day */
        {TYPE_TVFRAMES, 2073600, "24:00:00:00"},      /* beyond the day, shown whole */
        {TYPE_TVFRAMES, -1, "-1"},
        {TYPE_TVDROPFRAME, 1440, "1:00;00"},          /* no label is dropped */
        {TYPE_TVDROPFRAME, 1442, "1:00;02"},
        {TYPE_TVDROPFRAME, 14400, "10:00;00"},
        {TYPE_TVDROPFRAME, 2073599, "23:59:59;23"},
        {TYPE_FILM, 2073599, "23:59:59-23"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szText);
        EXPECT_EQ(Display(row.lCount, row.iType), row.szText);
        EXPECT_EQ(Parse(row.szText, row.iType), row.lCount);
    }
}

TEST_F(Hd24Test, TvCountsWrapIntoTheDayOf24Hours)
{
    const struct { int iType; int32_t lCount, lWrapped; } aRows[] = {
        {TYPE_TVFRAMES, 2073599, 2073599},
        {TYPE_TVFRAMES, 2073600, 0},
        {TYPE_TVFRAMES, 2073601, 1},
        {TYPE_TVFRAMES, -1, 2073599},
        {TYPE_TVFRAMES, -2073600, 0},
        {TYPE_TVFRAMES, -2073601, -1},                /* below minus one day it stays negative */
        {TYPE_TVDROPFRAME, 2 * 2073600 + 5, 5},
        {TYPE_TVDROPFRAME, -5, 2073595},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.lCount);
        CALCREG reg = {row.lCount, static_cast<int16_t>(row.iType)};
        WrapValue(&reg);
        EXPECT_EQ(reg.lCount, row.lWrapped);
    }
}

TEST_F(Hd24Test, FilmCountsOneToOneWithTvFrames)
{
    for (int32_t lCount : {0, 1, 23, 24, 1440, 86400, 2073599, 178956970}) {
        SCOPED_TRACE(lCount);
        CALCREG reg = {lCount, TYPE_TVFRAMES};
        TvToFilm(&reg, TYPE_FILM);
        EXPECT_EQ(reg.lCount, lCount);
        EXPECT_EQ(reg.iType, TYPE_FILM);
        FilmToTv(&reg, TYPE_TVDROPFRAME);
        EXPECT_EQ(reg.lCount, lCount);
        EXPECT_EQ(reg.iType, TYPE_TVDROPFRAME);
    }
    /* By the rule of every standard: the product keeps its low 32 bits. */
    CALCREG big = {-1, TYPE_TVFRAMES};
    TvToFilm(&big, TYPE_FILM);
    EXPECT_EQ(big.lCount, static_cast<int32_t>(0xFFFFFFFFu * 24u / 24u));
    /* One minute of TV is a minute of film, 90 feet of 35mm. */
    CALCREG reg = {1440, TYPE_TVFRAMES};
    TvToFilm(&reg, TYPE_35MM);
    EXPECT_EQ(Display(reg.lCount, TYPE_35MM), "90-00");
}

TEST_F(Hd24Test, TimeCheckHoldsFramesBelow24AndDropsNoLabel)
{
    bTimeError = 1;
    const struct { const char *szText; int iType; bool bPasses; } aRows[] = {
        {"23:59:59:23", TYPE_TVFRAMES, true},
        {"00:00:00:24", TYPE_TVFRAMES, false},        /* frames above 23 */
        {"24:00:00:00", TYPE_TVFRAMES, false},
        {"00:01:00;00", TYPE_TVDROPFRAME, true},      /* a label NTSC's drop frame skips */
        {"00:01:00;24", TYPE_TVDROPFRAME, false},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szText);
        ResetQueueView();
        gQueueView.answers.push_back(0);
        EXPECT_EQ(CheckTime(row.szText, row.iType), row.bPasses ? 1 : 0);   /* No to a question */
        if (row.bPasses)
            EXPECT_TRUE(gQueueView.asQuestions.empty());
        else
            EXPECT_EQ(gQueueView.asQuestions, std::vector<std::string>{SZ_INVALID_TIME});
    }
}

TEST_F(Hd24Test, TheDropFrameSampleIsItsFirstLabelOfMinuteOne)
{
    EXPECT_STREQ(SampleText(TYPE_TVDROPFRAME), "1:00:02");
    EXPECT_STREQ(SampleText(TYPE_TVFRAMES), "1:00:00");
}
