/*
 * kavrc_script_test.cpp - kavrc's script mode run as a process: output
 * lines, tracing, the stack, questions and warnings, errors and the exit
 * status, and input that must not crash it.
 */
#include <gtest/gtest.h>

#include "run_tool.h"

namespace {

// Starts a fresh kavrc for the call, with sInput as its standard input, so no stack, memory,
// standard or option carries over from one row to the next. Each script has to set up what it
// needs.
ToolRun Kavrc(const std::string &sInput, const std::vector<std::string> &args = {})
{
    return RunTool(KAVRC_PATH, args, sInput);
}

// One run and what it must produce. The outputs are compared whole, so a row pins the order of the
// lines and their newlines too, not just the numbers shown.
struct ScriptRow {
    const char *szName;
    std::vector<std::string> args;
    std::string sInput;
    std::string sOut;
    int iStatus;
};

/* Each row's script prints its output, nothing on standard error, and
 * ends with its status. */
void ExpectRows(const std::vector<ScriptRow> &rows)
{
    for (const ScriptRow &row : rows) {
        // Names the row in the failure messages of the checks below. They all sit in one loop, so
        // the line number alone would not tell which script failed.
        SCOPED_TRACE(row.szName);
        ToolRun result = Kavrc(row.sInput, row.args);
        EXPECT_EQ(result.sOut, row.sOut);
        // Questions and the "!" warnings are expected in sOut. A row whose script has an error in
        // it cannot go through here, even if its status is right.
        EXPECT_EQ(result.sErr, "");
        EXPECT_EQ(result.iStatus, row.iStatus);
    }
}

}  // namespace

