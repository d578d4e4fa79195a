# The platform layer's help engine: the help window that WinHelp falls back
# on when the backend has no viewer of its own.  Included by the platform
# CMakeLists into the win16 library.
#
# The pure parts (reading the file, laying out a topic) need no window
# system; their tests build them on their own.
set(WIN16_HELP_PURE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/help_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_layout.cpp
)
set(WIN16_HELP_SOURCES
  ${WIN16_HELP_PURE_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/help_builtin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_search_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_topic_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_window.cpp
)
