/*
 * kavrc_terminal_test.cpp - kavrc's full screen on a pseudo-terminal: keys
 * typed as a person types them, the screen's text, the questions, and the
 * terminal's mode given back however kavrc ends.
 */
#include <signal.h>
#include <sys/wait.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <gtest/gtest.h>

#include "process.h"

namespace {

// Every test gets its own kavrc process on a pseudo-terminal of 30 rows and 100 columns. The tests
// share nothing but these steps: start, type, wait for text, wait for the exit, compare the mode.
class KavrcTerminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartOnTerminal(KAVRC_PATH, 30, 100, child));
        ASSERT_EQ(tcgetattr(child.fdSlave, &before), 0);
        // Typing waits until the first type label is on the screen, so that no key is sent before
        // kavrc has drawn itself.
        ASSERT_TRUE(WaitForScreenText(child, "TV Frames:")) << child.sOutput;
    }
    void TearDown() override { CloseTerminal(child); }

    /* The terminal is back in the mode it had before kavrc started. */
    void ExpectRestored()
    {
        struct termios after;
        ASSERT_EQ(tcgetattr(child.fdSlave, &after), 0);
        // Masks keep the comparison to the switches named here; a difference in another flag does
        // not fail the test.
        EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG | IEXTEN),
                  before.c_lflag & (ICANON | ECHO | ISIG | IEXTEN));
        EXPECT_EQ(after.c_iflag & (ICRNL | IXON), before.c_iflag & (ICRNL | IXON));
        EXPECT_EQ(after.c_oflag & OPOST, before.c_oflag & OPOST);
        // This is the sequence that leaves the alternate screen. The search asks whether it occurs
        // in the output, not whether it comes last.
        EXPECT_NE(child.sOutput.rfind("\x1b[?1049l"), std::string::npos) << "normal screen back";
    }

    TerminalChild child;
    struct termios before;
};

}  // namespace

TEST_F(KavrcTerminal, TypedKeysCalculateAndQuitRestoresTheTerminal)
{
    // 10000 reads as 1:00:00, which is 1800 frames at 30 fps; adding 5 gives 1805, shown as
    // 1:00:05.
    SendToTerminal(child, "10000\r5+");
    EXPECT_TRUE(WaitForScreenText(child, "1:00:05"));
    SendToTerminal(child, "\x06");       /* Ctrl+F: TV Frames again */
    SendToTerminal(child, "\x0c");       /* Ctrl+L: Film (HMS) */
    EXPECT_TRUE(WaitForScreenText(child, "Film (HMS):"));
    SendToTerminal(child, "q");
    int iStatus = WaitForExit(child);
    // The value is a wait status, so WEXITSTATUS means something only once WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(iStatus)) << iStatus;
    EXPECT_EQ(WEXITSTATUS(iStatus), 0);
    ExpectRestored();
}

TEST_F(KavrcTerminal, QuestionsAreAnsweredWithKeys)
{
    // Frame numbers end at 29 at 30 fps, so 75 is no valid time and brings the question.
    SendToTerminal(child, "t75\r");
    EXPECT_TRUE(WaitForScreenText(child, "Invalid time.  Ok to use?  [y/n]"));
    SendToTerminal(child, "n");
    SendToTerminal(child, "p");
    EXPECT_TRUE(WaitForScreenText(child, "Selecting Standard: Changing from NTSC to PAL"));
    SendToTerminal(child, "o");
    EXPECT_TRUE(WaitForScreenText(child, "25 fps"));
    SendToTerminal(child, "\x1bOR");     /* F3: 35mm Film */
    EXPECT_TRUE(WaitForScreenText(child, "35mm Film:"));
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
    // Ctrl+C has to end in an ordinary exit with 128 + 2 = 130, not in death by the signal, which
    // would fail WIFEXITED above.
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
