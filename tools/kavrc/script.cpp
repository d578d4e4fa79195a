/*
 * script.cpp - the script mode of kavrc.
 *
 * Words are separated by white space, '#' starts a comment that runs to the
 * end of the line, and case is ignored.  A question that an operation asks
 * is answered by the next word of the input, which may stand on a later
 * line; the operation waits for it, as it waits for a message box.
 */
#include "script.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "calc.h"
#include "cli.h"
#include "commands.h"
#include "console_view.h"
#include "input.h"
#include "output.h"
#include "vocabulary.h"

namespace {

/* A word longer than this is refused rather than held in memory. */
constexpr size_t kMaxWord = 1u << 20;

struct Token {
    bool bEndOfLine = false;             /* the end of a line that held words */
    std::string sWord;                   /* lower-cased */
    bool bTooLong = false;
    long lLine = 0;
    size_t iSource = 0;                  /* where the word stands */

    void Clear()
    {
        bEndOfLine = false;
        sWord.clear();                   /* keeps its memory for the next word */
        bTooLong = false;
    }
};

/* The words of the sources one after the other.  A source that cannot be
 * opened or read ends the words, with sFailure saying why. */
class SourceWords {
public:
    SourceWords(const std::vector<ScriptSource> &sources, Output &out)
        : sources_(sources), out_(out) {}

    ~SourceWords() { CloseSource(); }

    /* The next word, or the end of a line that held words; false at the end
     * of the last source, or at a failure. */
    bool Next(Token &tok)
    {
        tok.Clear();
        for (;;) {
            if (!pIn_ && !OpenNext())
                return false;
            int ch = pIn_->Get();
            if (ch < 0) {
                bool bHadWords = FinishLine(tok);
                if (!CloseSource())
                    return false;
                if (bHadWords)
                    return true;
                continue;
            }
            if (ch == '\n') {
                bool bHadWords = FinishLine(tok);
                lLine_++;
                if (bHadWords)
                    return true;
                continue;
            }
            if (ch == '#') {
                SkipComment();
                continue;
            }
            if (IsBlank(ch))
                continue;
            ReadWord(ch, tok);
            return true;
        }
    }

    /* How an error names the place of a word: by the source's name when
     * there are several sources or the only one is a file. */
    std::string Place(const Token &tok) const
    {
        std::string sLine = "line " + std::to_string(tok.lLine);
        if (sources_.size() == 1 && sources_[0].kind != ScriptSource::FILE)
            return sLine;
        return SourceName(tok.iSource) + ": " + sLine;
    }

    std::string sFailure;                /* "FILE: reason" once a source failed */

private:
    static bool IsBlank(int ch)
    {
        return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
    }

    static char Lower(int ch) { return (char)((ch >= 'A' && ch <= 'Z') ? ch - 'A' + 'a' : ch); }

    std::string SourceName(size_t i) const
    {
        switch (sources_[i].kind) {
        case ScriptSource::STDIN: return "(standard input)";
        case ScriptSource::WORDS: return "-e";
        default: return sources_[i].sText;
        }
    }

    /* Opens the next source; false when none is left or it cannot be had. */
    bool OpenNext()
    {
        if (!sFailure.empty() || iNext_ >= sources_.size())
            return false;
        iSource_ = iNext_++;
        lLine_ = 1;
        const ScriptSource &source = sources_[iSource_];
        if (source.kind == ScriptSource::WORDS) {
            pIn_ = std::make_unique<Input>(source.sText);
            return true;
        }
        fd_ = 0;
        if (source.kind == ScriptSource::FILE) {
            fd_ = open(source.sText.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd_ < 0) {
                sFailure = SourceName(iSource_) + ": " + strerror(errno);
                return false;
            }
        }
        pIn_ = std::make_unique<Input>(fd_, &out_);
        return true;
    }

    /* Ends the current source; false when it ended by a failed read. */
    bool CloseSource()
    {
        if (!pIn_)
            return true;
        if (pIn_->Error() != 0)
            sFailure = SourceName(iSource_) + ": " + strerror(pIn_->Error());
        pIn_.reset();
        if (fd_ > 0)
            close(fd_);
        fd_ = -1;
        return sFailure.empty();
    }

    bool FinishLine(Token &tok)
    {
        if (!bWords_)
            return false;
        bWords_ = false;
        tok.bEndOfLine = true;
        tok.lLine = lLine_;
        tok.iSource = iSource_;
        return true;
    }

    void SkipComment()
    {
        int ch;
        while ((ch = pIn_->Peek()) >= 0 && ch != '\n')
            pIn_->Get();
    }

