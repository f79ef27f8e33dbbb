#!/usr/bin/env bash
# The Debian package: built from a copy of the tree by dpkg-buildpackage, it
# holds exactly the expected files and depends on the font; lintian reports no
# error and no warning on the .deb and the .changes; unpacked with dpkg-deb -x
# into a temporary root, its program runs from there as the install test's does.
# Usage: package.sh SOURCE_DIR EXPECTED_FILES VERSION
set -u

src=$1
expected=$2
version=$3
here=$(dirname "$0")
source "$here/../common/testlib.sh"
source "$here/../install/runinstalled.sh"
testlib_begin

require dpkg-buildpackage dpkg-deb lintian

start=$(date +%s)
"$src/tools/makedeb.sh" "$src" "$work/out" >"$work/makedeb.log" 2>&1 ||
    { cat "$work/makedeb.log"; fail "the package did not build"; }
echo "package built in $(($(date +%s) - start)) s"
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
# The Debian revision is the packaging's own; the upstream version is the build's.
deb=$(compgen -G "$work/out/dovik_$version-*_$arch.deb")
changes=$(compgen -G "$work/out/dovik_$version-*_$arch.changes")
[[ -f $deb && -f $changes ]] || { ls "$work/out"; fail "no dovik_$version-*_$arch.deb and .changes"; }

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort >"$work/files"
# The sound module's folder has this machine's multiarch triplet in it.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
sed "s|@MULTIARCH@|$multiarch|" "$expected" | LC_ALL=C sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from $expected"
echo "package files: $(wc -l <"$work/files") as expected"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *fonts-ipafont-gothic* && $depends == *libqt6widgets6* &&
    $depends == *libsdl2-2.0-0* && $depends != *multimedia* ]] ||
    fail "Depends: $depends"
echo "Depends: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == *qt6-wayland* ]] || fail "Recommends: $recommends"

# Errors and warnings fail; info and pedantic tags are shown for the record.
lintian --fail-on error,warning --display-info --pedantic "$deb" "$changes" >"$work/lintian.txt" 2>&1
code=$?
cat "$work/lintian.txt"
[[ $code == 0 ]] || fail "lintian exit code $code"
grep -E '^[EW]: ' "$work/lintian.txt" && fail "lintian reports errors or warnings"
echo "lintian: no errors, no warnings"

mkdir -p "$work/root"
dpkg-deb -x "$deb" "$work/root"
start_installed_xvfb
run_installed "$work/root" "$work/root/usr/games/dovik" "$work/root/usr/share/dovik" package
echo "PASS"
