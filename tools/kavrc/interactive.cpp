/*
 * interactive.cpp - the full-screen calculator: the keys of the screen's
 * key table (screen_keys.cpp) and what they do.  The questions and the
 * warning take over the status line until they are answered.  u takes a
 * step back, Ctrl+R (or the desktop's Ctrl+Y) a step forward; Ctrl+T shows
 * the tape until a key.
 *
 * On a terminal that moves no cursor (TERM dumb, unset or unknown) the same
 * keys work in a plain line mode: a line after every key, as script mode's
 * --trace prints it, and the questions and warnings as lines of their own.
 */
#include "interactive.h"

#include <string.h>

#include <string>

#include "calc.h"
#include "cli.h"
#include "console_view.h"
#include "screen.h"
#include "screen_keys.h"
#include "terminal.h"

namespace {

std::string gsStatus;
bool gbQuit = false;
bool gbPlain = false;                    /* the plain line mode */

/* A line of the plain mode (raw mode writes no CR by itself). */
void PlainLine(const std::string &sLine)
{
    std::string sOut = sLine + "\r\n";
    WriteTerminal(sOut.data(), sOut.size());
}

void Redraw()
{
    if (gbPlain)
        return;
    int nRows, nCols;
    TerminalSize(nRows, nCols);
    std::string sScreen = DrawScreen(nRows, nCols, gsStatus);
    WriteTerminal(sScreen.data(), sScreen.size());
}

/* Shows szPrompt until one of the keys of szKeys comes; returns its index.
 * Esc and the end of input give iRefuse. */
int WaitForKey(const std::string &sPrompt, const char *szKeys, int iRefuse)
{
    std::string sOld = gsStatus;
    gsStatus = sPrompt;
    if (gbPlain)
        PlainLine("? " + sPrompt);
    int iChosen = -1;
    while (iChosen < 0) {
        Redraw();
        int iKey = ReadKey();
        if (iKey == KEY_NONE || iKey == KEY_ESCAPE) {
            gbQuit = gbQuit || iKey == KEY_NONE;
            iChosen = iRefuse;
        }
        for (int i = 0; iChosen < 0 && szKeys[i]; i++)
            if (iKey == szKeys[i] || iKey == szKeys[i] - 'a' + 'A')
                iChosen = i;
    }
    gsStatus = sOld;
    return iChosen;
}

/* Both questions: the keys are the first letters of the question's two
 * answers ("[y/n]", "[o/c]"), the caption, when there is one, in front. */
int ScreenAsk(int iQuestion, const char *szText, const char *szCaption)
{
    const QUESTIONDEF &q = aQuestion[iQuestion];
    const char szKeys[3] = {q.szAccept[0], q.szRefuse[0], '\0'};
    std::string sPrompt = szCaption != NULL ? std::string(szCaption) + ": " + szText : std::string(szText);
    sPrompt += std::string("  [") + szKeys[0] + "/" + szKeys[1] + "]";
    return WaitForKey(sPrompt, szKeys, 1) == 0 ? ANSWER_ACCEPT : ANSWER_REFUSE;
}

void ScreenWarn(const char *szText)
{
    std::string sOld = gsStatus;
    gsStatus = std::string("! ") + szText + "  (press a key)";
    if (gbPlain)
        PlainLine(gsStatus);
    int iKey;
    do {
        Redraw();
        iKey = ReadKey();
    } while (iKey == KEY_RESIZE);
    gbQuit = gbQuit || iKey == KEY_NONE;
    gsStatus = sOld;
}

/* The tape over the whole screen until a key comes; in the plain mode its
 * lines. */
void ShowTape()
{
    if (gbPlain) {
        for (int i = 0; i < TapeCount(); i++)
            PlainLine(TapeLine(i));
        return;
    }
    int iKey;
    do {
        int nRows, nCols;
        TerminalSize(nRows, nCols);
        std::string sScreen = DrawTape(nRows, nCols);
        WriteTerminal(sScreen.data(), sScreen.size());
        iKey = ReadKey();
    } while (iKey == KEY_RESIZE);
    gbQuit = gbQuit || iKey == KEY_NONE;
}

/* The status line after Undo or Redo; what the plain mode prints ("" for
 * the display line). */
const char *StepShown(int bDone, const char *szDone, const char *szNone)
{
    gsStatus = bDone ? szDone : szNone;
    return bDone ? "" : szNone;
}

/* One key of the full screen, by the screen's key table. */
void HandleKey(int iKey)
{
    int iArg = 0;
    const SCREENKEY *pKey = ScreenKeyOf(iKey, &iArg);
    if (pKey == nullptr)
        return;                          /* not a key of kavrc's: nothing to show */
    const char *szLine = "";             /* what the plain mode prints, "" for the display line */
    switch (pKey->iAction) {
    case SK_BUTTON:
        if (iArg == 0)
            return;                      /* a grey button */
        PressConsoleKey(iArg);
        if (const KEYDEF *pDef = KeyDefOfId(iArg))
            gsStatus = std::string("key: ") + pDef->szCaption;
        break;
    case SK_TYPE:
        ChooseDisplayType(iArg);
        gsStatus.clear();
        break;
    case SK_STANDARD:
        SelectStandard(iArg);
        break;
    case SK_TIMECHECK:
        bTimeError = (int16_t)!bTimeError;
        szLine = bTimeError ? "time checking on" : "time checking off";
        break;
    case SK_DIVCHECK:
        bDivideError = (int16_t)!bDivideError;
        szLine = bDivideError ? "divide reporting on" : "divide reporting off";
        break;
    case SK_UNDO:
        szLine = StepShown(Undo(), "undo", "nothing to undo");
        break;
    case SK_REDO:
        szLine = StepShown(Redo(), "redo", "nothing to redo");
        break;
    case SK_TAPE:
        ShowTape();
        return;                          /* the screen is drawn again after it */
    case SK_QUIT:
        gbQuit = true;
        return;
    }
    if (gbPlain && !gbQuit)
        PlainLine(*szLine ? szLine : TraceLine());
}

}  // namespace

int RunInteractive()
{
    gbPlain = !TerminalDrawsScreens();
    if (!EnterFullScreen(!gbPlain))
        return 1;
    InitConsoleView({ScreenWarn, ScreenAsk});
    ResetCalculator();
    EnableTypeKeys();
    SetDisplayType(iType);
    if (gbPlain)
        PlainLine(TraceLine());
    int iStatus = 0;
    try {
        while (!gbQuit && TerminalWriteError() == 0) {
            Redraw();
            int iKey = ReadKey();
            if (iKey == KEY_NONE)
                break;
            if (iKey != KEY_RESIZE)
                HandleKey(iKey);
        }
    } catch (...) {
        iStatus = 1;
    }
    LeaveFullScreen();
    if (TerminalWriteError() != 0) {     /* nothing shown can be seen: say so and stop */
        ErrorLine((std::string("kavrc: cannot write to the terminal: ") +
                   strerror(TerminalWriteError())).c_str());
        return EXIT_TROUBLE;
    }
    return iStatus;
}
