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
