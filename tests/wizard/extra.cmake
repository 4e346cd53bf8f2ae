# SPDX-License-Identifier: MIT

# The preview's tests ask the program's own Web server over Qt's network module, which the
# program does without.
find_package(Qt6 REQUIRED COMPONENTS Network)
target_link_libraries(tst_preview PRIVATE Qt6::Network)
target_link_libraries(tst_openpage PRIVATE Qt6::Network)
