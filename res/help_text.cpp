/*
 * help_text.cpp - makes kavr's help file from its text (res/kavr.HLP.txt)
 * at build time, with what it says of the standards made from their rows
 * (engine/standards.h):
 *
 *   a line @STANDARD_LIST@   one line for each standard: its rates and
 *                            its drop frame
 *   @STANDARD_NAMES@         "NTSC, PAL, HD 50 and HD 60"
 *   @STANDARD_KEYWORDS@      "NTSC; PAL; HD 50; HD 60"
 *   @STANDARD_VALUES@        "0 NTSC, 1 PAL, 2 HD 50, 3 HD 60"
 *   @STANDARD_RATES@         "30 fps; 29.97 fps; 25 fps; ...": every rate
 *                            label of a standard, each once
 *
 *   kavr_help_text TEXT HELPFILE
 */
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "standards.h"

namespace {

std::string Caption(const STANDARDDEF &standard)
{
    std::string s;
    for (const char *p = standard.szMenu; *p; p++)
        if (*p != '&')
            s += *p;
    return s;
}

std::string ListLine(const STANDARDDEF &standard)
{
    std::string s = "- " + Caption(standard) + ": TV Frames at " + standard.szRateTv;
    if (standard.nDropped > 0)
        s += ", TV Drop Frame at " + std::string(standard.szRateDrop) + " (frames 00 " +
             (standard.nDropped == 2 ? "and" : "to") + " 0" + std::to_string(standard.nDropped - 1) +
             " skipped at each minute but every tenth)";
    else
        s += "; no TV Drop Frame (its menu item is grey)";
    if (*standard.szNote)
        s += "; " + std::string(standard.szNote);
    return s + ".";
}

/* The standards' names, separated by sGap, the last two by sLast. */
std::string Names(const char *szGap, const char *szLast, bool bValues)
{
    std::string s;
    for (int i = 0; i < NUM_STDS; i++) {
        if (i > 0)
            s += i + 1 == NUM_STDS ? szLast : szGap;
        if (bValues)
            s += std::to_string(aStandard[i].iStd) + " ";
        s += aStandard[i].szName;
    }
    return s;
}

/* Every standard's rate labels where they are offered, each once. */
std::string Rates()
{
    std::string s;
    auto add = [&s](const char *szRate) {
        if (("; " + s + ";").find("; " + std::string(szRate) + ";") == std::string::npos)
            s += (s.empty() ? "" : "; ") + std::string(szRate);
    };
    for (const STANDARDDEF &standard : aStandard) {
        add(standard.szRateTv);
        if (standard.nDropped > 0)
            add(standard.szRateDrop);
    }
    return s;
}

void ReplaceAll(std::string &sLine, const std::string &sKey, const std::string &sText)
{
    for (size_t i = sLine.find(sKey); i != std::string::npos; i = sLine.find(sKey, i + sText.size()))
        sLine.replace(i, sKey.size(), sText);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: kavr_help_text TEXT HELPFILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "kavr_help_text: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::ostringstream out;
    std::string sLine;
    while (std::getline(in, sLine)) {
        if (sLine == "@STANDARD_LIST@") {
            for (const STANDARDDEF &standard : aStandard)
                out << ListLine(standard) << "\n";
            continue;
        }
        ReplaceAll(sLine, "@STANDARD_NAMES@", Names(", ", " and ", false));
        ReplaceAll(sLine, "@STANDARD_KEYWORDS@", Names("; ", "; ", false));
        ReplaceAll(sLine, "@STANDARD_VALUES@", Names(", ", ", ", true));
        ReplaceAll(sLine, "@STANDARD_RATES@", Rates());
        out << sLine << "\n";
    }
    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    file.close();
    if (!file) {
        std::cerr << "kavr_help_text: cannot write " << argv[2] << "\n";
        return 2;
    }
    return 0;
}
