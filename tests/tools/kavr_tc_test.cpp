/*
 * kavr_tc_test.cpp - the engine driver kavr-tc run as a process: its
 * answers, its errors, its command line, a peer that waits for each answer,
 * output that cannot be written, and input it must survive.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "kavr_version.h"
#include "run_tool.h"

namespace {

// These tests run kavr-tc as a separate process and compare its standard output, standard error
// and exit status exactly. Most of them feed request lines through Requests, which gives the whole
// ToolRun, or AnswerTo, which keeps only the output; others pass the request as arguments, name
// the files to use, or hold a conversation through LinePeer. Request errors are answers on
// standard output and end in status 1, while bad options and failed reading or writing go to
// standard error with status 2.
ToolRun Requests(const std::string &sInput)
{
    return RunTool(KAVR_TC_PATH, {}, sInput);
}

/* The answer to one request line given on standard input. */
std::string AnswerTo(const std::string &sRequest)
{
    return Requests(sRequest + "\n").sOut;
}

}  // namespace

TEST(KavrTc, Answers)
{
    const struct { const char *szRequest, *szAnswer; } aRows[] = {
        {"render df ntsc 1800", "1:00;02"},
        {"parse tv pal 1:00:00", "1500"},
        {"convert tv film ntsc 1800", "1440"},
        {"render tv ntsc 1800", "1:00:00"},
        {"render 35mm pal 1440", "90-00"},
        {"render hex ntsc 1800", "708"},
        {"render oct ntsc 1800", "3410"},
        {"render dec ntsc 1800", "1,800"},
        {"render dec ntsc -123", "-123"},
        {"render df pal 1500", "1:00;00"},              /* PAL drops no frames */
        {"render tv ntsc 0", "0"},
        {"parse df ntsc 1:00;00", "1798"},
        {"parse tv ntsc 12 34", "394"},                 /* TEXT keeps its blanks */
        {"parse hex ntsc ff", "255"},
        {"parse dec pal -1,234", "-1234"},
        {"parse tv ntsc", "0"},                         /* no TEXT is the empty text */
        {"parse tv ntsc ", "0"},
        {"wrap tv ntsc -1", "2591999"},
        {"wrap tv ntsc 10873269", "505269"},
        {"wrap tv ntsc -2592001", "-1"},
        {"wrap df pal 2160000", "0"},
        {"wrap hex ntsc -5", "-5"},
        {"convert film tv pal 1440", "1500"},
        {"convert tv df ntsc 1800", "1800"},            /* within a class: no conversion */
        {"convert film dec ntsc 1440", "1440"},
        {"convert tv tv ntsc 5000000", "5000000"},      /* the same type: nothing happens */
        {"convert tv film ntsc 2591999", "2073599"},
        {"convert 16mm tv ntsc 2073599", "2591998"},
        {"format tv ntsc 9 1800", "    1:00:00 N"},
        {"format hex ntsc 8 1800", "0x0708"},
        {"render tv hd24 2073599", "23:59:59:23"},      /* HD 24: the day's last label */
        {"render tv hd24 86400", "1:00:00:00"},
        {"render df hd24 1440", "1:00;00"},             /* no drop frame: no label dropped */
        {"parse tv hd24 23:59:59:23", "2073599"},
        {"wrap tv hd24 2073600", "0"},
        {"wrap df hd24 -1", "2073599"},
        {"convert tv film hd24 86400", "86400"},        /* film counts 1:1 with TV frames */
        {"convert 35mm tv hd24 1440", "1440"},
        {"format df hd24 0 1440", "1:00;00"},
        {"format 16mm ntsc 3 1440", "00,036-00"},
        {"format hex ntsc 6 0", "0x0"},
        {"  render   tv\tntsc   1800  ", "1:00:00"},    /* blanks between words */
        {"render tv ntsc +1800", "1:00:00"},
        {"render tv ntsc 1800\r", "1:00:00"},           /* CR LF line ends */
        {"render df hd60 3600", "1:00;04"},             /* 59.94 leaves out frames 00 to 03 */
        {"render df hd60 215784", "1:00:00;00"},
        {"render df hd60 35964", "10:00;00"},           /* but not in the tenth minute */
        {"render tv hd50 180000", "1:00:00:00"},
        {"render df hd50 3000", "1:00;00"},             /* HD 50 drops no frames */
        {"render tv hd60 5183999", "23:59:59:59"},
        {"parse df hd60 1:00;04", "3600"},
        {"wrap df hd60 -1", "5178815"},
        {"wrap tv hd50 4320000", "0"},
        {"convert tv film hd50 3000", "1440"},
        {"convert film df hd60 1440", "3600"},
        {"format df hd60 4 3600", "00:01:00;04"},
        {"format df hd60 24 3600", "10004"},
    };
    std::string sInput, sWant;
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szRequest);
        EXPECT_EQ(AnswerTo(row.szRequest), std::string(row.szAnswer) + "\n");
        sInput += std::string(row.szRequest) + "\n";
        sWant += std::string(row.szAnswer) + "\n";
    }
    /* all in one run: one answer line each, in order, status 0 */
    ToolRun run = Requests(sInput);
    EXPECT_EQ(run.sOut, sWant);
    EXPECT_EQ(run.iStatus, 0);
}

