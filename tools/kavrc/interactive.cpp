/*
 * interactive.cpp - the full-screen calculator: keys of the desktop
 * keyboard, the type accelerators, and kavrc's own keys for the rolls, the
 * standards and the options.  The questions and the warning take over the
 * status line until they are answered.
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

/* The display type commands: the desktop's accelerators, and F3 and F1
 * also without Ctrl, since terminals often keep Ctrl+F1 for themselves. */
int TypeOfKey(int iKey)
{
    switch (iKey) {
    case 6:  return TYPE_TVFRAMES;      /* Ctrl+F */
    case 4:  return TYPE_TVDROPFRAME;   /* Ctrl+D */
    case 12: return TYPE_FILM;          /* Ctrl+L */
    case KEY_F1 + 2:
    case (KEY_F1 + 2) | KEY_CTRL: return TYPE_35MM;   /* F3, Ctrl+F3 */
    case KEY_F1:
    case KEY_F1 | KEY_CTRL: return TYPE_16MM;         /* F1, Ctrl+F1 */
    case 24: return TYPE_HEX;           /* Ctrl+X */
    case 15: return TYPE_OCTAL;         /* Ctrl+O */
    case 5:  return TYPE_DECIMAL;       /* Ctrl+E */
    default: return -1;
    }
}

/* The keypad button of a key: the desktop keyboard's characters, Backspace
 * for Rub, Return for Enter, '<' and '>' for the two rolls. */
int ButtonOfKey(int iKey)
{
    switch (iKey) {
    case 8:
    case 127: return IDK_RUB;           /* Backspace: Rub */
    case '\r':
    case '\n': return IDK_ENTER;        /* Return: Enter */
    case '<': return IDK_ROLLUP;        /* roll key "U" */
    case '>': return IDK_ROLLDOWN;      /* roll key "D" */
    default: return iKey < 256 ? KeyIdForChar(iKey) : 0;
    }
}

/* kavrc's own keys: what the plain mode prints after them ("" for the
 * display line), or nullptr when iKey is not one of them. */
const char *RunOwnKey(int iKey)
{
    for (const STANDARDDEF &standard : aStandard)    /* the standards' keys, from their rows */
        if (iKey == standard.cKey) {
            SelectStandard(standard.iStd);
            return "";
        }
    switch (iKey) {
    case 't':
        bTimeError = (int16_t)!bTimeError;
        return bTimeError ? "time checking on" : "time checking off";
    case 'z':
        bDivideError = (int16_t)!bDivideError;
        return bDivideError ? "divide reporting on" : "divide reporting off";
    case 'q': gbQuit = true; return nullptr;
    default: return nullptr;
    }
}

void HandleKey(int iKey)
{
    int iId = ButtonOfKey(iKey);
    int iNewType = TypeOfKey(iKey);
    const char *szOwn = nullptr;
    if (iId != 0) {
        PressConsoleKey(iId);
        if (const KEYDEF *pKey = KeyDefOfId(iId))
            gsStatus = std::string("key: ") + pKey->szCaption;
    } else if (iNewType >= 0) {
        ChooseDisplayType(iNewType);
        gsStatus.clear();
    } else if ((szOwn = RunOwnKey(iKey)) == nullptr) {
        return;                          /* not a key of kavrc's: nothing to show */
    }
    if (gbPlain && !gbQuit)
        PlainLine(szOwn && *szOwn ? szOwn : TraceLine());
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
