// font_face.h - one face of the layer's text, rendered by FreeType with
// mono hinting: 1-bit glyphs whose measured width is the drawn width.
#pragma once
#ifndef KAVR_INSIDE_GDI
#error "font_face.h is GDI's own header: a program includes win16.h"
#endif

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

// One rendered character: its advance and its 1-bit image, placed relative
// to the pen position on the baseline (left to the right, top upwards).
struct Glyph {
    int advance = 0;
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> ink;   // width * height, 1 where the glyph has ink
};

class FontFace {
public:
    // DejaVu Sans (found through fontconfig) at pixelSize.  When no font
    // file can be loaded the face still measures (every character as wide
    // as the average) but draws nothing, so text never crashes a program.
    explicit FontFace(int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The glyph of a Latin-1 character (rendered once, then kept).
    const Glyph& GlyphOf(unsigned char ch);
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int Height() const { return ascent_ + descent_; }
    int AverageWidth() const { return averageWidth_; }
    int MaxWidth() const { return maxWidth_; }
    bool Loaded() const { return face_ != nullptr; }
    int PixelSize() const { return pixelSize_; }

private:
    void Render(unsigned char ch, Glyph* glyph);
    void Measure();

    struct Library;
    std::unique_ptr<Library> library_;
    void* face_ = nullptr;   // FT_Face, kept opaque so callers need no FreeType headers
    int pixelSize_ = 0;
    int ascent_ = 0, descent_ = 0, averageWidth_ = 0, maxWidth_ = 0;
    std::array<Glyph, 256> glyphs_;
    std::array<bool, 256> rendered_{};
};

}  // namespace plat
