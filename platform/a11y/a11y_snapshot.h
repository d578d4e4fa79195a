// a11y_snapshot.h - the screen reader's tree made from USER's windows and
// menus, with what each node's action does.
#pragma once
#ifndef KAVR_INSIDE_A11Y
#error "a11y_snapshot.h is the accessibility part's own header"
#endif

#include <map>
#include <string>

#include "a11y_tree.h"
#include "win16.h"

namespace plat::a11y {

// What pressing a node does, as a person would do it: a click of the
// mouse at a point of a surface (keys, buttons, open menus' entries, the
// menu bar's), or the command a closed menu's entry gives.
struct Target {
    enum class Kind { Click, Command } kind = Kind::Click;
    int surface = 0;
    int x = 0, y = 0;         // surface pixels
    HWND window = nullptr;    // Command: the window the menu belongs to
    UINT id = 0;              // Command: the entry's id
};

struct Snapshot {
    Tree tree;
    std::map<std::string, Target> targets;   // by node key, for nodes that act
};

// The program's visible top-level windows (menu popups and combo lists
// are shown as the menus and boxes they belong to), read without sending
// the program a message.
Snapshot TakeSnapshot(const std::string& applicationName);

}  // namespace plat::a11y