// Without --trace, a script line that holds words prints one display line after its last word, and
// blank or comment lines print none. A question is printed when it is raised, so it stands before
// the display line of its own script line.
TEST(KavrcScript, ScenariosPrintWhatTheCalculatorShows)
{
    // The rows can be worked out by hand. 10000 fills the fields from the right to 1:00:00, 1800
    // frames at 30 fps, and 5 more give 1:00:05. As film that minute is 1440 frames at 24 fps: 90
    // feet of 16 frames in 35mm, 36 feet of 40 in 16mm, 5A0 in hex. Going from hex to tv keeps the
    // count, so 1440 / 30 shows 48:00. In the stack row 12 TV frames become 12 * 24 / 30 = 9.6,
    // cut to 9, and only X changes its type.
    const std::vector<ScriptRow> aRows = {
        {"one line, one display line", {}, "10000 enter 5 +\n", "1:00:05\n", 0},
        {"no newline at the end", {}, "10000 enter 5 +", "1:00:05\n", 0},
        {"comments and blank lines print nothing", {},
         "# a minute and five frames\n\n10000 enter   # one minute\n\t5 +\n", "1:00:00\n1:00:05\n", 0},
        {"case is ignored", {}, "HEX ff ENTER 1 +\n", "100\n", 0},
        {"a digit the type cannot take does nothing", {}, "oct 789\ncafe\n", "7\n7\n", 0},
        {"words of hex digits are typed", {}, "hex add\ndecimal\n", "ADD\n2,781\n", 0},
        {"conversion between rates", {}, "10000 film\n35mm\n16mm\nhex\ntv\n",
         "1:00-00\n90-00\n36-00\n5A0\n48:00\n", 0},
        {"rolls, swap, memory and last x", {}, "4 enter 3 enter 2 enter 1 up\ndown down\n7 sm 9 rm\nlastx\n",
         "2\n4\n7\n0\n", 0},
        {"negative decimals keep their sign", {}, "decimal 5 enter 15 -\n", "-10\n", 0},
        {"drop is ignored under pal", {}, "pal ok\ndrop\n",
         "? Changing from NTSC to PAL will clear KAVR, Ok?\n0\n0\n", 0},
        {"drop is ignored under hd50", {}, "hd50 ok\ndrop\n",
         "? Changing from NTSC to HD 50 will clear KAVR, Ok?\n0\n0\n", 0},
        {"hd60: 59.94 drop frame leaves out frames 00 to 03", {"--trace"}, "hd60 ok drop 10004 enter 1 -\n",
         "? Changing from NTSC to HD 60 will clear KAVR, Ok?\n0 | TV Frames: | 60 fps\n"
         "0 | TV Drop Frame: | 59.94 fps\n1:00;04 | TV Drop Frame: | 59.94 fps\n"
         "1:00;04 | TV Drop Frame: | 59.94 fps\n1 | TV Drop Frame: | 59.94 fps\n"
         "59;59 | TV Drop Frame: | 59.94 fps\n", 0},
        {"hd60 time codes and film", {}, "hd60 ok 01:00:00:00 film\npal ok hd50 ok 01:00:00:00 film\n",
         "? Changing from NTSC to HD 60 will clear KAVR, Ok?\n1:00:00-00\n"
         "? Changing from HD 60 to PAL will clear KAVR, Ok?\n"
         "? Changing from PAL to HD 50 will clear KAVR, Ok?\n1:00:00-00\n", 0},
        {"hd24: 24 fps time code, film 1:1, no drop frame", {"--trace"}, "hd24 ok 23:59:59:23 film drop\n",
         "? Changing from NTSC to HD 24 will clear KAVR, Ok?\n0 | TV Frames: | 24 fps\n"
         "23:59:59:23 | TV Frames: | 24 fps\n23:59:59-23 | Film (HMS): | 24 fps\n"
         "23:59:59-23 | Film (HMS): | 24 fps\n", 0},
        {"hd24 wraps into its day", {}, "hd24 ok 5 enter 10 -\n",
         "? Changing from NTSC to HD 24 will clear KAVR, Ok?\n23:59:59:19\n", 0},
        {"divide warning", {}, "divcheck on 5 enter 0 /\n", "! Divide by Zero Error\n0\n", 0},
        {"divide by zero silent by default", {}, "5 enter 0 /\n", "0\n", 0},
        {"question answered on the next line", {}, "timecheck on\n10030 enter\nno\nrub rub 29 enter\n",
         "0\n? Invalid time.  Ok to use?\n1:00:30\n1:00:30\n1:00:29\n", 0},
        {"yes uses the invalid time", {}, "timecheck on 10030 enter yes\n",
         "? Invalid time.  Ok to use?\n1:01:00\n", 0},
        {"drop frame question", {}, "drop timecheck on 10000 enter no\n",
         "? Invalid Drop Frame Time. Ok to use?\n1:00;00\n", 0},
        {"standard cancelled", {}, "5 enter pal cancel\n",
         "? Changing from NTSC to PAL will clear KAVR, Ok?\n5\n", 0},
        {"trace: a line per word", {"--trace"}, "10000 enter 5 +\n",
         "1:00:00 | TV Frames: | 30 fps\n1:00:00 | TV Frames: | 30 fps\n"
         "5 | TV Frames: | 30 fps\n1:00:05 | TV Frames: | 30 fps\n", 0},
        {"trace: an answer has no line, a switch is one word", {"--trace"},
         "timecheck on 75 hex no\npal ok\n",
         "0 | TV Frames: | 30 fps\n75 | TV Frames: | 30 fps\n? Invalid time.  Ok to use?\n"
         "75 | TV Frames: | 30 fps\n? Changing from NTSC to PAL will clear KAVR, Ok?\n"
         "0 | TV Frames: | 25 fps\n", 0},
        {"stack", {"--stack"}, "7 enter 5 +\nfilm\n",
         "12 | x=12/tv y=0/tv z=0/tv t=0/tv lastx=5/tv mem=0/tv\n"
         "9 | x=9/film y=0/tv z=0/tv t=0/tv lastx=5/tv mem=0/tv\n", 0},
        {"trace and stack", {"--trace", "--stack"}, "hex a\n",
         "0 | Hexadecimal: | Base 16 | x=0/hex y=0/tv z=0/tv t=0/tv lastx=0/tv mem=0/tv\n"
         "A | Hexadecimal: | Base 16 | x=10/hex y=0/tv z=0/tv t=0/tv lastx=0/tv mem=0/tv\n", 0},
    };
    ExpectRows(aRows);
}