TEST(KavrTc, MalformedRequestsAnswerWithAnError)
{
    const struct { const char *szRequest, *szAnswer; } aRows[] = {
        {"show tv ntsc 1", "error: unknown request 'show' (render parse wrap convert format)"},
        {"Render tv ntsc 1", "error: unknown request 'Render' (render parse wrap convert format)"},
        {"render", "error: missing display type"},
        {"render xx ntsc 1", "error: unknown display type 'xx' (tv drop df film 35mm 16mm hex oct decimal dec)"},
        {"render tv", "error: missing standard"},
        {"render tv secam 1", "error: unknown standard 'secam' (ntsc pal hd50 hd60 hd24)"},
        {"render tv HD60 1", "error: unknown standard 'HD60' (ntsc pal hd50 hd60 hd24)"},
        {"render tv ntsc", "error: missing count"},
        {"render tv ntsc 12a", "error: count '12a' is not a signed 32-bit decimal integer"},
        {"render tv ntsc 2147483648", "error: count '2147483648' is not a signed 32-bit decimal integer"},
        {"render tv ntsc -2147483649", "error: count '-2147483649' is not a signed 32-bit decimal integer"},
        {"render tv ntsc 0x10", "error: count '0x10' is not a signed 32-bit decimal integer"},
        {"render tv ntsc 1 2", "error: unexpected '2' at the end of the request"},
        {"wrap tv ntsc +-1", "error: count '+-1' is not a signed 32-bit decimal integer"},
        {"convert tv ntsc 1", "error: unknown display type TO 'ntsc' (tv drop df film 35mm 16mm hex oct decimal dec)"},
        {"format tv ntsc 14 1800", "error: format number 14 outside 0..13 for this display type"},
        {"format dec ntsc -1 1800", "error: format number -1 outside 0..4 for this display type"},
        {"format dec ntsc x 1800", "error: format number 'x' is not a signed 32-bit decimal integer"},
        {"format dec ntsc 1", "error: missing count"},
        {"parse tv ntsc 1234567890123456789012345678901234567890",
         "error: text longer than 39 characters"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szRequest);
        ToolRun run = Requests(std::string(row.szRequest) + "\n");
        EXPECT_EQ(run.sOut, std::string(row.szAnswer) + "\n");
        EXPECT_EQ(run.iStatus, 1);
    }
}

TEST(KavrTc, GoesOnAfterAnErrorAndFailsAtTheEnd)
{
    // The empty line and the line of blanks are not requests: they give neither an answer nor an
    // error. Status 1 comes from the second line alone, though the last request succeeds.
    ToolRun run = Requests("render tv ntsc 1800\nnonsense\n\n   \nrender tv pal 1500\n");
    EXPECT_EQ(run.sOut, "1:00:00\nerror: unknown request 'nonsense' (render parse wrap convert format)\n1:00:00\n");
    EXPECT_EQ(run.iStatus, 1);
}

