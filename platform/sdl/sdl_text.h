// sdl_text.h - the layer's Latin-1 text and the desktop's UTF-8.
#pragma once

#include <string>
#include <vector>

namespace plat {

std::string Latin1ToUtf8(const std::string& latin1);
// Characters beyond Latin-1 become '?'; malformed bytes are dropped.
std::string Utf8ToLatin1(const std::string& utf8);
// The Latin-1 characters of typed text (characters beyond Latin-1 are
// dropped: nothing could type them into this layer).
std::vector<unsigned> TypedLatin1(const char* utf8);

}  // namespace plat
