/*
 * kavrc_terminal_test.cpp - kavrc's full screen on a pseudo-terminal: keys
 * typed as a person types them, the screen's text, the questions, and the
 * terminal's mode given back however kavrc ends.
 */
#include <signal.h>
#include <sys/wait.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "terminal_child.h"

namespace {

/* The terminal's mode is the one it had before kavrc started. */
void ExpectModeRestored(int fdSlave, const struct termios &before)
{
    struct termios after;
    ASSERT_EQ(tcgetattr(fdSlave, &after), 0);
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG | IEXTEN),
              before.c_lflag & (ICANON | ECHO | ISIG | IEXTEN));
    EXPECT_EQ(after.c_iflag & (ICRNL | IXON), before.c_iflag & (ICRNL | IXON));
    EXPECT_EQ(after.c_oflag & OPOST, before.c_oflag & OPOST);
}

class KavrcTerminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartOnTerminal(KAVRC_PATH, 30, 100, child));
        ASSERT_TRUE(WaitForScreenText(child, "TV Frames:")) << child.sOutput;
    }
    void TearDown() override { CloseTerminal(child); }

    /* The terminal is back in the mode it had before kavrc started. */
    void ExpectRestored()
    {
        ExpectModeRestored(child.fdSlave, child.modeBefore);
        EXPECT_NE(child.sOutput.rfind("\x1b[?1049l"), std::string::npos) << "normal screen back";
    }

    TerminalChild child;
};

}  // namespace

TEST_F(KavrcTerminal, TypedKeysCalculateAndQuitRestoresTheTerminal)
{
    SendToTerminal(child, "10000\r5+");
    EXPECT_TRUE(WaitForScreenText(child, "1:00:05"));
    SendToTerminal(child, "\x06");       /* Ctrl+F: TV Frames again */
    SendToTerminal(child, "\x0c");       /* Ctrl+L: Film (HMS) */
    EXPECT_TRUE(WaitForScreenText(child, "Film (HMS):"));
    SendToTerminal(child, "q");
    int iStatus = WaitForExit(child);
    ASSERT_TRUE(WIFEXITED(iStatus)) << iStatus;
    EXPECT_EQ(WEXITSTATUS(iStatus), 0);
    ExpectRestored();
}

TEST_F(KavrcTerminal, QuestionsAreAnsweredWithKeys)
{
    SendToTerminal(child, "t75\r");
    EXPECT_TRUE(WaitForScreenText(child, "Invalid time.  Ok to use?  [y/n]"));
    SendToTerminal(child, "n");
    SendToTerminal(child, "p");
    EXPECT_TRUE(WaitForScreenText(child, "Selecting Standard: Changing from NTSC to PAL"));
    SendToTerminal(child, "o");
    EXPECT_TRUE(WaitForScreenText(child, "25 fps"));
    SendToTerminal(child, "\x1bOR");     /* F3: 35mm Film */
    EXPECT_TRUE(WaitForScreenText(child, "35mm Film:"));
    SendToTerminal(child, "j");
    EXPECT_TRUE(WaitForScreenText(child, "Selecting Standard: Changing from PAL to HD 60"));
    SendToTerminal(child, "o");
    EXPECT_TRUE(WaitForScreenText(child, "60 fps"));
    EXPECT_TRUE(WaitForScreenText(child, "HD 60"));
    SendToTerminal(child, "h");
    EXPECT_TRUE(WaitForScreenText(child, "Selecting Standard: Changing from HD 60 to HD 50"));
    SendToTerminal(child, "o");
    EXPECT_TRUE(WaitForScreenText(child, "50 fps"));
    EXPECT_TRUE(WaitForScreenText(child, "k=HD 24"));   /* on the key list */
    SendToTerminal(child, "k");
    EXPECT_TRUE(WaitForScreenText(child, "Selecting Standard: Changing from HD 50 to HD 24"));
    SendToTerminal(child, "o");
    EXPECT_TRUE(WaitForScreenText(child, "HD 24   time checking"));   /* the options line */
    SendToTerminal(child, "q");
    ASSERT_NE(WaitForExit(child), -1);
    ExpectRestored();
}

