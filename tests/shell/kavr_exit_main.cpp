// kavr_exit_main.cpp - kavr_exit, the desktop program run headless in a
// folder of the test's as a process of its own, so that a test can run it
// as another user (setpriv) or kill it at any moment.
//
// Usage: kavr_exit FOLDER [TYPE]
// Starts kavr as FOLDER/kavr (its settings file is FOLDER/kavr.INI when
// one stands there, else FOLDER/config/kavr/kavr.INI), chooses TYPE
// ("Octal", ...) from the KAVR menu if given, and exits through the menu.
// A message box at the exit is printed as "box: TEXT" on standard output
// and answered with OK.  The exit status is the program's (3 when it did
// not end).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "headless.h"
#include "resources.h"
#include "shell.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kavr_exit FOLDER [TYPE]\n");
        return 2;
    }
    // The user's own settings would be FOLDER/config/kavr/kavr.INI: never
    // the real home's.
    std::string folder = argv[1];
    setenv("HOME", (folder + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    headless::Options options;
    options.resources = &resKavr;
    options.modulePath = folder + "/kavr";
    headless::Session session(options, [] {
        return WinMain(reinterpret_cast<HINSTANCE>(1), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL);
    });
    session.WaitIdle(60000);   // a start that waits for another program's lock on the file
    HWND main = nullptr;
    for (HWND hwnd : session.TopLevelWindows())
        if (session.Text(hwnd) == SZ_MAIN_CAPTION) main = hwnd;
    if (main == nullptr) return 3;
    if (argc > 2 && !session.ChooseMenu(main, "KAVR", argv[2])) return 3;
    if (!session.ChooseMenu(main, "KAVR", "Exit")) return 3;
    session.WaitIdle();
    for (int boxes = 0; !session.Ended() && boxes < 5; ++boxes) {
        HWND box = session.ActiveModal();
        if (box == nullptr) break;
        std::printf("box: %s\n", session.MessageText(box).c_str());
        std::fflush(stdout);
        session.PressButton(box, "OK");
        session.WaitIdle();
    }
    return session.Ended() ? session.ExitCode() : 3;
}
