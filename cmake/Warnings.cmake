# Strict warnings for every target of ours, as errors where asked (CI does).
add_library(drill_warnings INTERFACE)
if(MSVC)
    target_compile_options(drill_warnings INTERFACE /W4 /utf-8 $<$<BOOL:${DRILL_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(drill_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wold-style-cast
        -Woverloaded-virtual -Wnon-virtual-dtor -Wshadow
        $<$<BOOL:${DRILL_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
