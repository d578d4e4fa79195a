// sdl_clipboard.cpp - CF_TEXT on the system clipboard: Latin-1 inside the
// layer, UTF-8 for every other program.
#include "sdl_backend.h"
#include "sdl_text.h"

namespace plat {

bool SdlBackend::SetClipboardText(const std::string& text) {
    return SDL_SetClipboardText(Latin1ToUtf8(text).c_str()) == 0;
}

bool SdlBackend::GetClipboardText(std::string* text) {
    char* utf8 = SDL_GetClipboardText();
    if (utf8 == nullptr) return false;
    bool any = utf8[0] != '\0';
    *text = Utf8ToLatin1(utf8);
    SDL_free(utf8);
    return any;
}

bool SdlBackend::HasClipboardText() { return SDL_HasClipboardText() == SDL_TRUE; }

}  // namespace plat
