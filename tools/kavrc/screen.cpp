/*
 * screen.cpp - laying out kavrc's full screen for the terminal's size.
 *
 * From 20 columns up every part fits: the display field narrows to the
 * terminal, long lines fold, and the display text is never cut.  When rows
 * run short the least needed lines go first: the key list, then the blank
 * lines and the title, the options, and the stack from the top; the display,
 * its labels and the status line (where questions are asked) always stay.
 */
#include "screen.h"

#include <algorithm>
#include <vector>

#include "calc.h"
#include "commands.h"
#include "console_view.h"
#include "screen_keys.h"

namespace {

/* The display field is as wide as the longest text it can show, or as the
 * terminal allows. */
constexpr int kFieldWidth = 38;

/* How much a line is needed: the highest rank goes first when rows run
 * short. */
enum Rank {
    RANK_DISPLAY = 0,                    /* the display and its labels */
    RANK_STATUS = 1,                     /* questions and warnings */
    RANK_X = 2,
    RANK_Y = 3,
    RANK_STACK = 4,                      /* Z, T, Lst X and memory */
    RANK_OPTIONS = 5,
    RANK_TITLE = 6,
    RANK_BLANK = 7,
    RANK_KEYS = 8,
};

struct ScreenLine {
    std::string sText;
    Rank rank;
};

std::string PadLeft(const std::string &s, size_t nWidth)
{
    return s.size() >= nWidth ? s : std::string(nWidth - s.size(), ' ') + s;
}

std::vector<std::string> WordsOf(const std::string &sText)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < sText.size()) {
        size_t iEnd = sText.find(' ', i);
        if (iEnd == std::string::npos)
            iEnd = sText.size();
        if (iEnd > i)
            words.push_back(sText.substr(i, iEnd - i));
        i = iEnd + 1;
    }
    return words;
}

/* Items joined by sGap into lines of at most nCols, each after sIndent
 * (which is left out when it would not leave room). */
std::vector<std::string> Flow(const std::vector<std::string> &items, size_t nCols,
                              const std::string &sIndent, const std::string &sGap)
{
    std::vector<std::string> lines;
    std::string sLine;
    for (const std::string &sItem : items) {
        if (sItem.size() > nCols && sItem.find(' ') != std::string::npos) {
            if (!sLine.empty())          /* an item too long for a line: its words flow */
                lines.push_back(sLine);
            sLine.clear();
            for (const std::string &sPart : Flow(WordsOf(sItem), nCols, sIndent, " "))
                lines.push_back(sPart);
            continue;
        }
        if (!sLine.empty() && sLine.size() + sGap.size() + sItem.size() > nCols) {
            lines.push_back(sLine);
            sLine.clear();
        }
        if (sLine.empty())
            sLine = (sIndent.size() + sItem.size() <= nCols ? sIndent : "") + sItem;
        else
            sLine += sGap + sItem;
    }
    if (!sLine.empty())
        lines.push_back(sLine);
    return lines;
}

class Layout {
public:
    Layout(int nCols, const std::string &sStatus)
        : nCols_((size_t)std::max(nCols, 1)),
          nField_(std::clamp(nCols - 5, 1, kFieldWidth)),
          sStatus_(sStatus) {}

    std::vector<ScreenLine> Lines()
    {
        Add(nCols_ > 24 ? " KAVR console calculator" : " KAVR", RANK_TITLE);
        AddDisplay();
        AddLabels();
        Add("", RANK_BLANK);
        AddRegister("T", regT, RANK_STACK);
        AddRegister("Z", regZ, RANK_STACK);
        AddRegister("Y", regY, RANK_Y);
        AddRegister("X", regX, RANK_X);
        AddRegister("Lst X", regLastX, RANK_STACK);
        AddRegister("Mem", regMem, RANK_STACK);
        Add("", RANK_BLANK);
        std::string sStandard = aStandard[CurrentStd()].szName;
        AddAll(Flow({sStandard, bTimeError ? "time checking on" : "time checking off",
                     bDivideError ? "divide reporting on" : "divide reporting off"},
                    nCols_, " ", "   "),
               RANK_OPTIONS);
        if (sStatus_.size() + 1 <= nCols_)   /* as it is, blanks and all */
            Add(" " + sStatus_, RANK_STATUS);
        else                                 /* a long question folds, never cut */
            AddAll(Flow(WordsOf(sStatus_), nCols_, " ", " "), RANK_STATUS);
        Add("", RANK_BLANK);
        AddAll(Flow(ScreenKeyHelp(), nCols_, " ", "  "),  /* the key list */
               RANK_KEYS);
        return lines_;
    }

private:
    void Add(const std::string &sText, Rank rank) { lines_.push_back({sText, rank}); }

