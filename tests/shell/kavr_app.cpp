// kavr_app.cpp - the headless harness of the desktop program.
#include "kavr_app.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "help.h"
#include "resources.h"
#include "shell.h"

namespace {

std::string MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kavr-shell-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given, so afterwards pattern itself holds the
    // folder's name.
    char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr) << "no temporary folder";
    return pattern;
}

// The id of the key button with this caption, written without blanks
// ("Rub", "LstX", "R&M"; the '&' may be left out).  Keypad 1's "D" is "Dn"
// here, keypad 2's "D" is "D".
int KeyId(const std::string& caption) {
    // Two keys are captioned "D" once the blanks are gone. This name picks IDK_ROLLDOWN, and the
    // loop leaves that key out, so a plain "D" finds the other.
    if (caption == "Dn") return IDK_ROLLDOWN;
    for (const KEYDEF& key : aKeyDef) {
        std::string text, bare;
        for (const char* p = key.szCaption; *p; p++) {
            if (*p != ' ') text += *p;
            if (*p != ' ' && *p != '&') bare += *p;
        }
        if ((text == caption || bare == caption) && key.iId != IDK_ROLLDOWN) return key.iId;
    }
    ADD_FAILURE() << "no key " << caption;
    // 0 stands for no key; PressKeys stops at it.
    return 0;
}

}  // namespace

int StartKavr(HINSTANCE previous) {
    return WinMain(reinterpret_cast<HINSTANCE>(1), previous, const_cast<LPSTR>(""), SW_SHOWNORMAL);
}

void WriteFile(const std::string& path, const std::string& text) {
    // Binary, so that line ends reach the file just as the test wrote them.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened gives an empty text and no failure.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

KavrApp::KavrApp(const KavrStart& start) : folder_(MakeFolder()) {
    // The three variables are set before the session starts the program, so it looks for its
    // settings in the test's folder and not in the home of whoever runs the tests.
    setenv("HOME", (folder_ + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (folder_ + "/state").c_str(), 1);
    // withIni makes it possible to start with an INI file that is there but empty.
    bool besideIni = !start.ini.empty() || start.withIni;
    if (besideIni) WriteFile(folder_ + "/kavr.INI", start.ini);
    std::filesystem::copy_file(KAVR_HELP_SOURCE, folder_ + "/kavr.HLP");
    // Runs after the INI and help files are in place, so a test can change or remove them, and
    // before the check that settles iniPath_.
    if (start.prepare) start.prepare(folder_);
    // Whatever stands beside the program by now (a file, a link, a folder)
    // is what the program takes.
    std::error_code none;
    // symlink_status looks at the link itself, so a link to nothing counts as present too.
    bool beside = std::filesystem::exists(std::filesystem::symlink_status(folder_ + "/kavr.INI", none));
    iniPath_ = folder_ + (beside ? "/kavr.INI" : "/config/kavr/kavr.INI");
    headless::Options options;
    options.resources = &resKavr;
    options.modulePath = folder_ + "/" + start.moduleName;
    options.baseUnitX = start.baseUnitX;
    options.baseUnitY = start.baseUnitY;
    options.screenWidth = start.screenWidth;
    options.screenHeight = start.screenHeight;
    options.helpViewer = CreateHelpViewer;
    std::function<int()> program = start.program;
    // A test may bring its own program, for example to pass a previous instance; otherwise it is a
    // plain first start.
    if (!program) program = [] { return StartKavr(nullptr); };
    session_ = new headless::Session(options, program);
}

KavrApp::~KavrApp() {
    // The session goes first, while its files are still there. The error code keeps remove_all
    // from throwing out of the destructor.
    delete session_;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// Looked up by its caption at each call, so the answer is null once the window is gone. Child and
// the label readers build on it.
HWND KavrApp::Main() const {
    for (HWND hwnd : session_->TopLevelWindows())
        if (session_->Text(hwnd) == SZ_MAIN_CAPTION) return hwnd;
    return nullptr;
}

HWND KavrApp::Child(int id) const { return session_->FindChild(Main(), id); }
std::string KavrApp::Display() const { return session_->Text(Child(ID_DISPLAY)); }
std::string KavrApp::TypeLabel() const { return session_->Text(Child(ID_TYPELABEL)); }
std::string KavrApp::RateLabel() const { return session_->Text(Child(ID_RATELABEL)); }

void KavrApp::Press(int id) {
    HWND key = Child(id);
    ASSERT_NE(key, nullptr) << "no key " << id;
    session_->Click(key);
}

void KavrApp::PressKeys(const std::string& captions) {
    std::istringstream words(captions);
    std::string caption;
    // Blanks separate the keys, which is why KeyId compares captions without them. An unknown key
    // ends the sequence, so the keys after it do not act on a wrong state.
    while (words >> caption) {
        int id = KeyId(caption);
        if (id == 0) return;
        Press(id);
    }
}

bool KavrApp::Menu(const std::string& popup, const std::string& item) {
    return session_->ChooseMenu(Main(), popup, item);
}

void KavrApp::Quit() {
    ASSERT_TRUE(Menu("KAVR", "Exit"));
    // The end is checked after the program has worked off the command, not straight after the menu
    // choice.
    session_->WaitIdle();
    ASSERT_TRUE(session_->Ended());
}

// Reads the place the constructor settled on: beside the program if something stood there at the
// start, otherwise the folder under config.
std::string KavrApp::IniText() const { return ReadFile(IniPath()); }
