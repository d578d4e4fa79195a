/*
 * calc_fixture.cpp - start-up and named keys for the calculator tests.
 */
#include "calc_fixture.h"

#include <sstream>

// Names that are not digits. PressNamed matches them exactly, case included, so "D" stays a digit
// while "Down" rolls the stack.
static const struct {
    const char *szName;
    int16_t iId;
} aNamedKey[] = {
    {"Clr", IDK_CLR}, {"Swap", IDK_SWAP}, {"U", IDK_ROLLUP}, {"Down", IDK_ROLLDOWN}, {"/", IDK_DIVIDE},
    {"*", IDK_MULTIPLY}, {"-", IDK_SUBTRACT}, {"+", IDK_ADD}, {"Rub", IDK_RUB}, {"LstX", IDK_LASTX},
    {"Enter", IDK_ENTER}, {"RM", IDK_RM}, {"SM", IDK_SM},
};

static const struct {
    const char *szName;
    int16_t iType;
} aNamedType[] = {
    {"tv", TYPE_TVFRAMES}, {"drop", TYPE_TVDROPFRAME}, {"film", TYPE_FILM},
    {"35mm", TYPE_35MM}, {"16mm", TYPE_16MM}, {"hex", TYPE_HEX},
    {"oct", TYPE_OCTAL}, {"dec", TYPE_DECIMAL},
};

bool PressNamed(const std::string &sName)
{
    // DigitKeyId gives 0 for a character that is no digit key, so "+" or "U" falls through to the
    // table below.
    if (sName.size() == 1 && DigitKeyId(sName[0]) != 0)
        return RunKey(DigitKeyId(sName[0])) == 1;
    for (const auto &key : aNamedKey)
        if (sName == key.szName)
            return RunKey(key.iId) == 1;
    for (const auto &type : aNamedType)
        if (sName == type.szName) {
            ChooseDisplayType(type.iType);
            return true;
        }
    for (int iStd = 0; iStd < NUM_STDS; iStd++)
        if (sName == aStandard[iStd].szWord) {
            SelectStandard(iStd);
            return true;
        }
    return false;
}

void Press(const std::string &sKeys)
{
    std::istringstream in(sKeys);
    std::string sName;
    while (in >> sName) {
        // EXPECT rather than ASSERT: after a failure the remaining keys still run, and checking
        // after each name shows which key first broke the entry.
        EXPECT_TRUE(PressNamed(sName)) << "unknown key name " << sName;
        EXPECT_TRUE(EntryInvariantsHold()) << "after " << sName;
    }
}

void StartCalculator(int iStartType, int iStd)
{
    ResetView();
    // Standard and type are set before the reset and the label calls, which run under them.
    iNtscPal = (int16_t)iStd;
    iType = (int16_t)iStartType;
    bTimeError = 0;
    bDivideError = 0;
    ResetCalculator();
    ClearTape();
    EnableTypeKeys();
    SetDisplayType(iType);
}

int32_t DisplayCount()
{
    // Parsed from the text on the view, not taken from regX, so the two can differ.
    CALCREG reg = {0, iType};
    ParseDigits(gView.sDisplay.c_str(), &reg, iType);
    return reg.lCount;
}
