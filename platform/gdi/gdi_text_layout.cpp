// gdi_text_layout.cpp - mnemonic prefixes, tab stops and line breaking.
#include "gdi_text_layout.h"

namespace plat::gdi {

// chars, x and underlined grow together, one entry per character kept, so one index serves all
// three; a marking '&' leaves no entry.
TextLine LayOutLine(FontFace& face, const char* text, int length, bool prefix, bool expandTabs) {
    TextLine line;
    if (text == nullptr || length <= 0) return line;
    // The fallback to 1 keeps the tab division below from dividing by zero.
    int tabStop = 8 * (face.AverageWidth() > 0 ? face.AverageWidth() : 1);
    bool underlineNext = false;
    int pen = 0;
    for (int i = 0; i < length; ++i) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        if (prefix && ch == '&' && !underlineNext) {
            // "&&" is a literal '&'; a single '&' marks the next character.
            if (i + 1 < length && text[i + 1] == '&') {
                // Skips the second '&' while ch still holds the first, which is then stored once
                // without an underline. In "&&&x" the third '&' marks the x.
                ++i;
            } else {
                // A lone '&' at the end of the text marks nothing and simply disappears.
                underlineNext = true;
                continue;
            }
        }
        line.chars.push_back(static_cast<char>(ch));
        line.x.push_back(pen);
        line.underlined.push_back(underlineNext);
        underlineNext = false;
        if (ch == '\t' && expandTabs) {
            // Moves to the next stop strictly to the right: with stops every 48 pixels, both 48
            // and 50 go to 96.
            pen = (pen / tabStop + 1) * tabStop;
        } else {
            pen += face.GlyphOf(ch).advance;
        }
    }
    line.width = pen;
    return line;
}

namespace {

std::vector<std::string> SplitParagraphs(const std::string& text, bool singleLine) {
    // Starting with one paragraph makes empty text yield one empty line.
    std::vector<std::string> paragraphs(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (!singleLine && (ch == '\r' || ch == '\n')) {
            // "\r\n" counts as one break, while a lone '\r' or '\n' is a break of its own.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back(ch);
        }
    }
    return paragraphs;
}

int Width(FontFace& face, const std::string& s, bool prefix, bool expandTabs) {
    return LayOutLine(face, s.data(), static_cast<int>(s.size()), prefix, expandTabs).width;
}

// Greedy filling: as many blank-separated words as fit on each line.
void BreakWords(FontFace& face, const std::string& paragraph, int maxWidth, bool prefix, bool expandTabs,
                std::vector<std::string>* lines) {
    std::string current;
    size_t start = 0;
    bool any = false;
    // The <= lets an empty paragraph, or the empty word after a trailing blank, have its turn;
    // substr at the very end is valid and returns "".
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(start, end - start);
        std::string candidate = any ? current + " " + word : word;
        // The first word is taken unmeasured, so a word wider than maxWidth stays whole and no
        // empty line precedes it.
        if (!any || Width(face, candidate, prefix, expandTabs) <= maxWidth) {
            current = candidate;
        } else {
            lines->push_back(current);
            // The blank at the break is dropped: if "aa bb" fits but "aa bb cc" doesn't, the lines
            // are "aa bb" and "cc".
            current = word;
        }
        any = true;
        start = end + 1;
    }
    lines->push_back(current);
}

}  // namespace

std::vector<std::string> BreakLines(FontFace& face, const std::string& text, bool singleLine, bool wordBreak,
                                    int maxWidth, bool prefix, bool expandTabs) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : SplitParagraphs(text, singleLine)) {
        // DT_SINGLELINE overrides word breaking, and maxWidth then plays no part.
        if (wordBreak && !singleLine) {
            BreakWords(face, paragraph, maxWidth, prefix, expandTabs, &lines);
        } else {
            lines.push_back(paragraph);
        }
    }
    return lines;
}

}  // namespace plat::gdi
