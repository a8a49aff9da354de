# Tables of Unicode code point ranges, generated at build time from the
# Unicode Character Database that Debian's unicode-data package installs, so
# that no table is typed in by hand and a newer database gives newer tables.
#
#   lw_unicode_table(<output.cpp> NAME <function> FORMAT <format>
#                    FILE <database file> VALUES <value>...)
#
# writes <output.cpp> defining `std::span<const CodePointRange> <function>()`
# in namespace lw::unicode (declare it in src/platform/unicode_tables.h): the
# sorted, merged ranges of the code points whose value is one of VALUES.
# FORMAT is `unicode_data` for UnicodeData.txt (the value is the General
# Category, field 3; "<..., First>"/"<..., Last>" pairs are ranges) or
# `property` for files of lines "XXXX[..YYYY] ; value # comment", such as
# EastAsianWidth.txt or DerivedGeneralCategory.txt.

find_path(LW_UNICODE_DATA_DIR UnicodeData.txt
          PATHS /usr/share/unicode /usr/share/unicode-data
          DOC "The folder of the Unicode Character Database (Debian package unicode-data)")
if(NOT LW_UNICODE_DATA_DIR)
  message(FATAL_ERROR "UnicodeData.txt not found: install the package unicode-data")
endif()

function(lw_unicode_table output)
  cmake_parse_arguments(arg "" "NAME;FORMAT;FILE" "VALUES" ${ARGN})
  string(JOIN "," values ${arg_VALUES})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${arg_FILE} -DOUTPUT=${output} -DNAME=${arg_NAME}
            -DFORMAT=${arg_FORMAT} -DVALUES=${values}
            -P ${CMAKE_SOURCE_DIR}/cmake/unicode_table_script.cmake
    DEPENDS ${arg_FILE} ${CMAKE_SOURCE_DIR}/cmake/unicode_table_script.cmake
    COMMENT "Generating the Unicode table ${arg_NAME}"
    VERBATIM)
endfunction()
