/*
 * kavrc_command_line_test.cpp - kavrc's command line: --help, --version
 * and refused options; script files, standard input and -e words run in
 * the order given; files that cannot be read; output that cannot be
 * written; errors in order with the output; and a peer that waits for
 * each line's answer.
 */
#include <gtest/gtest.h>

#include "kavr_version.h"
#include "run_tool.h"

namespace {

ToolRun Kavrc(const std::vector<std::string> &args, const std::string &sInput = "")
{
    return RunTool(KAVRC_PATH, args, sInput);
}

/* kavrc with its standard error sent where its standard output goes. */
ToolRun KavrcMerged(const std::vector<std::string> &args, const std::string &sInput)
{
    std::vector<std::string> shArgs = {"-c", "exec \"$0\" \"$@\" 2>&1", KAVRC_PATH};
    shArgs.insert(shArgs.end(), args.begin(), args.end());
    return RunTool("/bin/sh", shArgs, sInput);
}

}  // namespace

TEST(KavrcCommandLine, HelpAndVersion)
{
    ToolRun run = Kavrc({"--help"}, "5\n");
    EXPECT_EQ(run.sOut.rfind("usage: kavrc", 0), 0u) << run.sOut;
    EXPECT_NE(run.sOut.find("-e WORDS"), std::string::npos);
    EXPECT_EQ(run.sErr, "");
    EXPECT_EQ(run.iStatus, 0);
    EXPECT_EQ(Kavrc({"-h"}).sOut, run.sOut);

    run = Kavrc({"--version"}, "5\n");
    EXPECT_EQ(run.sOut, std::string("kavrc ") + KAVR_VERSION + "\n");
    EXPECT_EQ(run.iStatus, 0);
}

TEST(KavrcCommandLine, RefusedOptionsSayWhichInOneLine)
{
    const struct { std::vector<std::string> args; const char *szErr; } aRows[] = {
        {{"--frobnicate"}, "kavrc: unknown option --frobnicate (kavrc --help lists them)\n"},
        {{"-q", "-e", "5"}, "kavrc: unknown option -q (kavrc --help lists them)\n"},
        {{"-e"}, "kavrc: option -e needs an argument (kavrc --help lists them)\n"},
        {{"--trace=yes"}, "kavrc: option --trace takes no argument (kavrc --help lists them)\n"},
        /* a refused letter in a group is named for itself, not for the
         * argument before the group */
        {{"--trace", "-xq"}, "kavrc: unknown option -x (kavrc --help lists them)\n"},
        {{"-e", "a=b", "-xq"}, "kavrc: unknown option -x (kavrc --help lists them)\n"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.args.back());
        ToolRun run = Kavrc(row.args, "5\n");
        EXPECT_EQ(run.sErr, row.szErr);
        EXPECT_EQ(run.sOut, "");
        EXPECT_EQ(run.iStatus, 2);
    }
}

TEST(KavrcCommandLine, FilesStandardInputAndWordsRunInTheOrderGiven)
{
    TempFile first("5 enter\n"), second("3 +   # no newline at the end"), question("timecheck on 75 enter\n");
    struct Row {
        const char *szName;
        std::vector<std::string> args;
        std::string sInput, sOut;
    };
    const std::vector<Row> aRows = {
        {"two files and words between them", {first.Path(), "-e", "2 *", second.Path()}, "", "5\n10\n13\n"},
        {"- is standard input", {first.Path(), "-", second.Path()}, "4 *\n", "5\n20\n23\n"},
        {"words only; standard input is not read", {"-e", "10000", "-e", "enter 5 +"}, "7\n",
         "1:00:00\n1:00:05\n"},
        {"a question is answered by the next source", {question.Path(), "-e", "yes"}, "",
         "? Invalid time.  Ok to use?\n2:15\n2:15\n"},
        {"options among the files", {first.Path(), "--trace", "-e", "1"}, "",
         "5 | TV Frames: | 30 fps\n5 | TV Frames: | 30 fps\n1 | TV Frames: | 30 fps\n"},
    };
    for (const Row &row : aRows) {
        SCOPED_TRACE(row.szName);
        ToolRun run = Kavrc(row.args, row.sInput);
        EXPECT_EQ(run.sOut, row.sOut);
        EXPECT_EQ(run.sErr, "");
        EXPECT_EQ(run.iStatus, 0);
    }
}

