// desktop_help.cpp - help on the desktop: an HTML edition of the help
// file, when the program has one beside its help file, opens in the
// user's browser; everything else is left to the help viewer the program
// gave the layer (a backend's Help answers false).
#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop_start.h"
#include "win16.h"

namespace plat {

namespace {

bool IsFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The help file's path with its extension replaced by .html or .htm.
std::string HtmlEdition(const std::string& helpFile) {
    size_t slash = helpFile.rfind('/');
    size_t dot = helpFile.rfind('.');
    std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? helpFile.substr(0, dot)
                                                                                                : helpFile;
    for (const char* ext : {".html", ".htm"})
        if (IsFile(stem + ext)) return stem + ext;
    return std::string();
}

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Runs program with one argument, detached (a grandchild of ours, so no
// zombie is left), never through a shell: the path is passed as it is.
bool LaunchDetached(const char* program, const std::string& argument) {
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        setsid();
        if (fork() == 0) {
            int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, 0);
                dup2(null, 1);
                dup2(null, 2);
            }
            char* const argv[] = {const_cast<char*>(program), const_cast<char*>(argument.c_str()), nullptr};
            execvp(program, argv);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace

bool OpenHelpInBrowser(const std::string& helpFile, unsigned command) {
    if (command != HELP_CONTENTS) return false;
    std::string html = HtmlEdition(helpFile);
    if (html.empty() || !OnPath("xdg-open")) return false;
    return LaunchDetached("xdg-open", html);
}

}  // namespace plat
