# The record store and its file format: QtCore only, so that the fuzzer, which
# builds as a project of its own, includes this file and links it as the program does.
get_filename_component(dovik_source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
add_library(records STATIC
    ${CMAKE_CURRENT_LIST_DIR}/recordfile.h ${CMAKE_CURRENT_LIST_DIR}/recordfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordstore.h ${CMAKE_CURRENT_LIST_DIR}/recordstore.cpp
    ${dovik_source_dir}/game/recordbook.h ${dovik_source_dir}/game/levels.h
)
target_include_directories(records PUBLIC ${dovik_source_dir})
target_link_libraries(records PUBLIC Qt6::Core)
