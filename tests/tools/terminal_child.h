/*
 * terminal_child.h - a program run on a pseudo-terminal for the tests, as
 * a person at a terminal runs it (kavrc's full screen).  Programs run
 * through files or pipes are run_tool.h's.
 */
#ifndef KAVR_TESTS_TERMINAL_CHILD_H
#define KAVR_TESTS_TERMINAL_CHILD_H

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

/* A child on a pseudo-terminal.  The test keeps the terminal's slave side
 * open, so that its mode can be read after the child has ended. */
struct TerminalChild {
    pid_t pid = -1;
    int fdMaster = -1;
    int fdSlave = -1;
    std::string sOutput;                 /* everything the child has written */
    struct termios modeBefore;           /* the terminal's mode before the child started */
};

/* Starts szPath on a new nRows x nCols pseudo-terminal with TERM=szTerm
 * (left unset when szTerm is null). */
bool StartOnTerminal(const char *szPath, int nRows, int nCols, TerminalChild &child,
                     const char *szTerm = "xterm");

/* Reads the child's output until sWanted appears in the text of the latest
 * screens (the output with its escape sequences removed), or iMs pass. */
bool WaitForScreenText(TerminalChild &child, const std::string &sWanted, int iMs = 5000);

/* Reads the child's output until a whole screen has come whose text holds
 * sWanted; gives that screen's lines (escape sequences removed), or none
 * when no such screen came within iMs. */
std::vector<std::string> WaitForScreen(TerminalChild &child, const std::string &sWanted,
                                       int iMs = 5000);

/* Reads the child's output until it ends with sWanted, or iMs pass. */
bool WaitForOutputEnd(TerminalChild &child, const std::string &sWanted, int iMs = 5000);

void SendToTerminal(TerminalChild &child, const std::string &sKeys);

/* Waits for the child to end (reading its output meanwhile); returns the
 * wait status, or -1 when it did not end within iMs. */
int WaitForExit(TerminalChild &child, int iMs = 5000);

void CloseTerminal(TerminalChild &child);

/* sText with CSI and other escape sequences removed. */
std::string WithoutEscapes(const std::string &sText);

#endif
