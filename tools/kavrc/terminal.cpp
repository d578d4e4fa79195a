/*
 * terminal.cpp - raw mode, signals and key decoding for the full screen.
 */
#include "terminal.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "output.h"

namespace {

struct termios gSaved;
struct termios gRaw;                     /* the full screen's mode, taken again after a stop */
volatile sig_atomic_t gbActive = 0;      /* between EnterFullScreen and LeaveFullScreen */
volatile sig_atomic_t gbRaw = 0;
volatile sig_atomic_t gbResized = 0;
volatile sig_atomic_t gbScreen = 0;      /* the alternate screen is shown */
int giWriteErrno = 0;                    /* the errno of the first failed write */

const char kEnterScreen[] = "\x1b[?1049h\x1b[?25l";   /* alternate screen, no cursor */
const char kLeaveScreen[] = "\x1b[?25h\x1b[?1049l";   /* cursor back, normal screen */

void WriteAll(const char *p, size_t n)
{
    int iErrno = WriteFully(STDOUT_FILENO, p, n);
    if (iErrno != 0 && giWriteErrno == 0)
        giWriteErrno = iErrno;
}

void OnFatalSignal(int iSig)
{
    LeaveFullScreen();
    _exit(128 + iSig);
}

void OnResize(int)
{
    gbResized = 1;
}

/* The saved mode and the normal screen back (only write and tcsetattr:
 * a signal handler calls it). */
void GiveBack()
{
    if (!gbRaw)
        return;
    gbRaw = 0;
    if (gbScreen)
        WriteAll(kLeaveScreen, sizeof kLeaveScreen - 1);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &gSaved);
}

/* Raw mode and the alternate screen again; the next ReadKey asks for a
 * redraw. */
void TakeAgain()
{
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &gRaw);
    if (!gbRaw && gbScreen)
        WriteAll(kEnterScreen, sizeof kEnterScreen - 1);
    gbRaw = 1;
    gbResized = 1;
}

/* A stop (Ctrl+Z, kill -TSTP, a job-control tool): the terminal is given
 * back as it was, then the process stops.  It stops with SIGSTOP, which
 * stops it also where SIGTSTP would be dropped (a process group with no
 * shell of its own, as under a terminal program); the shell sees a
 * stopped job either way. */
void OnStop(int)
{
    int iErrno = errno;
    GiveBack();
    raise(SIGSTOP);
    errno = iErrno;
}

/* The continuation of a stop, this program's or one it could not catch
 * (SIGSTOP, while the shell may have set the terminal its own way): the
 * full screen is taken again and redrawn. */
void OnContinue(int)
{
    int iErrno = errno;
    if (gbActive)
        TakeAgain();
    errno = iErrno;
}

void InstallHandlers()
{
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = OnFatalSignal;
    for (int iSig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaction(iSig, &sa, nullptr);
    sa.sa_handler = OnResize;            /* no SA_RESTART: a waiting read returns */
    sigaction(SIGWINCH, &sa, nullptr);
    sa.sa_handler = OnStop;
    sigaction(SIGTSTP, &sa, nullptr);
    sa.sa_handler = OnContinue;
    sigaction(SIGCONT, &sa, nullptr);
}

/* One byte, waiting at most iMs milliseconds; -1 when none came. */
int ByteWithin(int iMs)
{
    struct pollfd pfd = {STDIN_FILENO, POLLIN, 0};
    if (poll(&pfd, 1, iMs) <= 0)
        return -1;
    unsigned char ch;
    return read(STDIN_FILENO, &ch, 1) == 1 ? ch : -1;
}

/* F1..F12 from the number of a "CSI n ~" sequence, or 0. */
int FunctionKeyOfNumber(int n)
{
    static const int aiNumber[12] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int i = 0; i < 12; i++)
        if (aiNumber[i] == n)
            return KEY_F1 + i;
    return 0;
}

/* Ctrl is modifier value 5 (and 6, 7, 8 with Shift and Alt besides). */
int WithModifier(int iKey, int iModifier)
{
    if (iKey == 0)
        return KEY_OTHER;
    return (iModifier >= 5 && iModifier <= 8) ? iKey | KEY_CTRL : iKey;
}

/* The rest of "ESC [ params final": F1..F4 as "1;5P".."1;5S" or "[[A".."[[D"
 * (the Linux console), the others as "13~" or "13;5~". */
int DecodeCsi()
{
    std::string sParams;
    int ch;
    while ((ch = ByteWithin(50)) >= 0 && sParams.size() < 16) {
        if (ch >= 0x40 && ch <= 0x7E && !(ch == '[' && sParams.empty()))
            break;
        sParams.push_back((char)ch);
    }
    if (ch < 0)
        return KEY_OTHER;
    if (sParams == "[")
        return (ch >= 'A' && ch <= 'E') ? KEY_F1 + (ch - 'A') : KEY_OTHER;
    int n = 0, iModifier = 0;
    sscanf(sParams.c_str(), "%d;%d", &n, &iModifier);
    if (ch == '~')
        return WithModifier(FunctionKeyOfNumber(n), iModifier);
    if (ch >= 'P' && ch <= 'S')
        return WithModifier(KEY_F1 + (ch - 'P'), iModifier);
    return KEY_OTHER;
}