TEST(KavrTc, LastLineWithoutNewlineIsARequest)
{
    // The second request ends with the input instead of a line end and must still be answered.
    ToolRun run = Requests("render tv ntsc 1800\nrender tv ntsc 30");
    EXPECT_EQ(run.sOut, "1:00:00\n1:00\n");
    EXPECT_EQ(run.iStatus, 0);
}

TEST(KavrTc, EmptyInputAnswersNothing)
{
    ToolRun run = Requests("");
    EXPECT_EQ(run.sOut, "");
    EXPECT_EQ(run.iStatus, 0);
}

TEST(KavrTc, ArgumentsMakeOneRequest)
{
    // With a request in the arguments standard input is left alone, so the request waiting there
    // adds no second line.
    ToolRun run = RunTool(KAVR_TC_PATH, {"render", "df", "ntsc", "1800"}, "render tv ntsc 1\n");
    EXPECT_EQ(run.sOut, "1:00;02\n");
    EXPECT_EQ(run.iStatus, 0);
    // Separate arguments are joined by blanks into one request, so the text is "12 34": 12 seconds
    // and 34 frames, 12 * 30 + 34 = 394.
    run = RunTool(KAVR_TC_PATH, {"parse", "tv", "ntsc", "12", "34"}, "");
    EXPECT_EQ(run.sOut, "394\n");
    // A whole request may also come as a single argument; it is split into words like a line.
    run = RunTool(KAVR_TC_PATH, {"parse tv ntsc 1:00:00"}, "");
    EXPECT_EQ(run.sOut, "1800\n");
    run = RunTool(KAVR_TC_PATH, {"render", "tv"}, "");
    EXPECT_EQ(run.sOut, "error: missing standard\n");
    EXPECT_EQ(run.iStatus, 1);
}

TEST(KavrTc, NulBytesAreRefused)
{
    // The lengths are given because a string built from a bare literal would stop at the first
    // NUL. The first literal is split after \0, since \000 would be read as one octal escape; the
    // colon in the second one ends the escape by itself. The good request between the two shows
    // that a refused line does not disturb the next.
    std::string sInput = std::string("render tv ntsc 18\0" "00\n", 21) + "render tv ntsc 1800\n" +
                         std::string("parse tv ntsc 1:00\0:00\n", 23);
    ToolRun run = Requests(sInput);
    EXPECT_EQ(run.sOut, "error: NUL byte in request\n1:00:00\nerror: NUL byte in request\n");
    EXPECT_EQ(run.iStatus, 1);
}

TEST(KavrTc, BytesOutsideAsciiNeverCrashIt)
{
    ToolRun run = Requests("render \xC3\xA9 ntsc 1\nparse tv ntsc \xFF" "1:00:00\xE2\x80\x94\n\xFF\xFE\n");
    EXPECT_EQ(run.sOut,
              "error: unknown display type '\\xC3\\xA9' (tv drop df film 35mm 16mm hex oct decimal dec)\n"
              "1800\n"
              "error: unknown request '\\xFF\\xFE' (render parse wrap convert format)\n");
    EXPECT_EQ(run.iStatus, 1);
}

/* Long lines within the bound on a request line are requests like any. */
TEST(KavrTc, LongLinesNeverCrashIt)
{
    std::string sLong(4000, '7');
    ToolRun run = Requests("parse tv ntsc " + sLong + "\nrender tv ntsc " + sLong + "\n" + sLong +
                           "\nrender tv ntsc 1800 " + std::string(4000, ' ') + "\n");
    std::string sCut = std::string(40, '7') + "...";
    EXPECT_EQ(run.sOut, "error: text longer than 39 characters\n"
                        "error: count '" + sCut + "' is not a signed 32-bit decimal integer\n"
                        "error: unknown request '" + sCut + "' (render parse wrap convert format)\n"
                        "1:00:00\n");
    EXPECT_EQ(run.iStatus, 1);
}

