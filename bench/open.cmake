# SPDX-License-Identifier: MIT

# Opening or refusing pages of up to 1 MB, crafted ones among them.
add_executable(bench_open ${CMAKE_CURRENT_LIST_DIR}/bench_open.cpp)
target_link_libraries(bench_open PRIVATE generator)
target_include_directories(bench_open PRIVATE ${CMAKE_SOURCE_DIR}/tests/generator)
add_custom_target(run_bench_open COMMAND bench_open USES_TERMINAL
    COMMENT "Opening or refusing pages of up to 1 MB")
add_dependencies(bench run_bench_open)
