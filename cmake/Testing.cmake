enable_testing()
include(GoogleTest)

# Every program whose tests have the label "unit".
add_custom_target(unit_tests)

# Makes the *.cpp files below the current folder, tests/<tier>/<name>, the test program <tier>_<name>_tests.
#   USES  the libraries under test, and those of tests/support that the tests need
function(marovane_tests)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${folder}_tests)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "Fuzzer\\.cpp$")

    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES} support_main precompiled_tests)
    marovane_test_program(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit TIMEOUT 600)
endfunction()

# Makes <Name>Fuzzer.cpp of the current folder a libFuzzer program in the sanitize preset, and in the others a
# program that only replays files. CTest replays the seeds in seeds/<Name>/.
function(marovane_fuzzer name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_executable(${name}Fuzzer ${name}Fuzzer.cpp)
    target_link_libraries(${name}Fuzzer PRIVATE ${ARG_USES} precompiled)
    marovane_test_program(${name}Fuzzer)
    if(MAROVANE_SANITIZE)
        target_link_options(${name}Fuzzer PRIVATE -fsanitize=fuzzer)
    else()
        target_link_libraries(${name}Fuzzer PRIVATE support_replay)
    endif()

    file(GLOB seeds CONFIGURE_DEPENDS seeds/${name}/*)
    if(NOT seeds)
        message(FATAL_ERROR "${name}Fuzzer has no seeds in ${CMAKE_CURRENT_SOURCE_DIR}/seeds/${name}.")
    endif()
    add_test(NAME Seeds.${name} COMMAND ${name}Fuzzer ${seeds})
    set_tests_properties(Seeds.${name} PROPERTIES LABELS unit)
endfunction()

# Makes the named sources of tests/support the library support_<name>.
function(marovane_support name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    add_library(support_${name} STATIC ${ARG_SOURCES})
    target_include_directories(support_${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(support_${name} PUBLIC ${ARG_USES} PRIVATE precompiled_tests)
    marovane_use_tier(support_${name} game)
    set_property(GLOBAL APPEND PROPERTY MAROVANE_SUPPORT_TARGETS support_${name})
endfunction()

function(marovane_test_program name)
    add_dependencies(unit_tests ${name})
    target_link_libraries(${name} PRIVATE sanitizer_options)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    marovane_use_tier(${name} game)
endfunction()
