#!/usr/bin/env bash
# The install: `cmake --install` into a temporary DESTDIR gives exactly the
# expected files; the desktop entry, metainfo and man page pass their
# validators; the installed program runs from a read-only copy of its prefix,
# finds its cues, keeps its records under XDG_DATA_HOME and writes nothing
# under the prefix, and does the same once the prefix has moved elsewhere.
# Usage: install.sh BUILD_DIR EXPECTED_FILES VERSION
set -u

build=$1
expected=$2
version=$3
here=$(dirname "$0")
source "$here/../common/testlib.sh"
source "$here/runinstalled.sh"
testlib_begin

require desktop-file-validate appstreamcli man

prefix=/opt/dovik
DESTDIR=$work/stage cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
root=$work/stage$prefix
(cd "$root" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$work/files"
diff -u "$expected" "$work/files" || fail "the installed files differ from $expected"
echo "installed files: $(wc -l <"$work/files") as expected"
[[ -x $root/bin/dovik ]] || fail "bin/dovik is not executable"

out=$(desktop-file-validate "$root/share/applications/org.dovik.Dovik.desktop" 2>&1)
[[ -z $out ]] || fail "desktop-file-validate: $out"
echo "desktop-file-validate: no output"
appstreamcli validate --no-net "$root/share/metainfo/org.dovik.Dovik.metainfo.xml" >"$work/as.txt" 2>&1 ||
    { cat "$work/as.txt"; fail "appstreamcli validate failed"; }
grep -E '^[EW]:' "$work/as.txt" && fail "appstreamcli reports errors or warnings"
echo "appstreamcli: $(grep -i 'validation' "$work/as.txt")"
for page in man/man6 man/ja/man6; do
    man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/$page/dovik.6" 2>&1 >/dev/null)
    [[ -z $man_warnings ]] || fail "man -l $page/dovik.6 warns: $man_warnings"
    header=$(grep -m1 '^\.TH' "$root/share/$page/dovik.6")
    grep -qF "\"Dovik $version\"" <<<"$header" ||
        fail "$page/dovik.6's header is not of version $version: $header"
done
echo "man -l: no warnings, English and Japanese; version $version"

# Each icon PNG has the size its folder names.
for png in "$root"/share/icons/hicolor/*/apps/org.dovik.Dovik.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print ($1*16777216+$2*65536+$3*256+$4) "x" ($5*16777216+$6*65536+$7*256+$8)}')
    [[ $size == "$folder" ]] || fail "$png is $size"
done
echo "icon PNGs match their folders"

# --help and --version print and end with 0; a wrong option fails without a window.
"$root/bin/dovik" --version | grep -qxF "dovik $version" || fail "--version"
"$root/bin/dovik" --help >"$work/help.txt" || fail "--help ended with an error"
grep -qx 'Usage: dovik \[options\]' "$work/help.txt" && grep -q -- '--check-data' "$work/help.txt" &&
    grep -q -- '--cave <NUMBER>' "$work/help.txt" || fail "--help printed: $(cat "$work/help.txt")"
env -u DISPLAY "$root/bin/dovik" --no-such-option >"$work/err.out" 2>"$work/err.txt"
code=$?
[[ $code != 0 && ! -s $work/err.out ]] || fail "a wrong option gave exit code $code"
grep -q "no-such-option" "$work/err.txt" || fail "a wrong option printed: $(cat "$work/err.txt")"
echo "command line: --version, --help, and a wrong option (exit $code: $(head -n1 "$work/err.txt"))"
# A cave number other than the About box's ten digits is refused the same way.
for number in 42 4000000000 2x00000000; do
    env -u DISPLAY "$root/bin/dovik" --cave "$number" >"$work/err.out" 2>"$work/err.txt"
    code=$?
    [[ $code == 2 && ! -s $work/err.out ]] || fail "--cave $number gave exit code $code"
    grep -qF "'$number' is no cave number" "$work/err.txt" || fail "--cave $number printed: $(cat "$work/err.txt")"
done
echo "--cave refuses a wrong number (exit 2: $(head -n1 "$work/err.txt"))"

start_installed_xvfb
run_installed "$root" "$root/bin/dovik" "$root/share/dovik" installed

# The whole prefix moved: the program still finds everything relative to itself.
moved=$work/elsewhere/games/dovik
mkdir -p "$(dirname "$moved")"
mv "$root" "$moved"
run_installed "$moved" "$moved/bin/dovik" "$moved/share/dovik" moved
echo "PASS"
