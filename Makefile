# Entry points: `make run`, `make test` and `make bench`; `make test-sanitize`
# and `make fuzz` are the checks CI adds. Each installs whatever Debian
# packages are missing, configure and build in build/, and are quick when
# nothing has changed.

BUILD ?= build
JOBS ?= $(shell nproc)

# Build: compiler, CMake, Qt 6 (core, widgets, svg, test), SDL 2, the
# PulseAudio client library and alsa-lib (for its error handler) for the sound
# module.
# Run and test: a Japanese Gothic font, the X platform plugin, Xvfb, xdotool
# and ImageMagick for the real-window test (with Xlib for its close helper),
# sox for checking the sound cues, PulseAudio and its client tools, PipeWire
# with pipewire-pulse and WirePlumber, for the cues on real (null) outputs and
# for the benchmark; weston and Qt's Wayland plugin for the Wayland test;
# XTest and DAMAGE for the benchmark's driver; a session bus, at-spi2-core and
# pyatspi and Orca for the screen-reader tests.
# Install and package: the validators, man, and the Debian package tools.
# stress-ng for loading the cores under `make test-repeat STRESS=1`.
# clang with its runtimes for the fuzz target.
# Translations: Qt Linguist's lupdate and lrelease with their CMake functions,
# and Qt's own Japanese texts for its standard buttons and menus.
PACKAGES := g++ cmake make pkg-config clang libclang-rt-dev \
	qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libsdl2-dev libpulse-dev libasound2-dev \
	qt6-qpa-plugins qt6-wayland weston \
	fonts-ipafont-gothic fontconfig \
	xvfb xauth xdotool x11-utils libx11-dev imagemagick sox \
	libxtst-dev libxdamage-dev pulseaudio pulseaudio-utils \
	pipewire pipewire-pulse wireplumber dbus-daemon \
	desktop-file-utils appstream man-db git \
	build-essential debhelper dpkg-dev lintian \
	dbus at-spi2-core python3-pyatspi orca \
	qt6-l10n-tools qt6-tools-dev qt6-translations-l10n \
	stress-ng

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

PREFIX ?= /usr/local
SANITIZE_BUILD ?= build-sanitize
SANITIZERS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: run test test-package test-repeat bench setup build install deb clean art-sheet sounds \
	test-sanitize fuzz translations

run: build
	cd $(BUILD) && ./dovik

# The package test (label "package") builds the .deb from scratch and runs
# lintian; it runs as `make test-package`, and CI runs it after `make test`.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) -LE package

test-package: build
	cd $(BUILD) && ctest --output-on-failure -L package

# The tests that start the real program (label "program", the package test
# left out), REPEAT times, stopping at the first run that fails; STRESS=1 keeps
# both cores busy meanwhile with stress-ng, and REPEAT_SKIP (a regular
# expression of test names) leaves tests out.
REPEAT ?= 20
STRESS ?=
REPEAT_SKIP ?=
test-repeat: build
	@cd $(BUILD) && stressor=; \
	if [ -n "$(STRESS)" ]; then \
	  stress-ng --cpu 2 --quiet & stressor=$$!; \
	  trap 'kill $$stressor 2>/dev/null' EXIT; \
	  echo "stress-ng --cpu 2 running (pid $$stressor)"; \
	fi; \
	for run in $$(seq $(REPEAT)); do \
	  start=$$(date +%s); \
	  if ! QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) -L program -LE package \
	      $(if $(REPEAT_SKIP),-E '$(REPEAT_SKIP)') \
	      >repeat-run.log 2>&1; then \
	    cat repeat-run.log; \
	    echo "test-repeat: run $$run of $(REPEAT) failed after $$(($$(date +%s) - start)) s;" \
	      "its whole output is in $(BUILD)/repeat-run.log"; \
	    exit 1; \
	  fi; \
	  echo "test-repeat: run $$run of $(REPEAT) passed in $$(($$(date +%s) - start)) s:" \
	    "$$(grep -o 'tests passed.*' repeat-run.log)"; \
	done

# Start-up against a bare Qt window, and the play figures; see README.md.
# Asserts nothing and never fails.
bench: build
	-cmake --build $(BUILD) --target bench

build: setup
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j$(JOBS)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of its own; any report fails the test that made it. Left out: the
# Orca games, which play at a reader's pace what the AT-SPI tests already run
# under the sanitizers, and the package test, which builds its own .deb and
# runs as `make test-package`.
SANITIZE_SKIP ?= -E '^ui\.orca' -LE package
test-sanitize: setup
	@[ -f $(SANITIZE_BUILD)/CMakeCache.txt ] || cmake -S . -B $(SANITIZE_BUILD) \
	  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 $(SANITIZERS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)"
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitize/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j$(JOBS) $(SANITIZE_SKIP)

# The record-file loader under libFuzzer for FUZZ_SECONDS seconds, from the seed
# corpus in tools/fuzzrecords/corpus; what it finds goes to $(FUZZ_BUILD)/found.
fuzz: setup
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || CXX=clang++ cmake -S tools/fuzzrecords -B $(FUZZ_BUILD)
	cmake --build $(FUZZ_BUILD) -j$(JOBS)
	mkdir -p $(FUZZ_BUILD)/found $(FUZZ_BUILD)/corpus
	cd $(FUZZ_BUILD) && ./fuzzrecords -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  -artifact_prefix=found/ corpus $(CURDIR)/tools/fuzzrecords/corpus

# Installs only what dpkg does not already report as installed.
setup:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# Every picture at 1x and 2x with its control name, in build/art-sheet.png.
art-sheet: build
	cmake --build $(BUILD) --target art-sheet

# Regenerates assets/snd from tools/makesounds.
sounds: build
	cmake --build $(BUILD) --target sounds

# Refreshes i18n/*.ts from the texts marked in the code.
translations: build
	cmake --build $(BUILD) --target update_translations

# Honours PREFIX and DESTDIR.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# dpkg-buildpackage on a copy of the tree; the .deb lands in $(BUILD)/.
deb: setup
	JOBS=$(JOBS) tools/makedeb.sh . $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
