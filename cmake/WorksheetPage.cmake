# The browser edition's page, which the Linux install carries for its
# worksheet maker. The page is the core compiled by emscripten and laid out
# by the npm tooling, a build of its own with another compiler, so this build
# builds it as a nested build of the same sources (in web-page/), or in a
# browser-edition build handed in (DRILL_PAGE_FROM), asked again at every
# build, where it does nothing unless a source changed. Where the
# tools are missing (or DRILL_WORKSHEET_PAGE is OFF) the install leaves out
# the page, its launcher and the worksheet's desktop entry, and configuring
# says so.
set(DRILL_WORKSHEET_PAGE AUTO CACHE STRING
    "Build the browser edition's page and install it with the worksheet's desktop entry: ON, OFF, or AUTO, where emscripten, Node.js and npm are found")
set_property(CACHE DRILL_WORKSHEET_PAGE PROPERTY STRINGS AUTO ON OFF)
find_program(DRILL_EMCC emcc)
find_program(DRILL_NODE node)
find_program(DRILL_NPM npm)
set(page_tools_found OFF)
if(DRILL_EMCC AND DRILL_NODE AND DRILL_NPM)
    set(page_tools_found ON)
endif()

# What this configuration does, ON or OFF, for the install and its checks.
set(DRILL_PAGE_BUILT ${page_tools_found})
if(NOT DRILL_WORKSHEET_PAGE STREQUAL "AUTO")
    set(DRILL_PAGE_BUILT ${DRILL_WORKSHEET_PAGE})
endif()
if(NOT DRILL_PAGE_BUILT)
    message(STATUS "The worksheet's page is not built (DRILL_WORKSHEET_PAGE is ${DRILL_WORKSHEET_PAGE}; it needs "
                   "emscripten, Node.js and npm): the install carries the program without the page and its desktop entry")
    return()
endif()
if(NOT page_tools_found)
    message(FATAL_ERROR "DRILL_WORKSHEET_PAGE is ON but emscripten, Node.js or npm is missing: "
                        "install them, or configure with -DDRILL_WORKSHEET_PAGE=OFF")
endif()

# Debian's emscripten runs its JavaScript tools with the modules of Debian's
# Node.js packages.
set(with_node_modules ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# A run that builds the browser edition anyway (scripts/test) hands its build
# in, and the page is brought up to date there rather than built twice.
set(DRILL_PAGE_FROM "" CACHE PATH
    "A configured build of the browser edition (preset web) to take the page from, instead of building it here")
if(DRILL_PAGE_FROM)
    if(NOT EXISTS ${DRILL_PAGE_FROM}/CMakeCache.txt)
        message(FATAL_ERROR "DRILL_PAGE_FROM (${DRILL_PAGE_FROM}) is not a configured build: configure it with the web preset first")
    endif()
    message(STATUS "The worksheet's page is taken from ${DRILL_PAGE_FROM} and installed with the program")
    set(DRILL_PAGE_BUILD ${DRILL_PAGE_FROM})
    add_custom_target(drill_worksheet_page ALL
        COMMAND ${with_node_modules} ${CMAKE_COMMAND} --build ${DRILL_PAGE_BUILD} --target drill_page
        BYPRODUCTS ${DRILL_PAGE_BUILD}/polygon-angle-drill.html ${DRILL_PAGE_BUILD}/web/generated/NotoSansCJK-OFL.txt
        USES_TERMINAL)
    return()
endif()

# emcc is a link into emscripten's own folder, which holds its toolchain file.
file(REAL_PATH ${DRILL_EMCC} emcc_real)
cmake_path(GET emcc_real PARENT_PATH emscripten_root)
message(STATUS "The worksheet's page is built in ${CMAKE_BINARY_DIR}/web-page and installed with the program")
include(ExternalProject)
set(DRILL_PAGE_BUILD ${CMAKE_BINARY_DIR}/web-page)
ExternalProject_Add(drill_worksheet_page
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${DRILL_PAGE_BUILD}
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    CMAKE_COMMAND ${with_node_modules} ${CMAKE_COMMAND}
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake
        -DCMAKE_BUILD_TYPE=MinSizeRel
        -DDRILL_WARNINGS_AS_ERRORS=${DRILL_WARNINGS_AS_ERRORS}
        -DDRILL_BUILD_UI=OFF -DDRILL_BUILD_TESTS=OFF -DDRILL_BUILD_BENCHMARKS=OFF
    BUILD_COMMAND ${with_node_modules} ${CMAKE_COMMAND} --build ${DRILL_PAGE_BUILD} --target drill_page
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${DRILL_PAGE_BUILD}/polygon-angle-drill.html ${DRILL_PAGE_BUILD}/web/generated/NotoSansCJK-OFL.txt
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)
