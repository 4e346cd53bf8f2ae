# SPDX-License-Identifier: MIT

# Start-up time to the main window's first paint, and peak memory, against a minimal Qt
# Widgets program, both on a private X server and under a session bus of their own.
add_executable(bench_minimal_window ${CMAKE_CURRENT_LIST_DIR}/bench_minimal_window.cpp)
target_link_libraries(bench_minimal_window PRIVATE Qt6::Widgets)
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_include_directories(bench_startup PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_startup PRIVATE xserver)
add_custom_target(run_bench_startup
    COMMAND dbus-run-session -- $<TARGET_FILE:bench_startup> $<TARGET_FILE:vantrel> $<TARGET_FILE:bench_minimal_window>
    USES_TERMINAL
    COMMENT "Starting the program and a minimal Qt program on Xvfb")
add_dependencies(run_bench_startup vantrel bench_minimal_window bench_startup)
add_dependencies(bench run_bench_startup)
