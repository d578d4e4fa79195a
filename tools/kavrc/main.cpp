/*
 * main.cpp - kavrc, the console calculator: full screen when standard input
 * and output are a terminal, script mode when standard input is not.
 */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "interactive.h"
#include "script.h"

static const char szUsage[] =
    "usage: kavrc [--trace] [--stack]\n"
    "  On a terminal: the full-screen calculator.\n"
    "  With standard input from a file or a pipe: script mode, one line of\n"
    "  output (the display) per input line; --trace prints a line after every\n"
    "  word with the type and rate labels, --stack adds the registers.\n";

int main(int argc, char **argv)
{
    ScriptOptions options;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--trace") == 0) {
            options.bTrace = true;
        } else if (strcmp(argv[i], "--stack") == 0) {
            options.bStack = true;
        } else if (strcmp(argv[i], "--help") == 0) {
            fputs(szUsage, stdout);
            return 0;
        } else {
            fprintf(stderr, "kavrc: unknown option %s\n%s", argv[i], szUsage);
            return 2;
        }
    }
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && !options.bTrace && !options.bStack)
        return RunInteractive();
    return RunScript(stdin, stdout, stderr, options);
}
