/*
 * main.cpp - kavr-tc, the engine driver: one request per line on standard
 * input and one answer line per request, flushed; or, with arguments, the
 * one request they make joined by single blanks.  Exits 1 when any request
 * failed.
 */
#include <iostream>
#include <string>

#include "request.h"

/* Writes the answer of one line; false when the request failed.  A line
 * that holds no request gets no answer. */
static bool Answer1(std::string sLine)
{
    if (!sLine.empty() && sLine.back() == '\r')   /* CR LF line ends */
        sLine.pop_back();
    if (IsBlankLine(sLine))
        return true;
    Answer answer = RunRequest(sLine);
    std::cout << answer.sText << '\n' << std::flush;
    return answer.bOk;
}

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    if (argc > 1) {
        std::string sLine = argv[1];
        for (int i = 2; i < argc; i++)
            sLine += std::string(" ") + argv[i];
        return Answer1(sLine) ? 0 : 1;
    }
    bool bAllOk = true;
    std::string sLine;
    while (std::getline(std::cin, sLine))
        bAllOk = Answer1(sLine) && bAllOk;
    return bAllOk ? 0 : 1;
}
