/*
 * console_view.h - kavrc's screen interface: it keeps what the calculator
 * shows (the display text, the two labels, the key states) and hands the
 * three prompts to whichever mode runs, script or full screen.
 */
#ifndef KAVRC_CONSOLE_VIEW_H
#define KAVRC_CONSOLE_VIEW_H

#include <string>

#include "calc.h"
#include "calcview.h"

struct ConsoleState {
    std::string sDisplay = "0";
    std::string sTypeLabel;
    std::string sRateLabel;
    bool abKeyEnabled[NUM_SLOTS];
};

/* How the running mode shows a warning and asks both questions (as the
 * pfnWarn and pfnAsk of a CALCVIEW). */
struct ConsolePrompts {
    void (*pfnWarn)(const char *szText);
    int (*pfnAsk)(int iQuestion, const char *szText, const char *szCaption);
};

extern ConsoleState gConsole;

/* Every key enabled, the display "0", the labels empty, and the prompts
 * answered by the given mode; sets this view as the calculator's. */
void InitConsoleView(const ConsolePrompts &prompts);

/* 1 when the button the calculator last enabled or greyed is enabled;
 * buttons without a slot (the roll-down key) are always enabled. */
bool ConsoleKeyEnabled(int iId);

/* "DISPLAY | TYPE LABEL | RATE LABEL": the line of script mode's --trace
 * and of the plain terminal mode. */
std::string TraceLine();

/* Presses button iId as a click would: a greyed button does nothing. */
void PressConsoleKey(int iId);

#endif
