# Read by cpack for each generator: the .deb installs under /usr, and the
# .tar.gz holds a tree to unpack anywhere (bin/, share/ at its top), which
# kavr runs from where it lies.  kavr's last place for its help file is
# compiled in from CMAKE_INSTALL_PREFIX, so a .deb is made only from a build
# configured for /usr (scripts/package.sh does so).
if(CPACK_GENERATOR STREQUAL "DEB")
  if(NOT CPACK_KAVR_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "The .deb installs under /usr, but this build was configured for "
      "${CPACK_KAVR_INSTALL_PREFIX}: configure with -DCMAKE_INSTALL_PREFIX=/usr (scripts/package.sh)")
  endif()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX "")
endif()
