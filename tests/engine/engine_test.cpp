/*
 * engine_test.cpp - the engine tests' shared helpers (see engine_test.h).
 */
#include "engine_test.h"

#include "reference_render.h"

std::string Digits(int32_t lCount, int iType, uint16_t wFlags)
{
    CALCREG reg = {lCount, static_cast<int16_t>(iType)};
    char szDigits[ENGINE_BUF] = "";
    RenderDigits(&reg, szDigits, iType, wFlags);
    return szDigits;
}

std::string Display(int32_t lCount, int iType, uint16_t wFlags)
{
    // MaskDigits takes szWork as work space, and its result becomes a std::string before that
    // array goes out of scope.
    char szWork[ENGINE_BUF];
    return MaskDigits(Digits(lCount, iType, wFlags).c_str(), szWork, iType, wFlags);
}

// ReferenceDigits reads iNtscPal at the time of the call, so a test must set the standard first.
std::string ReferenceDigitsOf(int32_t lCount, int iType, uint16_t wFlags)
{
    char szDigits[ENGINE_BUF];
    ReferenceDigits(lCount, iType, wFlags, szDigits);
    return szDigits;
}

std::string ReferenceDisplayOf(int32_t lCount, int iType, uint16_t wFlags)
{
    char szText[ENGINE_BUF];
    // Digits come first, separators second: under NTSC, -1800 TV frames give "-10000", then
    // "-1:00:00".
    ReferenceMask(ReferenceDigitsOf(lCount, iType, wFlags).c_str(), iType, wFlags, szText);
    return szText;
}

int32_t Parse(const std::string &sText, int iType, int32_t lStart)
{
    // The register starts at lStart, so a count that ParseDigits leaves alone comes back as
    // lStart.
    CALCREG reg = {lStart, static_cast<int16_t>(iType)};
    ParseDigits(sText.c_str(), &reg, iType);
    return reg.lCount;
}

std::string Copy(int32_t lCount, int iType, int n)
{
    CALCREG reg = {lCount, static_cast<int16_t>(iType)};
    char szBuf[ENGINE_BUF];
    return FormatForCopy(&reg, szBuf, n);
}

std::string StdName(int iStd)
{
    // Guards the index into aStandard: -1 or NUM_STDS gives "Other".
    if (iStd < 0 || iStd >= NUM_STDS)
        return "Other";
    std::string sName;                   /* without blanks, for test names: "HD50" */
    // GoogleTest accepts no blanks in the names of parameterized tests.
    for (const char *p = aStandard[iStd].szName; *p; p++)
        if (*p != ' ')
            sName += *p;
    return sName;
}
