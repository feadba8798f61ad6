# CMake's own precompiled headers carry the path of their checkout into every cache key, which keeps work trees
# from sharing ccache. These are built by hand, each beside a checksum of its preprocessed text, which ccache
# hashes in its place.

# Makes the interface target <name>, which compiles its users with cmake/Precompiled.h and the given options.
function(marovane_precompile name)
    cmake_parse_arguments(ARG "" "" "OPTIONS;DEFINES" ${ARGN})
    add_library(${name} INTERFACE)
    target_compile_options(${name} INTERFACE ${ARG_OPTIONS})
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        return()
    endif()

    string(TOUPPER "${CMAKE_BUILD_TYPE}" configuration)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${configuration}}")
    get_directory_property(options COMPILE_OPTIONS)
    set(header ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    set(output ${PROJECT_BINARY_DIR}/${name}.pch)
    set(compile ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${options} ${ARG_OPTIONS} ${ARG_DEFINES}
        -x c++-header ${header})

    add_custom_command(OUTPUT ${output} DEPFILE ${output}.d
        COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${output}.d -o ${output}
        COMMAND ${compile} -E -P | sha256sum > ${output}.sum
        COMMENT "Precompiling ${name}")
    add_custom_target(${name}_header DEPENDS ${output})
    add_dependencies(${name} ${name}_header)
    target_compile_options(${name} INTERFACE "SHELL:-include-pch \"${output}\"")
endfunction()

marovane_precompile(precompiled)
marovane_precompile(precompiled_tests DEFINES -DMAROVANE_PRECOMPILE_TESTS)

# The engine's inner loops are too slow to play with unoptimized, and it changes less often than the game.
marovane_precompile(precompiled_engine OPTIONS $<$<CONFIG:Debug>:-O1>)
