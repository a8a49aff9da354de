# What an install puts beside the two programs (their own rules are in
# app/), and the Debian package made from it: `cpack -G DEB` in the build
# folder.

# BuildFilePaths looks for the help file beside the program, else in
# ../share/listwright seen from the program's folder.
cmake_path(SET LW_HELP_INSTALL_DIR NORMALIZE "${CMAKE_INSTALL_BINDIR}/../share/listwright")
install(FILES ${CMAKE_SOURCE_DIR}/res/mox.hlp DESTINATION ${LW_HELP_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/docs/listwright.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The desktop entry, and the icon in every size drawn, where desktops look.
install(FILES ${CMAKE_SOURCE_DIR}/desktop/listwright.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
file(GLOB LW_ICON_FILES ${CMAKE_SOURCE_DIR}/res/icons/MAIN_ICON/*.png)
foreach(icon IN LISTS LW_ICON_FILES)
  get_filename_component(size ${icon} NAME_WE)
  install(FILES ${icon} RENAME listwright.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The scalable icon beside the drawn sizes.
install(FILES ${CMAKE_SOURCE_DIR}/desktop/listwright.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The AppStream metadata that software centres list, named after its id.
set(LW_APPSTREAM_ID invalid.listwright.Listwright)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/listwright.metainfo.xml
        RENAME ${LW_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's documents where Debian keeps them: the README, the
# copyright and the changelog (the package compresses the changelog and the
# man pages, see lw_compress_docs.cmake).
set(LW_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/listwright)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
              ${CMAKE_SOURCE_DIR}/packaging/changelog
        DESTINATION ${LW_DOC_INSTALL_DIR})

set(LW_PACKAGE_MAINTAINER "Listwright maintainers <maintainers@listwright.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME listwright)
set(CPACK_PACKAGE_VENDOR Listwright)
set(CPACK_PACKAGE_CONTACT "${LW_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print program sources as formatted listings")
# One paragraph, its lines kept under 80 columns as Debian's control file
# wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Listwright prints program sources and other files as text listings (line"
  "numbers, expanded tabs, visible control characters, form feeds, wrapping,"
  "line ranges, page headers) and as hex dumps, to PDF files, CUPS queues and"
  "plain text. It has a desktop program, listwright, and a command-line front"
  "end, listwright-print.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LW_PACKAGE_MAINTAINER}")
# The shared libraries the programs link come from dpkg-shlibdeps. What they
# load at run time without linking it is named here: libcups and the font
# libraries (loaded when first used, with the versions shlibdeps gave while
# they were linked), Qt's platform plugins, and a font for the windows and
# for the PDF listings beside the built-in Courier; a CJK face is
# recommended so that UTF-8 listings of Chinese, Japanese and Korean text
# have their characters. The Control Panel command opens the CUPS page with
# xdg-open unless system-config-printer is there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
  "libcups2 (>= 2.3)" "libfontconfig1 (>= 2.12.6)" "libfreetype6 (>= 2.3.9)"
  "libharfbuzz0b (>= 5.1.0)" "libharfbuzz-subset0 (>= 6.0.0)"
  "qt6-qpa-plugins" "fonts-dejavu-core | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "system-config-printer, cups")
# Compresses the man pages and the changelog in the package's tree, as
# Debian wants them; a plain install keeps them as they are.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/lw_compress_docs.cmake)
set(LW_PACKAGE_COMPRESSED_FILES
    "${CMAKE_INSTALL_MANDIR}/man1/listwright.1;${CMAKE_INSTALL_MANDIR}/man1/listwright-print.1;${LW_DOC_INSTALL_DIR}/changelog")
set(CPACK_LW_COMPRESSED_FILES "${LW_PACKAGE_COMPRESSED_FILES}")
include(CPack)
