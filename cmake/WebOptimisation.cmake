# The browser edition's code generation. emcc takes -Os or -Oz anywhere on a
# compile line as a wish for no inlining at all (it adds
# -fno-inline-functions), and a later -O2 on the same line does not undo it:
# even the one-line vector helpers stayed calls, and the core ran at a tenth
# of its native speed. So every file is compiled for speed, with -O2 alone,
# and the linker's optimiser (Binaryen, given -Os) makes the WebAssembly
# small. The standard library's strings are compiled with the code that uses
# them, not taken from emscripten's prebuilt library, which was built so:
# there, every append called a function for each of the string's sizes and
# pointers.
foreach(config RELEASE MINSIZEREL RELWITHDEBINFO)
    set(CMAKE_CXX_FLAGS_${config} "-O2 -DNDEBUG -D_LIBCPP_DISABLE_EXTERN_TEMPLATE")
    set(CMAKE_EXE_LINKER_FLAGS_${config} "-Os")
endforeach()

# What runs once at a teacher's or pupil's click (the class's results, the
# codes, reading and marking typed answers, checking the settings, the texts
# for a word processor, the worksheet module's doors) is compiled for size: -Oz,
# with the inlining emcc would otherwise turn off. The figures, the dealing,
# the working and the slips, which run for every question of every version,
# stay at -O2: compiled for size, the figures took a quarter longer.
function(drill_compile_cold_code_for_size)
    set(size -Oz -finline-functions)
    file(GLOB cold CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/core/results/*.cpp ${PROJECT_SOURCE_DIR}/core/codes/*.cpp)
    list(APPEND cold ${PROJECT_SOURCE_DIR}/core/worksheet/QuestionsHtml.cpp
         ${PROJECT_SOURCE_DIR}/core/worksheet/SheetSettings.cpp ${PROJECT_SOURCE_DIR}/core/marking/VersionMarking.cpp)
    set_source_files_properties(${cold} DIRECTORY ${PROJECT_SOURCE_DIR}/core PROPERTIES COMPILE_OPTIONS "${size}")
    file(GLOB doors CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/sheet-module/*.cpp)
    set_source_files_properties(${doors} DIRECTORY ${PROJECT_SOURCE_DIR}/web PROPERTIES COMPILE_OPTIONS "${size}")
endfunction()
