// sdl_text.h - the layer's Latin-1 text and the desktop's UTF-8.
#pragma once
#ifndef KAVR_INSIDE_SDL
#error "sdl_text.h is the SDL backend's own header: a program includes win16.h"
#endif

#include <string>
#include <vector>

namespace plat {

std::string Latin1ToUtf8(const std::string& latin1);
// Characters beyond Latin-1 become '?'; malformed bytes are dropped.
std::string Utf8ToLatin1(const std::string& utf8);
// Clipboard bytes as Latin-1 text: the text ends at its first NUL; valid
// UTF-8 (utf8: the owner said it is) is decoded, anything else is taken
// as Latin-1 byte by byte, so no byte is lost and the digits on either
// side of a stray byte stay apart.  cut: the bytes are only the start of a
// longer text, and a character cut in two at their end is dropped.
std::string ClipboardTextToLatin1(const std::string& bytes, bool utf8, bool cut);
// The Latin-1 characters of typed text (characters beyond Latin-1 are
// dropped: nothing could type them into this layer).
std::vector<unsigned> TypedLatin1(const char* utf8);

}  // namespace plat
