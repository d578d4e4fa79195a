// x11_owner.h - this program's Copy as the owner of the CLIPBOARD and
// PRIMARY selections on X, and the hand-over to a clipboard manager at exit.
//
// SDL 2.26 offers a copied text only as UTF8_STRING, TEXT (answered with
// the type TEXT, which no program can decode) and text/plain, so Athena
// and Motif programs, which ask for STRING or COMPOUND_TEXT, paste
// nothing; and its text dies with the program.  Here the selections are
// owned by a window of our own on the backend's connection, whose requests
// come in with the backend's events and are answered there:
// TARGETS, MULTIPLE, TIMESTAMP, UTF8_STRING, STRING, COMPOUND_TEXT, TEXT
// (as STRING, the encoding the owner chooses, as the ICCCM asks) and
// text/plain.  At exit the clipboard is handed to the desktop's clipboard
// manager, where one runs, with SAVE_TARGETS.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct _XDisplay;   // Xlib's Display and XEvent
union _XEvent;

namespace plat {

class X11SelectionOwner {
public:
    // The owner on an X connection, which must outlive it; nullptr when
    // its window cannot be made.
    static std::unique_ptr<X11SelectionOwner> Create(_XDisplay* display);
    ~X11SelectionOwner();
    X11SelectionOwner(const X11SelectionOwner&) = delete;
    X11SelectionOwner& operator=(const X11SelectionOwner&) = delete;

    // Makes latin1 the CLIPBOARD's text (and PRIMARY's, when not empty);
    // an empty text lets the CLIPBOARD go.  False when the server refused.
    bool Own(const std::string& latin1);
    // The window that owns the selections for us.
    unsigned long Window() const { return window_; }
    // Answers a selection request or notes a lost selection; false for
    // every event that is not for the owner's window.
    bool Handle(const _XEvent& e);
    // At exit: when a clipboard manager runs and we own the CLIPBOARD,
    // asks it to save our targets and answers its requests until it says
    // it is done, or until the time is up.  True when it took them.
    bool HandOver(uint32_t timeoutMs);

    struct State;

private:
    explicit X11SelectionOwner(std::unique_ptr<State> state);
    std::unique_ptr<State> s_;
    unsigned long window_ = 0;
};

}  // namespace plat
