# SPDX-License-Identifier: MIT

# The end-to-end tests share the driver of the real dialogs and the browser check.
file(GLOB e2e_support_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
list(FILTER e2e_support_sources EXCLUDE REGEX "/tst_[^/]*\\.cpp$")
# The local Web server that serves the written pages to the browser needs Qt's network module.
find_package(Qt6 REQUIRED COMPONENTS Network)
add_library(e2esupport STATIC ${e2e_support_sources})
target_include_directories(e2esupport PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(e2esupport PUBLIC appshell testsupport Qt6::Test Qt6::Network)

file(GLOB e2e_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tst_*.cpp)
foreach(src ${e2e_tests})
    get_filename_component(name ${src} NAME_WE)
    target_link_libraries(${name} PRIVATE e2esupport)
    # Each end-to-end test stays well under a minute; a hang shows as a timeout, not a stall.
    set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 120)
endforeach()

# The preview test runs its own X server, where the desktop's openers work.
target_link_libraries(tst_previewinbrowser PRIVATE xserver)

# The accessibility checker, which the Makefile's test step installs into the build folder with
# npm; the build only names where it will lie.
target_compile_definitions(tst_accessibility PRIVATE
    VANTREL_AXE_SCRIPT="${CMAKE_BINARY_DIR}/axe/node_modules/axe-core/axe.min.js")
