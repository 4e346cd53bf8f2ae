# SPDX-License-Identifier: MIT

# The picture copy against cp on a file of 100 MB.
add_executable(bench_copy ${CMAKE_CURRENT_LIST_DIR}/bench_copy.cpp)
target_link_libraries(bench_copy PRIVATE generator)
add_custom_target(run_bench_copy COMMAND bench_copy USES_TERMINAL
    COMMENT "Copying 100 MB with CopyFileTo and with cp")
add_dependencies(bench run_bench_copy)
