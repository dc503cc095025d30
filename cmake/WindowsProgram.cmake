# The Windows program file: its resources (icon, version, manifest) and a link
# that leaves out what it never calls. Everything is linked statically, so the
# one file runs with no DLL beside it.
set(DRILL_PRODUCT_NAME "多角形の内角・外角")
set(DRILL_PUBLISHER "Zukanova Team")
configure_file(${PROJECT_SOURCE_DIR}/windows/polygon-angle-drill.manifest.in
               ${CMAKE_CURRENT_BINARY_DIR}/polygon-angle-drill.manifest @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/windows/polygon-angle-drill.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/polygon-angle-drill.rc @ONLY)
target_sources(polygon-angle-drill PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/polygon-angle-drill.rc)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/polygon-angle-drill.rc APPEND PROPERTY
             OBJECT_DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/polygon-angle-drill.manifest
                            ${PROJECT_SOURCE_DIR}/assets/icon.ico)
target_link_options(polygon-angle-drill PRIVATE -Wl,--gc-sections $<$<NOT:$<CONFIG:Debug>>:-s>)
