# SPDX-License-Identifier: MIT

# Extras of the start-up tests: a private X server and an outside X client for the tests that
# need real windows (also used by the start-up benchmark), and the paths the tests start.
find_path(VANTREL_XCB_INCLUDE_DIR xcb/xcb.h REQUIRED)
find_library(VANTREL_XCB_LIBRARY xcb REQUIRED)

add_library(xserver STATIC ${CMAKE_CURRENT_LIST_DIR}/Xvfb.cpp ${CMAKE_CURRENT_LIST_DIR}/Xvfb.h
                           ${CMAKE_CURRENT_LIST_DIR}/XWindows.cpp ${CMAKE_CURRENT_LIST_DIR}/XWindows.h
                           ${CMAKE_CURRENT_LIST_DIR}/TestOnXvfb.h)
target_include_directories(xserver PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${VANTREL_XCB_INCLUDE_DIR})
target_link_libraries(xserver PUBLIC ${VANTREL_XCB_LIBRARY})

target_link_libraries(tst_xwindow PRIVATE xserver)
target_compile_definitions(tst_xwindow PRIVATE VANTREL_PROGRAM="$<TARGET_FILE:vantrel>"
    VANTREL_DESKTOP_FILE="${CMAKE_BINARY_DIR}/app/desktop/${VANTREL_APP_ID}.desktop")
add_dependencies(tst_xwindow vantrel)

target_link_libraries(tst_desktop PRIVATE Qt6::Svg)
target_compile_definitions(tst_desktop PRIVATE VANTREL_CMAKE="${CMAKE_COMMAND}"
                           VANTREL_PROGRAM_NAME="$<TARGET_FILE_NAME:vantrel>"
                           VANTREL_ICONFILES="$<TARGET_FILE:iconfiles>")
add_dependencies(tst_desktop vantrel iconfiles)

target_link_libraries(tst_dialogtitles PRIVATE xserver)

target_compile_definitions(tst_commandline PRIVATE VANTREL_PROGRAM="$<TARGET_FILE:vantrel>")
add_dependencies(tst_commandline vantrel)

# A session bus of its own with the accessibility bus on it, on a private X server.
target_link_libraries(tst_screenreader PRIVATE xserver)
