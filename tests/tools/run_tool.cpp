/*
 * run_tool.cpp - RunTool: the program's input and outputs go through
 * temporary files, so no pipe can fill up and stall either side.
 */
#include "run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

extern char **environ;

namespace {

/* A temporary file that goes away with its owner. */
class TempFile {
public:
    TempFile()
    {
        char szName[] = "/tmp/kavr-tool-XXXXXX";
        int fd = mkstemp(szName);
        if (fd >= 0)
            close(fd);
        sPath_ = szName;
    }
    ~TempFile() { std::remove(sPath_.c_str()); }
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    const std::string &Path() const { return sPath_; }

    std::string Read() const
    {
        std::ifstream in(sPath_, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    std::string sPath_;
};

}  // namespace

ToolRun RunTool(const char *szPath, const std::vector<std::string> &asArgs, const std::string &sInput)
{
    TempFile input, output, errors;
    std::ofstream(input.Path(), std::ios::binary) << sInput;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.Path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.Path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.Path().c_str(), O_WRONLY | O_TRUNC, 0);

    std::vector<char *> apArgs;
    apArgs.push_back(const_cast<char *>(szPath));
    for (const std::string &s : asArgs)
        apArgs.push_back(const_cast<char *>(s.c_str()));
    apArgs.push_back(nullptr);

    ToolRun run;
    pid_t pid = 0;
    int iSpawn = posix_spawn(&pid, szPath, &actions, nullptr, apArgs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (iSpawn != 0)
        return run;
    int iWait = 0;
    if (waitpid(pid, &iWait, 0) == pid && WIFEXITED(iWait))
        run.iStatus = WEXITSTATUS(iWait);
    run.sOut = output.Read();
    run.sErr = errors.Read();
    return run;
}