TEST(KavrcCommandLine, DoubleDashEndsTheOptions)
{
    TempFile dir;   /* a folder of its own, holding a script named -e */
    std::string sDir = dir.Path() + ".d";
    ToolRun run = RunTool("/bin/sh", {"-c", "mkdir \"$1\" && cd \"$1\" && printf '7 enter 8 +\\n' > -e && "
                                            "exec \"$0\" -- -e; ", KAVRC_PATH, sDir}, "");
    EXPECT_EQ(run.sOut, "15\n");
    EXPECT_EQ(run.iStatus, 0);
    RunTool("/bin/rm", {"-rf", sDir}, "");
}

TEST(KavrcCommandLine, ErrorsNameTheSourceWhenThereAreSeveral)
{
    TempFile script("5 foo\n");
    ToolRun run = Kavrc({script.Path()});
    EXPECT_EQ(run.sErr, "error: " + script.Path() + ": line 1: unknown word \"foo\"\n");
    run = Kavrc({"-e", "1", "-", "-e", "\n2 bar"}, "\n\nbaz\n");
    EXPECT_EQ(run.sErr, "error: (standard input): line 3: unknown word \"baz\"\n"
                        "error: -e: line 2: unknown word \"bar\"\n");
    EXPECT_EQ(run.sOut, "1\n1\n12\n");   /* the digits go on being typed */
    EXPECT_EQ(run.iStatus, 1);
}

TEST(KavrcCommandLine, AFileThatCannotBeReadStopsTheRun)
{
    TempFile missing;
    std::remove(missing.c_str());
    const struct { std::string sPath, sReason; } aRows[] = {
        {missing.Path(), "No such file or directory"},
        {"/", "Is a directory"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.sPath);
        ToolRun run = Kavrc({"-e", "5", row.sPath, "-e", "6"});
        EXPECT_EQ(run.sOut, "5\n");                     /* what ran before it stays */
        EXPECT_EQ(run.sErr, "kavrc: " + row.sPath + ": " + row.sReason + "\n");
        EXPECT_EQ(run.iStatus, 2);
    }
}

TEST(KavrcCommandLine, OutputThatCannotBeWrittenFails)
{
    TempFile script("10000 enter 5 +\n1 2 3\n");
    const std::vector<std::vector<std::string>> aArgs = {
        {}, {"-e", "5"}, {script.Path()}, {"--trace", "--stack"}, {"--help"}, {"--version"},
    };
    for (const auto &args : aArgs) {
        SCOPED_TRACE(args.empty() ? "a script on standard input" : args[0]);
        ToolRun run = RunToolWithFiles(KAVRC_PATH, args, script.c_str(), "/dev/full");
        EXPECT_EQ(run.sErr, "kavrc: cannot write standard output: No space left on device\n");
        EXPECT_EQ(run.iStatus, 2);
    }
}

/* Output goes out in blocks, but an error line still stands after the
 * output that came before it. */
TEST(KavrcCommandLine, ErrorLinesStayInOrderWithTheOutput)
{
    ToolRun run = KavrcMerged({}, "5 foo enter\n7 bar enter\n8\n");
    EXPECT_EQ(run.sOut, "error: line 1: unknown word \"foo\"\n5\n"
                        "error: line 2: unknown word \"bar\"\n7\n8\n");
    EXPECT_EQ(run.iStatus, 1);
}

/* A peer that sends a line and waits gets that line's output at once, and
 * a question as soon as it is asked. */
TEST(KavrcCommandLine, ALineAtATimeIsAnsweredAtOnce)
{
    LinePeer peer(KAVRC_PATH, {});
    const struct { const char *szLine, *szAnswer; } aRows[] = {
        {"10000 enter\n", "1:00:00\n"},
        {"5 +\n", "1:00:05\n"},
        {"timecheck on 75 enter\n", "? Invalid time.  Ok to use?\n"},
        {"no\n", "75\n75\n"},
        {"01:00:00:00 enter 00:00:10:00 +\n", "1:00:10:00\n"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szLine);
        peer.Send(row.szLine);
        EXPECT_EQ(peer.WaitFor(row.szAnswer), row.szAnswer);
    }
    EXPECT_EQ(peer.Finish(), 0);
}
