# Run by cpack on the staged tree of each package before it is packed
# (CPACK_PRE_BUILD_SCRIPTS): the same bytes and modes whoever builds,
# wherever, with whatever umask.
#  - The programs and the shared objects they load are stripped as
#    Debian's dh_strip strips them: the symbols, and the .comment and .note
#    sections (compiler versions) too.
#  - Every folder is 0755, every program 0755, every other file 0644.
#  - The .deb leaves out share/doc/kavr/LICENSE: its copyright file holds
#    the license, and Debian wants it once.
#  - With SOURCE_DATE_EPOCH set, every entry takes that time, which the
#    archives keep (the owners in the .deb are root's; repack.cmake packs
#    the .tar.gz again with fixed owners and order).
cmake_policy(VERSION 3.25)
set(stage ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
if(NOT IS_DIRECTORY "${stage}")
  message(FATAL_ERROR "stage.cmake: no staged tree at '${stage}'")
endif()
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${stage}/*/bin/*" "${stage}/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_KAVR_STRIP} --remove-section=.comment --remove-section=.note ${program}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "stage.cmake: cannot strip ${program}")
  endif()
endforeach()
# The shared objects the programs load (the accessibility bridge), as
# dh_strip strips a library: what no other object needs goes too.
file(GLOB_RECURSE modules LIST_DIRECTORIES false "${stage}/*.so")
foreach(module IN LISTS modules)
  execute_process(COMMAND ${CPACK_KAVR_STRIP} --strip-unneeded --remove-section=.comment --remove-section=.note
                          ${module} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "stage.cmake: cannot strip ${module}")
  endif()
endforeach()
if(CPACK_GENERATOR STREQUAL "DEB")
  file(GLOB licenses "${stage}/*/share/doc/kavr/LICENSE" "${stage}/share/doc/kavr/LICENSE")
  if(licenses)
    file(REMOVE ${licenses})
  endif()
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${stage}/*")
foreach(entry IN ITEMS "${stage}" LISTS entries)
  if(IS_SYMLINK "${entry}")
  elseif(IS_DIRECTORY "${entry}" OR entry IN_LIST programs)
    file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                      WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "stage.cmake: SOURCE_DATE_EPOCH is no count of seconds: '$ENV{SOURCE_DATE_EPOCH}'")
  endif()
  execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${stage} ${entries}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "stage.cmake: cannot set the times of the staged tree")
  endif()
endif()