    void ReadWord(int ch, Token &tok)
    {
        bWords_ = true;
        tok.lLine = lLine_;
        tok.iSource = iSource_;
        for (;;) {
            if (tok.sWord.size() < kMaxWord)
                tok.sWord.push_back(Lower(ch));
            else
                tok.bTooLong = true;
            ch = pIn_->Peek();
            if (ch < 0 || ch == '\n' || ch == '#' || IsBlank(ch))
                return;
            pIn_->Get();
        }
    }

    const std::vector<ScriptSource> &sources_;
    Output &out_;
    std::unique_ptr<Input> pIn_;
    int fd_ = -1;
    size_t iNext_ = 0;                   /* the source to open next */
    size_t iSource_ = 0;                 /* the source being read */
    long lLine_ = 1;
    bool bWords_ = false;                /* the current line has held a word */
};

struct Script {
    SourceWords reader;
    Output &out;
    Output &err;
    ScriptOptions options;
    bool bFailed = false;
    int nLinesDone = 0;                  /* ends of lines met while waiting for an answer */
    Token current{};                     /* the word being run */
    bool bEnded = false;                 /* the input is used up */
};

Script *gpScript;

/* A word as it may be shown in an error: printable ASCII, other bytes
 * escaped, and cut short when long. */
std::string Shown(const std::string &sWord)
{
    std::string sOut;
    for (unsigned char ch : sWord) {
        if (sOut.size() >= 60) {
            sOut += "...";
            break;
        }
        if (ch >= 0x20 && ch < 0x7F) {
            sOut.push_back((char)ch);
        } else {
            static const char acHex[] = "0123456789ABCDEF";
            sOut += "\\x";
            sOut.push_back(acHex[ch >> 4]);
            sOut.push_back(acHex[ch & 15]);
        }
    }
    return "\"" + sOut + "\"";
}

/* An error line, after all output so far, so that the two streams read in
 * order when they go to one place. */
void Error(const Token &tok, const std::string &sWhat)
{
    gpScript->out.Flush();
    gpScript->err.Line("error: " + gpScript->reader.Place(tok) + ": " + sWhat);
    gpScript->err.Flush();
    gpScript->bFailed = true;
}

void PrintLine(const std::string &sLine)
{
    gpScript->out.Line(sLine);
}

/* Every line of the tape, the oldest first. */
void PrintTape()
{
    for (int i = 0; i < TapeCount(); i++)
        gpScript->out.Line(TapeLine(i));
}

void PrintState()
{
    Output &out = gpScript->out;
    if (gpScript->options.bTrace)
        out.Write(TraceLine());
    else
        out.Write(gConsole.sDisplay);
    if (gpScript->options.bStack) {
        out.Write(" | ");
        out.Write(StackAsCounts());
    }
    out.Put('\n');
}

/* The next word of the input, passing over the ends of lines (each is
 * remembered, so that the line's output follows the word that asked). */
bool NextWord(Token &tok)
{
    while (gpScript->reader.Next(tok)) {
        if (!tok.bEndOfLine)
            return true;
        gpScript->nLinesDone++;
    }
    gpScript->bEnded = true;
    return false;
}

/* True when sWord answers one of the questions. */
bool IsAnswerWord(const std::string &sWord)
{
    for (const QUESTIONDEF &q : aQuestion)
        if (sWord == q.szAccept || sWord == q.szRefuse)
            return true;
    return false;
}

/* Both questions: waits for the answer, the question's accepting or
 * refusing word ("yes" or "no", "ok" or "cancel").  Anything else is an
 * error and counts as the refusing answer. */
int ScriptAsk(int iQuestion, const char *szText, const char *)
{
    const char *szYes = aQuestion[iQuestion].szAccept;
    const char *szNo = aQuestion[iQuestion].szRefuse;
    PrintLine(std::string("? ") + szText);
    Token tok;
    if (!NextWord(tok)) {
        if (gpScript->reader.sFailure.empty())
            Error(gpScript->current, "end of input while " + Shown(gpScript->current.sWord) +
                                         " waits for an answer; counted as " + szNo);
        return ANSWER_REFUSE;
    }
    if (tok.sWord == szYes)
        return ANSWER_ACCEPT;
    if (tok.sWord == szNo)
        return ANSWER_REFUSE;
    bool bOtherAnswer = IsAnswerWord(tok.sWord);
    Error(tok, Shown(tok.sWord) + (bOtherAnswer ? " is the wrong answer" : " is no answer") +
                   " to \"" + szText + "\" (" + szYes + " or " + szNo + "); counted as " + szNo);
    return ANSWER_REFUSE;
}

void ScriptWarn(const char *szText)
{
    PrintLine(std::string("! ") + szText);
}

/* "timecheck on|off" and "divcheck on|off": the argument is the next word
 * on the same line. */
void RunSwitch(const Token &tok, int16_t *pbFlag)
{
    Token arg;
    if (!gpScript->reader.Next(arg) || arg.bEndOfLine) {
        if (arg.bEndOfLine)
            gpScript->nLinesDone++;
        else
            gpScript->bEnded = true;
        if (gpScript->reader.sFailure.empty())
            Error(tok, Shown(tok.sWord) + " needs on or off");
        return;
    }
    if (arg.sWord == "on" || arg.sWord == "off")
        *pbFlag = arg.sWord == "on" ? 1 : 0;
    else
        Error(arg, Shown(tok.sWord) + " takes on or off, not " + Shown(arg.sWord));
}

/* A time code word is entered as pasting its digits enters them (the
 * separators, '.' and ',' as much as ':' and ';', only part the fields).
 * A word that the type cannot hold whole is refused, as cutting it would
 * enter a value the user did not write: the error names it and X stays. */
void RunTimeCode(const Token &tok)
{
    std::string sWhy;
    std::string sDigits = TimeCodeDigits(tok.sWord, &sWhy);
    if (sDigits.empty())
        Error(tok, "time code " + Shown(tok.sWord) + " " + sWhy);
    else
        PasteText(sDigits.data(), sDigits.size());
}

void RunWord(const Token &tok)
{
    const std::string &sWord = tok.sWord;
    int iKey, iNewType, iStd;
    if (tok.bTooLong) {
        Error(tok, "word too long (more than 1 MiB)");
    } else if ((iNewType = TypeOfWord(sWord)) >= 0) {
        /* before the digits: df and dec are type words, not hex digits */
        ChooseDisplayType(iNewType);
    } else if (IsDigitWord(sWord)) {
        for (char ch : sWord)
            PressConsoleKey(DigitKeyId(ch));
    } else if ((iKey = KeyOfWord(sWord)) != 0) {
        PressConsoleKey(iKey);
    } else if (IsTimeCodeWord(sWord)) {
        RunTimeCode(tok);
    } else if ((iStd = StandardOfWord(sWord)) >= 0) {
        SelectStandard(iStd);
    } else if (sWord == WORD_UNDO) {
        Undo();                          /* nothing to take back: nothing happens */
    } else if (sWord == WORD_REDO) {
        Redo();
    } else if (sWord == WORD_TAPE) {
        PrintTape();
    } else if (sWord == WORD_TIMECHECK) {
        RunSwitch(tok, &bTimeError);
    } else if (sWord == WORD_DIVCHECK) {
        RunSwitch(tok, &bDivideError);
    } else if (std::find(std::begin(aszAnswerWords), std::end(aszAnswerWords), sWord) != std::end(aszAnswerWords)) {
        Error(tok, Shown(sWord) + " answers no question: none is open");
    } else {
        Error(tok, "unknown word " + Shown(sWord));
    }
}

/* Each line that held words prints the display once its words are done. */
void FinishLines()
{
    for (; gpScript->nLinesDone > 0; gpScript->nLinesDone--)
        if (!gpScript->options.bTrace)
            PrintState();
}

/* The state every run starts from: TV Frames under NTSC, both checks off,
 * the registers cleared. */
void StartCalculator()
{
    iType = TYPE_TVFRAMES;
    iNtscPal = STD_NTSC;
    bTimeError = 0;
    bDivideError = 0;
    ResetCalculator();
    ClearTape();
    EnableTypeKeys();
    SetDisplayType(iType);
}

}  // namespace

