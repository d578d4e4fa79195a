// sdl_clipboard.cpp - CF_TEXT on the system clipboard: Latin-1 inside the
// layer, UTF-8 for every other program.
//
// On X the clipboard of another program is read on the X desktop's own
// connection (sdl_x11_selection.cpp): any size, any bytes, and no more of
// it than a paste can use.  Elsewhere SDL's calls serve.
#include "sdl_backend.h"
#include "sdl_text.h"

namespace plat {

namespace {

// How much of another program's text is read.  Paste takes the first run
// of digits from the start of the text, so a megabyte holds any text a
// person means to paste, while a text of any size is read in a moment.
constexpr size_t kReadLimit = 1u << 20;

}  // namespace

bool SdlBackend::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(Latin1ToUtf8(text).c_str()) != 0) return false;
    // On X the text a program copies is also the PRIMARY selection, which
    // a middle click pastes; the empty text that only clears the clipboard
    // leaves the user's own selection alone.  (Only there: drivers without
    // a selection of their own keep SDL's copy of it to the end.)
    if (x11_ != nullptr && !text.empty()) SDL_SetPrimarySelectionText(Latin1ToUtf8(text).c_str());
    ownText_ = text;
    ownClipboard_ = x11_ != nullptr && !windows_.empty() ? X11Desktop::ClipboardOwnerOf(windows_.begin()->second.window)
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
            case X11Desktop::Holder::Other: return x11_->ReadClipboard(text, kReadLimit);
        }
    }
    char* utf8 = SDL_GetClipboardText();
    if (utf8 == nullptr) return false;
    bool any = utf8[0] != '\0';
    *text = Utf8ToLatin1(utf8);
    SDL_free(utf8);
    return any;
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
