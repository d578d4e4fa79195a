/*
 * run_tool.h - runs a command-line program as a process, its standard
 * input from a string, and gives back what it wrote and how it ended.
 */
#ifndef KAVR_TESTS_RUN_TOOL_H
#define KAVR_TESTS_RUN_TOOL_H

#include <string>
#include <vector>

struct ToolRun {
    std::string sOut;      /* standard output */
    std::string sErr;      /* standard error */
    int iStatus = -1;      /* exit status; -1 when it did not exit normally */
};

/* Runs szPath with the arguments asArgs and sInput on standard input. */
ToolRun RunTool(const char *szPath, const std::vector<std::string> &asArgs, const std::string &sInput);

#endif