// An error does not end the script: the word at fault is skipped, the words after it still run,
// and the status tells at the end that something went wrong. Each row therefore checks the display
// as well as the message.
TEST(KavrcScript, ErrorsNameTheWordAndLineAndSetTheStatus)
{
    // Has no fields for options or status, because each of these scripts runs without options and
    // must end with 1.
    struct ErrorRow {
        const char *szName;
        std::string sInput;
        std::string sOut;
        std::string sErr;
    };
    const std::vector<ErrorRow> aRows = {
        {"unknown word is skipped", "5 foo enter\n", "5\n", "error: line 1: unknown word \"foo\"\n"},
        {"answer with no question", "\nyes 5\n", "5\n",
         "error: line 2: \"yes\" answers no question: none is open\n"},
        {"missing argument", "timecheck\n5\n", "0\n5\n", "error: line 1: \"timecheck\" needs on or off\n"},
        {"wrong argument", "divcheck maybe 5\n", "5\n",
         "error: line 1: \"divcheck\" takes on or off, not \"maybe\"\n"},
        {"answer of the wrong kind counts as no", "timecheck on 75 enter ok\n",
         "? Invalid time.  Ok to use?\n75\n",
         "error: line 1: \"ok\" is the wrong answer to \"Invalid time.  Ok to use?\" (yes or no); "
         "counted as no\n"},
        {"another word counts as no and is skipped", "5 enter pal 7\n",
         "? Changing from NTSC to PAL will clear KAVR, Ok?\n5\n",
         "error: line 1: \"7\" is no answer to \"Changing from NTSC to PAL will clear KAVR, Ok?\" "
         "(ok or cancel); counted as cancel\n"},
        {"end of input with a question open", "timecheck on\n75 enter",
         "0\n? Invalid time.  Ok to use?\n75\n",
         "error: line 2: end of input while \"enter\" waits for an answer; counted as no\n"},
        {"bytes outside ASCII are shown escaped", std::string("5 \xC3\xA9t\x01\n", 7), "5\n",
         "error: line 1: unknown word \"\\xC3\\xA9t\\x01\"\n"},
        {"a NUL byte is part of a word", std::string("5\0 +\n", 5), "0\n",
         "error: line 1: unknown word \"5\\x00\"\n"},
    };
    for (const ErrorRow &row : aRows) {
        SCOPED_TRACE(row.szName);
        ToolRun result = Kavrc(row.sInput);
        EXPECT_EQ(result.sOut, row.sOut);
        EXPECT_EQ(result.sErr, row.sErr);
        // One status serves for all script errors; which one it was can be told from standard
        // error alone.
        EXPECT_EQ(result.iStatus, 1);
    }
}

// The option is refused before the script is read for output: the valid "5" prints nothing, and
// the status is 2, apart from the 1 that errors within a script give.
TEST(KavrcScript, UnknownOptionIsRefused)
{
    ToolRun result = Kavrc("5\n", {"--frobnicate"});
    EXPECT_EQ(result.iStatus, 2);
    EXPECT_EQ(result.sOut, "");
    EXPECT_NE(result.sErr.find("unknown option --frobnicate"), std::string::npos);
}

// Only the way kavrc ends is checked here. The output is not compared, so a change to what such
// input displays does not break this test, but a change to what counts as an error does.
TEST(KavrcScript, HugeAndStrangeInputDoesNotCrashIt)
{
    struct InputRow {
        const char *szName;
        std::string sInput;
        int iStatus;
    };
    std::string sBinary;
    // 37 is odd and so shares no factor with 256: each run of 256 steps gives every byte value
    // exactly once, in a scattered order (0, 37, 74, 111 and so on). The 64 runs make 16384 bytes,
    // with 64 newlines among them, so the input is many short lines and not one long word.
    for (int i = 0; i < 256 * 64; i++)
        sBinary.push_back((char)(i * 37 % 256));
    // The million digits are one word just under the limit of 1 MiB (1,048,576 bytes), and digits
    // beyond what the type holds are no error, hence status 0. The word of z is 1,048,586 bytes,
    // ten over the limit, and gives status 1.
    const std::vector<InputRow> aRows = {
        {"a line of a million digits", std::string(1000000, '7') + "\n", 0},
        {"a word beyond 1 MiB", std::string((1 << 20) + 10, 'z') + "\n", 1},
        {"a line of 200000 words", [] {
             std::string s;
             // Two words a round, so 200000 words on a single line. Without --trace they lead to
             // one display line.
             for (int i = 0; i < 100000; i++)
                 s += "5 + ";
             return s + "\n";
         }(), 0},
        {"every byte value", sBinary, 1},
        {"questions without end", [] {
             std::string s = "timecheck on\n";
             // 99 is no valid frame count at 30 fps, so each enter raises the question. "no"
             // leaves the 99 in the entry, and the two rubs take its digits away, so that the next
             // round types its 99 into an empty entry again.
             for (int i = 0; i < 2000; i++)
                 s += "99 enter no rub rub\n";
             return s;
         }(), 0},
    };
    for (const InputRow &row : aRows) {
        SCOPED_TRACE(row.szName);
        ToolRun result = Kavrc(row.sInput);
        // Checked apart from the status, so that a run ended by a signal is reported as such and
        // not just as a wrong status.
        EXPECT_EQ(result.iSignal, 0);
        EXPECT_EQ(result.iStatus, row.iStatus);
    }
}

