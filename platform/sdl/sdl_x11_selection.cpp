// sdl_x11_selection.cpp - the CLIPBOARD selection of another program,
// asked for on our own connection.
//
// SDL 2.26 reads the whole text for every question (even "is there
// text?", which each opening of the Edit menu and each Ctrl+V asks), and
// gives an empty text when the owner sends it in pieces (INCR, the way
// every large text comes), when its first byte is a NUL, and after a
// second without an answer.  Here "is there text?" asks only for the
// owner's list of targets, and a read takes the text's start, however it
// comes, up to a limit; the pieces after it are acknowledged unread.
#include "sdl_x11.h"

#include <poll.h>

#include <algorithm>

#include "sdl_text.h"
#include "sdl_x11_connection.h"

namespace plat {

namespace {

// How long another program may take to answer, and to hand over all the
// pieces of a long text.
constexpr Uint32 kAnswerMs = 1000;
constexpr Uint32 kWholeTextMs = 3000;

}  // namespace

void X11Desktop::Connection::WaitReadable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, timeoutMs);
}

namespace {

using Connection = X11Desktop::Connection;

// Asks the owner to put the clipboard, as target, into our property;
// false when it refuses or does not answer in time.
bool Convert(Connection& x, Atom target) {
    XEvent event;
    while (XPending(x.display) > 0) XNextEvent(x.display, &event);   // left over from an earlier question
    XDeleteProperty(x.display, x.window, x.property);
    XConvertSelection(x.display, x.clipboard, target, x.property, x.window, CurrentTime);
    XFlush(x.display);
    // The answer to this question, not a late one to an earlier question.
    auto answered = [&](const XEvent& e) {
        return e.type == SelectionNotify && e.xselection.requestor == x.window && e.xselection.target == target &&
               e.xselection.selection == x.clipboard;
    };
    if (!x.WaitFor(answered, SDL_GetTicks() + kAnswerMs, &event)) return false;
    return event.xselection.property != 0;
}

// A piece of an INCR transfer has arrived in our property.
bool NextPiece(Connection& x, Uint32 deadline) {
    XEvent event;
    auto arrived = [&](const XEvent& e) {
        return e.type == PropertyNotify && e.xproperty.window == x.window && e.xproperty.atom == x.property &&
               e.xproperty.state == PropertyNewValue;
    };
    return x.WaitFor(arrived, std::min(deadline, SDL_GetTicks() + kAnswerMs), &event);
}

// Reads the pieces of an INCR transfer: the first limit bytes are kept;
// each piece is acknowledged by deleting the property, and an empty piece
// ends the text.  cut tells whether bytes were left unread.
void ReadPieces(Connection& x, size_t limit, std::string* bytes, bool* cut) {
    Uint32 deadline = SDL_GetTicks() + kWholeTextMs;
    XDeleteProperty(x.display, x.window, x.property);   // the start signal
    XFlush(x.display);
    for (;;) {
        if (!NextPiece(x, deadline)) {
            *cut = true;   // the owner stopped or is too slow: what came is the text's start
            return;
        }
        std::string piece;
        Atom type = 0;
        unsigned long after = 0;
        size_t room = limit - bytes->size();
        if (!x.Property(x.window, x.property, room, &piece, &type, &after)) piece.clear();
        XDeleteProperty(x.display, x.window, x.property);
        XFlush(x.display);
        if (piece.empty() && after == 0) return;
        bytes->append(piece, 0, std::min(piece.size(), room));
        if (after > 0 || piece.size() > room) *cut = true;
    }
}

}  // namespace

bool X11Desktop::ClipboardOffersText() {
    if (!Convert(*x_, x_->targets)) return false;
    std::string value;
    Atom type = 0;
    bool read = x_->Property(x_->window, x_->property, 4096, &value, &type, nullptr);
    XDeleteProperty(x_->display, x_->window, x_->property);
    if (!read || type != XA_ATOM) return ReadClipboard(&value, 64);   // an owner that cannot list its targets
    const unsigned long* atoms = reinterpret_cast<const unsigned long*>(value.data());
    for (size_t i = 0; i < value.size() / sizeof(unsigned long); ++i)
        if (std::find(x_->textTargets.begin(), x_->textTargets.end(), atoms[i]) != x_->textTargets.end())
            return true;
    return false;
}

// UTF-8 first; an owner that knows only the old form gives Latin-1.
bool X11Desktop::ReadClipboard(std::string* latin1, size_t limit) {
    bool utf8 = Convert(*x_, x_->utf8);
    if (!utf8 && !Convert(*x_, XA_STRING)) return false;
    std::string bytes;
    Atom type = 0;
    unsigned long after = 0;
    if (!x_->Property(x_->window, x_->property, limit, &bytes, &type, &after)) return false;
    bool cut = after > 0;
    if (type == x_->incr) {
        bytes.clear();
        ReadPieces(*x_, limit, &bytes, &cut);
    } else {
        XDeleteProperty(x_->display, x_->window, x_->property);
        XFlush(x_->display);
    }
    *latin1 = ClipboardTextToLatin1(bytes, utf8 && type != XA_STRING, cut);
    return true;
}

}  // namespace plat

