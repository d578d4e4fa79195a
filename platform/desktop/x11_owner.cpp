// x11_owner.cpp - our own window as the owner of CLIPBOARD and PRIMARY
// on the backend's X connection; its requests answered; the hand-over to
// a clipboard manager at exit.
#include "x11_owner.h"

#include <poll.h>

#include <vector>

// The layer's headers before Xlib, whose None would clash with EventKind's.
#include "desktop_start.h"
#include "desktop_text.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace plat {

struct X11SelectionOwner::State {
    Display* display = nullptr;
    ::Window window = 0;
    Atom clipboard = 0, targets = 0, multiple = 0, timestamp = 0, atomPair = 0, utf8 = 0, compound = 0,
         text = 0, plainUtf8 = 0, plain = 0, manager = 0, saveTargets = 0, timeProperty = 0, saveProperty = 0;
    std::string latin1;          // the text we own the selections with
    bool clipboardOwned = false, primaryOwned = false;
    Time since = CurrentTime;    // when we became the owner

    // The text targets we answer, best first.
    std::vector<Atom> TextTargets() const { return {utf8, compound, XA_STRING, text, plainUtf8, plain}; }

    Atom Intern(const char* name) const { return XInternAtom(display, name, False); }

    // The server's time now, from a property change on our own window.
    Time ServerTime() {
        XChangeProperty(display, window, timeProperty, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
        XEvent event;
        auto isOurs = [](Display*, XEvent* e, XPointer arg) -> Bool {
            const State* s = reinterpret_cast<const State*>(arg);
            return e->type == PropertyNotify && e->xproperty.window == s->window &&
                   e->xproperty.atom == s->timeProperty;
        };
        XIfEvent(display, &event, isOurs, reinterpret_cast<XPointer>(this));
        return event.xproperty.time;
    }

    bool Owns(Atom selection) const {
        return (selection == clipboard && clipboardOwned) || (selection == XA_PRIMARY && primaryOwned);
    }

    // The largest property one request can set, with room for the request's own fields.
    size_t MaxBytes() const {
        long units = XExtendedMaxRequestSize(display);
        if (units == 0) units = XMaxRequestSize(display);
        return static_cast<size_t>(units) * 4 - 256;
    }

    // Puts the text, as target, into the requestor's property; false for
    // a target that is not ours.  STRING, COMPOUND_TEXT and TEXT take
    // Latin-1 as it is: it is a STRING, and it is also compound text in
    // that form's initial state (ASCII left, Latin-1's right half right),
    // so no escape sequence is needed.  TEXT lets the owner choose the
    // encoding, and the reply's type names the one chosen: STRING.
    bool ConvertText(::Window requestor, Atom target, Atom property) {
        std::string bytes;
        Atom type = target;
        if (target == utf8 || target == plainUtf8 || target == plain) {
            bytes = Latin1ToUtf8(latin1);
        } else if (target == XA_STRING || target == text || target == compound) {
            bytes = Latin1AsXString(latin1);
            type = target == compound ? compound : XA_STRING;
        } else {
            return false;
        }
        // Our own texts are short; one too long for a single request is refused.
        if (bytes.size() > MaxBytes()) return false;
        XChangeProperty(display, requestor, property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
        return true;
    }

    bool Convert(::Window requestor, Atom target, Atom property) {
        if (target == targets) {
            std::vector<Atom> list = {targets, multiple, timestamp};
            for (Atom t : TextTargets()) list.push_back(t);
            XChangeProperty(display, requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(list.data()), static_cast<int>(list.size()));
            return true;
        }
        if (target == timestamp) {
            long when = static_cast<long>(since);
            XChangeProperty(display, requestor, property, XA_INTEGER, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&when), 1);
            return true;
        }
        if (target == multiple) return ConvertMultiple(requestor, property);
        return ConvertText(requestor, target, property);
    }

    // MULTIPLE: the property holds pairs of (target, property); each is
    // converted, and a target that cannot be is replaced by None.
    bool ConvertMultiple(::Window requestor, Atom property) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, requestor, property, 0, 1024, False, AnyPropertyType, &type, &format, &items,
                               &after, &data) != Success || data == nullptr)
            return false;
        std::vector<Atom> pairs;
        if (format == 32) pairs.assign(reinterpret_cast<Atom*>(data), reinterpret_cast<Atom*>(data) + items);
        XFree(data);
        for (size_t i = 0; i + 1 < pairs.size(); i += 2)
            if (pairs[i] == multiple || !Convert(requestor, pairs[i], pairs[i + 1])) pairs[i] = None;
        XChangeProperty(display, requestor, property, atomPair, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(pairs.data()), static_cast<int>(pairs.size()));
        return true;
    }

    void Answer(const XSelectionRequestEvent& request) {
        XSelectionEvent notify{};
        notify.type = SelectionNotify;
        notify.display = display;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.time = request.time;
        notify.property = None;
        // An old client names no property: the target serves as one.
        Atom property = request.property != None ? request.property : request.target;
        bool inTime = request.time == CurrentTime || since == CurrentTime || request.time >= since;
        if (Owns(request.selection) && inTime && Convert(request.requestor, request.target, property))
            notify.property = property;
        XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&notify));
        XFlush(display);
    }

    // Handles one event of our window; true when it was one.
    bool Take(const XEvent& event) {
        if (event.xany.window != window) return false;
        if (event.type == SelectionRequest) {
            Answer(event.xselectionrequest);
        } else if (event.type == SelectionClear) {
            // A clear may come late, after we took the selection again (a
            // Copy lets the clipboard go and takes it at once): the server
            // says who owns it now.
            Atom selection = event.xselectionclear.selection;
            bool still = XGetSelectionOwner(display, selection) == window;
            if (selection == clipboard) clipboardOwned = still;
            if (selection == XA_PRIMARY) primaryOwned = still;
        }
        return true;
    }
};