/* A line beyond the bound on a request (4096 bytes) gets one error answer
 * and its rest is read past, however long it is: the program's memory
 * stays small (under a limit it would exceed by holding the line; not
 * under AddressSanitizer, whose shadow needs the address space), it never
 * aborts, and every answer before and after is written. */
TEST(KavrTc, ALineBeyondTheBoundIsOneErrorAndTheRestGoesOn)
{
    const struct { const char *szName, *szLong; } aRows[] = {
        {"300 MB of NUL bytes", "head -c 300000000 /dev/zero"},
        {"one byte beyond the bound", "printf 'render tv ntsc 1800%4078s' ''"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szName);
#ifdef __SANITIZE_ADDRESS__
        const char *szLimit = "";
#else
        const char *szLimit = "ulimit -v 200000; ";
#endif
        std::string sScript = std::string("{ printf 'render tv ntsc 1800\\n'; ") + row.szLong +
                              "; printf '\\nrender tv ntsc 30\\n'; } | (" + szLimit + "exec \"$0\")";
        ToolRun run = RunTool("/bin/sh", {"-c", sScript, KAVR_TC_PATH}, "");
        EXPECT_EQ(run.iSignal, 0);
        EXPECT_EQ(run.sOut, "1:00:00\nerror: request longer than 4096 bytes\n1:00\n");
        EXPECT_EQ(run.sErr, "");
        EXPECT_EQ(run.iStatus, 1);
    }
    /* At the bound it is still a request. */
    ToolRun run = Requests("render tv ntsc 1800" + std::string(4096 - 19, ' ') + "\n");
    EXPECT_EQ(run.sOut, "1:00:00\n");
}

TEST(KavrTc, HelpAndVersionGoToStandardOutput)
{
    ToolRun run = RunTool(KAVR_TC_PATH, {"--help"}, "");
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(run.sOut.rfind("usage: kavr-tc", 0), 0u) << run.sOut;
    EXPECT_NE(run.sOut.find("render TYPE STD COUNT"), std::string::npos);
    EXPECT_EQ(run.sErr, "");
    EXPECT_EQ(run.iStatus, 0);
    EXPECT_EQ(RunTool(KAVR_TC_PATH, {"-h"}, "").sOut, run.sOut);

    // The request on standard input gets no answer: --version prints its line and ends the
    // program.
    run = RunTool(KAVR_TC_PATH, {"--version"}, "render tv ntsc 1\n");
    EXPECT_EQ(run.sOut, std::string("kavr-tc ") + KAVR_VERSION + "\n");
    EXPECT_EQ(run.iStatus, 0);
}

// A refused option stops the program before any request is answered: standard output stays empty
// although a valid request is waiting on standard input.
TEST(KavrTc, UnknownOptionsAreRefusedInOneLine)
{
    const struct { std::vector<std::string> args; const char *szErr; } aRows[] = {
        {{"--frobnicate"}, "kavr-tc: unknown option --frobnicate (kavr-tc --help lists them)\n"},
        {{"-x", "render"}, "kavr-tc: unknown option -x (kavr-tc --help lists them)\n"},
        {{"--version=2"}, "kavr-tc: option --version takes no argument (kavr-tc --help lists them)\n"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.args[0]);
        ToolRun run = RunTool(KAVR_TC_PATH, row.args, "render tv ntsc 1\n");
        EXPECT_EQ(run.sErr, row.szErr);
        EXPECT_EQ(run.sOut, "");
        EXPECT_EQ(run.iStatus, 2);
    }
}

TEST(KavrTc, WordsOfARequestMayStartWithAMinus)
{
    /* Options stand only before the request, so a negative count is a word. */
    ToolRun run = RunTool(KAVR_TC_PATH, {"wrap", "tv", "ntsc", "-1"}, "");
    EXPECT_EQ(run.sOut, "2591999\n");
    EXPECT_EQ(run.iStatus, 0);
    // A double dash ends the options explicitly, and the words after it form the request.
    run = RunTool(KAVR_TC_PATH, {"--", "render", "dec", "pal", "-1234"}, "");
    EXPECT_EQ(run.sOut, "-1,234\n");
}

/* Answers that cannot be written are an error, said once, whatever the
 * way the request came. */