int RunScript(const std::vector<ScriptSource> &sources, Output &out, Output &err,
              const ScriptOptions &options)
{
    Script script{SourceWords(sources, out), out, err, options};
    gpScript = &script;
    InitConsoleView({ScriptWarn, ScriptAsk});
    StartCalculator();

    Token tok;
    while (!script.bEnded && !out.Failed() && script.reader.Next(tok)) {
        if (tok.bEndOfLine) {
            script.nLinesDone++;
        } else {
            script.current = tok;
            RunWord(tok);
            if (options.bTrace)
                PrintState();
        }
        FinishLines();
    }
    FinishLines();
    if (options.bTape && !out.Failed())
        PrintTape();
    gpScript = nullptr;
    bool bWritten = out.Flush();
    if (!script.reader.sFailure.empty()) {
        err.Line("kavrc: " + script.reader.sFailure);
        err.Flush();
        return EXIT_TROUBLE;
    }
    if (!bWritten) {
        err.Line(CannotWriteText("kavrc", out.Error()));
        err.Flush();
        return EXIT_TROUBLE;
    }
    return script.bFailed ? 1 : 0;
}

int RunScriptText(std::string_view sText, Output &out, Output &err, const ScriptOptions &options)
{
    return RunScript({{ScriptSource::WORDS, std::string(sText)}}, out, err, options);
}
