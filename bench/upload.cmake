# SPDX-License-Identifier: MIT

# Uploads of 100 MB and 1 GB over SFTP, FTPS and WebDAV against sftp -b and curl -T, to servers
# of the benchmark's own on 127.0.0.1. It loads the upload library as the program does, from
# the build tree's layout, which a program in bench/ finds as the built program does.
add_executable(bench_upload ${CMAKE_CURRENT_LIST_DIR}/bench_upload.cpp ${CMAKE_CURRENT_LIST_DIR}/Spread.h
    ${CMAKE_CURRENT_LIST_DIR}/LargePicture.h)
target_include_directories(bench_upload PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_upload PRIVATE publish testsupport)
add_dependencies(bench_upload vantrel-publish)
add_custom_target(run_bench_upload COMMAND bench_upload USES_TERMINAL
    COMMENT "Uploading 100 MB and 1 GB with the program and with sftp -b and curl -T")
add_dependencies(bench run_bench_upload)