    void AddAll(const std::vector<std::string> &texts, Rank rank)
    {
        for (const std::string &s : texts)
            Add(s, rank);
    }

    /* The right edge of the display text, where the stack's values end. */
    size_t RightEdge() const { return 3 + nField_; }

    /* In its box when it fits, else alone, right-aligned and folded: the
     * display text is never cut. */
    void AddDisplay()
    {
        const std::string &sText = gConsole.sDisplay;
        if (sText.size() <= nField_) {
            std::string sBorder = " +" + std::string(nField_ + 2, '-') + "+";
            Add(sBorder, RANK_DISPLAY);
            Add(" | " + PadLeft(sText, nField_) + " |", RANK_DISPLAY);
            Add(sBorder, RANK_DISPLAY);
            return;
        }
        for (size_t i = 0; i < sText.size(); i += nCols_)
            Add(PadLeft(sText.substr(i, nCols_), nCols_), RANK_DISPLAY);
    }

    /* The type label left and the rate label right under the field, or the
     * rate on a line of its own when both do not fit. */
    void AddLabels()
    {
        const std::string &sType = gConsole.sTypeLabel, &sRate = gConsole.sRateLabel;
        size_t nEdge = std::min(RightEdge() + 2, nCols_);
        if (2 + sType.size() + 1 + sRate.size() <= nEdge) {
            Add("  " + sType + PadLeft(sRate, nEdge - 2 - sType.size()), RANK_DISPLAY);
            return;
        }
        Add((sType.size() + 1 < nCols_ ? " " : "") + sType, RANK_DISPLAY);
        Add(PadLeft(sRate, nEdge), RANK_DISPLAY);
    }

    /* The name, the value in the current type ending under the display
     * text, and the count with its own type where there is room. */
    void AddRegister(const char *szName, const CALCREG &reg, Rank rank)
    {
        std::string sName = szName;
        std::string sLine = (nCols_ >= 40 ? "  " : "") + sName +
                            std::string(sName.size() < 6 ? 6 - sName.size() : 1, ' ');
        std::string sValue = RegisterInCurrentType(&reg);
        size_t nEdge = sLine.size() + sValue.size() <= RightEdge() ? RightEdge() : nCols_;
        sLine += PadLeft(sValue, nEdge > sLine.size() ? nEdge - sLine.size() : 0);
        std::string sCount = "  (" + std::to_string((long)reg.lCount) + " " + TypeWord(reg.iType) + ")";
        if (sLine.size() + sCount.size() <= nCols_)
            sLine += sCount;
        Add(sLine, rank);
    }

    size_t nCols_;
    size_t nField_;
    const std::string &sStatus_;
    std::vector<ScreenLine> lines_;
};

/* Leaves out the least needed lines, the last of a rank first, until the
 * rest fits nRows. */
void FitRows(std::vector<ScreenLine> &lines, int nRows)
{
    for (int iRank = RANK_KEYS; iRank > RANK_STATUS && (int)lines.size() > nRows; iRank--)
        for (size_t i = lines.size(); i-- > 0 && (int)lines.size() > nRows;)
            if (lines[i].rank == iRank)
                lines.erase(lines.begin() + (long)i);
}

}  // namespace

/* Lines drawn in place from the top left, each cut to the width. */
static std::string DrawLines(const std::vector<std::string> &lines, int nRows, int nCols)
{
    std::string sOut = "\x1b[H";
    for (int i = 0; i < nRows && i < (int)lines.size(); i++) {
        sOut += lines[i].substr(0, (size_t)nCols);
        sOut += "\x1b[K";
        if (i + 1 < nRows)
            sOut += "\r\n";
    }
    sOut += "\x1b[J";
    return sOut;
}

std::string DrawScreen(int nRows, int nCols, const std::string &sStatus)
{
    std::vector<ScreenLine> lines = Layout(nCols, sStatus).Lines();
    FitRows(lines, nRows);
    std::vector<std::string> texts;
    for (const ScreenLine &line : lines)
        texts.push_back(line.sText);
    return DrawLines(texts, nRows, nCols);
}

std::string DrawTape(int nRows, int nCols)
{
    int nCount = TapeCount();
    std::vector<std::string> lines = {" Tape, " + std::to_string(nCount) +
                                      (nCount == 1 ? " line" : " lines") + " (a key returns)"};
    int nShown = std::min(nCount, std::max(nRows - 1, 0));
    for (int i = nCount - nShown; i < nCount; i++)
        lines.push_back(std::string("  ") + TapeLine(i));
    return DrawLines(lines, nRows, nCols);
}