TEST_F(KavrcTerminal, UUndoesCtrlRRedoesAndCtrlTShowsTheTape)
{
    SendToTerminal(child, "10000\r59+");
    EXPECT_TRUE(WaitForScreenText(child, "1:01:29"));
    SendToTerminal(child, "u");          /* u: the + back */
    EXPECT_TRUE(WaitForScreenText(child, "undo"));
    SendToTerminal(child, "u");          /* and the 9 */
    SendToTerminal(child, "+");
    EXPECT_TRUE(WaitForScreenText(child, "1:00:05"));
    SendToTerminal(child, "\x12");       /* Ctrl+R: nothing to redo after a new step */
    EXPECT_TRUE(WaitForScreenText(child, "nothing to redo"));
    SendToTerminal(child, "\x14");       /* Ctrl+T: the tape */
    EXPECT_TRUE(WaitForScreenText(child, "Tape, 3 lines"));
    EXPECT_TRUE(WaitForScreenText(child, "= 1:00:05"));
    SendToTerminal(child, " ");          /* any key returns */
    EXPECT_TRUE(WaitForScreenText(child, "TV Frames:"));
    SendToTerminal(child, "q");
    ASSERT_NE(WaitForExit(child), -1);
    ExpectRestored();
}

TEST_F(KavrcTerminal, CtrlCRestoresTheTerminal)
{
    SendToTerminal(child, "123");
    EXPECT_TRUE(WaitForScreenText(child, "1:23"));
    SendToTerminal(child, "\x03");
    int iStatus = WaitForExit(child);
    ASSERT_TRUE(WIFEXITED(iStatus)) << iStatus;
    EXPECT_EQ(WEXITSTATUS(iStatus), 128 + SIGINT);
    ExpectRestored();
}

TEST_F(KavrcTerminal, ResizeRedrawsTheScreen)
{
    struct winsize ws = {};
    ws.ws_row = 24;
    ws.ws_col = 60;
    ioctl(child.fdMaster, TIOCSWINSZ, &ws);   /* the kernel sends SIGWINCH */
    EXPECT_TRUE(WaitForScreenText(child, "KAVR console calculator"));
    SendToTerminal(child, "q");
    ASSERT_NE(WaitForExit(child), -1);
    ExpectRestored();
}

/* Whether the child stops within iMs (its wait status says so). */
bool WaitForStop(TerminalChild &child, int iMs)
{
    for (int i = 0; i < iMs; i++) {
        int iStatus = 0;
        if (waitpid(child.pid, &iStatus, WNOHANG | WUNTRACED) == child.pid)
            return WIFSTOPPED(iStatus);
        usleep(1000);
    }
    return false;
}

/* A stop, as a job-control tool sends it (kill -TSTP) and as Ctrl+Z sends
 * it: the terminal is given back (its mode, the normal screen) before
 * kavrc stops; the continuation takes it again and draws the screen anew,
 * and the keys go on working. */
TEST_F(KavrcTerminal, AStopGivesTheTerminalBackAndTheContinuationRedraws)
{
    SendToTerminal(child, "123");
    ASSERT_TRUE(WaitForScreenText(child, "1:23"));
    for (bool bCtrlZ : {false, true}) {
        SCOPED_TRACE(bCtrlZ ? "Ctrl+Z" : "kill -TSTP");
        if (bCtrlZ)
            SendToTerminal(child, "\x1a");
        else
            kill(child.pid, SIGTSTP);
        ASSERT_TRUE(WaitForStop(child, 5000)) << "kavrc stops";
        EXPECT_TRUE(WaitForOutputEnd(child, "\x1b[?1049l", 2000)) << "normal screen back before the stop";
        ExpectModeRestored(child.fdSlave, child.modeBefore);
        child.sOutput.clear();
        kill(child.pid, SIGCONT);
        EXPECT_TRUE(WaitForScreenText(child, "1:23")) << "the screen drawn anew";
        EXPECT_NE(child.sOutput.find("\x1b[?1049h"), std::string::npos) << "on the alternate screen again";
        struct termios now;
        ASSERT_EQ(tcgetattr(child.fdSlave, &now), 0);
        EXPECT_EQ(now.c_lflag & (ICANON | ECHO), 0u) << "raw again";
    }
    SendToTerminal(child, "4");
    EXPECT_TRUE(WaitForScreenText(child, "12:34"));
    SendToTerminal(child, "q");
    int iStatus = WaitForExit(child);
    ASSERT_TRUE(WIFEXITED(iStatus)) << iStatus;
    EXPECT_EQ(WEXITSTATUS(iStatus), 0);
    ExpectRestored();
}

