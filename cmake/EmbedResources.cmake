# Turns the files under res/ into one C++ source that maps each file's name
# (relative to res/) to its bytes, so resources ship inside the binaries.
function(lw_embed_resources output)
  set(inputs ${ARGN})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DRES_DIR=${CMAKE_SOURCE_DIR}/res
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_resources_script.cmake
    DEPENDS ${inputs} ${CMAKE_SOURCE_DIR}/cmake/embed_resources_script.cmake
    COMMENT "Embedding resources")
endfunction()
