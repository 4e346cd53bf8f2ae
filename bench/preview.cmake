# SPDX-License-Identifier: MIT

# Preview with a picture of 512 MB, and a browser reading it from the program's server: the
# longest stretch without an event-loop turn.
add_executable(bench_preview ${CMAKE_CURRENT_LIST_DIR}/bench_preview.cpp ${CMAKE_CURRENT_LIST_DIR}/Spread.h
    ${CMAKE_CURRENT_LIST_DIR}/LargePicture.h)
target_include_directories(bench_preview PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_preview PRIVATE wizard testsupport)
add_custom_target(run_bench_preview COMMAND bench_preview USES_TERMINAL
    COMMENT "Preview with a 512 MB picture: the longest stretch without an event-loop turn")
add_dependencies(bench run_bench_preview)
