# Compiler options, the compiler cache and the precompiled prelude.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Clang 19 or later is needed: GCC 12 destroys the temporaries of a "
                        "co_await expression twice. Configure with `cmake --preset release`.")
endif()

# Play must be the same for the same seed on every processor: no fused multiply-add.
set(options -std=c++20 -pthread -fPIC -fvisibility=hidden -ffp-contract=off -fno-math-errno
    -DGLM_FORCE_CTOR_INIT -DFMT_SHARED ${HOCKEY_OPTIONS})
add_compile_options(${options} -Wall -Wextra -Werror -Wno-missing-field-initializers
    -Wno-range-loop-construct -ferror-limit=8
    -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=lld-19 -pthread -Wl,--as-needed ${HOCKEY_OPTIONS})

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let separate checkouts share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A precompiled header holds its own path, so one kept in the build folder would keep checkouts
# from sharing the compiler cache. It lives in the user's cache, named for all that goes into it.
set(prelude ${CMAKE_SOURCE_DIR}/cmake/prelude.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${prelude})
execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${options} -E -P -dD -x c++ ${prelude}
    OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
string(MD5 key "${options};${expanded}")
if(DEFINED ENV{XDG_CACHE_HOME})
    set(folder $ENV{XDG_CACHE_HOME}/wexmoor-hockey/${key})
elseif(DEFINED ENV{HOME})
    set(folder $ENV{HOME}/.cache/wexmoor-hockey/${key})
else()
    set(folder ${CMAKE_BINARY_DIR}/prelude/${key})
endif()
file(LOCK ${folder} DIRECTORY)
if(NOT EXISTS ${folder}/prelude.pch)
    file(COPY ${prelude} DESTINATION ${folder})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${options} -fpch-instantiate-templates
        -Xclang -fno-pch-timestamp -x c++-header ${folder}/prelude.h -o ${folder}/prelude.pch
        COMMAND_ERROR_IS_FATAL ANY)
endif()
file(LOCK ${folder} DIRECTORY RELEASE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/prelude.pch)
add_compile_options("SHELL:-Xclang -include-pch -Xclang \"${folder}/prelude.pch\"")
