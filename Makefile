# Entry points: `make run`, `make test` and `make bench`. Each installs whatever Debian
# packages are missing, configure and build in build/, and are quick when
# nothing has changed.

BUILD ?= build
JOBS ?= $(shell nproc)

# Build: compiler, CMake, Qt 6 (core, widgets, svg, multimedia, test).
# Run and test: a Japanese Gothic font, the X platform plugin, Xvfb, xdotool
# and ImageMagick for the real-window test (with Xlib for its close helper),
# sox for checking the sound cues, PulseAudio and its client tools for the
# cues on a real (null) output; XTest and DAMAGE for the benchmark's driver.
PACKAGES := g++ cmake make pkg-config \
	qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-multimedia-dev \
	libqt6multimedia6 qt6-qpa-plugins \
	fonts-ipafont-gothic fontconfig \
	xvfb xauth xdotool x11-utils libx11-dev imagemagick sox \
	libxtst-dev libxdamage-dev pulseaudio pulseaudio-utils
# The benchmark also runs a PulseAudio server with a null sink.
BENCH_PACKAGES := pulseaudio pulseaudio-utils

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test bench setup build clean art-sheet sounds

run: build
	cd $(BUILD) && ./dovik

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Start-up against a bare Qt window, and the play figures; see README.md.
# Asserts nothing and never fails.
bench: PACKAGES += $(BENCH_PACKAGES)
bench: build
	-cmake --build $(BUILD) --target bench

build: setup
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j$(JOBS)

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

clean:
	rm -rf $(BUILD)