/* Every line of the screen fits nCols, and sText stands whole on one. */
void ExpectFitsWithWhole(const std::vector<std::string> &lines, int nCols, const std::string &sText)
{
    ASSERT_FALSE(lines.empty()) << "no screen showed " << sText;
    bool bWhole = false;
    for (const std::string &sLine : lines) {
        EXPECT_LE((int)sLine.size(), nCols) << sLine;
        bWhole = bWhole || sLine.find(sText) != std::string::npos;
    }
    EXPECT_TRUE(bWhole) << sText;
}

/* From 20 columns up the whole screen fits: the display text is never cut,
 * both labels show, and a question stays readable when rows are few. */
TEST(KavrcNarrowTerminal, TwentyThirtyAndThirtySixColumns)
{
    for (int nCols : {20, 30, 36}) {
        SCOPED_TRACE(std::to_string(nCols) + " columns");
        TerminalChild child;
        ASSERT_TRUE(StartOnTerminal(KAVRC_PATH, 12, nCols, child));
        ASSERT_FALSE(WaitForScreen(child, "TV Frames:").empty());   /* raw mode is on */
        SendToTerminal(child, "10000\r5+");
        std::vector<std::string> lines = WaitForScreen(child, "1:00:05 |");
        ExpectFitsWithWhole(lines, nCols, "1:00:05 |");
        ExpectFitsWithWhole(lines, nCols, "TV Frames:");
        ExpectFitsWithWhole(lines, nCols, "30 fps");

        SendToTerminal(child, "\x05" "0\r99999999-99*");   /* Ctrl+E: Decimal */
        ExpectFitsWithWhole(WaitForScreen(child, "-989,999,901 |"), nCols, "Base 10");

        SendToTerminal(child, "r\x04");               /* Clr, Ctrl+D: TV Drop Frame */
        lines = WaitForScreen(child, "29.97 fps");
        ExpectFitsWithWhole(lines, nCols, "TV Drop Frame:");

        SendToTerminal(child, "t75\r");
        lines = WaitForScreen(child, "[y/n]");
        for (const char *szWord : {"Invalid time.", "Ok", "use?"})
            ExpectFitsWithWhole(lines, nCols, szWord);
        SendToTerminal(child, "nq");
        int iStatus = WaitForExit(child);
        EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0) << iStatus;
        CloseTerminal(child);
    }
}

/* A terminal that cannot move the cursor gets lines: one after every key,
 * as script mode's --trace prints them, and never an escape sequence. */
TEST(KavrcPlainTerminal, DumbUnsetAndUnknownTerminalsGetLines)
{
    for (const char *szTerm : {"dumb", "no-such-terminal", (const char *)nullptr}) {
        SCOPED_TRACE(szTerm ? szTerm : "TERM unset");
        TerminalChild child;
        ASSERT_TRUE(StartOnTerminal(KAVRC_PATH, 24, 80, child, szTerm));
        EXPECT_TRUE(WaitForOutputEnd(child, "0 | TV Frames: | 30 fps\r\n")) << child.sOutput;
        SendToTerminal(child, "10000\r5+");
        EXPECT_TRUE(WaitForOutputEnd(child, "5 | TV Frames: | 30 fps\r\n"
                                            "1:00:05 | TV Frames: | 30 fps\r\n")) << child.sOutput;
        SendToTerminal(child, "t");
        EXPECT_TRUE(WaitForOutputEnd(child, "time checking on\r\n"));
        SendToTerminal(child, "75\r");
        EXPECT_TRUE(WaitForOutputEnd(child, "? Invalid time.  Ok to use?  [y/n]\r\n"));
        SendToTerminal(child, "y");
        EXPECT_TRUE(WaitForOutputEnd(child, "2:15 | TV Frames: | 30 fps\r\n")) << child.sOutput;
        SendToTerminal(child, "\x0c");                 /* Ctrl+L: Film (HMS) */
        EXPECT_TRUE(WaitForOutputEnd(child, " | Film (HMS): | 24 fps\r\n")) << child.sOutput;
        SendToTerminal(child, "q");
        int iStatus = WaitForExit(child);
        EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0) << iStatus;
        EXPECT_EQ(child.sOutput.find('\x1b'), std::string::npos) << child.sOutput;
        ExpectModeRestored(child.fdSlave, child.modeBefore);
        CloseTerminal(child);
    }
}
