// headless.h - run a Win16-style program without a display and drive it as
// a person would: clicks, keys, characters, the clipboard, modal boxes.
//
// The program runs on a thread of its own (its one thread, as on Windows),
// started by Session; the test's thread posts real input to the headless
// backend and waits until the program is idle, that is, blocked waiting
// for input with its queue empty and nothing left to paint, also inside a
// modal loop of a dialog or message box.  While the program is idle the
// test may read anything: window texts, states, pixels, the clipboard.
//
// Every window is drawn into pixels exactly as on screen; Png() writes the
// pixels of a top-level window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "layer.h"
#include "resource.h"
#include "win16.h"

namespace headless {

struct Options {
    const RESOURCEDIR* resources = nullptr;   // the program's resources
    std::string modulePath;                   // what GetModuleFileName reports
    int screenWidth = 1024, screenHeight = 768;
    // Base units of the system font as GetDialogBaseUnits reports them; 0
    // means the font's own (8 and 16 with the default font).
    int baseUnitX = 0, baseUnitY = 0;
    // The help viewer the program hands the layer (CreateHelpViewer of
    // help.h), 0 for none.
    plat::HelpViewerFactory helpViewer = nullptr;
};

class Session {
public:
    // Creates the layer with the headless backend and runs program (for
    // example a call of WinMain) on the program thread; returns once the
    // program is first idle or has ended.
    Session(const Options& options, std::function<int()> program);
    // Ends the program if it still runs (posts WM_CLOSE to every top-level
    // window, then a quit) and destroys the layer.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Waits until the program is idle again (or has ended); false when it
    // is still busy after timeoutMs.  Work that the test's own calls of the
    // API left for the program (a posted message, a window to repaint) is
    // done first: the program is woken for it.
    bool WaitIdle(int timeoutMs = 5000);
    bool Ended() const;
    int ExitCode() const;      // the program's return value once it ended

    // ---- Input, as a person gives it; each waits until idle. ----
    // A left click at a point of a window's client area (default: its centre).
    void Click(HWND hwnd);
    void Click(HWND hwnd, int x, int y);
    void MouseDown(HWND hwnd, int x, int y);
    void MouseUp(HWND hwnd, int x, int y);
    // A key stroke: key down (with the Text character the keyboard gives,
    // if any), then key up.  mods: plat::ModShift | ModCtrl | ModAlt.
    void Key(int vk, unsigned mods = 0);
    void KeyDown(int vk, unsigned mods = 0);
    void KeyUp(int vk, unsigned mods = 0);
    // Types text as key strokes (letters, digits, punctuation; '\n' is Return,
    // '\b' Backspace).
    void Type(const std::string& text);
    // Key strokes (virtual key and modifiers) typed ahead: all of them are
    // given before the program takes the first, then it is waited for.
    void TypeAhead(const std::vector<std::pair<int, unsigned>>& strokes);
    // Closes a top-level window with its close box.
    void CloseBox(HWND hwnd);
    // Another window that lay over a part of a top-level window goes away
    // and the OS uncovers it; the rectangle is in the top-level window's
    // pixels, frame included (width 0: the whole window).
    void Uncover(HWND topLevel, int x = 0, int y = 0, int width = 0, int height = 0);

    // ---- Menus ----
    // Opens the menu bar popup with this label ('&' included or not) by a
    // click and chooses the item by a click; false if either is missing or
    // the item is grey (the popup is then closed with Esc).
    bool ChooseMenu(HWND hwnd, const std::string& popup, const std::string& item);

    // ---- Reading state (while idle) ----
    std::vector<HWND> TopLevelWindows() const;   // visible ones, topmost first
    HWND ActiveModal() const;                    // innermost open dialog or message box, or 0
    std::string Text(HWND hwnd) const;
    // A message box's text, caption and buttons ("OK", "Cancel", "Yes", "No").
    std::string MessageText(HWND box) const;
    std::vector<std::string> MessageButtons(HWND box) const;
    // Presses the button with this caption in a dialog or message box.
    bool PressButton(HWND box, const std::string& caption);
    // Finds a child (any depth) by control id, or by window text.
    HWND FindChild(HWND parent, int id) const;
    HWND FindChildByText(HWND parent, const std::string& text) const;
    bool IsPushed(HWND button) const;            // BM_SETSTATE's look
    // The pixel 0x00RRGGBB at a point of a window's client area, as drawn.
    unsigned Pixel(HWND hwnd, int x, int y) const;
    // Writes the top-level window (frame included) as a PNG file.
    bool Png(HWND topLevel, const std::string& path) const;

    // ---- Clipboard of the "system" (what other programs would see) ----
    void SetClipboard(const std::string& text);
    std::string Clipboard() const;
    bool ClipboardHasText() const;
    // Makes OpenClipboard fail while held (another program has it open).
    void HoldClipboard(bool held);

    // ---- Clock, help, GDI accounting ----
    unsigned Milliseconds() const;
    // Calls watch(ms) on the program thread each time the program sleeps
    // (Sleep: the key flash's wait), before the sleep: the program stands
    // still meanwhile, so watch may read windows and pixels as the user
    // sees them during the wait.  An empty function stops watching.
    void WatchSleeps(std::function<void(int ms)> watch);
    std::vector<std::string> HelpRequests() const;   // "CONTENTS file", "PARTIALKEY file key", ...
    int LiveGdiObjects() const;                      // created and not yet deleted

private:
    void PostMouse(HWND hwnd, int x, int y, bool down, bool up);
    struct Impl;
    Impl* impl_;
};

}  // namespace headless
