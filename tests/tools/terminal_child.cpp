/*
 * terminal_child.cpp - a child process on a pseudo-terminal, read without
 * blocking, for the full-screen tests.
 */
#include "terminal_child.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "run_tool.h"

namespace {

// Runs a child process on a pseudo-terminal and lets a test type to it and wait for what it draws.
// StartOnTerminal must come first; it fills the TerminalChild that the other calls share. The
// waiting calls poll the master side in short slices, append what arrives to sOutput, and test
// that growing text again until it matches or the deadline passes. Nothing is dropped from
// sOutput, so a wait can also match text that came before it was called. CloseTerminal comes last
// and ends a child still running.
void AppendAvailable(int fd, std::string &sTo, bool &bOpen)
{
    char buf[65536];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0)
        sTo.append(buf, (size_t)n);
    else if (n == 0 || (errno != EINTR && errno != EAGAIN))
        bOpen = false;
}

// The monotonic clock keeps deadlines right when the system time is changed during a wait.
long NowMs()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

}  // namespace

bool StartOnTerminal(const char *szPath, int nRows, int nCols, TerminalChild &child,
                     const char *szTerm)
{
    struct winsize ws = {};
    ws.ws_row = (unsigned short)nRows;
    ws.ws_col = (unsigned short)nCols;
    if (openpty(&child.fdMaster, &child.fdSlave, nullptr, nullptr, &ws) != 0)
        return false;
    /* Read now: once started, the child may switch the mode at any moment. */
    if (tcgetattr(child.fdSlave, &child.modeBefore) != 0)
        return false;
    // Built before the fork, so the child has no argument vector left to allocate.
    std::vector<char *> argv = ToolArgv(szPath, {});
    child.pid = fork();
    if (child.pid == 0) {
        close(child.fdMaster);
        // TIOCSCTTY needs a session leader without a controlling terminal, so setsid has to come
        // first.
        setsid();
        ioctl(child.fdSlave, TIOCSCTTY, 0);
        for (int fd = 0; fd <= 2; fd++)
            dup2(child.fdSlave, fd);
        close(child.fdSlave);
        if (szTerm)
            setenv("TERM", szTerm, 1);
        else
            unsetenv("TERM");
        execv(szPath, argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // With nothing to read, the master now gives EAGAIN, which AppendAvailable takes as still
    // open.
    fcntl(child.fdMaster, F_SETFL, fcntl(child.fdMaster, F_GETFL) | O_NONBLOCK);
    return child.pid > 0;
}

std::string WithoutEscapes(const std::string &sText)
{
    std::string sOut;
    for (size_t i = 0; i < sText.size(); i++) {
        if (sText[i] != '\x1b') {
            sOut.push_back(sText[i]);
            continue;
        }
        if (i + 1 < sText.size() && sText[i + 1] == '[') {
            // A CSI sequence runs to its first byte in 0x40..0x7E. For ESC [ 3 1 m A, i goes from
            // 0 to 2, stops at m (4), and the loop's own step moves on to A. One cut off at the
            // end of the text is dropped.
            i += 2;
            while (i < sText.size() && !(sText[i] >= 0x40 && sText[i] <= 0x7E))
                i++;
        } else {
            i++;
        }
    }
    return sOut;
}

static void ReadTerminal(TerminalChild &child, int iMs)
{
    struct pollfd pfd = {child.fdMaster, POLLIN, 0};
    if (poll(&pfd, 1, iMs) > 0) {
        bool bOpen = true;
        AppendAvailable(child.fdMaster, child.sOutput, bOpen);
    }
}

/* The text of the last two screens drawn: each redraw starts at the top
 * left, and the last one may still be arriving. */
static std::string RecentScreens(const std::string &sOutput)
{
    size_t nLast = sOutput.rfind("\x1b[H");
    if (nLast == std::string::npos)
        return WithoutEscapes(sOutput);
    // With redraws at 0, 500 and 900 the text starts at 500; with a single one it starts at 0,
    // keeping whatever came before it.
    size_t nBefore = nLast == 0 ? std::string::npos : sOutput.rfind("\x1b[H", nLast - 1);
    return WithoutEscapes(sOutput.substr(nBefore == std::string::npos ? 0 : nBefore));
}

bool WaitForScreenText(TerminalChild &child, const std::string &sWanted, int iMs)
{
    long lEnd = NowMs() + iMs;
    for (;;) {
        if (RecentScreens(child.sOutput).find(sWanted) != std::string::npos)
            return true;
        if (NowMs() >= lEnd)
            return false;
        ReadTerminal(child, 50);
    }
}

std::vector<std::string> WaitForScreen(TerminalChild &child, const std::string &sWanted, int iMs)
{
    static const std::string sHome = "\x1b[H", sEnd = "\x1b[J";
    long lEnd = NowMs() + iMs;
    for (;;) {
        const std::string &sOut = child.sOutput;
        size_t nStart = sOut.rfind(sHome);
        // A screen counts as whole only while the output ends exactly with the erase sequence;
        // bytes after it mean more drawing is under way.
        bool bWhole = sOut.size() >= sEnd.size() &&
                      sOut.compare(sOut.size() - sEnd.size(), sEnd.size(), sEnd) == 0;
        if (bWhole && nStart != std::string::npos) {
            std::string sText = WithoutEscapes(sOut.substr(nStart));
            if (sText.find(sWanted) != std::string::npos) {
                std::vector<std::string> lines;
                size_t i = 0, iEnd;
                while ((iEnd = sText.find("\r\n", i)) != std::string::npos) {
                    lines.push_back(sText.substr(i, iEnd - i));
                    i = iEnd + 2;
                }
                // What follows the last line break is a line too, even when empty: "a\r\n" gives
                // "a" and "".
                lines.push_back(sText.substr(i));
                return lines;
            }
        }
        if (NowMs() >= lEnd)
            return {};
        ReadTerminal(child, 50);
    }
}

bool WaitForOutputEnd(TerminalChild &child, const std::string &sWanted, int iMs)
{
    long lEnd = NowMs() + iMs;
    for (;;) {
        const std::string &sOut = child.sOutput;
        if (sOut.size() >= sWanted.size() &&
            sOut.compare(sOut.size() - sWanted.size(), sWanted.size(), sWanted) == 0)
            return true;
        if (NowMs() >= lEnd)
            return false;
        ReadTerminal(child, 50);
    }
}

void SendToTerminal(TerminalChild &child, const std::string &sKeys)
{
    for (char ch : sKeys) {
        /* One byte at a time, as a person types. */
        while (write(child.fdMaster, &ch, 1) != 1 && errno == EAGAIN)
            ReadTerminal(child, 10);
        ReadTerminal(child, 5);
    }
}

int WaitForExit(TerminalChild &child, int iMs)
{
    long lEnd = NowMs() + iMs;
    while (NowMs() < lEnd) {
        int iStatus = 0;
        if (waitpid(child.pid, &iStatus, WNOHANG) == child.pid) {
            // The process is reaped and its number may be reused, so CloseTerminal must not signal
            // it.
            child.pid = -1;
            ReadTerminal(child, 0);
            return iStatus;
        }
        ReadTerminal(child, 20);
    }
    return -1;
}

void CloseTerminal(TerminalChild &child)
{
    if (child.pid > 0) {
        kill(child.pid, SIGKILL);
        waitpid(child.pid, nullptr, 0);
        child.pid = -1;
    }
    for (int *pfd : {&child.fdMaster, &child.fdSlave})
        if (*pfd >= 0) {
            close(*pfd);
            *pfd = -1;
        }
}
