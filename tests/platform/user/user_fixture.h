// user_fixture.h - a small Win16-style program run headless for the window
// manager's tests, and a log of the messages its windows receive.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "headless.h"
#include "resource.h"
#include "win16.h"

namespace usertest {

// What the windows of class "LOG" received, one line per message, written
// on the program's thread and read by the test while the program is idle.
extern std::vector<std::string> gLog;
// The messages a LOG window writes down ("create 1", "command 101 0", ...).
LRESULT CALLBACK LogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Registers "LOG" (light grey background, LogProc) once per layer.
void RegisterLogClass();
// A LOG window: a child with the id, or top-level at (x, y) when parent
// is 0 (with the menu "TEST" when id is not 0).
HWND MakeLog(const char* name, HWND parent, int id, int x, int y, int cx, int cy);
bool Logged(const std::string& line);
int CountLogged(const std::string& prefix);

// Resources of the tests: menu "TEST", accelerators "TEST", dialogs "TABS"
// and "COMBO", strings 1 and 2.
extern const RESOURCEDIR kResources;

// Runs setup on the program's thread, then a message loop with the
// accelerators "TEST" for the first LOG window.
class UserTest : public ::testing::Test {
protected:
    void Start(std::function<void()> setup);
    void TearDown() override;
    headless::Session& S() { return *session_; }
    std::string Artifact(const std::string& name) const;

    std::unique_ptr<headless::Session> session_;
};

// The window Start's setup made first (the one the accelerators are for).
extern HWND gMain;

}  // namespace usertest
