// fuzz_paste.cpp - the desktop program's Paste of any clipboard bytes,
// headless: the program survives, the display holds a text of at most 38
// characters, and the calculator's entry invariants hold.  One program
// runs for the whole fuzzing run; each input is pasted in a display type
// it chooses.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend.h"
#include "calc.h"
#include "headless.h"
#include "resources.h"
#include "shell.h"

namespace {

const char* const kTypeItems[] = {"TV Frames", "TV Drop Frame", "Film (HMS)", "35mm Film (FF)",
                                  "16mm Film (FF)", "Hexadecimal", "Octal", "Decimal"};

struct Program {
    headless::Session* session = nullptr;
    HWND main = nullptr;
};

Program& TheProgram() {
    static Program program;
    if (program.session == nullptr) {
        char pattern[] = "/tmp/kavr-fuzz-paste-XXXXXX";
        if (mkdtemp(pattern) == nullptr) __builtin_trap();
        static std::string folder;
        folder = pattern;
        std::atexit([] {   // the folder goes with the run
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        headless::Options options;
        options.resources = &resKavr;
        options.modulePath = folder + "/kavr";
        program.session = new headless::Session(options, [] {
            return WinMain(reinterpret_cast<HINSTANCE>(1), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        });
        for (HWND hwnd : program.session->TopLevelWindows())
            if (program.session->Text(hwnd) == SZ_MAIN_CAPTION) program.main = hwnd;
        if (program.main == nullptr) __builtin_trap();
    }
    return program;
}

// Answers whatever box the paste opened, as a user would: OK or Yes.
void AnswerBoxes(headless::Session& session) {
    for (int i = 0; i < 4 && session.ActiveModal() != nullptr; ++i) {
        HWND box = session.ActiveModal();
        if (!session.PressButton(box, "OK") && !session.PressButton(box, "Yes")) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Program& program = TheProgram();
    headless::Session& session = *program.session;
    int iWanted = data[0] % NUM_TYPES;
    if (iWanted != iType && !session.ChooseMenu(program.main, "KAVR", kTypeItems[iWanted])) {
        // TV Drop Frame is grey under PAL; any other type will do.
    }
    session.SetClipboard(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    session.Key('V', plat::ModCtrl);
    AnswerBoxes(session);
    if (session.Ended()) __builtin_trap();
    std::string display = session.Text(session.FindChild(program.main, ID_DISPLAY));
    if (display.empty() || display.size() > 38) __builtin_trap();
    if (!EntryInvariantsHold()) __builtin_trap();
    return 0;
}
