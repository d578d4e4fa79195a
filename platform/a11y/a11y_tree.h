// a11y_tree.h - what a screen reader is shown of the program: a plain
// tree of nodes, made afresh from USER's windows and menus whenever the
// program is about to wait (a11y_snapshot.cpp), and handed to the bridge
// (a11y_atk.cpp, loaded only when assistive technology is wanted), which
// keeps one accessible object per node key and tells the bus what changed.
//
// The bridge is a separate shared object: the two sides share these
// structs and nothing of the layer, so it sees no window or handle.
#pragma once
#ifndef KAVR_INSIDE_A11Y
#error "a11y_tree.h is the accessibility part's own header"
#endif

#include <string>
#include <vector>

namespace plat::a11y {

enum class Role {
    Application, Frame, Dialog, Alert, Panel,
    PushButton, CheckBox, Label, ComboBox,
    MenuBar, Menu, MenuItem, CheckMenuItem, Separator,
};

// States, as bits.
enum : unsigned {
    kSensitive = 1u << 0,    // enabled (ATK's ENABLED and SENSITIVE)
    kVisible = 1u << 1,
    kShowing = 1u << 2,      // it and all it lies in are shown
    kFocusable = 1u << 3,
    kFocused = 1u << 4,
    kActive = 1u << 5,       // the active top-level window
    kChecked = 1u << 6,
    kPressed = 1u << 7,
    kSelected = 1u << 8,     // the highlighted menu entry, the open menu
    kExpanded = 1u << 9,     // an open menu
    kModal = 1u << 10,
    kDefault = 1u << 11,     // the default push button (Enter presses it)
};

struct Node {
    std::string key;         // stable while the thing it stands for lives
    Role role = Role::Panel;
    std::string name;
    std::string text;        // labels and combo boxes: the text shown
    std::string keys;        // the key that presses it ("Alt+O", "Y"), "" for none
    unsigned states = 0;
    int x = 0, y = 0, width = 0, height = 0;   // on the screen
    std::vector<int> children;                 // indexes in Tree::nodes
    bool acts = false;       // it has a "click" action
};

// nodes[0] is the application; a node's children come after it.
struct Tree {
    std::vector<Node> nodes;
};

// The bridge as the program sees it; the shared object's one exported
// function, kBridgeEntry, makes it.
class Bridge {
public:
    virtual ~Bridge() = default;
    // Shows the new tree: the bridge compares it with the last one and
    // sends the changes.
    virtual void Update(const Tree& tree) = 0;
    // Waits until fd is readable, the bus has work or timeoutMs passes (-1:
    // no limit; 0: only what is ready), and does the bus's work.
    virtual void Wait(int fd, int timeoutMs) = 0;
    // Ends a Wait early (any thread).
    virtual void Wake() = 0;
    // The keys of the nodes whose action a screen reader called since the
    // last call, oldest first.
    virtual std::vector<std::string> TakeActions() = 0;
};

// Makes the bridge over the tree, or nullptr (the bus cannot be reached).
using BridgeEntry = Bridge* (*)(const Tree& tree, int version);
constexpr char kBridgeEntryName[] = "win16_a11y_bridge";
constexpr int kBridgeVersion = 1;
// The shared object's file name, looked for beside the program and in
// the library folder of its installation.
constexpr char kBridgeFile[] = "libwin16_a11y_atk.so";

}  // namespace plat::a11y
