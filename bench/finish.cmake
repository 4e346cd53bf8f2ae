# SPDX-License-Identifier: MIT

# Finish with a picture of 1 GB on a private X server: the longest stretch without an
# event-loop turn, and when the progress dialog opens.
add_executable(bench_finish ${CMAKE_CURRENT_LIST_DIR}/bench_finish.cpp ${CMAKE_CURRENT_LIST_DIR}/Spread.h
    ${CMAKE_CURRENT_LIST_DIR}/LargePicture.h)
target_include_directories(bench_finish PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_finish PRIVATE wizard xserver testsupport)
add_custom_target(run_bench_finish COMMAND bench_finish USES_TERMINAL
    COMMENT "Finish with a 1 GB picture: the longest stretch without an event-loop turn")
add_dependencies(bench run_bench_finish)
