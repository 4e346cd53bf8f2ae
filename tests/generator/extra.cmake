# SPDX-License-Identifier: MIT

# The test of pictures quick to load writes a CMYK JPEG, which Qt cannot write, through libjpeg.
find_package(JPEG REQUIRED)
target_link_libraries(tst_webpicture PRIVATE JPEG::JPEG)
