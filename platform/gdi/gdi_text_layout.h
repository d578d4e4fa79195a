// gdi_text_layout.h - laying out one line of text in a face: '&' mnemonic
// prefixes, tab stops, the pen position of every character.
#pragma once
#ifndef KAVR_INSIDE_GDI
#error "gdi_text_layout.h is GDI's own header: a program includes win16.h"
#endif

#include <string>
#include <vector>

#include "font_face.h"

namespace plat::gdi {

struct TextLine {
    std::string chars;             // the characters to draw ('&' prefixes removed)
    std::vector<int> x;            // pen position of each character from the line's start
    std::vector<bool> underlined;  // the character after a single '&'
    int width = 0;                 // pen position after the last character
};

// Lays out length bytes of text.  With prefix, "&x" underlines x and "&&"
// is one '&'; with expandTabs, a tab moves to the next multiple of eight
// average character widths (else a tab has no width, as other control
// characters).
TextLine LayOutLine(FontFace& face, const char* text, int length, bool prefix, bool expandTabs);

// Splits text into the lines DrawText shows: at line breaks (CR LF, LF or
// CR) unless singleLine, and between words where a line would grow wider
// than maxWidth when wordBreak.  A word wider than maxWidth stays whole.
std::vector<std::string> BreakLines(FontFace& face, const std::string& text, bool singleLine, bool wordBreak,
                                    int maxWidth, bool prefix, bool expandTabs);

}  // namespace plat::gdi
