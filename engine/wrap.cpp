/*
 * wrap.cpp - WrapValue brings a time count into one day; TvToFilm and
 * FilmToTv convert a count between the TV rate and 24 fps.  All the
 * arithmetic is unsigned 32-bit: products keep their low 32 bits and
 * divisions truncate, with a negative count read as 2^32 plus its value.
 */
#include "engine.h"

/* Both TV types convert at the standard's TV rate, drop frame included
 * (30 under NTSC, 60 under HD 60): film = TV x iFilmRate / iTvRate. */
static uint32_t TvRate(void)
{
    return (uint32_t)aStandard[CurrentStd()].iTvRate;
}

static uint32_t FilmRate(void)
{
    return (uint32_t)aStandard[CurrentStd()].iFilmRate;
}

/* A negative count gets one day added, once: below minus one day it stays
 * negative.  A count of a day or more keeps its remainder, which is what
 * subtracting the day again and again leaves. */
void WrapValue(CALCREG *pReg)
{
    int iRow = RateRow(pReg->iType);
    if (iRow < 0 || pReg->lCount == 0)
        return;
    uint32_t uDay = (uint32_t)alWrap[iRow];
    uint32_t u = (uint32_t)pReg->lCount;
    if (pReg->lCount < 0)
        pReg->lCount = (int32_t)(u + uDay);
    else
        pReg->lCount = (int32_t)(u % uDay);
}

static void Rescale(CALCREG *pReg, int iNewType, uint32_t uTimes, uint32_t uOver)
{
    pReg->iType = (int16_t)iNewType;
    if (pReg->lCount != 0)
        pReg->lCount = (int32_t)((uint32_t)pReg->lCount * uTimes / uOver);
}

void TvToFilm(CALCREG *pReg, int iNewType)
{
    Rescale(pReg, iNewType, FilmRate(), TvRate());
}

void FilmToTv(CALCREG *pReg, int iNewType)
{
    Rescale(pReg, iNewType, TvRate(), FilmRate());
}