/* "ESC O P".."ESC O S", and "ESC O 5 P" with a modifier. */
int DecodeSs3()
{
    int ch = ByteWithin(50);
    int iModifier = 0;
    if (ch >= '2' && ch <= '8') {
        iModifier = ch - '0';
        ch = ByteWithin(50);
    }
    if (ch >= 'P' && ch <= 'S')
        return WithModifier(KEY_F1 + (ch - 'P'), iModifier);
    return KEY_OTHER;
}

int DecodeEscape()
{
    int ch = ByteWithin(50);
    if (ch < 0)
        return KEY_ESCAPE;
    if (ch == '[')
        return DecodeCsi();
    if (ch == 'O')
        return DecodeSs3();
    return KEY_OTHER;
}

/* Terminal families that take the cursor codes kavrc writes (ECMA-48
 * cursor movement and erasing, and the xterm alternate screen), for
 * machines without a terminal database. */
const char *const aszAnsiFamily[] = {
    "xterm", "screen", "tmux", "rxvt", "linux", "vt1", "vt2", "vt3", "vt4", "vt5",
    "ansi", "konsole", "gnome", "alacritty", "kitty", "foot", "st", "putty",
    "wezterm", "iterm", "cygwin", "eterm", "contour", "mlterm",
};

bool HasTerminfoEntry(const std::string &sTerm)
{
    std::string sDirs;
    for (const char *szVar : {"TERMINFO", "TERMINFO_DIRS"})
        if (const char *sz = getenv(szVar))
            (sDirs += sz) += ':';
    if (const char *szHome = getenv("HOME"))
        (sDirs += szHome) += "/.terminfo:";
    sDirs += "/etc/terminfo:/lib/terminfo:/usr/share/terminfo:/usr/lib/terminfo";
    char szHexFirst[4];
    snprintf(szHexFirst, sizeof szHexFirst, "%02x", (unsigned char)sTerm[0]);
    size_t i = 0;
    while (i <= sDirs.size()) {
        size_t iEnd = sDirs.find(':', i);
        if (iEnd == std::string::npos)
            iEnd = sDirs.size();
        std::string sDir = sDirs.substr(i, iEnd - i);
        i = iEnd + 1;
        struct stat st;
        for (const std::string &sSub : {std::string(1, sTerm[0]), std::string(szHexFirst)})
            if (!sDir.empty() && stat((sDir + "/" + sSub + "/" + sTerm).c_str(), &st) == 0)
                return true;
    }
    return false;
}

}  // namespace

bool TerminalDrawsScreens()
{
    const char *szTerm = getenv("TERM");
    std::string sTerm = szTerm ? szTerm : "";
    /* Entries that exist but move no cursor. */
    if (sTerm.empty() || sTerm == "dumb" || sTerm == "unknown" || sTerm.find('/') != std::string::npos)
        return false;
    for (const char *szFamily : aszAnsiFamily) {
        size_t nLen = strlen(szFamily);
        /* the family itself or a variant: xterm-256color, vt220, screen.xterm */
        if (sTerm.compare(0, nLen, szFamily) == 0 &&
            (sTerm.size() == nLen || sTerm[nLen] < 'a' || sTerm[nLen] > 'z'))
            return true;
    }
    return HasTerminfoEntry(sTerm);
}

bool EnterFullScreen(bool bScreen)
{
    if (tcgetattr(STDIN_FILENO, &gSaved) != 0)
        return false;
    struct termios raw = gSaved;
    raw.c_iflag &= ~(tcflag_t)(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    raw.c_oflag &= ~(tcflag_t)OPOST;
    raw.c_lflag &= ~(tcflag_t)(ECHO | ICANON | IEXTEN);
    raw.c_lflag |= ISIG;                 /* Ctrl+C ends kavrc, Ctrl+Z stops it, through their handlers */
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    gRaw = raw;
    InstallHandlers();
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0)
        return false;
    gbRaw = 1;
    gbScreen = bScreen;
    gbActive = 1;
    if (bScreen)
        WriteAll(kEnterScreen, sizeof kEnterScreen - 1);
    return true;
}

void LeaveFullScreen()
{
    gbActive = 0;
    GiveBack();
}

void TerminalSize(int &nRows, int &nCols)
{
    struct winsize ws;
    nRows = 24;
    nCols = 80;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        nRows = ws.ws_row;
        nCols = ws.ws_col;
    }
}

int ReadKey()
{
    for (;;) {
        if (gbResized) {
            gbResized = 0;
            return KEY_RESIZE;
        }
        /* Short waits, so that a resize signal that slips in just before the
         * wait is still seen promptly. */
        struct pollfd pfd = {STDIN_FILENO, POLLIN, 0};
        if (poll(&pfd, 1, 250) <= 0)
            continue;
        unsigned char ch;
        ssize_t n = read(STDIN_FILENO, &ch, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return KEY_NONE;
        return ch == 0x1b ? DecodeEscape() : ch;
    }
}

void WriteTerminal(const char *pText, unsigned long nLen)
{
    WriteAll(pText, nLen);
}

int TerminalWriteError()
{
    return giWriteErrno;
}
