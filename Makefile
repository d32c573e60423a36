# The two commands a player or developer needs:
#   make run    set up what is missing, build, play
#   make test   set up what is missing, build, run every test headless
BUILD_DIR ?= build
PACKAGE_DIR ?= build-package
PREFIX ?= /usr/local
DESTDIR ?=
ASAN_DIR ?= build-asan
TSAN_DIR ?= build-tsan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 120
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup configure build run test test-asan test-tsan fuzz bench assets showcase screenshots install package clean

all: build

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-game $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: setup
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUNREEF_SANITIZE=ON -DSUNREEF_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		ctest --output-on-failure -j $(JOBS) -LE slow

# The tests of threaded code (the sound spooler and mixer against the audio thread) under ThreadSanitizer.
test-tsan: setup
	@cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUNREEF_TSAN=ON -DSUNREEF_BENCH=OFF >/dev/null
	@cmake --build $(TSAN_DIR) -j $(JOBS) --target test_sound
	@cd $(TSAN_DIR) && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --output-on-failure -R '^test_sound$$'

# Every fuzz harness built with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# $(FUZZ_DIR) and run FUZZ_SECONDS each, two at a time; inputs that add coverage are merged into the seed
# corpora, and a table of runs, coverage and crashes is printed. FUZZ_HARNESSES picks some by name.
fuzz:
	@scripts/run-fuzzers --build $(FUZZ_DIR) --seconds $(FUZZ_SECONDS) $(FUZZ_HARNESSES)

bench: build
	@scripts/run-benchmarks $(BUILD_DIR)

# The texture showcase scene (images, masks, blend modes, sprites, animation) saved as a picture.
showcase: build
	@cd $(BUILD_DIR) && SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=opengles2 ./texture_showcase showcase.png \
		&& echo "showcase: $(BUILD_DIR)/showcase.png"

# Headless pictures of the menus and dialogs (one scripted run per screen) into docs/screens/.
screenshots: build
	@tests/sunreef/states/take-screenshots $(BUILD_DIR) docs/screens

# Regenerates the art, effect pictures, fonts, sounds, music and strings.xml under assets/ from the
# sources under content/ and Debian's font packages (the fonts go through sunreef-tool, hence the build).
assets: build
	@tools/assets/build-assets --tool $(BUILD_DIR)/sunreef-tool

# The game, its data, menu entry, icons, metadata and manual page under $(DESTDIR)$(PREFIX), the way
# Debian lays out games ($(PREFIX)/games/sunreef, $(PREFIX)/share/games/sunreef/, ...).
install: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target sunreef sunreef-package-files
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package of the same tree (for /usr), built without the tests and with Debian's hardening
# flags (dpkg-buildflags, less its -g: the program is stripped): $(PACKAGE_DIR)/sunreef_*.deb.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package: setup
	@cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUNREEF_TESTS=OFF -DSUNREEF_BENCH=OFF \
		-DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CFLAGS | sed -E 's/(^| )-g( |$$)/ /') $$(dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS | sed -E 's/(^| )-g( |$$)/ /') $$(dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(PACKAGE_DIR) -j $(JOBS) --target sunreef sunreef-package-files
	@cd $(PACKAGE_DIR) && cpack -G DEB
	@ls $(PACKAGE_DIR)/sunreef_*.deb

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(TSAN_DIR) $(FUZZ_DIR) $(PACKAGE_DIR)