/* 300 MB of NUL bytes on one line, under a memory limit it would exceed
 * by holding them (not under AddressSanitizer, whose shadow needs the
 * address space): one error for the word, its rest read past, and every
 * line before and after answered. */
TEST(KavrcScript, AWordWithoutEndIsOneErrorAndTheRestGoesOn)
{
#ifdef __SANITIZE_ADDRESS__
    // Empty, so that the command below stays the same but runs without a limit.
    const char *szLimit = "";
#else
    // ulimit -v counts in units of 1024 bytes: 200000 of them are 204,800,000 bytes, well under
    // the 300,000,000 of the word.
    const char *szLimit = "ulimit -v 200000; ";
#endif
    // The parentheses keep the limit to the subshell that becomes kavrc; printf and head run
    // without it. exec puts kavrc in that subshell's place, and as the last command of the
    // pipeline its status becomes the status of the shell.
    std::string sScript = std::string("{ printf '10000 enter\\n'; head -c 300000000 /dev/zero; "
                                      "printf '\\n5 +\\n'; } | (") + szLimit + "exec \"$0\")";
    // After -c and its script, sh takes the next argument as $0, so the path reaches the script
    // without being pasted into its text, and the quotes there keep a path with spaces whole.
    ToolRun run = RunTool("/bin/sh", {"-c", sScript, KAVRC_PATH}, "");
    EXPECT_EQ(run.iSignal, 0);
    // The middle line belongs to the endless word: it changes nothing, so its line shows 1:00:00
    // once more. The 5 + after it still finds the minute on the stack and gives 1:00:05.
    EXPECT_EQ(run.sOut, "1:00:00\n1:00:00\n1:00:05\n");
    EXPECT_EQ(run.sErr, "error: line 2: word too long (more than 1 MiB)\n");
    EXPECT_EQ(run.iStatus, 1);
}

/* A time code written with its separators enters its digits as pasting
 * them would: the stack lifted after a result or while typing, the time
 * checked.  '.' and ',' separate fields as ':' and ';' do. */
TEST(KavrcScript, TimeCodeWordsEnterAsAPasteWould)
{
    // The separators only mark the word as a time code and are then dropped; the current type
    // groups the digits anew. So 12.50 in Decimal is 1250, not twelve and a half, and 1:00-12 in
    // TV Frames is 1:00:12. The lift shows in "5 enter 7 + 1:00 +": 12 is kept in Y, 1:00 is 30
    // frames, and the 42 frames show as 1:12.
    const std::vector<ScriptRow> aRows = {
        {"one hour and ten seconds", {}, "01:00:00:00 enter 00:00:10:00 +\n", "1:00:10:00\n", 0},
        {"drop frame separator", {}, "01:00:00;00\n", "1:00:00:00\n", 0},
        {"feet and frames separator", {}, "1:00-12\n", "1:00:12\n", 0},
        {"thousands in Decimal", {}, "decimal 12,345\n", "12,345\n", 0},
        {"a point separates frames", {}, "01:00:00.00 enter 00:00:10:00 +\n", "1:00:10:00\n", 0},
        {"points throughout", {}, "01.00.10.05\n", "1:00:10:05\n", 0},
        {"a comma separates frames", {}, "00:00:10,12\n", "10:12\n", 0},
        {"a point in Decimal", {}, "decimal 12.50\n", "1,250\n", 0},
        {"a leading minus is a separator", {}, "-5\n", "5\n", 0},
        {"a lone minus still subtracts", {}, "10 enter 3 -\n", "7\n", 0},
        {"hexadecimal letters in Hexadecimal", {}, "hex ff:0a\n", "FF0A\n", 0},
        {"all eight digits of TV Frames", {}, "12:34:56:12\n", "12:34:56:12\n", 0},
        {"after a result the stack lifts", {}, "5 enter 7 + 1:00 +\n", "1:12\n", 0},
        {"while typing the stack lifts", {}, "5 1:00 +\n", "1:05\n", 0},
        {"a time refused keeps the display", {}, "timecheck on 00:00:75:00 no\n",
         "? Invalid time.  Ok to use?\n0\n", 0},
        {"a time accepted", {}, "timecheck on 75:00 yes\n", "? Invalid time.  Ok to use?\n1:15:00\n", 0},
        {"digit words keep their meaning", {}, "hex add\n", "ADD\n", 0},
        {"other characters make no time code", {}, "1:00:00x\n", "0\n", 1},
        {"separators alone make no time code", {}, ":\n", "0\n", 1},
    };
    // Not done by ExpectRows, which demands an empty standard error: the last two rows end with
    // status 1. The error text is only shown when the status is wrong.
    for (const ScriptRow &row : aRows) {
        SCOPED_TRACE(row.szName);
        ToolRun result = Kavrc(row.sInput, row.args);
        EXPECT_EQ(result.sOut, row.sOut);
        EXPECT_EQ(result.iStatus, row.iStatus) << result.sErr;
    }
}

