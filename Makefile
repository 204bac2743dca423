# SPDX-License-Identifier: GPL-3.0-or-later
# The whole set-up: `make play` to play, `make test` to run every test;
# `make install PREFIX=... [DESTDIR=...]` (of what `make game` built) and
# `make package` (the Debian packages) for a player's system.
.PHONY: deps web game play test test-sanitized test-release test-package fuzz fuzz-readers install uninstall package pictures clean

RELEASE_DIR := build/release
PACKAGE_DIR := build/package
PREFIX ?= /usr/local
TEST_DIR := build/test
RELEASE_TEST_DIR := build/release-test
# WERROR=ON (CI) turns every compiler warning into an error.
WERROR ?= OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Installs missing packages only when something is missing, so a warm
# build never touches apt.
define ensure_deps
	@if [ -n "$$(sh tools/missing_packages.sh)" ]; then sh tools/install_deps.sh; fi
endef

# The web page's compiler and the browser its test runs in come with
# `make deps`; `make web` installs only the compiler, and only when missing.
WEB_PACKAGES := emscripten chromium
deps:
	@sh tools/install_deps.sh $(WEB_PACKAGES)

# The game as a web page in web/ (index.html, its script, wasm and data):
# Emscripten from Debian, no ports, nothing fetched. Debian's emcc runs its
# optimiser on node and needs Debian's node modules (acorn) on NODE_PATH.
WEB_DIR ?= build/web
WEB_OUT ?= web
web:
	$(ensure_deps)
	@if [ -n "$$(sh tools/missing_packages.sh emscripten)" ]; then sh tools/install_deps.sh emscripten; fi
	@mkdir -p $(WEB_DIR)/tools
	@c++ -std=c++20 -O1 -I. platform/fonts/psf_to_cpp.cpp platform/cp437.cpp platform/utf8.cpp -o $(WEB_DIR)/tools/psf_to_cpp
	@NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} cmake -S . -B $(WEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=$$(dirname "$$(readlink -f "$$(command -v emcc)")")/cmake/Modules/Platform/Emscripten.cmake \
		-DGFHIKE_TESTS=OFF -DGFHIKE_HOST_PSF_TO_CPP=$(CURDIR)/$(WEB_DIR)/tools/psf_to_cpp -DGFHIKE_WEB_OUT=$(abspath $(WEB_OUT)) >/dev/null
	@NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} cmake --build $(WEB_DIR) --target gfhike2_web -j $(JOBS)
	@echo "The page is ready in $(WEB_OUT)/ (serve that folder and open index.html)"

game:
	$(ensure_deps)
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGFHIKE_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) --target gfhike2 -j $(JOBS)
	@mkdir -p game
	@cp -f $(RELEASE_DIR)/app/gfhike2 game/gfhike2
	@cp -f $(RELEASE_DIR)/app/gfhike2-sdl.so game/gfhike2-sdl.so
	@for link in $$(cat $(RELEASE_DIR)/program_links.txt); do ln -sf gfhike2 game/$$link; done
	@for f in data/*; do [ -f "$$f" ] && cp -f "$$f" game/; done; true
	@echo "The game is ready in game/ (start it with: make play)"

# The terminal it is typed in, whatever GFHIKE_DISPLAY says.
play: game
	@cd game && ./gfhike2 --terminal

# The suite runs twice: under the sanitizers, and on the optimised build
# that ships, inside the Debian package's own build (Debian's flags, the
# programs exactly as packaged); then lintian checks the packages and the
# game they install is played.
test: test-sanitized test-package

# Each test program runs as one test here, in one process (a sanitized
# process is slow to start); `ctest -R launcher_tests` runs a program. The
# debug information is the line tables the sanitizers' reports need (-g1).
test-sanitized:
	$(ensure_deps)
	@cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGFHIKE_SANITIZE=ON -DGFHIKE_WERROR=$(WERROR) \
		-DGFHIKE_TEST_EACH_CASE=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 300

# The optimised suite on its own, with `make game`'s flags.
test-release:
	$(ensure_deps)
	@cmake -S . -B $(RELEASE_TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGFHIKE_WERROR=$(WERROR) >/dev/null
	@cmake --build $(RELEASE_TEST_DIR) -j $(JOBS)
	@cd $(RELEASE_TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

# Not part of `make test`: fuzzes every reader (the save, F-key, speed and
# sprite files, plain input, terminal keys) with libFuzzer for FUZZ_SECONDS
# (default 60) each and prints how many inputs were tried.
fuzz-readers:
	$(ensure_deps)
	@sh tools/fuzz_readers.sh

# The long whole-chain fuzz run: FUZZ_MINUTES of random play under the
# sanitizers, a new seed each time (printed first; FUZZ_SEED replays it).
FUZZ_MINUTES ?= 20
fuzz:
	$(ensure_deps)
	@cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGFHIKE_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) --target chain_fuzz -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		$(TEST_DIR)/tests/fuzz/chain_fuzz --minutes $(FUZZ_MINUTES) $(if $(FUZZ_SEED),--seed $(FUZZ_SEED))

# Installs what `make game` built and never builds itself, so that `sudo
# make install` compiles nothing as root. The program
# is stripped on the way, its debug information kept apart under
# lib/debug/.build-id as Debian keeps it; `make uninstall` removes every
# file the last install wrote (the build folder's install_manifest.txt).
install:
	@if [ ! -x $(RELEASE_DIR)/app/gfhike2 ] || [ ! -f $(RELEASE_DIR)/cmake_install.cmake ]; then \
		echo "Nothing to install yet: build the game first with 'make game' (as yourself, not as root)" >&2; exit 1; fi
	@DESTDIR=$(DESTDIR) cmake --install $(RELEASE_DIR) --prefix $(PREFIX)
	@sh dist/split_debug.sh $(RELEASE_DIR)/install_manifest.txt "$(PREFIX)" "$(DESTDIR)"

uninstall:
	@sh dist/uninstall.sh $(RELEASE_DIR)/install_manifest.txt "$(DESTDIR)"

# The Debian packages, built by dpkg-buildpackage from a copy of the
# source (it writes into debian/ and puts the packages beside the source):
# build/package/gfhike2_<version>_<arch>.deb and its -dbgsym package,
# without their tests (the nocheck profile).
package:
	$(ensure_deps)
	@sh dist/build_package.sh $(PACKAGE_DIR) $(JOBS)

# The packages built with their suite run in the build (warnings as errors
# with WERROR=ON), then lintian on them, then the package unpacked and played.
test-package:
	$(ensure_deps)
	@GFHIKE_WERROR=$(WERROR) sh dist/build_package.sh --check $(PACKAGE_DIR) $(JOBS)
	@sh tests/package/package_test.sh $(PACKAGE_DIR)

# The README's pictures of the title menu and the first room, drawn from the
# game headless with the window's font (docs/title.png, docs/plane.png).
pictures:
	$(ensure_deps)
	@cmake -S . -B $(RELEASE_TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(RELEASE_TEST_DIR) --target readme_pictures -j $(JOBS)
	@$(RELEASE_TEST_DIR)/tools/pictures/readme_pictures docs

clean:
	rm -rf build game
