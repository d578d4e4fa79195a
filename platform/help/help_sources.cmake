# The platform layer's help engine: the help window that WinHelp falls back
# on when the backend has no viewer of its own.  Included by the platform
# CMakeLists into the win16 library.
set(WIN16_HELP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/help_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_layout.cpp
)
# The pure parts (reading the file, laying out a topic) need no window
# system; their tests build them on their own.
set(WIN16_HELP_PURE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/help_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_layout.cpp
)
