# SPDX-License-Identifier: MIT

# Start-up time to the main window's first paint, alone and with a page, and peak memory,
# against minimal Qt Widgets programs (a bare window, and a bare splash before it), all on a
# private X server and under a session bus of their own.
add_executable(bench_minimal_window ${CMAKE_CURRENT_LIST_DIR}/bench_minimal_window.cpp)
target_link_libraries(bench_minimal_window PRIVATE Qt6::Widgets)
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_include_directories(bench_startup PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                           ${CMAKE_SOURCE_DIR}/tests/generator)
target_link_libraries(bench_startup PRIVATE xserver generator)
add_custom_target(run_bench_startup
    COMMAND dbus-run-session -- $<TARGET_FILE:bench_startup> $<TARGET_FILE:vantrel> $<TARGET_FILE:bench_minimal_window>
    USES_TERMINAL
    COMMENT "Starting the program and minimal Qt programs on Xvfb")
add_dependencies(run_bench_startup vantrel bench_minimal_window bench_startup)
add_dependencies(bench run_bench_startup)
