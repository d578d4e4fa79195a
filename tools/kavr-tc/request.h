/*
 * request.h - one kavr-tc request line and its answer.
 */
#ifndef KAVR_TC_REQUEST_H
#define KAVR_TC_REQUEST_H

#include <string>

struct Answer {
    bool bOk;            /* false: sText is an "error: ..." line */
    std::string sText;   /* the answer line, without its newline */
};

/* True for a line that holds no request (empty or only blanks): it gets
 * no answer. */
bool IsBlankLine(const std::string &sLine);

/* Runs one request line (no newline, a trailing CR already removed). */
Answer RunRequest(const std::string &sLine);

#endif
