/*
 * typesel.cpp - choosing the display type and the video standard, and the
 * keys that follow the type.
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

static void ShowTypeLabels(void)
{
    SetRateLabel(RateLabel(iType));
    SetTypeLabel(aszTypeLabel[iType]);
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
    ShowTypeLabels();
    EnableTypeKeys();
}

/* The type commands of the menu: TV Drop Frame is not offered under PAL
 * and HD 50. */
void ChooseDisplayType(int iNewType)
{
    if (iNewType == TYPE_TVDROPFRAME && !StdDropsFrames())
        return;
    SetDisplayType(iNewType);
}

/* The keys that depend on the type, in the order they are set. */
#define KEY_HEX_ONLY  0                  /* enabled only in Hexadecimal */
#define KEY_NOT_OCTAL 1                  /* enabled in every type but Octal */
static const struct {
    int16_t iSlot;
    int16_t iRule;
} aTypeKey[] = {
    {20, KEY_HEX_ONLY},                  /* "A" */
    {21, KEY_HEX_ONLY},                  /* "B" */
    {22, KEY_HEX_ONLY},                  /* "C" */
    {24, KEY_HEX_ONLY},                  /* keypad 2's "D", never the roll key */
    {25, KEY_HEX_ONLY},                  /* "E" */
    {26, KEY_HEX_ONLY},                  /* "F" */
    {13, KEY_NOT_OCTAL},                 /* "8" */
    {14, KEY_NOT_OCTAL},                 /* "9" */
};
static_assert(sizeof aTypeKey / sizeof aTypeKey[0] == 8, "eight keys depend on the type");

int IsKeyEnabled(int iSlot)
{
    for (const auto &key : aTypeKey) {
        if (key.iSlot != iSlot)
            continue;
        return key.iRule == KEY_HEX_ONLY ? iType == TYPE_HEX : iType != TYPE_OCTAL;
    }
    return 1;                            /* every other key, R&M and &SM among them */
}

void EnableTypeKeys(void)
{
    for (const auto &key : aTypeKey)
        EnableKey(key.iSlot, IsKeyEnabled(key.iSlot));
}

int SelectStandard(int iStd)
{
    if (iStd < 0 || iStd >= NUM_STDS)
        return 0;
    if (iStd == iNtscPal)
        return 0;
    char szQuestion[64];
    snprintf(szQuestion, sizeof szQuestion, SZ_CHANGE_STANDARD, aszStdName[CurrentStd()], aszStdName[iStd]);
    if (!AskOkCancel(szQuestion, SZ_STANDARD_CAPTION))
        return 0;
    ResetEntry(0);
    ClearStack();
    ClearLastXAndMemory();
    iNtscPal = (int16_t)iStd;
    RefreshDisplay();
    SetDisplayType(TYPE_TVFRAMES);
    return 0;
}
