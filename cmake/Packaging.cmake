# Installation layout and the Debian package (scripts/package builds it).
include(GNUInstallDirs)

set(DRILL_APP_ID jp.zukanova.PolygonAngleDrill)

install(TARGETS polygon-angle-drill RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${DRILL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${DRILL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon-32.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${DRILL_APP_ID}.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${DRILL_APP_ID}.svg)
# The MIT licence, in Debian's machine-readable copyright format.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The worksheet maker lives in the browser edition, where it prints: its single
# file goes with the program, with a launcher page beside it that opens its
# worksheet view, and a desktop entry that opens the launcher in the web
# browser.
include(cmake/WorksheetPage.cmake)
if(DRILL_PAGE_BUILT)
    set(web_page_dir ${CMAKE_INSTALL_DATADIR}/polygon-angle-drill)
    install(FILES ${DRILL_PAGE_BUILD}/polygon-angle-drill.html
                  ${PROJECT_SOURCE_DIR}/desktop/polygon-angle-drill-print.html
            DESTINATION ${web_page_dir})
    # The page's font and the runtime compiled into its WebAssembly come under
    # licences of their own, which the copyright file names.
    install(FILES ${DRILL_PAGE_BUILD}/web/generated/NotoSansCJK-OFL.txt DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES /usr/share/doc/emscripten/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
            RENAME emscripten-runtime.txt)
    # A desktop entry names the file it opens by its full path, known only as
    # the files are installed (CPack installs under its own prefix).
    set(worksheet_entry ${DRILL_APP_ID}.Worksheet.desktop)
    install(CODE "
        set(DRILL_WORKSHEET_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${web_page_dir}/polygon-angle-drill-print.html\")
        configure_file(\"${PROJECT_SOURCE_DIR}/desktop/${worksheet_entry}.in\"
                       \"${CMAKE_CURRENT_BINARY_DIR}/${worksheet_entry}\" @ONLY)
        file(INSTALL \"${CMAKE_CURRENT_BINARY_DIR}/${worksheet_entry}\"
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME polygon-angle-drill)
set(CPACK_PACKAGE_VENDOR "Zukanova Team")
set(CPACK_PACKAGE_CONTACT "Zukanova Team <drill@zukanova.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practice questions on the interior and exterior angles of polygons")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zukanova Team <drill@zukanova.invalid>")
# CPack puts the summary first and indents these lines under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A desktop tool for mathematics teachers. It poses practice questions, in
Japanese, on the interior and exterior angles of polygons in seven themes,
shows each answer, and copies the question to the clipboard to be pasted
into a word processor, building a worksheet question by question. Its
browser edition comes with it, opened from the menu as a worksheet maker:
whole worksheets with their answer keys, in several versions, printed from
the web browser.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The question and answer boxes need a Japanese Gothic face with square cells.
# The worksheet's desktop entry opens its page in the web browser with xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
