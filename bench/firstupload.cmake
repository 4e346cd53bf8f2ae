# SPDX-License-Identifier: MIT

# The first upload of a run: how long the window's thread goes without an event-loop turn while
# the upload's library is loaded and the upload starts. The library is found as the built
# program finds it, from the build tree's layout, which a program in bench/ shares.
add_executable(bench_firstupload ${CMAKE_CURRENT_LIST_DIR}/bench_firstupload.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spread.h)
target_include_directories(bench_firstupload PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_firstupload PRIVATE windowsupport)
add_dependencies(bench_firstupload vantrel-publish)
add_custom_target(run_bench_firstupload COMMAND bench_firstupload USES_TERMINAL
    COMMENT "The first upload of a run: the longest stretch without an event-loop turn")
add_dependencies(bench run_bench_firstupload)
