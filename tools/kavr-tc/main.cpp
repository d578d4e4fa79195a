/*
 * main.cpp - kavr-tc, the engine driver: one request per line on standard
 * input and one answer line per request; or, with arguments, the one
 * request they make joined by single blanks.  Exits 1 when any request
 * failed, 2 for a refused option or output that cannot be written.
 *
 * Answers collect in a block that goes out whenever the input has no more
 * bytes ready, so a pipeline is answered in large writes and a peer that
 * sends one request and waits is answered at once.
 */
#include <getopt.h>
#include <string.h>

#include <string>
#include <string_view>

#include "cli.h"
#include "input.h"
#include "output.h"
#include "request.h"
#include "vocabulary.h"

static const char szProgram[] = "kavr-tc";

/* The usage, with the words and requests of the vocabulary. */
static std::string Usage()
{
    std::string s = "usage: kavr-tc [REQUEST WORD...]\n"
                    "       kavr-tc --help | --version\n"
                    "The KAVR time code engine for scripts.  Without arguments it reads requests\n"
                    "from standard input, one per line, and writes one answer line per request;\n"
                    "with arguments it runs the one request they make.\n"
                    "Requests (TYPE: " + TypeWordList() + ";\n"
                    "          STD: " + StandardWordList() + "):\n";
    for (const REQUESTWORD &request : aRequestWords) {
        std::string sRequest = std::string(request.szWord) + " " + request.szArgs;
        s += "  " + sRequest + std::string(sRequest.size() < 29 ? 29 - sRequest.size() : 1, ' ') +
             request.szAnswer + "\n";
    }
    return s + "A malformed request is answered \"error: ...\".  Exit status: 0 all answered,\n"
               "1 a request failed, 2 a refused option or output that cannot be written.\n";
}

/* Writes the answer of one line; false when the request failed.  A line
 * that holds no request gets no answer. */
static bool Answer1(std::string_view sLine, Output &out)
{
    if (!sLine.empty() && sLine.back() == '\r')   /* CR LF line ends */
        sLine.remove_suffix(1);
    if (IsBlankLine(sLine))
        return true;
    Answer answer = RunRequest(sLine);
    out.Line(answer.sText);
    return answer.bOk;
}

/* The status at the end: output that could not be written outweighs a
 * failed request. */
static int Finish(Output &out, bool bAllOk)
{
    if (!out.Flush())
        return ReportWriteError(szProgram, out.Error());
    return bAllOk ? 0 : 1;
}

static int AnswerArguments(int argc, char **argv)
{
    std::string sLine = argv[0];
    for (int i = 1; i < argc; i++)
        (sLine += ' ') += argv[i];
    Output out(1);
    bool bOk = Answer1(sLine, out);
    return Finish(out, bOk);
}

/* A request line is never held beyond this: a few times the longest
 * request there is.  A longer line gets one error answer and the next line
 * is the next request, so no input can take the program's memory. */
constexpr size_t nMaxRequest = 4096;

static int AnswerInput()
{
    Output out(1);
    Input in(0, &out);
    bool bAllOk = true;
    std::string_view sLine;
    bool bLong = false;
    while (in.NextLine(sLine, nMaxRequest, bLong)) {
        if (bLong) {
            out.Line("error: request longer than " + std::to_string(nMaxRequest) + " bytes");
            bAllOk = false;
        } else {
            bAllOk = Answer1(sLine, out) && bAllOk;
        }
        if (out.Failed())                /* every further answer would be lost */
            break;
    }
    if (in.Error() != 0) {
        out.Flush();
        ErrorLine((std::string(szProgram) + ": cannot read standard input: " +
                   strerror(in.Error())).c_str());
        return EXIT_TROUBLE;
    }
    return Finish(out, bAllOk);
}

int main(int argc, char **argv)
{
    static const struct option aLong[] = {
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    /* '+': options only before the request, whose words may start with '-'
     * (a negative count). */
    opterr = 0;
    int iOpt;
    int iScanned = optind;              /* the argument the next call reads */
    while ((iOpt = getopt_long(argc, argv, "+:h", aLong, nullptr)) != -1) {
        switch (iOpt) {
        case 'h': return PrintAndExit(szProgram, Usage().c_str());
        case 'V': return PrintVersion(szProgram);
        default: return RefuseOption(szProgram, argv[iScanned], iOpt);
        }
        iScanned = optind;
    }
    if (optind < argc)
        return AnswerArguments(argc - optind, argv + optind);
    return AnswerInput();
}
