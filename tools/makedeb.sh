#!/usr/bin/env bash
# Builds the Debian package the Debian way, dpkg-buildpackage on a copy of the
# source tree, so the package build never touches the tree or its build folder.
# Leaves the .deb files, the .changes and the .buildinfo in OUTDIR.
# Usage: makedeb.sh SOURCE_DIR OUTDIR
set -euo pipefail

src=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
stage=$out/deb-build
copy=$stage/dovik-${version%-*}

rm -rf "$stage"
mkdir -p "$copy"
# Tracked and untracked files, not ignored ones (so no build folder), as they
# are in the working tree.
(cd "$src" && git ls-files -z --cached --others --exclude-standard |
    tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -C "$copy" -xf -

(cd "$copy" && DEB_BUILD_OPTIONS="nocheck parallel=${JOBS:-2}" dpkg-buildpackage -us -uc -b) \
    >"$stage/build.log" 2>&1 || { tail -n 40 "$stage/build.log"; exit 1; }
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
cp "$stage"/*_"${version}"_"${arch}".deb "$stage"/*_"${version}"_"${arch}".changes \
    "$stage"/*_"${version}"_"${arch}".buildinfo "$out"/
rm -rf "$stage"
ls "$out"/*_"${version}"_"${arch}".*