std::unique_ptr<X11SelectionOwner> X11SelectionOwner::Create(Display* display) {
    if (display == nullptr) return nullptr;
    auto s = std::make_unique<State>();
    s->display = display;
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    s->window = XCreateWindow(s->display, DefaultRootWindow(s->display), -10, -10, 1, 1, 0, CopyFromParent,
                              InputOnly, CopyFromParent, CWEventMask, &attributes);
    if (s->window == 0) return nullptr;
    s->clipboard = s->Intern("CLIPBOARD");
    s->targets = s->Intern("TARGETS");
    s->multiple = s->Intern("MULTIPLE");
    s->timestamp = s->Intern("TIMESTAMP");
    s->atomPair = s->Intern("ATOM_PAIR");
    s->utf8 = s->Intern("UTF8_STRING");
    s->compound = s->Intern("COMPOUND_TEXT");
    s->text = s->Intern("TEXT");
    s->plainUtf8 = s->Intern("text/plain;charset=utf-8");
    s->plain = s->Intern("text/plain");
    s->manager = s->Intern("CLIPBOARD_MANAGER");
    s->saveTargets = s->Intern("SAVE_TARGETS");
    s->timeProperty = s->Intern("KAVR_TIME");
    s->saveProperty = s->Intern("KAVR_SAVE_TARGETS");
    return std::unique_ptr<X11SelectionOwner>(new X11SelectionOwner(std::move(s)));
}

X11SelectionOwner::X11SelectionOwner(std::unique_ptr<State> state) : s_(std::move(state)), window_(s_->window) {}

X11SelectionOwner::~X11SelectionOwner() {
    XDestroyWindow(s_->display, s_->window);
    XFlush(s_->display);
}

bool X11SelectionOwner::Own(const std::string& latin1) {
    State& s = *s_;
    if (latin1.empty()) {
        // Letting the clipboard go; the user's own PRIMARY selection is left alone.
        if (s.clipboardOwned) XSetSelectionOwner(s.display, s.clipboard, None, s.ServerTime());
        s.clipboardOwned = false;
        s.latin1.clear();
        XSync(s.display, False);
        return true;
    }
    s.latin1 = latin1;
    s.since = s.ServerTime();
    XSetSelectionOwner(s.display, s.clipboard, s.window, s.since);
    XSetSelectionOwner(s.display, XA_PRIMARY, s.window, s.since);
    s.clipboardOwned = XGetSelectionOwner(s.display, s.clipboard) == s.window;
    s.primaryOwned = XGetSelectionOwner(s.display, XA_PRIMARY) == s.window;
    return s.clipboardOwned;
}

bool X11SelectionOwner::Handle(const XEvent& e) { return s_->Take(e); }

// The clipboard-manager convention: SAVE_TARGETS is asked of the
// manager's selection with the list of targets to save; the manager then
// reads them from us and answers the SAVE_TARGETS request when it is done.
bool X11SelectionOwner::HandOver(uint32_t timeoutMs) {
    State& s = *s_;
    if (!s.clipboardOwned || XGetSelectionOwner(s.display, s.manager) == None) return false;
    std::vector<Atom> save = s.TextTargets();
    XChangeProperty(s.display, s.window, s.saveProperty, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(save.data()), static_cast<int>(save.size()));
    XConvertSelection(s.display, s.manager, s.saveTargets, s.saveProperty, s.window, CurrentTime);
    XFlush(s.display);
    uint32_t deadline = MonotonicMs() + timeoutMs;
    for (;;) {
        while (XPending(s.display) > 0) {
            XEvent event;
            XNextEvent(s.display, &event);   // at exit: the program's windows want nothing more
            if (event.type == SelectionNotify && event.xselection.requestor == s.window &&
                event.xselection.selection == s.manager && event.xselection.target == s.saveTargets)
                return event.xselection.property != None;
            s.Take(event);
        }
        int32_t left = static_cast<int32_t>(deadline - MonotonicMs());
        if (left <= 0) return false;
        pollfd p{ConnectionNumber(s.display), POLLIN, 0};
        poll(&p, 1, left);
    }
}

}  // namespace plat
