// font_face.cpp - DejaVu Sans Condensed through fontconfig and FreeType, mono hinted.
#include "font_face.h"

#include <cmath>
#include <mutex>
#include <string>

#include <unistd.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace plat {

namespace {

// Where Debian's fonts-dejavu-extra puts the face: found there, the font
// costs no fontconfig start-up (tens of milliseconds of the program's start).
constexpr const char* kKnownFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";

// The font file, looked up once per process: fontconfig's configuration is
// loaded, asked and freed again, so no layer pays for it twice.
const std::string& FontFilePath() {
    static std::once_flag once;
    static std::string path;
    std::call_once(once, [] {
        if (access(kKnownFontFile, R_OK) == 0) {
            path = kKnownFontFile;
            return;
        }
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (config == nullptr) return;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans Condensed:style=Condensed"));
        if (pattern != nullptr) {
            FcConfigSubstitute(config, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            FcPattern* match = FcFontMatch(config, pattern, &result);
            FcChar8* file = nullptr;
            if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
                path = reinterpret_cast<const char*>(file);
            if (match != nullptr) FcPatternDestroy(match);
            FcPatternDestroy(pattern);
        }
        FcConfigDestroy(config);
    });
    return path;
}

FT_Face AsFace(void* face) { return static_cast<FT_Face>(face); }

// 26.6 fixed point to whole pixels, rounding up (ascender) or down.
int CeilPixels(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }

}  // namespace

struct FontFace::Library {
    FT_Library ft = nullptr;
    ~Library() { if (ft != nullptr) FT_Done_FreeType(ft); }
};

FontFace::FontFace(int pixelSize) : library_(std::make_unique<Library>()), pixelSize_(pixelSize) {
    const std::string& path = FontFilePath();
    FT_Face face = nullptr;
    if (!path.empty() && FT_Init_FreeType(&library_->ft) == 0 &&
        FT_New_Face(library_->ft, path.c_str(), 0, &face) == 0) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0) {
            face_ = face;
        } else {
            FT_Done_Face(face);
        }
    }
    Measure();
}

FontFace::~FontFace() {
    if (face_ != nullptr) FT_Done_Face(AsFace(face_));
}

// Line height from the face's own line spacing; the ascent rounded up so
// that accents stay inside the cell, the descent what remains of the height.
void FontFace::Measure() {
    if (face_ == nullptr) {
        // No font file: a cell in the proportions of the real face.
        averageWidth_ = maxWidth_ = (pixelSize_ * 4 + 3) / 7;
        ascent_ = pixelSize_ * 13 / 14;
        descent_ = pixelSize_ * 16 / 14 - ascent_;
        return;
    }
    const FT_Size_Metrics& m = AsFace(face_)->size->metrics;
    int height = static_cast<int>((m.height + 32) >> 6);
    ascent_ = CeilPixels(m.ascender);
    descent_ = height - ascent_;
    // Average width: the mean advance of the 52 letters A-Z and a-z, rounded.
    int sum = 0;
    for (int c = 'A'; c <= 'Z'; ++c) sum += GlyphOf(static_cast<unsigned char>(c)).advance;
    for (int c = 'a'; c <= 'z'; ++c) sum += GlyphOf(static_cast<unsigned char>(c)).advance;
    averageWidth_ = static_cast<int>(std::lround(sum / 52.0));
    maxWidth_ = CeilPixels(m.max_advance);
}

const Glyph& FontFace::GlyphOf(unsigned char ch) {
    if (!rendered_[ch]) {
        Render(ch, &glyphs_[ch]);
        rendered_[ch] = true;
    }
    return glyphs_[ch];
}

// Control characters have no ink and no width; every other Latin-1 code
// is its own Unicode code point.
void FontFace::Render(unsigned char ch, Glyph* glyph) {
    if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0)) return;
    if (face_ == nullptr) {
        glyph->advance = averageWidth_;
        return;
    }
    FT_Face face = AsFace(face_);
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    glyph->advance = static_cast<int>(slot->advance.x >> 6);
    glyph->left = slot->bitmap_left;
    glyph->top = slot->bitmap_top;
    const FT_Bitmap& bm = slot->bitmap;
    glyph->width = static_cast<int>(bm.width);
    glyph->height = static_cast<int>(bm.rows);
    glyph->ink.assign(static_cast<size_t>(glyph->width) * glyph->height, 0);
    for (int y = 0; y < glyph->height; ++y) {
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < glyph->width; ++x) {
            bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1
                                                           : row[x] >= 128;
            glyph->ink[static_cast<size_t>(y) * glyph->width + x] = on ? 1 : 0;
        }
    }
}

}  // namespace plat
