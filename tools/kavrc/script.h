/*
 * script.h - kavrc's script mode: words from a stream, one output line per
 * input line (or per word with tracing), errors to standard error.
 */
#ifndef KAVRC_SCRIPT_H
#define KAVRC_SCRIPT_H

#include <stdio.h>

struct ScriptOptions {
    bool bTrace = false;                 /* a line after every word, with the labels */
    bool bStack = false;                 /* the registers as counts on every line */
};

/* Runs the words of pIn, writing to pOut and errors to pErr.  Returns the
 * exit status: 0, or 1 when any word was in error. */
int RunScript(FILE *pIn, FILE *pOut, FILE *pErr, const ScriptOptions &options);

#endif
