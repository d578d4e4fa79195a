/*
 * cli.h - what kavr, kavrc and kavr-tc share on their command lines: the
 * texts of --help and --version, and the one-line messages for a refused
 * option and for output that cannot be written.
 *
 * Exit statuses of kavrc and kavr-tc: 0 all done, 1 a request or a word
 * was in error, 2 a refused option, a file that cannot be read, or output
 * that cannot be written.
 */
#ifndef KAVR_CLI_CLI_H
#define KAVR_CLI_CLI_H

#include <string>

#define EXIT_TROUBLE 2

/* Writes szText to standard output, checked; returns the exit status: 0, or
 * EXIT_TROUBLE after a message when it could not be written. */
int PrintAndExit(const char *szProgram, const char *szText);

/* "NAME VERSION" and a newline, as PrintAndExit. */
int PrintVersion(const char *szProgram);

/* After getopt_long (with opterr 0) answered '?' or ':': says which option
 * was refused, in one line on standard error, and returns EXIT_TROUBLE.
 * szWritten is the argument getopt_long was reading: argv[optind] as it
 * stood before that call (inside a group such as -xq optind has not moved
 * on yet, so argv[optind - 1] after it may be an earlier argument). */
int RefuseOption(const char *szProgram, const char *szWritten, int iResult);

/* "NAME: cannot write standard output: REASON" */
std::string CannotWriteText(const char *szProgram, int iErrno);

/* That line on standard error; returns EXIT_TROUBLE. */
int ReportWriteError(const char *szProgram, int iErrno);

/* Writes one whole line to standard error in one call (the text and a
 * newline), so that lines of errors never mix. */
void ErrorLine(const char *szText);

#endif
