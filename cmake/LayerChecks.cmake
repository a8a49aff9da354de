# The linker holds the order of the layers (LW_LAYERS, lowest first).
#
# At configure time: a layer's library links only layers below it, the Qt
# library only platform and platform_ui, nothing below the front ends links
# the Qt library, and listwright-print reaches neither shell nor browser.
#
# At build time: for each layer a program is linked from the whole of its
# library and the layers it names below it, so a call that reaches up to a
# layer above fails to link ("undefined reference"), wherever it hides.

# The listwright_ libraries `target` links, directly and through them.
function(lw_linked_layers target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo current)
    get_target_property(direct ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(item IN LISTS direct interface)
      if(item MATCHES "^listwright_" AND NOT item IN_LIST seen)
        list(APPEND seen ${item})
        list(APPEND todo ${item})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS LW_LAYERS)
  list(FIND LW_LAYERS ${layer} position)
  get_target_property(direct listwright_${layer} LINK_LIBRARIES)
  foreach(item IN LISTS direct)
    if(item MATCHES "^listwright_(.*)$")
      list(FIND LW_LAYERS ${CMAKE_MATCH_1} below)
      if(below EQUAL -1 OR NOT below LESS position)
        message(FATAL_ERROR "listwright_${layer} links ${item}, which does not lie below it "
                            "(order: ${LW_LAYERS})")
      endif()
    endif()
  endforeach()
endforeach()

if(TARGET listwright_ui_qt)
  lw_linked_layers(listwright_ui_qt qt_links)
  foreach(item IN LISTS qt_links)
    if(NOT item MATCHES "^listwright_(platform|platform_ui)$")
      message(FATAL_ERROR "listwright_ui_qt links ${item}: it lies on platform_ui alone")
    endif()
  endforeach()
  foreach(layer IN LISTS LW_LAYERS)
    lw_linked_layers(listwright_${layer} links)
    if(listwright_ui_qt IN_LIST links)
      message(FATAL_ERROR "listwright_${layer} links listwright_ui_qt: Qt is for the front ends")
    endif()
  endforeach()
endif()

lw_linked_layers(listwright_cli cli_links)
foreach(forbidden IN ITEMS listwright_shell listwright_browser listwright_ui_qt)
  if(forbidden IN_LIST cli_links)
    message(FATAL_ERROR "listwright-print links ${forbidden}")
  endif()
endforeach()

set(lw_checked_layers ${LW_LAYERS})
if(TARGET listwright_ui_qt)
  list(APPEND lw_checked_layers ui_qt)
endif()
foreach(layer IN LISTS lw_checked_layers)
  add_executable(lw_link_check_${layer} ${CMAKE_SOURCE_DIR}/cmake/layer_link_check.cpp)
  set_target_properties(lw_link_check_${layer} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer_checks)
  target_link_libraries(lw_link_check_${layer} PRIVATE
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,listwright_${layer}>")
endforeach()
