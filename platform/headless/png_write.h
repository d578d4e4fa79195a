// png_write.h - the headless backend's screenshots.
#pragma once
#ifndef KAVR_INSIDE_HEADLESS
#error "png_write.h is the headless backend's own header: a program includes win16.h"
#endif

#include <cstdint>
#include <string>

namespace plat {

// Writes pixels (0x00RRGGBB, stride in pixels) as an RGB PNG file.
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height, int stride);

}  // namespace plat