/* A time code word whose digits the type cannot all hold is refused whole:
 * one error naming the word and what does not fit, status 1, and X, the
 * stack and the entry as they were (the words after it run on). */
TEST(KavrcScript, TimeCodeWordsThatDoNotFitAreRefused)
{
    struct Row {
        const char *szName;
        std::string sInput;
        std::string sOut;
        std::string sErr;
    };
    // In the first row enter leaves 5 in both X and Y. The refused word touches neither, so the +
    // gives 10. Leading zeros count as digits: 01:00:00:00.00 has ten. Of several letters that do
    // not fit, the first is named, as 'a' in ab:12.
    const std::vector<Row> aRows = {
        {"nine digits in TV Frames", "5 enter 1:00:00:00:00 +\n", "10\n",
         "error: line 1: time code \"1:00:00:00:00\" has 9 digits, more than TV Frames holds (8)\n"},
        {"nine digits with points", "01:00:00:00.00\n", "0\n",
         "error: line 1: time code \"01:00:00:00.00\" has 10 digits, more than TV Frames holds (8)\n"},
        {"8 in Octal", "oct 7 7:89\n", "7\n",
         "error: line 1: time code \"7:89\" holds '8', no digit of Octal\n"},
        {"a hexadecimal letter in TV Frames", "1:00 ab:12\n", "1:00\n",
         "error: line 1: time code \"ab:12\" holds 'a', no digit of TV Frames\n"},
        {"nine digits in Decimal", "decimal 12 123,456,789\n", "12\n",
         "error: line 1: time code \"123,456,789\" has 9 digits, more than Decimal holds (7)\n"},
    };
    for (const Row &row : aRows) {
        SCOPED_TRACE(row.szName);
        ToolRun result = Kavrc(row.sInput, {});
        EXPECT_EQ(result.sOut, row.sOut);
        EXPECT_EQ(result.sErr, row.sErr);
        EXPECT_EQ(result.iStatus, 1);
    }
    /* the stack too is as it was */
    ToolRun result = Kavrc("1 enter 2 123:456:789\n", {"--stack"});
    // Nine digits again, refused while the 2 was being typed. Had the word lifted the stack before
    // it was refused, the 2 would be in Y and the 1 in Z.
    EXPECT_EQ(result.sOut, "2 | x=2/tv y=1/tv z=0/tv t=0/tv lastx=0/tv mem=0/tv\n");
    EXPECT_EQ(result.iStatus, 1);
}

TEST(KavrcScript, UndoRedoAndTheTape)
{
    // A typed digit is a step of its own, so undoing the + brings back the entry 5, and a 6 typed
    // then makes 56: 1800 + 56 frames are 1:01:26, and the redo after it finds nothing. A refused
    // enter is no step: the undo after "10030 enter no" takes the last digit and leaves 10:03. The
    // word tape prints at once, before the display line of its own script line, while --tape waits
    // until the script has ended.
    const std::vector<ScriptRow> aRows = {
        {"each digit is a step", {}, "123 undo\n", "12\n", 0},
        {"an operation", {}, "10000 enter 5 + undo\n", "5\n", 0},
        {"redo takes the undo back", {}, "10000 enter 5 + undo redo\n", "1:00:05\n", 0},
        {"a new step ends what was undone (the 5 is back in the entry)", {}, "10000 enter 5 + undo 6 + redo\n", "1:01:26\n", 0},
        {"the stack keys", {}, "1 enter 2 enter 3 up undo\nswap undo\n7 sm undo rm\n", "3\n3\n0\n", 0},
        {"a change of type", {}, "10000 film undo\n", "1:00:00\n", 0},
        {"a change of standard, unasked", {}, "5 pal ok undo\n",
         "? Changing from NTSC to PAL will clear KAVR, Ok?\n5\n", 0},
        {"a paste", {}, "7 enter 01:00:00:00 undo\n", "7\n", 0},
        {"clr", {}, "1234 clr undo\n", "12:34\n", 0},
        {"after a refused check, the last digit", {}, "timecheck on 10030 enter no undo\n",
         "? Invalid time.  Ok to use?\n10:03\n", 0},
        {"redo of an invalid text asks nothing", {}, "timecheck on 75 undo redo\n", "75\n", 0},
        {"nothing to undo or redo does nothing", {}, "undo redo 5\n", "5\n", 0},
        {"tape prints the tape", {}, "10000 enter 5 + tape\n",
         "1:00:00\n+ 5\n= 1:00:05\n1:00:05\n", 0},
        {"undo takes its lines off the tape", {}, "10000 enter 5 + undo undo tape\n",
         "1:00:00\n1:00:00\n", 0},
        {"type and standard lines", {}, "10000 film pal ok tape\n",
         "? Changing from NTSC to PAL will clear KAVR, Ok?\n[Film (HMS), 24 fps]\n[PAL]\n"
         "[TV Frames, 25 fps]\n0\n", 0},
        {"--tape after the output", {"--tape"}, "10000 enter\n5 +\n",
         "1:00:00\n1:00:05\n1:00:00\n+ 5\n= 1:00:05\n", 0},
    };
    ExpectRows(aRows);
}

