/*
 * request.h - one kavr-tc request line and its answer.
 */
#ifndef KAVR_TC_REQUEST_H
#define KAVR_TC_REQUEST_H

#include <string>
#include <string_view>

struct Answer {
    bool bOk;            /* false: sText is an "error: ..." line */
    std::string sText;   /* the answer line, without its newline */
};

/* True for a line that holds no request (empty or only blanks): it gets
 * no answer. */
bool IsBlankLine(std::string_view sLine);

/* Runs one request line (no newline, a trailing CR already removed). */
Answer RunRequest(std::string_view sLine);

#endif
