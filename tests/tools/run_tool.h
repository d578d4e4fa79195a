/*
 * run_tool.h - runs a command-line program as a process, its standard
 * input from a string or a file, and gives back what it wrote and how it
 * ended; or talks with it a line at a time.  The one process runner of
 * the tools' tests (terminal_child.h puts a program on a pseudo-terminal).
 */
#ifndef KAVR_TESTS_RUN_TOOL_H
#define KAVR_TESTS_RUN_TOOL_H

#include <string>
#include <vector>

struct ToolRun {
    std::string sOut;      /* standard output */
    std::string sErr;      /* standard error */
    int iStatus = -1;      /* exit status; -1 when it did not exit normally */
    int iSignal = 0;       /* the signal that ended it, if one did */
};

/* The argument vector of execv and posix_spawn: szPath, asArgs, null. */
std::vector<char *> ToolArgv(const char *szPath, const std::vector<std::string> &asArgs);

/* A temporary file holding sContent, removed with its owner. */
class TempFile {
public:
    explicit TempFile(const std::string &sContent = "");
    ~TempFile();
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    const std::string &Path() const { return sPath_; }
    const char *c_str() const { return sPath_.c_str(); }
    std::string Read() const;

private:
    std::string sPath_;
};

/* Runs szPath with the arguments asArgs and sInput on standard input. */
ToolRun RunTool(const char *szPath, const std::vector<std::string> &asArgs, const std::string &sInput);

/* The same with standard input read from the file szInPath and standard
 * output written to szOutPath (such as "/dev/full"); sOut stays empty. */
ToolRun RunToolWithFiles(const char *szPath, const std::vector<std::string> &asArgs,
                         const char *szInPath, const char *szOutPath);

/* A program that answers one line at a time through pipes, as an
 * interactive peer drives it. */
class LinePeer {
public:
    LinePeer(const char *szPath, const std::vector<std::string> &asArgs);
    ~LinePeer();
    LinePeer(const LinePeer &) = delete;
    LinePeer &operator=(const LinePeer &) = delete;

    void Send(const std::string &sText);
    /* Everything the program wrote until sOut ends with sWanted, or "" after
     * iMs milliseconds without it. */
    std::string WaitFor(const std::string &sWanted, int iMs = 5000);
    /* Closes the program's input and gives its exit status. */
    int Finish();

private:
    int pid_ = -1, fdIn_ = -1, fdOut_ = -1;
    std::string sOut_;
};

#endif
