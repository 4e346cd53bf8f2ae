# SPDX-License-Identifier: MIT

# Extras of the distribution tests: the package builder and the build's own settings.
target_compile_definitions(tst_package PRIVATE VANTREL_CPACK="${CMAKE_CPACK_COMMAND}"
                           VANTREL_VERSION="${PROJECT_VERSION}" VANTREL_APP_ID="${VANTREL_APP_ID}"
                           VANTREL_PRODUCT_PAGE="${VANTREL_PRODUCT_PAGE}"
                           VANTREL_HARDENED=$<BOOL:${VANTREL_HARDENED}>
                           VANTREL_UPLOAD_LIBRARY="${VANTREL_UPLOAD_INSTALL_DIR}/$<TARGET_FILE_NAME:vantrel-publish>")
# Both install the build, each into a folder of its own, but the install writes its list of
# files into the build folder.
set_tests_properties(dist.tst_package app.tst_desktop PROPERTIES RESOURCE_LOCK install)
target_compile_definitions(tst_withouttests PRIVATE VANTREL_CMAKE="${CMAKE_COMMAND}"
                           VANTREL_CTEST="${CMAKE_CTEST_COMMAND}")
# The catalogue check reads the sources again with the build's own lupdate.
target_compile_definitions(tst_catalogues PRIVATE VANTREL_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
# The strict build is configured afresh with the build's own CMake.
target_compile_definitions(tst_strictbuild PRIVATE VANTREL_CMAKE="${CMAKE_COMMAND}")
