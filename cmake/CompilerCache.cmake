# Compiles through ccache when it is installed, so that a fresh clone, a second
# clone or a branch switched back rebuilds only what changed. Paths under the
# source tree are hashed as relative ones and the working directory is left
# out, so clones at different places share one cache; what a cached object
# records of its source paths (debug information) names the clone that first
# compiled it. QtTest passes the test's build and source folders as macros,
# which only its lookup of test data reads (QFINDTESTDATA, unused here): they
# are left out of the hash too, or no window test would ever be shared. ccache
# locks its own cache: runs side by side may share it.
option(DRILL_COMPILER_CACHE "Compile through ccache when it is installed" ON)
if(DRILL_COMPILER_CACHE)
    find_program(DRILL_CCACHE ccache)
    if(DRILL_CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER
            env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                "CCACHE_IGNOREOPTIONS=-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*"
                ${DRILL_CCACHE})
    endif()
endif()
