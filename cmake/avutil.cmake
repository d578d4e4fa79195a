# FFmpeg's libavutil, the time code library that a benchmark (bench/) and
# a test (tests/engine/) hold the engine against: found through pkg-config
# where libavutil-dev is installed, as the target PkgConfig::AVUTIL for
# the whole tree.  AVUTIL_FOUND says whether it is there; without it the
# benchmark's peer is not built and the test skips.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(AVUTIL QUIET IMPORTED_TARGET GLOBAL libavutil)
endif()
