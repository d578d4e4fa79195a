// sdl_clipboard.cpp - CF_TEXT on the system clipboard: Latin-1 inside the
// layer, UTF-8 for every other program.
//
// On X the clipboard of another program is read on the X desktop's own
// connection (x11_desktop.h): any size, any bytes, through a PasteScan;
// Copy's text is served by our own window (x11_owner.h).
// Elsewhere SDL's calls serve.
#include "sdl_backend.h"
#include "desktop_text.h"

namespace plat {

bool SdlBackend::SetClipboardText(const std::string& text) {
    // On X our own window owns the selections and answers for them
    // (x11_owner.h); it lives on SDL's connection, so it needs a window.
    if (x11_ != nullptr && owner_ == nullptr && !windows_.empty())
        owner_ = X11SelectionOwner::Create(X11DisplayOf(windows_.begin()->second.window));
    if (owner_ != nullptr) {
        if (!owner_->Own(text)) return false;
        ownText_ = text;
        ownClipboard_ = text.empty() ? 0 : owner_->Window();
        return true;
    }
    if (SDL_SetClipboardText(Latin1ToUtf8(text).c_str()) != 0) return false;
    // On X the text a program copies is also the PRIMARY selection, which
    // a middle click pastes; the empty text that only clears the clipboard
    // leaves the user's own selection alone.  (Only there: drivers without
    // a selection of their own keep SDL's copy of it to the end.)
    if (x11_ != nullptr && !text.empty()) SDL_SetPrimarySelectionText(Latin1ToUtf8(text).c_str());
    ownText_ = text;
    ownClipboard_ = x11_ != nullptr && !windows_.empty() ? X11ClipboardOwner(windows_.begin()->second.window)
                                                        : 0;
    return true;
}

// True when the clipboard holds text.  Another program's text that starts
// with a NUL is a text, an empty one: Paste of it gives 0.
bool SdlBackend::GetClipboardText(std::string* text) {
    if (x11_ != nullptr) {
        switch (x11_->ClipboardHolder(ownClipboard_)) {
            case X11Desktop::Holder::Nobody: return false;
            case X11Desktop::Holder::Ourselves:
                *text = ownText_;
                return !ownText_.empty();
            case X11Desktop::Holder::Other: return x11_->ReadClipboard(text);
        }
    }
    char* utf8 = SDL_GetClipboardText();
    if (utf8 == nullptr) return false;
    std::string bytes = utf8;
    SDL_free(utf8);
    if (bytes.empty()) return false;
    if (bytes == Latin1ToUtf8(ownText_)) {
        *text = ownText_;
        return true;
    }
    PasteScan scan;
    scan.Take(bytes.data(), bytes.size());
    *text = scan.Text();
    return true;
}

// Asked each time the Edit menu opens and for each Ctrl+V: on X only the
// owner's list of forms is asked for, never the text itself.
bool SdlBackend::HasClipboardText() {
    if (x11_ != nullptr) {
        switch (x11_->ClipboardHolder(ownClipboard_)) {
            case X11Desktop::Holder::Nobody: return false;
            case X11Desktop::Holder::Ourselves: return !ownText_.empty();
            case X11Desktop::Holder::Other: return x11_->ClipboardOffersText();
        }
    }
    return SDL_HasClipboardText() == SDL_TRUE;
}

}  // namespace plat
