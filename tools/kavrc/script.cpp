/*
 * script.cpp - the script mode of kavrc.
 *
 * Words are separated by white space, '#' starts a comment that runs to the
 * end of the line, and case is ignored.  A question that an operation asks
 * is answered by the next word of the input, which may stand on a later
 * line; the operation waits for it, as it waits for a message box.
 */
#include "script.h"

#include <string>

#include "calc.h"
#include "commands.h"
#include "console_view.h"

namespace {

/* A word longer than this is refused rather than held in memory. */
constexpr size_t kMaxWord = 1u << 20;

struct Token {
    bool bEndOfLine = false;             /* the end of a line that held words */
    std::string sWord;                   /* lower-cased */
    bool bTooLong = false;
    long lLine = 0;
};

class WordReader {
public:
    explicit WordReader(FILE *pIn) : m_pIn(pIn) {}

    /* The next word, or the end of a line that held words; false at the end. */
    bool Next(Token &tok)
    {
        tok = Token();
        for (;;) {
            int ch = getc(m_pIn);
            if (ch == EOF)
                return FinishLine(tok);
            if (ch == '\n') {
                bool bHadWords = FinishLine(tok);
                m_lLine++;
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

private:
    static bool IsBlank(int ch)
    {
        return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
    }

    static int Lower(int ch) { return (ch >= 'A' && ch <= 'Z') ? ch - 'A' + 'a' : ch; }

    bool FinishLine(Token &tok)
    {
        if (!m_bWords)
            return false;
        m_bWords = false;
        tok.bEndOfLine = true;
        tok.lLine = m_lLine;
        return true;
    }

    void SkipComment()
    {
        int ch;
        while ((ch = getc(m_pIn)) != EOF && ch != '\n') {
        }
        if (ch == '\n')
            ungetc(ch, m_pIn);
    }

    void ReadWord(int ch, Token &tok)
    {
        m_bWords = true;
        tok.lLine = m_lLine;
        for (; ch != EOF; ch = getc(m_pIn)) {
            if (ch == '\n' || ch == '#' || IsBlank(ch)) {
                ungetc(ch, m_pIn);
                return;
            }
            if (tok.sWord.size() < kMaxWord)
                tok.sWord.push_back((char)Lower(ch));
            else
                tok.bTooLong = true;
        }
    }

    FILE *m_pIn;
    long m_lLine = 1;
    bool m_bWords = false;
};

struct Script {
    WordReader reader;
    FILE *pOut;
    FILE *pErr;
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
            char szHex[8];
            snprintf(szHex, sizeof szHex, "\\x%02X", ch);
            sOut += szHex;
        }
    }
    return "\"" + sOut + "\"";
}

void Error(long lLine, const std::string &sWhat)
{
    fflush(gpScript->pOut);
    fprintf(gpScript->pErr, "error: line %ld: %s\n", lLine, sWhat.c_str());
    fflush(gpScript->pErr);
    gpScript->bFailed = true;
}

void PrintLine(const std::string &sLine)
{
    fprintf(gpScript->pOut, "%s\n", sLine.c_str());
    fflush(gpScript->pOut);
}

void PrintState()
{
    std::string sLine = gConsole.sDisplay;
    if (gpScript->options.bTrace)
        sLine += " | " + gConsole.sTypeLabel + " | " + gConsole.sRateLabel;
    if (gpScript->options.bStack)
        sLine += " | " + StackAsCounts();
    PrintLine(sLine);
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

/* Waits for the answer to a question: 1 for szYes, 0 for szNo.  Anything
 * else is an error and counts as the refusing answer. */
int Answer(const char *szText, const char *szYes, const char *szNo)
{
    PrintLine(std::string("? ") + szText);
    Token tok;
    if (!NextWord(tok)) {
        Error(gpScript->current.lLine, "end of input while " + Shown(gpScript->current.sWord) +
                                           " waits for an answer; counted as " + szNo);
        return 0;
    }
    if (tok.sWord == szYes)
        return 1;
    if (tok.sWord == szNo)
        return 0;
    bool bOtherAnswer = tok.sWord == "yes" || tok.sWord == "no" || tok.sWord == "ok" ||
                        tok.sWord == "cancel";
    Error(tok.lLine, Shown(tok.sWord) + (bOtherAnswer ? " is the wrong answer" : " is no answer") +
                         " to \"" + szText + "\" (" + szYes + " or " + szNo + "); counted as " +
                         szNo);
    return 0;
}

int ScriptAskYesNo(const char *szText)
{
    return Answer(szText, "yes", "no");
}

int ScriptAskOkCancel(const char *szText, const char *)
{
    return Answer(szText, "ok", "cancel");
}

void ScriptWarn(const char *szText)
{
    PrintLine(std::string("! ") + szText);
}

/* A word of digit characters: typed key by key on the digit buttons. */
bool IsDigitWord(const std::string &sWord)
{
    for (char ch : sWord)
        if (DigitKeyId(ch) == 0)
            return false;
    return !sWord.empty();
}

/* "timecheck on|off" and "divcheck on|off": the argument is the next word
 * on the same line. */
void RunSwitch(const Token &tok, int16_t *pbFlag)
{
    Token arg;
    if (!gpScript->reader.Next(arg) || arg.bEndOfLine) {
        if (arg.bEndOfLine)
            gpScript->nLinesDone++;
        Error(tok.lLine, Shown(tok.sWord) + " needs on or off");
        return;
    }
    if (arg.sWord == "on" || arg.sWord == "off")
        *pbFlag = arg.sWord == "on" ? 1 : 0;
    else
        Error(arg.lLine, Shown(tok.sWord) + " takes on or off, not " + Shown(arg.sWord));
}

void RunWord(const Token &tok)
{
    const std::string &sWord = tok.sWord;
    int iKey, iNewType;
    if (tok.bTooLong) {
        Error(tok.lLine, "word too long (more than 1 MiB)");
    } else if (IsDigitWord(sWord)) {
        for (char ch : sWord)
            PressConsoleKey(DigitKeyId(ch));
    } else if ((iKey = KeyOfWord(sWord)) != 0) {
        PressConsoleKey(iKey);
    } else if ((iNewType = TypeOfWord(sWord)) >= 0) {
        ChooseDisplayType(iNewType);
    } else if (sWord == "ntsc" || sWord == "pal") {
        SelectStandard(sWord == "ntsc" ? STD_NTSC : STD_PAL);
    } else if (sWord == "timecheck") {
        RunSwitch(tok, &bTimeError);
    } else if (sWord == "divcheck") {
        RunSwitch(tok, &bDivideError);
    } else if (sWord == "yes" || sWord == "no" || sWord == "ok" || sWord == "cancel") {
        Error(tok.lLine, Shown(sWord) + " answers no question: none is open");
    } else {
        Error(tok.lLine, "unknown word " + Shown(sWord));
    }
}

/* Each line that held words prints the display once its words are done. */
void FinishLines()
{
    for (; gpScript->nLinesDone > 0; gpScript->nLinesDone--)
        if (!gpScript->options.bTrace)
            PrintState();
}

}  // namespace

int RunScript(FILE *pIn, FILE *pOut, FILE *pErr, const ScriptOptions &options)
{
    Script script{WordReader(pIn), pOut, pErr, options};
    gpScript = &script;
    InitConsoleView({ScriptAskYesNo, ScriptWarn, ScriptAskOkCancel});
    ResetCalculator();
    EnableTypeKeys();
    SetDisplayType(iType);

    Token tok;
    while (!script.bEnded && script.reader.Next(tok)) {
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
    gpScript = nullptr;
    return script.bFailed ? 1 : 0;
}
