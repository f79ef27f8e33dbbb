# Entry points: `make run`, `make test` and `make bench`. Each installs whatever Debian
# packages are missing, configure and build in build/, and are quick when
# nothing has changed.

BUILD ?= build
JOBS ?= $(shell nproc)

# Build: compiler, CMake, Qt 6 (core, widgets, svg, multimedia, test).
# Run and test: a Japanese Gothic font, the X platform plugin, Xvfb, xdotool
# and ImageMagick for the real-window test (with Xlib for its close helper),
# sox for checking the sound cues, PulseAudio and its client tools for the
# cues on a real (null) output and for the benchmark; XTest and DAMAGE for the
# benchmark's driver.
# Install and package: the validators, man, and the Debian package tools.
PACKAGES := g++ cmake make pkg-config \
	qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-multimedia-dev \
	libqt6multimedia6 qt6-qpa-plugins \
	fonts-ipafont-gothic fontconfig \
	xvfb xauth xdotool x11-utils libx11-dev imagemagick sox \
	libxtst-dev libxdamage-dev pulseaudio pulseaudio-utils \
	desktop-file-utils appstream man-db git \
	build-essential debhelper dpkg-dev lintian

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

PREFIX ?= /usr/local

.PHONY: run test test-package bench setup build install deb clean art-sheet sounds

run: build
	cd $(BUILD) && ./dovik

# The package test (label "package") builds the .deb from scratch and runs
# lintian; it runs as `make test-package`, and CI runs it after `make test`.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) -LE package

test-package: build
	cd $(BUILD) && ctest --output-on-failure -L package

# Start-up against a bare Qt window, and the play figures; see README.md.
# Asserts nothing and never fails.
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

# Honours PREFIX and DESTDIR.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# dpkg-buildpackage on a copy of the tree; the .deb lands in $(BUILD)/.
deb: setup
	JOBS=$(JOBS) tools/makedeb.sh . $(BUILD)

clean:
	rm -rf $(BUILD)
