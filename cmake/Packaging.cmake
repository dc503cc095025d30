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
into a word processor, building a worksheet question by question.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The question and answer boxes need a Japanese Gothic face with square cells.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_STRIP_FILES ON)
include(CPack)