/* 122 steps: 1, Enter, then sixty times 1 and +.  A hundred back leaves
 * ten of the sums (11 frames), a hundred forward 61 again, and there is
 * nothing more to redo. */
TEST(KavrcScript, AHundredStepsBackAndForwardAgain)
{
    std::string sScript = "1 enter";
    // Each round is two steps, the digit and the +, so a hundred undos take back fifty sums: 1 +
    // 60 = 61 falls to 1 + 10 = 11.
    for (int i = 0; i < 60; i++)
        sScript += " 1 +";
    sScript += "\n";
    for (int i = 0; i < 100; i++)
        sScript += "undo ";
    // The newline comes only after all hundred undos, so they print one display line between them.
    // The whole script gives four: the sums, the undos, the redos and the last redo.
    sScript += "\n";
    for (int i = 0; i < 100; i++)
        sScript += "redo ";
    sScript += "\nredo\n";
    ToolRun result = Kavrc(sScript, {"--stack"});
    // 61 frames at 30 fps show as 2:01. The fourth line repeats the third, because the redo on its
    // own line has nothing left to bring back. --stack is used so that Y, Z, T and last X are
    // compared too, not just the display.
    EXPECT_EQ(result.sOut,
              "2:01 | x=61/tv y=0/tv z=0/tv t=0/tv lastx=1/tv mem=0/tv\n"
              "11 | x=11/tv y=0/tv z=0/tv t=0/tv lastx=1/tv mem=0/tv\n"
              "2:01 | x=61/tv y=0/tv z=0/tv t=0/tv lastx=1/tv mem=0/tv\n"
              "2:01 | x=61/tv y=0/tv z=0/tv t=0/tv lastx=1/tv mem=0/tv\n");
    EXPECT_EQ(result.iStatus, 0);
}

TEST(KavrcScript, TheTapeKeepsItsNewestTenThousandLines)
{
    std::string sScript;
    // Each line of the script puts one line on the tape, five more than it keeps. The last digit
    // of the line's number is what gets typed, so the text of a tape line tells where it came
    // from.
    for (int i = 1; i <= 10005; i++)
        sScript += std::to_string(i % 10) + " enter\n";
    ToolRun result = Kavrc(sScript, {"--tape"});
    ASSERT_EQ(result.iStatus, 0);
    size_t nLines = 0, iTape = 0;
    // nLines goes up only at a newline, as the test before && decides, and goes on counting
    // through the tape. With fewer than 10005 lines iTape stays 0, which is still a valid start
    // for substr below, and the count fails.
    for (size_t i = 0; i < result.sOut.size(); i++)
        if (result.sOut[i] == '\n' && ++nLines == 10005)
            iTape = i + 1;               /* the tape follows the 10005 display lines */
    EXPECT_EQ(nLines, 10005u + 10000u);
    EXPECT_EQ(result.sOut.substr(iTape, 4), "6\n7\n");   /* lines 1 to 5 have gone */
    // 10004 and 10005 end in 4 and 5: the newest lines are kept, and nothing is printed after the
    // tape.
    EXPECT_EQ(result.sOut.substr(result.sOut.size() - 4), "4\n5\n");
}
