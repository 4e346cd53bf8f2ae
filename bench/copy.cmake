# SPDX-License-Identifier: MIT

# The picture copy against cp and sync on files of 100 MB and 1 GB.
add_executable(bench_copy ${CMAKE_CURRENT_LIST_DIR}/bench_copy.cpp ${CMAKE_CURRENT_LIST_DIR}/Spread.h
    ${CMAKE_CURRENT_LIST_DIR}/LargePicture.h)
target_include_directories(bench_copy PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_copy PRIVATE generator)
add_custom_target(run_bench_copy COMMAND bench_copy USES_TERMINAL
    COMMENT "Copying 100 MB and 1 GB with CopyFileTo and with cp and sync")
add_dependencies(bench run_bench_copy)
