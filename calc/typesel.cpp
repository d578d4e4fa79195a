/*
 * typesel.cpp - choosing the display type and the video standard (the keys
 * that follow the type are set from the key table, keytable.cpp).
 */
#include <stdio.h>

#include "calc.h"
#include "calcview.h"

/* Between a TV type and a film type (classes ANDed give 0) a count is
 * converted between the TV rate and 24 fps; a number type shares a bit
 * with both classes and never converts. */
void ConvertForType(CALCREG *pReg, int iFromType, int iToType)
{
    if (iFromType < 0 || iFromType >= NUM_TYPES || iToType < 0 || iToType >= NUM_TYPES)
        return;
    if ((aiTypeClass[iFromType] & aiTypeClass[iToType]) != 0)
        return;
    if (aiTypeClass[iFromType] == CLASS_TV)
        TvToFilm(pReg, iToType);
    else
        FilmToTv(pReg, iToType);
}

/* A real change of type: X converted, wrapped and shown in the new type,
 * and the entry ended without a lift. */
static void ChangeType(int iNewType)
{
    ConvertForType(&regX, iType, iNewType);
    iType = (int16_t)iNewType;
    regX.iType = iType;
    WrapValue(&regX);
    RefreshDisplay();
    ResetEntry(0);
}

void ShowTypeState(void)
{
    SetRateLabel(RateLabel(iType));
    SetTypeLabel(aszTypeLabel[iType]);
    EnableTypeKeys();
}

void SetDisplayType(int iNewType)
{
    if (iNewType < 0 || iNewType >= NUM_TYPES)
        return;                          /* not a display type: nothing to show */
    if (!CheckDisplay()) {
        /* A refusal keeps the old type.  When the type is already current
         * (a recalled register brought it in) the labels and keys must still
         * describe it: keys left over from the old type would let, say, an
         * 8 into an octal entry. */
        if (iNewType != iType)
            return;
    } else if (iNewType != iType) {
        ChangeType(iNewType);
    }
    ShowTypeState();
}

/* The type commands of the menu: TV Drop Frame is not offered under PAL
 * and HD 50. */
void ChooseDisplayType(int iNewType)
{
    if (iNewType == TYPE_TVDROPFRAME && !StdDropsFrames())
        return;
    BeginStep();
    SetDisplayType(iNewType);
    EndStep();
}

/* The question's buffer holds it with the two longest names. */
#define QUESTION_LEN 64
static constexpr bool NamesFitTheQuestion()
{
    for (const STANDARDDEF &standard : aStandard) {
        int n = 0;
        while (standard.szName[n] != '\0')
            n++;
        if ((int)sizeof SZ_CHANGE_STANDARD - 4 + 2 * n > QUESTION_LEN)
            return false;
    }
    return true;
}
static_assert(NamesFitTheQuestion(), "a standard's name is short enough for the question");

static void ChangeStandard(int iStd);

int SelectStandard(int iStd)
{
    BeginStep();
    ChangeStandard(iStd);
    EndStep();
    return 0;
}

static void ChangeStandard(int iStd)
{
    if (iStd < 0 || iStd >= NUM_STDS)
        return;
    if (iStd == iNtscPal)
        return;
    char szQuestion[QUESTION_LEN];
    snprintf(szQuestion, sizeof szQuestion, SZ_CHANGE_STANDARD, aStandard[CurrentStd()].szName, aStandard[iStd].szName);
    if (!AskOkCancel(szQuestion, SZ_STANDARD_CAPTION))
        return;
    ResetEntry(0);
    ClearStack();
    ClearLastXAndMemory();
    iNtscPal = (int16_t)iStd;
    RefreshDisplay();
    SetDisplayType(TYPE_TVFRAMES);
    return;
}
