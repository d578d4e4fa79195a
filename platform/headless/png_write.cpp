// png_write.cpp - a surface's pixels as an RGB PNG file (libpng).
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <png.h>

#include "png_write.h"

namespace plat {

namespace {

// Writes the rows; false when libpng reports an error (it longjmps here).
bool WriteRows(FILE* file, const uint32_t* pixels, int width, int height, int stride) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        // The info struct was not created, so only the write struct is freed.
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Built before setjmp, so a longjmp out of libpng does not skip its destructor and the early
    // return frees it.
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    // Must come before the first call that can fail: libpng's default error handler jumps back
    // here, with a nonzero result, and both structs are freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // stride counts pixels, not bytes, and may exceed width; the cast makes the product size_t
        // so that large pictures do not overflow int.
        const uint32_t* src = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            // The casts keep the low byte: 0x00123456 gives 0x12, 0x34, 0x56.
            row[static_cast<size_t>(x) * 3 + 0] = static_cast<png_byte>(src[x] >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height, int stride) {
    if (pixels == nullptr || width <= 0 || height <= 0 || stride < width) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = WriteRows(file, pixels, width, height, stride);
    // fclose comes first so that the file is closed even after a failure; it also flushes, so a
    // full disk may show only here.
    ok = std::fclose(file) == 0 && ok;
    // Leaves no half-written picture behind.
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace plat
