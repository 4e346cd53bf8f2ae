# The two commands of the README: `make run` and `make test`.
# Each first installs whatever Debian package the project needs and is missing.

BUILD_DIR ?= build
PACKAGES  := cmake ninja-build g++ qt6-base-dev fonts-liberation xvfb xauth \
             desktop-file-utils appstream chromium libxcb1-dev dbus-x11
CTEST_TIMEOUT ?= 300

.PHONY: run test bench build configure deps clean

run: build
	$(BUILD_DIR)/app/vantrel

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure \
	    --timeout $(CTEST_TIMEOUT) -j$$(nproc)

bench: build
	cmake --build $(BUILD_DIR) --target bench -- -k 0

build: configure
	cmake --build $(BUILD_DIR)

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake -S . -B $(BUILD_DIR) -G Ninja \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo

deps:
	@./tools/install-deps $(PACKAGES)

clean:
	rm -rf $(BUILD_DIR)