TEST(KavrTc, OutputThatCannotBeWrittenFails)
{
    // The end of the message is the system's own text for the error ENOSPC.
    const char szFull[] = "kavr-tc: cannot write standard output: No space left on device\n";
    TempFile requests("render tv ntsc 1800\nrender tv ntsc 1\nrender tv ntsc 2\n");
    // The four ways to produce output: requests from standard input, a request in the arguments,
    // the help and the version.
    const std::vector<std::vector<std::string>> aArgs = {{}, {"render", "tv", "ntsc", "1"}, {"--help"},
                                                         {"--version"}};
    for (const auto &args : aArgs) {
        SCOPED_TRACE(args.empty() ? "requests on standard input" : args[0]);
        // On /dev/full opening succeeds and writing fails with "no space left", so the error
        // appears only when the program sends its output out.
        ToolRun run = RunToolWithFiles(KAVR_TC_PATH, args, requests.c_str(), "/dev/full");
        EXPECT_EQ(run.sErr, szFull);
        EXPECT_EQ(run.iStatus, 2);
    }
}

TEST(KavrTc, InputThatCannotBeReadFails)
{
    // A folder can be opened for reading, but the first read from it fails, so this reaches the
    // reading error and not a failure to open.
    ToolRun run = RunToolWithFiles(KAVR_TC_PATH, {}, "/", "/dev/null");
    EXPECT_EQ(run.sErr, "kavr-tc: cannot read standard input: Is a directory\n");
    EXPECT_EQ(run.iStatus, 2);
}

/* A peer that sends one request and waits gets its answer at once,
 * although answers are written in blocks. */
TEST(KavrTc, OneRequestAtATimeIsAnsweredAtOnce)
{
    // One process serves all the rows, so each answer must arrive while its input is still open;
    // waiting for the end of input would run into the time limit.
    LinePeer peer(KAVR_TC_PATH, {});
    const struct { const char *szRequest, *szAnswer; } aRows[] = {
        {"render df ntsc 1800\n", "1:00;02\n"},
        {"nonsense\n", "error: unknown request 'nonsense' (render parse wrap convert format)\n"},
        {"parse tv pal 1:00:00\r\n", "1500\n"},
        {"\n", ""},                                     /* no request, no answer */
        {"wrap tv ntsc -1\n", "2591999\n"},
    };
    for (const auto &row : aRows) {
        SCOPED_TRACE(row.szRequest);
        peer.Send(row.szRequest);
        // There is nothing to wait for after an empty line. An answer given by mistake would still
        // be caught, because it would stand in front of the text that the next WaitFor returns.
        if (*row.szAnswer) {
            EXPECT_EQ(peer.WaitFor(row.szAnswer), row.szAnswer);
        }
    }
    /* two at once, then a wait: both answers, in order */
    peer.Send("render tv ntsc 30\nrender tv ntsc 60\n");
    EXPECT_EQ(peer.WaitFor("1:00\n2:00\n"), "1:00\n2:00\n");
    // The nonsense request makes the final status 1, even though the later ones were answered.
    EXPECT_EQ(peer.Finish(), 1);
}

/* Many answers cross the blocks they are written in; each is whole and in
 * its place. */
TEST(KavrTc, ManyAnswersComeWholeAndInOrder)
{
    std::string sInput, sWant;
    for (int i = 0; i < 120000; i++) {
        sInput += "render dec ntsc " + std::to_string(i) + "\n";
        std::string sDigits = std::to_string(i);
        for (size_t iAt = 0; iAt < sDigits.size(); iAt++) {
            if (iAt > 0 && (sDigits.size() - iAt) % 3 == 0)
                sWant += ',';
            sWant += sDigits[iAt];
        }
        sWant += "\n";
    }
    ToolRun run = Requests(sInput);
    EXPECT_TRUE(run.sOut == sWant) << "first difference at byte "
                                   << std::mismatch(run.sOut.begin(), run.sOut.end(), sWant.begin(),
                                                    sWant.end()).first - run.sOut.begin();
    EXPECT_EQ(run.iStatus, 0);
}
