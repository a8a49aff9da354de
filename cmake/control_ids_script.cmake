# Writes common/control_ids.h from the names that res/dialogs/*.dlg and
# res/menus/*.menu give their controls and menu items (kName=number), so
# the templates are the one source of the ids. A name given two numbers
# stops the build.
file(GLOB templates ${RES_DIR}/menus/*.menu ${RES_DIR}/dialogs/*.dlg)
set(body "")
foreach(template IN LISTS templates)
  get_filename_component(template_name ${template} NAME_WE)
  file(READ ${template} text)
  string(REGEX MATCHALL
         "(^|\n)(STATIC|BUTTON|EDIT|LISTBOX|COMBOBOX|PAGEVIEW|MENUITEM)[ \t]+[A-Za-z][A-Za-z0-9_]*=[0-9]+"
         named "${text}")
  set(section "")
  foreach(entry IN LISTS named)
    string(REGEX REPLACE ".*[ \t]([A-Za-z][A-Za-z0-9_]*)=([0-9]+)$" "\\1;\\2" pair "${entry}")
    list(GET pair 0 id_name)
    list(GET pair 1 value)
    if(DEFINED id_${id_name})
      if(NOT id_${id_name} STREQUAL value)
        message(FATAL_ERROR
                "${template}: ${id_name}=${value}, but ${id_name} is ${id_${id_name}} elsewhere")
      endif()
    else()
      set(id_${id_name} ${value})
      string(APPEND section "inline constexpr int ${id_name} = ${value};\n")
    endif()
  endforeach()
  if(section)
    string(APPEND body "\n// ${template_name}.\n${section}")
  endif()
endforeach()
set(header "// Generated at build time from the names in res/dialogs and res/menus.
// The ids of the controls and menu commands, by name.
#pragma once

namespace lw {
${body}
}  // namespace lw
")
file(WRITE ${OUTPUT}.new "${header}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
