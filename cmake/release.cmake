# Who releases KAVR, where it lives, and this release's notes (NEWS).
#
# KAVR_MAINTAINER, "Name <address>", goes into the .deb's Maintainer field,
# the changelog and the copyright file's Upstream-Contact.  Its default is whoever builds the
# package, as Debian's tools find them: DEBFULLNAME and DEBEMAIL, else the
# source tree's git user, else the author of the commit being built.  No
# address is made up: without any of these the .deb cannot be made (CPack
# says the maintainer is missing) until -DKAVR_MAINTAINER=... is given.
#
# KAVR_HOMEPAGE, an https address, is the .deb's Homepage field and the
# metainfo's homepage.  KAVR has no web site of its own yet, so it is empty
# by default and both are left out rather than pointing anywhere invented.
find_package(Git QUIET)
function(kavr_git out)
  set(${out} "" PARENT_SCOPE)
  if(GIT_EXECUTABLE AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} ${ARGN}
                    OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed)
      set(${out} "${text}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

if(NOT DEFINED CACHE{KAVR_MAINTAINER})
  set(maintainer "")
  if(NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    kavr_git(name config user.name)
    kavr_git(address config user.email)
    if(name STREQUAL "" OR address STREQUAL "")
      kavr_git(name log -1 --format=%an)
      kavr_git(address log -1 --format=%ae)
    endif()
    if(NOT name STREQUAL "" AND NOT address STREQUAL "")
      set(maintainer "${name} <${address}>")
    endif()
  endif()
  set(KAVR_MAINTAINER "${maintainer}" CACHE STRING "The packages' maintainer, \"Name <address>\"")
endif()
set(KAVR_HOMEPAGE "" CACHE STRING "KAVR's home page (https://...), or empty for none")
if(NOT KAVR_HOMEPAGE STREQUAL "" AND NOT KAVR_HOMEPAGE MATCHES "^https://[^/ ]+")
  message(FATAL_ERROR "KAVR_HOMEPAGE must be an https:// address, not '${KAVR_HOMEPAGE}'")
endif()
if(NOT KAVR_MAINTAINER STREQUAL "" AND NOT KAVR_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "KAVR_MAINTAINER must read 'Name <address>', not '${KAVR_MAINTAINER}'")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/news.cmake)
kavr_read_news(${PROJECT_SOURCE_DIR}/NEWS ${PROJECT_VERSION} "${KAVR_MAINTAINER}")
