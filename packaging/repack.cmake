# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS):
# the .tar.gz is packed again as GNU tar with its entries in name order,
# owned by root (0/0, no names looked up), folders and programs 0755 and
# other files 0644 (the top folder too), at SOURCE_DATE_EPOCH when set,
# and compressed with gzip -9n (no name or time in the gzip header), so
# that it holds the same bytes whoever builds it and wherever.  cpack's
# own archive takes the order of the folder listing and the builder's
# owner.
cmake_policy(VERSION 3.25)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.tar\\.gz$")
    continue()
  endif()
  set(work "${package}.repack")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  set(mtime "")
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(mtime "--mtime=@$ENV{SOURCE_DATE_EPOCH}")
  endif()
  execute_process(COMMAND tar -xzf "${package}" -C "${work}" RESULT_VARIABLE failed)
  if(NOT failed)
    file(GLOB top RELATIVE "${work}" "${work}/*")
    execute_process(COMMAND tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
                            --mode=u=rwX,go=rX
                            ${mtime} --directory "${work}" ${top}
                    COMMAND gzip -9n
                    OUTPUT_FILE "${package}.new" RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "repack.cmake: cannot pack ${package} again")
  endif()
  file(RENAME "${package}.new" "${package}")
  file(REMOVE_RECURSE "${work}")
endforeach()
