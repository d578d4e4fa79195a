# The GDI and KERNEL parts of the platform layer's core: their sources and
# the libraries they need (FreeType and fontconfig for text).  Included by
# platform/CMakeLists.txt into the win16 target; png_write.cpp (libpng),
# which only the headless backend's screenshots use, goes with that backend.
find_package(PkgConfig REQUIRED)
pkg_check_modules(WIN16_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(WIN16_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

set(WIN16_GDI_KERNEL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/font_face.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_stock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_dc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_raster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_syscolor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_text_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_global.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_profile_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_profile_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_string.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_wsprintf.cpp)

set(WIN16_GDI_KERNEL_LIBS PkgConfig::WIN16_FREETYPE PkgConfig::WIN16_FONTCONFIG)
