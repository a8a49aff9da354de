# Run by CPack before it packs (CPACK_PRE_BUILD_SCRIPTS): gzip -9n each of
# CPACK_LW_COMPRESSED_FILES (paths under the install prefix) in the staged
# tree, as Debian's policy wants man pages and changelogs. -n leaves out the
# name and time, so the package is the same for the same sources.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${root}")
  set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(file IN LISTS CPACK_LW_COMPRESSED_FILES)
  set(path "${root}/${file}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "nothing to compress at ${path}")
  endif()
  execute_process(COMMAND gzip -9nf "${path}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${path}")
  endif()
endforeach()
