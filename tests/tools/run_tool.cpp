/*
 * run_tool.cpp - RunTool: the program's input and outputs go through
 * temporary files, so no pipe can fill up and stall either side; and
 * LinePeer, which talks to the program through pipes line by line.
 */
#include "run_tool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

// Programs under test are started here with posix_spawn and this process's environment. RunTool
// and RunToolWithFiles both go through RunOnFiles, which waits for the end and records an exit
// status or a signal; they differ in who supplies the files. LinePeer keeps its program running
// instead: Send and WaitFor alternate over two pipes, and Finish closes the input and collects the
// status.
extern char **environ;

TempFile::TempFile(const std::string &sContent)
{
    char szName[] = "/tmp/kavr-tool-XXXXXX";
    // mkstemp creates the file and writes the unique name over the XXXXXX, so szName must be a
    // writable array. Only the name is kept. The file exists even without content, which
    // RunOnFiles needs for the outputs.
    int fd = mkstemp(szName);
    if (fd >= 0)
        close(fd);
    sPath_ = szName;
    if (!sContent.empty())
        std::ofstream(sPath_, std::ios::binary) << sContent;
}

TempFile::~TempFile()
{
    std::remove(sPath_.c_str());
}

std::string TempFile::Read() const
{
    // Binary mode returns the bytes as the program wrote them, NUL bytes and line ends included.
    std::ifstream in(sPath_, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Builds the argument array for posix_spawn: the path as argument 0, then asArgs, then the closing
// null pointer. The entries point into szPath and asArgs, so both must outlive the array.
std::vector<char *> ToolArgv(const char *szPath, const std::vector<std::string> &asArgs)
{
    std::vector<char *> apArgs;
    apArgs.push_back(const_cast<char *>(szPath));
    for (const std::string &s : asArgs)
        apArgs.push_back(const_cast<char *>(s.c_str()));
    apArgs.push_back(nullptr);
    return apArgs;
}

namespace {

/* szPath run with standard input from szIn, standard output to szOut and
 * standard error to szErr: how it ended goes into run. */
void RunOnFiles(const char *szPath, const std::vector<std::string> &asArgs, const char *szIn,
                const char *szOut, const char *szErr, ToolRun &run)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, szIn, O_RDONLY, 0);
    // Without O_CREAT the output must already exist, as a TempFile or a device such as /dev/full
    // does.
    posix_spawn_file_actions_addopen(&actions, 1, szOut, O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, szErr, O_WRONLY | O_TRUNC, 0);
    std::vector<char *> apArgs = ToolArgv(szPath, asArgs);
    pid_t pid = 0;
    int iSpawn = posix_spawn(&pid, szPath, &actions, nullptr, apArgs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int iWait = 0;
    // posix_spawn returns an error number and not -1. If the start or the wait fails, run keeps
    // the values it came with.
    if (iSpawn != 0 || waitpid(pid, &iWait, 0) != pid)
        return;
    if (WIFEXITED(iWait))
        run.iStatus = WEXITSTATUS(iWait);
    if (WIFSIGNALED(iWait))
        run.iSignal = WTERMSIG(iWait);
}

}  // namespace

ToolRun RunTool(const char *szPath, const std::vector<std::string> &asArgs, const std::string &sInput)
{
    TempFile input(sInput), output, errors;
    ToolRun run;
    RunOnFiles(szPath, asArgs, input.Path().c_str(), output.Path().c_str(), errors.Path().c_str(),
               run);
    run.sOut = output.Read();
    run.sErr = errors.Read();
    return run;
}

ToolRun RunToolWithFiles(const char *szPath, const std::vector<std::string> &asArgs,
                         const char *szInPath, const char *szOutPath)
{
    TempFile errors;
    ToolRun run;
    RunOnFiles(szPath, asArgs, szInPath, szOutPath, errors.Path().c_str(), run);
    run.sErr = errors.Read();
    return run;
}

LinePeer::LinePeer(const char *szPath, const std::vector<std::string> &asArgs)
{
    int aIn[2], aOut[2];
    if (pipe(aIn) != 0 || pipe(aOut) != 0)
        return;
    // Writing to a program that has already ended then fails with an error that Send can handle,
    // instead of ending the whole test process. The setting holds for the process from here on.
    signal(SIGPIPE, SIG_IGN);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, aIn[0], 0);
    posix_spawn_file_actions_adddup2(&actions, aOut[1], 1);
    // The child keeps only its copies at 0 and 1. If it still held the writing end of its own
    // input, closing fdIn_ would never give it an end of file.
    for (int fd : {aIn[0], aIn[1], aOut[0], aOut[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<char *> apArgs = ToolArgv(szPath, asArgs);
    pid_t pid = 0;
    if (posix_spawn(&pid, szPath, &actions, nullptr, apArgs.data(), environ) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends too; with aOut[1] still open here, a read would not see
    // the end of the output when the child exits.
    close(aIn[0]);
    close(aOut[1]);
    fdIn_ = aIn[1];
    fdOut_ = aOut[0];
}

LinePeer::~LinePeer()
{
    // A program that Finish has not collected is killed and then waited for, so that it does not
    // stay behind as a zombie. After Finish pid_ is -1 and this is skipped.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (int fd : {fdIn_, fdOut_})
        if (fd >= 0)
            close(fd);
}

void LinePeer::Send(const std::string &sText)
{
    size_t nDone = 0;
    // A pipe may take only part of the text in one write, so the rest is sent from where the last
    // write stopped.
    while (nDone < sText.size()) {
        ssize_t n = write(fdIn_, sText.data() + nDone, sText.size() - nDone);
        if (n <= 0)
            return;
        nDone += (size_t)n;
    }
}

// Collects output until all of it so far ends with sWanted, then returns everything received since
// the last successful wait, so unexpected text in front shows up in the caller's comparison. Time
// running out, an end of file or an error gives an empty string. If "1:00\n2:00\n" arrives in two
// reads, the first part is kept and the loop goes on.
std::string LinePeer::WaitFor(const std::string &sWanted, int iMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(iMs);
    while (sOut_.size() < sWanted.size() ||
           sOut_.compare(sOut_.size() - sWanted.size(), sWanted.size(), sWanted) != 0) {
        // The time left is worked out anew for each poll, so a program that sends small pieces
        // cannot stretch the limit.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        struct pollfd pfd = {fdOut_, POLLIN, 0};
        if (left.count() <= 0 || poll(&pfd, 1, (int)left.count()) <= 0)
            return "";
        char acBuf[4096];
        ssize_t n = read(fdOut_, acBuf, sizeof acBuf);
        if (n <= 0)
            return "";
        sOut_.append(acBuf, (size_t)n);
    }
    std::string sAll;
    sAll.swap(sOut_);
    return sAll;
}

// Closing the input tells the program that no more lines come; its exit status is then the result,
// or -1 if it never started or was ended by a signal. It comes last, since Send has no pipe to
// write to afterwards.
int LinePeer::Finish()
{
    close(fdIn_);
    // Marks the descriptor as closed, so the destructor does not close the same number again.
    fdIn_ = -1;
    int iWait = 0;
    if (pid_ <= 0 || waitpid(pid_, &iWait, 0) != pid_)
        return -1;
    pid_ = -1;
    return WIFEXITED(iWait) ? WEXITSTATUS(iWait) : -1;
}
