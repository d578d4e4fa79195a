/*
 * cli.cpp - option messages and checked writes for the command-line
 * programs.
 */
#include "cli.h"

#include <getopt.h>
#include <string.h>

#include <string>

#include "kavr_version.h"
#include "output.h"

int PrintAndExit(const char *szProgram, const char *szText)
{
    Output out(1);
    out.Write(szText, strlen(szText));
    if (!out.Flush())
        return ReportWriteError(szProgram, out.Error());
    return 0;
}

int PrintVersion(const char *szProgram)
{
    std::string sText = std::string(szProgram) + " " + KAVR_VERSION + "\n";
    return PrintAndExit(szProgram, sText.c_str());
}

int RefuseOption(const char *szProgram, const char *szWritten, int iResult)
{
    /* A long option is named as it was written, up to any '='; a short one
     * by its letter, also when it stood in a group such as -xq. */
    std::string sWritten = szWritten;
    std::string sName;
    if (sWritten.rfind("--", 0) == 0)
        sName = sWritten.substr(0, sWritten.find('='));
    else
        sName = std::string("-") + (char)optopt;
    std::string sWhy = "unknown option " + sName;
    if (iResult == ':')
        sWhy = "option " + sName + " needs an argument";
    else if (optopt != 0 && sWritten.find('=') != std::string::npos)
        sWhy = "option " + sName + " takes no argument";
    ErrorLine((std::string(szProgram) + ": " + sWhy + " (" + szProgram + " --help lists them)").c_str());
    return EXIT_TROUBLE;
}

std::string CannotWriteText(const char *szProgram, int iErrno)
{
    return std::string(szProgram) + ": cannot write standard output: " + strerror(iErrno);
}

int ReportWriteError(const char *szProgram, int iErrno)
{
    ErrorLine(CannotWriteText(szProgram, iErrno).c_str());
    return EXIT_TROUBLE;
}

void ErrorLine(const char *szText)
{
    Output err(2);
    err.Write(szText, strlen(szText));
    err.Put('\n');
    err.Flush();                         /* nowhere left to say it failed */
}
