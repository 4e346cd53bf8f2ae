# SPDX-License-Identifier: MIT

# The preview's Web server is the toolkit's one part on Qt's network module.
target_link_libraries(tst_previewserver PRIVATE toolkitnet)
