/*
 * commands.cpp - the names kavrc gives to display types and buttons.
 */
#include "commands.h"

#include <stdio.h>

#include "calc.h"

static const char *const aszTypeWord[NUM_TYPES] = {
    "tv",                                /* TV Frames */
    "drop",                              /* TV Drop Frame */
    "film",                              /* Film (HMS) */
    "35mm",                              /* 35mm Film */
    "16mm",                              /* 16mm Film */
    "hex",                               /* Hexadecimal */
    "oct",                               /* Octal */
    "decimal",                           /* Decimal ("dec" would be typed as hex digits) */
};
static_assert(sizeof aszTypeWord / sizeof aszTypeWord[0] == NUM_TYPES, "one word per type");

static constexpr struct {
    std::string_view sWord;
    int16_t iId;
} aWordKey[] = {
    {"enter", IDK_ENTER},                /* "Enter" */
    {"rub", IDK_RUB},                    /* "Rub" */
    {"clr", IDK_CLR},                    /* "Cl&r" */
    {"swap", IDK_SWAP},                  /* "S&wap" */
    {"up", IDK_ROLLUP},                  /* roll key "U" */
    {"down", IDK_ROLLDOWN},              /* roll key "D" of keypad 1 */
    {"lastx", IDK_LASTX},                /* "Lst &X" */
    {"rm", IDK_RM},                      /* "R&M" */
    {"sm", IDK_SM},                      /* "&SM" */
    {"+", IDK_ADD},                      /* "+" */
    {"-", IDK_SUBTRACT},                 /* "-" */
    {"*", IDK_MULTIPLY},                 /* "*" */
    {"/", IDK_DIVIDE},                   /* "/" */
};
static_assert(sizeof aWordKey / sizeof aWordKey[0] == 13, "every button but the digits");

const char *TypeWord(int iDisplayType)
{
    if (iDisplayType < 0 || iDisplayType >= NUM_TYPES)
        return "?";
    return aszTypeWord[iDisplayType];
}

int TypeOfWord(std::string_view sWord)
{
    for (int i = 0; i < NUM_TYPES; i++)
        if (sWord == aszTypeWord[i])
            return i;
    return -1;
}

int KeyOfWord(std::string_view sWord)
{
    for (const auto &key : aWordKey)
        if (sWord == key.sWord)
            return key.iId;
    return 0;
}

bool IsDigitWord(std::string_view sWord)
{
    for (char ch : sWord)
        if (DigitKeyId(ch) == 0)
            return false;
    return !sWord.empty();
}

static bool IsTimeCodeSeparator(char ch)
{
    return ch == ':' || ch == ';' || ch == '-' || ch == ',' || ch == '.';
}

bool IsTimeCodeWord(std::string_view sWord)
{
    bool bDigit = false, bSeparator = false;
    for (char ch : sWord) {
        if (DigitKeyId(ch) != 0)
            bDigit = true;
        else if (IsTimeCodeSeparator(ch))
            bSeparator = true;
        else
            return false;
    }
    return bDigit && bSeparator;
}

std::string TimeCodeDigits(std::string_view sWord, std::string *psWhy)
{
    std::string sLabel = aszTypeLabel[iType];
    if (!sLabel.empty() && sLabel.back() == ':')
        sLabel.pop_back();
    std::string sDigits;
    for (char ch : sWord) {
        if (IsTimeCodeSeparator(ch))
            continue;
        if (!IsTypeDigit((unsigned char)ch)) {
            *psWhy = std::string("holds '") + ch + "', no digit of " + sLabel;
            return "";
        }
        sDigits.push_back(ch);
    }
    if (sDigits.size() > (size_t)aiDigits[iType]) {
        *psWhy = "has " + std::to_string(sDigits.size()) + " digits, more than " + sLabel + " holds (" +
                 std::to_string(aiDigits[iType]) + ")";
        return "";
    }
    return sDigits;
}

static std::string CountWithType(const char *szName, const CALCREG &reg)
{
    char szBuf[64];
    snprintf(szBuf, sizeof szBuf, "%s=%ld/%s", szName, (long)reg.lCount, TypeWord(reg.iType));
    return szBuf;
}

std::string StackAsCounts()
{
    return CountWithType("x", regX) + " " + CountWithType("y", regY) + " " +
           CountWithType("z", regZ) + " " + CountWithType("t", regT) + " " +
           CountWithType("lastx", regLastX) + " " + CountWithType("mem", regMem);
}

std::string RegisterInCurrentType(const CALCREG *pReg)
{
    CALCREG reg = *pReg;
    ConvertForType(&reg, reg.iType, iType);
    char szDigits[ENGINE_BUF] = "";
    char szWork[ENGINE_BUF];
    RenderDigits(&reg, szDigits, iType, 0);
    return MaskDigits(szDigits, szWork, iType, 0);
}
