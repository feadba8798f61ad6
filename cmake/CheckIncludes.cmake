# Fails when a file of LIBRARY, below the folder SOURCE, includes a header that does not lie in or before it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LibraryOrder.cmake)

list(FIND MAROVANE_LIBRARIES ${LIBRARY} position)
math(EXPR count "${position} + 1")
list(SUBLIST MAROVANE_LIBRARIES 0 ${count} allowed)
list(JOIN allowed "|" allowed)

file(GLOB_RECURSE files ${SOURCE}/${LIBRARY}/*.h ${SOURCE}/${LIBRARY}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^ *# *include *(\"|<(engine|framework|game|app)/)")
    foreach(include IN LISTS includes)
        if(NOT include MATCHES "\"(${allowed})/" OR include MATCHES "/\\.\\./")
            message(SEND_ERROR "${file}: '${include}' goes against the order of the libraries.")
        endif()
    endforeach()
endforeach()
