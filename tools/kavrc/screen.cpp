/*
 * screen.cpp - laying out kavrc's full screen.
 */
#include "screen.h"

#include <vector>

#include "calc.h"
#include "commands.h"
#include "console_view.h"

namespace {

/* The display field is as wide as the longest text it can show. */
constexpr int kFieldWidth = 38;

const char *const aszHelp[] = {
    /* Each line fits a terminal of 80 columns with its indent. */
    "0-9 a-f digits  + - * /  Enter  Backspace=Rub  r=Clr  w=Swap  x=Lst X",
    "m=R&M  s=&SM  <=roll up U  >=roll down D  n=NTSC  p=PAL  q=quit",
    "^F TV  ^D Drop  ^L Film  F3 35mm  F1 16mm  ^X Hex  ^O Oct  ^E Dec",
    "t=time checking on/off  z=divide-by-zero reporting on/off",
};

std::string PadLeft(const std::string &s, size_t nWidth)
{
    return s.size() >= nWidth ? s : std::string(nWidth - s.size(), ' ') + s;
}

std::string RegisterLine(const char *szName, const CALCREG &reg)
{
    std::string sLine = "  " + std::string(szName) + std::string(8 - std::string(szName).size(), ' ');
    sLine += PadLeft(RegisterInCurrentType(&reg), kFieldWidth - 8);
    return sLine + "  (" + std::to_string((long)reg.lCount) + " " + TypeWord(reg.iType) + ")";
}

std::string OptionsLine()
{
    std::string sLine = std::string(" ") + (iNtscPal == STD_NTSC ? "NTSC" : "PAL");
    sLine += bTimeError ? "   time checking on" : "   time checking off";
    sLine += bDivideError ? "   divide reporting on" : "   divide reporting off";
    return sLine;
}

std::vector<std::string> ScreenLines(const std::string &sStatus)
{
    std::string sBorder = " +" + std::string(kFieldWidth + 2, '-') + "+";
    std::string sLabels = "  " + gConsole.sTypeLabel;
    sLabels += PadLeft(gConsole.sRateLabel, kFieldWidth + 2 - gConsole.sTypeLabel.size());
    std::vector<std::string> lines = {
        " KAVR console calculator",
        sBorder,
        " | " + PadLeft(gConsole.sDisplay, kFieldWidth) + " |",
        sBorder,
        sLabels,
        "",
        RegisterLine("T", regT),
        RegisterLine("Z", regZ),
        RegisterLine("Y", regY),
        RegisterLine("X", regX),
        RegisterLine("Lst X", regLastX),
        RegisterLine("Mem", regMem),
        "",
        OptionsLine(),
        " " + sStatus,
        "",
    };
    for (const char *szHelp : aszHelp)
        lines.push_back(std::string(" ") + szHelp);
    return lines;
}

}  // namespace

std::string DrawScreen(int nRows, int nCols, const std::string &sStatus)
{
    std::string sOut = "\x1b[H";
    std::vector<std::string> lines = ScreenLines(sStatus);
    for (int i = 0; i < nRows && i < (int)lines.size(); i++) {
        sOut += lines[i].substr(0, (size_t)nCols);
        sOut += "\x1b[K";
        if (i + 1 < nRows)
            sOut += "\r\n";
    }
    sOut += "\x1b[J";
    return sOut;
}
