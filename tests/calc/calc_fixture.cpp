/*
 * calc_fixture.cpp - start-up and named keys for the calculator tests.
 */
#include "calc_fixture.h"

#include <sstream>

static const struct {
    const char *szName;
    int16_t iId;
} aNamedKey[] = {
    {"Clr", 101}, {"Swap", 102}, {"U", 103}, {"Down", 104}, {"/", 105},
    {"*", 109}, {"-", 113}, {"+", 117}, {"Rub", 118}, {"LstX", 120},
    {"Enter", 121}, {"RM", 204}, {"SM", 208},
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
    static const char *const aszStdKey[NUM_STDS] = {"ntsc", "pal", "hd50", "hd60"};
    for (int iStd = 0; iStd < NUM_STDS; iStd++)
        if (sName == aszStdKey[iStd]) {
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
        EXPECT_TRUE(PressNamed(sName)) << "unknown key name " << sName;
        EXPECT_TRUE(EntryInvariantsHold()) << "after " << sName;
    }
}

void StartCalculator(int iStartType, int iStd)
{
    ResetView();
    iNtscPal = (int16_t)iStd;
    iType = (int16_t)iStartType;
    bTimeError = 0;
    bDivideError = 0;
    ResetCalculator();
    EnableTypeKeys();
    SetDisplayType(iType);
}

int32_t DisplayCount()
{
    CALCREG reg = {0, iType};
    ParseDigits(gView.sDisplay.c_str(), &reg, iType);
    return reg.lCount;
}
