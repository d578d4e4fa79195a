// desktop_text.h - the layer's Latin-1 text and the desktop's UTF-8, for
// the desktop backends.
#pragma once

#include <string>
#include <vector>

namespace plat {

std::string Latin1ToUtf8(const std::string& latin1);
// Latin-1 as an X STRING may hold it: the graphic characters, tab and
// newline (the other control characters are dropped).
std::string Latin1AsXString(const std::string& latin1);
// Characters beyond Latin-1 become '?'; malformed bytes (strictly: also
// overlong forms, surrogates and code points past U+10FFFF) are dropped.
std::string Utf8ToLatin1(const std::string& utf8);
// The Latin-1 characters of typed text (characters beyond Latin-1 are
// dropped: nothing could type them into this layer).
std::vector<unsigned> TypedLatin1(const char* utf8);

}  // namespace plat
