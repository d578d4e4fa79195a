// x11_selection.cpp - the CLIPBOARD selection of another program, asked
// for through a window of our own.
//
// SDL 2.26 on its own reads the whole text for every question (even "is
// there text?", which each opening of the Edit menu and each Ctrl+V asks),
// and gives an empty text when the owner sends it in pieces (INCR, the way
// every large text comes), when its first byte is a NUL, and after a
// second without an answer.  Here "is there text?" asks only for the
// owner's list of targets, and a read goes through the whole text, however
// it comes and however long, a chunk at a time into a PasteScan, until the
// scan has what a paste can use; the pieces after that are acknowledged
// unread.
#include "x11_desktop.h"

#include <poll.h>

#include <algorithm>

#include "backend.h"
#include "x11_connection.h"

namespace plat {

namespace {

// How long another program may take to answer, and to hand over all the
// pieces of a long text.
constexpr uint32_t kAnswerMs = 1000;
constexpr uint32_t kWholeTextMs = 3000;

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
    while (x.NextOfOurs(&event)) {
    }   // left over from an earlier question
    XDeleteProperty(x.display, x.window, x.property);
    XConvertSelection(x.display, x.clipboard, target, x.property, x.window, CurrentTime);
    XFlush(x.display);
    // The answer to this question, not a late one to an earlier question.
    auto answered = [&](const XEvent& e) {
        return e.type == SelectionNotify && e.xselection.requestor == x.window && e.xselection.target == target &&
               e.xselection.selection == x.clipboard;
    };
    if (!x.WaitFor(answered, MonotonicMs() + kAnswerMs, &event)) return false;
    return event.xselection.property != 0;
}

// A piece of an INCR transfer has arrived in our property.
bool NextPiece(Connection& x, uint32_t deadline) {
    XEvent event;
    auto arrived = [&](const XEvent& e) {
        return e.type == PropertyNotify && e.xproperty.window == x.window && e.xproperty.atom == x.property &&
               e.xproperty.state == PropertyNewValue;
    };
    return x.WaitFor(arrived, deadline, &event);
}

// How much of a property is read at a time: the memory a read holds.
constexpr long kChunkLongs = 16384;   // 64 KiB

// Reads our property, a chunk at a time, into the scan (until the scan
// needs no more); the property is deleted after.  type gets its type and
// bytes its size; false when there is none.
bool ReadProperty(Connection& x, PasteScan* scan, Atom* type, size_t* bytes) {
    *bytes = 0;
    for (long offset = 0;;) {
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // Once the scan is done only the size is asked for.
        long length = scan->Done() ? 0 : kChunkLongs;
        if (XGetWindowProperty(x.display, x.window, x.property, offset, length, False, AnyPropertyType, &actual,
                               &format, &items, &after, &data) != Success || actual == None) {
            if (data != nullptr) XFree(data);
            return false;
        }
        size_t unit = format == 32 ? sizeof(long) : format == 16 ? sizeof(short) : 1;
        size_t got = data != nullptr ? items * unit : 0;
        *type = actual;
        *bytes += got;
        if (actual != x.incr && got > 0) scan->Take(reinterpret_cast<const char*>(data), got);
        if (data != nullptr) XFree(data);
        if (after == 0) break;
        if (scan->Done()) {
            *bytes += after;
            break;
        }
        offset += static_cast<long>(format == 32 ? items : format == 16 ? items / 2 : items / 4);   // 32-bit units
    }
    XDeleteProperty(x.display, x.window, x.property);
    XFlush(x.display);
    return true;
}

// Reads the pieces of an INCR transfer into the scan; each piece is
// acknowledged by deleting the property, and an empty piece ends the
// text.  The whole text is read, however long, while the scan needs it;
// once it does not, the rest is acknowledged unread, for a bounded time,
// so that the owner finishes its transfer and serves the next request.
// Reading the INCR announcement deleted it, which is the start signal.
void ReadPieces(Connection& x, PasteScan* scan) {
    bool draining = false;
    uint32_t drainEnd = 0;
    for (;;) {
        uint32_t deadline = MonotonicMs() + kAnswerMs;   // each piece in its own time
        if (draining && static_cast<int32_t>(drainEnd - deadline) < 0) deadline = drainEnd;
        if (!NextPiece(x, deadline)) return;   // the owner stopped or is too slow: what came is the text
        Atom type = 0;
        size_t bytes = 0;
        if (!ReadProperty(x, scan, &type, &bytes) || bytes == 0) return;
        if (scan->Done() && !draining) {
            draining = true;
            drainEnd = MonotonicMs() + kWholeTextMs;
        }
    }
}

}  // namespace

bool X11Desktop::ClipboardOffersText() {
    if (!Convert(*x_, x_->targets)) return false;
    std::string value;
    Atom type = 0;
    bool read = x_->Property(x_->window, x_->property, 4096, &value, &type, nullptr);
    XDeleteProperty(x_->display, x_->window, x_->property);
    if (!read || type != XA_ATOM) return ReadClipboard(&value);   // an owner that cannot list its targets
    const unsigned long* atoms = reinterpret_cast<const unsigned long*>(value.data());
    for (size_t i = 0; i < value.size() / sizeof(unsigned long); ++i)
        if (std::find(x_->textTargets.begin(), x_->textTargets.end(), atoms[i]) != x_->textTargets.end())
            return true;
    return false;
}

// UTF-8 first; an owner that knows only the old form gives Latin-1 (the
// scan reads either alike: only ASCII counts).
bool X11Desktop::ReadClipboard(std::string* text) {
    if (!Convert(*x_, x_->utf8) && !Convert(*x_, XA_STRING)) return false;
    PasteScan scan;
    Atom type = 0;
    size_t bytes = 0;
    if (!ReadProperty(*x_, &scan, &type, &bytes)) return false;
    if (type == x_->incr) ReadPieces(*x_, &scan);
    *text = scan.Text();
    return true;
}

}  // namespace plat
