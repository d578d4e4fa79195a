/*
 * script.h - kavrc's script mode: words from files, standard input and
 * -e texts, one output line per input line (or per word with tracing),
 * errors to standard error in order with the output.
 */
#ifndef KAVRC_SCRIPT_H
#define KAVRC_SCRIPT_H

#include <string>
#include <string_view>
#include <vector>

class Output;

struct ScriptOptions {
    bool bTrace = false;                 /* a line after every word, with the labels */
    bool bStack = false;                 /* the registers as counts on every line */
    bool bTape = false;                  /* the tape's lines after the script's output */
};

/* One place script words come from. */
struct ScriptSource {
    enum Kind { STDIN, FILE, WORDS } kind;
    std::string sText;                   /* FILE: its path; WORDS: the words themselves */
};

/* Runs the sources in order as one script, from the calculator's start
 * state: the stack, the entry and a question carry on from one source to
 * the next, and each source's lines count from 1.  Output goes to out (in
 * blocks, flushed before any wait for input), errors to err.  Returns the
 * exit status: 0; 1 when a word was in error; 2, after a message on err,
 * when a source cannot be read or out cannot be written (the run stops
 * there). */
int RunScript(const std::vector<ScriptSource> &sources, Output &out, Output &err,
              const ScriptOptions &options);

/* The text (any bytes) run as a script on its own, as RunScript runs it. */
int RunScriptText(std::string_view sText, Output &out, Output &err, const ScriptOptions &options);

#endif
