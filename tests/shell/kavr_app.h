// kavr_app.h - the desktop program kavr started headless in a fresh
// folder of its own, driven as a person would: clicks on its keys, typed
// keys, menus, dialogs and the clipboard.  HOME and XDG_CONFIG_HOME point
// into that folder, so the user's settings file is the folder's own too.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backend.h"   // plat::ModCtrl and the other modifiers
#include "headless.h"

struct KavrStart {
    std::string ini;             // settings file to find on start; empty: none
    bool withIni = false;        // write ini even when it is empty
    int baseUnitX = 0, baseUnitY = 0;
    int screenWidth = 1024, screenHeight = 768;
    std::string moduleName = "kavr";   // the program file's name in its folder
    // What runs on the program thread; empty: WinMain as the program starts it.
    std::function<int()> program;
    // Runs before the start with the program's folder, once HOME and
    // XDG_CONFIG_HOME are set: files to put there, variables to change.
    std::function<void(const std::string& folder)> prepare;
};

class KavrApp {
public:
    explicit KavrApp(const KavrStart& start = KavrStart());
    ~KavrApp();
    KavrApp(const KavrApp&) = delete;
    KavrApp& operator=(const KavrApp&) = delete;

    headless::Session& Session() { return *session_; }
    HWND Main() const;                       // the main window
    HWND Child(int id) const;                // a control of the main window by id
    std::string Display() const;             // the display text (static ID_DISPLAY)
    std::string TypeLabel() const;           // static ID_TYPELABEL
    std::string RateLabel() const;           // static ID_RATELABEL

    // Clicks the key button with this id.
    void Press(int id);
    // Clicks the key buttons by caption, separated by blanks and written
    // without blanks of their own ("1 0 Enter 5 + LstX"; "Dn" is roll down).
    void PressKeys(const std::string& captions);
    bool Menu(const std::string& popup, const std::string& item);

    // The innermost open dialog or message box, or 0.
    HWND Modal() const { return session_->ActiveModal(); }
    // Exits through the menu and waits until the program has ended.
    void Quit();

    std::string Folder() const { return folder_; }
    // The settings file kavr uses: kavr.INI beside it when the start gave
    // one, else the user's (config/kavr/kavr.INI in the folder).
    std::string IniPath() const { return iniPath_; }
    std::string IniText() const;             // the settings file now, "" when missing

private:
    std::string folder_;
    std::string iniPath_;
    headless::Session* session_ = nullptr;
};

// Runs WinMain as the desktop backend does, with this previous instance.
int StartKavr(HINSTANCE previous);

// Writes text into a file (replacing it).
void WriteFile(const std::string& path, const std::string& text);
std::string ReadFile(const std::string& path);
