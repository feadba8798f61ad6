include(cmake/LibraryOrder.cmake)

# Adds the folder of each library that has one below <root>, bottom up.
function(marovane_add_libraries root)
    get_filename_component(root ${root} ABSOLUTE)
    file(GLOB present CONFIGURE_DEPENDS ${root}/*/*/CMakeLists.txt)
    foreach(library IN LISTS MAROVANE_LIBRARIES)
        if("${root}/${library}/CMakeLists.txt" IN_LIST present)
            add_subdirectory(${root}/${library})
        endif()
    endforeach()
endfunction()

# Lets the code of <target> see the names of the tiers below its own without qualifying them.
function(marovane_use_tier target tier)
    if(NOT tier STREQUAL "engine")
        target_compile_options(${target} PRIVATE "SHELL:-include ${tier}/Namespaces.h")
    endif()
endfunction()

# Makes the current folder src/<tier>/<name> the static library <tier>_<name>.
#   USES     libraries that its headers need
#   PRIVATE  libraries that only its sources need
function(marovane_library)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    cmake_path(GET folder PARENT_PATH tier)
    string(REPLACE "/" "_" name ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(tier STREQUAL "engine")
        target_link_libraries(${name} PRIVATE precompiled_engine)
    else()
        target_link_libraries(${name} PRIVATE precompiled)
    endif()
    marovane_use_tier(${name} ${tier})
    set_property(GLOBAL APPEND PROPERTY MAROVANE_TARGETS ${name})

    add_custom_command(OUTPUT includes.checked DEPENDS ${sources}
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/src -DLIBRARY=${folder}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch includes.checked
        COMMENT "Checking the includes of ${folder}")
    target_sources(${name} PRIVATE includes.checked)
endfunction()
