# SPDX-License-Identifier: MIT

# The preview server's tests ask it over Qt's network module, which the program does without.
find_package(Qt6 REQUIRED COMPONENTS Network)
target_link_libraries(tst_previewserver PRIVATE Qt6::Network)
