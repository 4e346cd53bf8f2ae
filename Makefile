# SPDX-License-Identifier: MIT

# The commands of the README: `make run`, `make test`, `make sanitize` and `make package`.
# Each first installs whatever Debian package it needs and is missing.

BUILD_DIR ?= build
# Building and running the program: the build takes Debian's hardening flags from
# dpkg-buildflags (dpkg-dev), the dialogs draw in DejaVu Sans, libcurl carries the upload
# but for SFTP, which libssh carries; libgit2 carries the publishing to a Git repository
# (found through pkg-config); the catalogues are built with Qt's translation tools (lupdate
# and lrelease, and their CMake functions), and Qt's own catalogues translate its dialogs and
# buttons.
RUN_PACKAGES     := cmake ninja-build g++ qt6-base-dev qt6-svg-dev fonts-liberation \
                    fonts-dejavu-core dpkg-dev libcurl4-openssl-dev libssh-dev libgit2-dev \
                    pkgconf qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
# Making the Debian package: dpkg-shlibdeps and the file type check of CPack.
PACKAGE_PACKAGES := dpkg-dev file
# The tests and benchmarks on top of both: a private X server, the validators, the browser, the
# xcb headers, a session bus (dbus-run-session, for the start-up benchmark), the accessibility
# bus a screen reader listens on (at-spi2-core, with dbus-send to start it), the package
# checker, a FAT file system of the tests' own, the servers the uploads go to (the tests
# start their own; install-deps keeps the system's copies from running), curl, the tool the
# upload benchmark takes turns with, what the tests of pictures quick to load make their photos
# with (exiftool for a phone's tags, libjpeg for a CMYK JPEG, which Qt cannot write), and
# Node.js with npm, which install the checker that the browser runs on the written pages.
TEST_PACKAGES    := xvfb xauth desktop-file-utils appstream chromium libxcb1-dev dbus-x11 \
                    dbus-daemon dbus-bin at-spi2-core lintian git dosfstools fusefat \
                    openssh-server openssh-client vsftpd apache2 openssl curl nodejs npm \
                    libimage-exiftool-perl libjpeg-dev
# That checker is axe-core, from the npm registry: its version and checksum are pinned in the
# lock file beside its package.json, which `npm ci` verifies. It is installed into the build
# folder, with npm's cache there too, so nothing lands in the user's home, and again only when
# the lock file changes.
CHECKER_SOURCE := tests/e2e/axe
checker         = $(1)/axe/installed
CTEST_TIMEOUT ?= 300
# `make sanitize` builds in a folder of its own with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite there. Leaks are reported, but for those
# inside system libraries named in the suppression file.
SANITIZE_DIR  ?= build-sanitize
SANITIZE_ENV   = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
                 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# CI (which sets CI=true) builds with warnings as errors; a developer's build reports them.
WERROR          = $(if $(filter true,$(CI)),-DVANTREL_WERROR=ON)
CMAKE_CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR)
TESTS_ON        = grep -qs '^BUILD_TESTING:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt

.PHONY: run test sanitize package bench configure-program build-tests clean

# A first build for running turns the tests off, so it needs none of their packages; a build
# directory that has the tests keeps them, and only the program is built.
run: configure-program
	cmake --build $(BUILD_DIR) --target vantrel
	$(BUILD_DIR)/app/vantrel

package: configure-program
	@./tools/install-deps $(PACKAGE_PACKAGES)
	cmake --build $(BUILD_DIR)
	cd $(BUILD_DIR) && cpack -G DEB

test: build-tests $(call checker,$(BUILD_DIR))
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure \
	    --timeout $(CTEST_TIMEOUT) -j$$(nproc)

sanitize:
	@./tools/install-deps $(RUN_PACKAGES) $(PACKAGE_PACKAGES) $(TEST_PACKAGES)
	@test -f $(SANITIZE_DIR)/build.ninja || cmake -S . -B $(SANITIZE_DIR) -G Ninja \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVANTREL_SANITIZE=ON
	cmake --build $(SANITIZE_DIR)
	@$(MAKE) --no-print-directory $(call checker,$(SANITIZE_DIR))
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure \
	    --timeout $(CTEST_TIMEOUT) -j$$(nproc)

bench: build-tests
	cmake --build $(BUILD_DIR) --target bench -- -k 0

configure-program:
	@./tools/install-deps $(RUN_PACKAGES)
	@test -f $(BUILD_DIR)/build.ninja || $(CMAKE_CONFIGURE) -DBUILD_TESTING=OFF

# Turns the tests on in a build directory that a first `make run` made without them.
build-tests:
	@./tools/install-deps $(RUN_PACKAGES) $(PACKAGE_PACKAGES) $(TEST_PACKAGES)
	@test -f $(BUILD_DIR)/build.ninja && $(TESTS_ON) || $(CMAKE_CONFIGURE) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

%/axe/installed: $(CHECKER_SOURCE)/package.json $(CHECKER_SOURCE)/package-lock.json
	rm -rf $*/axe
	mkdir -p $*/axe
	cp $^ $*/axe/
	cd $*/axe && npm ci --ignore-scripts --no-audit --no-fund --no-update-notifier \
	    --cache "$$PWD/npm-cache"
	touch $@
