/*
 * commands.cpp - digit and time code words, and the registers as counts.
 */
#include "commands.h"

#include <stdio.h>

#include "calc.h"

// The empty word passes the loop untouched, so it is refused at the end.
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

// Both kinds are required: "1800" has no separator and "-" no digit, so neither is a time code.
// Letters a-f count as digits here whatever the current type; TimeCodeDigits checks them against
// it.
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

// Expects a word that IsTimeCodeWord accepts: one of separators alone would give "" with *psWhy
// left unset. *psWhy is written only on failure.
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
    // Separators are already gone, so 01:00:00;00 counts as eight digits. A wrong digit is
    // reported before a wrong length, since the loop returns first.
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
    // Works on a copy, because the conversion changes the count it is given and the calculator's
    // own register must stay as it is.
    CALCREG reg = *pReg;
    ConvertForType(&reg, reg.iType, iType);
    /* The register is in the current type now: one call makes its text. */
    char szWork[ENGINE_BUF];
    return RenderMasked(&reg, szWork, iType);
}
