# SPDX-License-Identifier: MIT

# Assembling and saving the largest document.
add_executable(bench_document ${CMAKE_CURRENT_LIST_DIR}/bench_document.cpp)
target_link_libraries(bench_document PRIVATE generator)
add_custom_target(run_bench_document COMMAND bench_document USES_TERMINAL
    COMMENT "Assembling and saving the largest document")
add_dependencies(bench run_bench_document)
