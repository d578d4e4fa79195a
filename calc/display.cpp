/*
 * display.cpp - keeping the display field in step with X, and reading and
 * checking the text it shows.  The operations keep no copy of that text:
 * they read the display field, which holds it (the one copy kept here
 * serves Undo, which must show again what a step found).
 */
#include <string.h>

#include "calc.h"
#include "calcview.h"

/* The last text the calculator set, kept only so that a step can be taken
 * back with the text it showed; the operations read the display field. */
static char szShown[ENGINE_BUF] = "0";

void SetShownText(const char *szText)
{
    strncpy(szShown, szText, ENGINE_BUF - 2);   /* the field gives back 38 characters */
    szShown[ENGINE_BUF - 2] = '\0';
    SetDisplayText(szText);
}

const char *ShownText(void)
{
    return szShown;
}

void RefreshDisplay(void)
{
    /* The digits come from X's own type, the mask from the current type;
     * they differ only for the zero X that ClearStack leaves, which shows
     * "0" in every type.  Where they agree, one call makes the text. */
    if (regX.iType == iType) {
        char szWork[ENGINE_BUF];
        SetShownText(RenderMasked(&regX, szWork, iType));
        return;
    }
    char szDigits[ENGINE_BUF] = "";
    RenderDigits(&regX, szDigits, regX.iType, 0);
    ShowDigits(szDigits);
}

void ShowDigits(const char *szDigits)
{
    char szWork[ENGINE_BUF];
    SetShownText(MaskDigits(szDigits, szWork, iType, 0));
}

int CheckDisplay(void)
{
    char szText[ENGINE_BUF];
    GetDisplayText(szText);
    return CheckTime(szText, iType);
}

/* X becomes the value of szText in the current type. */
void ParseIntoX(const char *szText)
{
    regX.iType = iType;
    ParseDigits(szText, &regX, iType);
}

void ReadDisplay(void)
{
    char szText[ENGINE_BUF];
    GetDisplayText(szText);
    ParseIntoX(szText);
}
