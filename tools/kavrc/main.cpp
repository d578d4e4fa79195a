/*
 * main.cpp - kavrc, the console calculator: full screen when it is given
 * no script and standard input and output are a terminal; otherwise script
 * mode, over the files and -e words of the command line in order, or over
 * standard input.
 */
#include <getopt.h>
#include <unistd.h>

#include <vector>

#include "cli.h"
#include "interactive.h"
#include "output.h"
#include "script.h"
#include "vocabulary.h"

static const char szProgram[] = "kavrc";

/* The usage, with the words of the vocabulary. */
static std::string Usage()
{
    return "usage: kavrc [--trace] [--stack] [--tape] [-e WORDS] [FILE...]\n"
    "       kavrc --help | --version\n"
    "The KAVR calculator in a terminal.  Without FILE or -e, and with standard\n"
    "input and output on a terminal, it takes the whole terminal; otherwise it\n"
    "runs script words and prints one line (the display) per input line.\n"
    "  FILE          run the words of FILE; - is standard input\n"
    "  -e WORDS      run WORDS (repeatable; in order with the files)\n"
    "  --trace       a line after every word, with the type and rate labels\n"
    "  --stack       the registers as counts on every line\n"
    "  --tape        the tape of the work after the script's output\n"
    "  --            the arguments after it are files\n"
    "  -h, --help    this text\n"
    "  --version     the version\n"
    "Script words: digits (0-9 a-f), time codes such as 01:00:00;00 (entered as\n"
    "a paste), " + KeyWordList() + ",\n" + TypeWordList() + ",\n" + StandardWordList() +
    ", " WORD_TIMECHECK " on|off, " WORD_DIVCHECK " on|off,\n"
    WORD_UNDO " " WORD_REDO ", " WORD_TAPE " (prints the tape), and the answers " + AnswerWordList() + ".\n"
    "# starts a comment.\n"
    "Exit status: 0 done, 1 a word was in error, 2 a refused option, a file\n"
    "that cannot be read or output that cannot be written.\n";
}

int main(int argc, char **argv)
{
    static const struct option aLong[] = {
        {"trace", no_argument, nullptr, 't'},
        {"stack", no_argument, nullptr, 's'},
        {"tape", no_argument, nullptr, 'T'},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    ScriptOptions options;
    std::vector<ScriptSource> sources;
    /* '-': the files come back in their places among the -e options, so
     * that both run in the order given. */
    opterr = 0;
    int iOpt;
    int iScanned = optind;              /* the argument the next call reads */
    while ((iOpt = getopt_long(argc, argv, "-:e:h", aLong, nullptr)) != -1) {
        switch (iOpt) {
        case 1:
            sources.push_back({ScriptSource::FILE, optarg});
            break;
        case 'e': sources.push_back({ScriptSource::WORDS, optarg}); break;
        case 't': options.bTrace = true; break;
        case 's': options.bStack = true; break;
        case 'T': options.bTape = true; break;
        case 'h': return PrintAndExit(szProgram, Usage().c_str());
        case 'V': return PrintVersion(szProgram);
        default: return RefuseOption(szProgram, argv[iScanned], iOpt);
        }
        iScanned = optind;
    }
    for (int i = optind; i < argc; i++)     /* behind "--" */
        sources.push_back({ScriptSource::FILE, argv[i]});
    for (ScriptSource &source : sources)
        if (source.kind == ScriptSource::FILE && source.sText == "-")
            source.kind = ScriptSource::STDIN;

    if (sources.empty()) {
        if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && !options.bTrace && !options.bStack &&
            !options.bTape)
            return RunInteractive();
        sources.push_back({ScriptSource::STDIN, ""});
    }
    Output out(STDOUT_FILENO), err(STDERR_FILENO);
    return RunScript(sources, out, err, options);
}
