/*
 * terminal.h - the terminal for kavrc's full screen: raw mode that is
 * always undone (on exit, on SIGINT, SIGTERM, SIGHUP and SIGQUIT, and
 * before a stop, SIGTSTP, after which SIGCONT takes it again and redraws),
 * window size changes, and keys decoded from the bytes the terminal sends.
 */
#ifndef KAVRC_TERMINAL_H
#define KAVRC_TERMINAL_H

/* Key codes beyond the bytes 0..255 that ReadKey returns. */
enum {
    KEY_NONE = -1,                       /* nothing read (end of input) */
    KEY_RESIZE = 0x1000,                 /* the window changed size */
    KEY_F1 = 0x2001,                     /* F1..F12 follow in order */
    KEY_CTRL = 0x0100,                   /* added to a function key held with Ctrl */
    KEY_ESCAPE = 0x1001,                 /* Esc on its own */
    KEY_OTHER = 0x1002,                  /* a sequence kavrc has no use for */
};

/* True when TERM names a terminal that takes cursor movement (a known
 * family, or one in the terminal database); false for dumb, unset or
 * unknown terminals, which get the plain line mode. */
bool TerminalDrawsScreens();

/* Switches the terminal to raw mode (on the alternate screen when bScreen)
 * and installs the handlers that undo it.  Returns false when the terminal
 * refuses. */
bool EnterFullScreen(bool bScreen);

/* Back to the saved terminal mode and the normal screen.  Safe to call
 * more than once, and from a signal handler. */
void LeaveFullScreen();

/* Rows and columns of the terminal (24 x 80 when it cannot say). */
void TerminalSize(int &nRows, int &nCols);

/* Waits for the next key.  A window size change, or the continuation
 * after a stop, ends the wait with KEY_RESIZE (the screen is drawn anew);
 * the end of input gives KEY_NONE. */
int ReadKey();

/* Writes the whole text to the terminal. */
void WriteTerminal(const char *pText, unsigned long nLen);

/* The errno of the first write to the terminal that failed, else 0. */
int TerminalWriteError();

#endif
