# SPDX-License-Identifier: MIT

# Assembling and saving the largest document.
add_executable(bench_document ${CMAKE_CURRENT_LIST_DIR}/bench_document.cpp)
target_link_libraries(bench_document PRIVATE generator)
# The largest page is the one the generator's tests check.
target_include_directories(bench_document PRIVATE ${CMAKE_SOURCE_DIR}/tests/generator)
add_custom_target(run_bench_document COMMAND bench_document USES_TERMINAL
    COMMENT "Assembling and saving the largest document")
add_dependencies(bench run_bench_document)
