# Read by cpack for each generator: the .deb installs under /usr, and the
# .tar.gz holds a tree to unpack anywhere (bin/, share/ at its top), which
# kavr runs from where it lies.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX "")
endif()
