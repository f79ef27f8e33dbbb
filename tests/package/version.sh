#!/usr/bin/env bash
# The newest entry of debian/changelog and the newest release in the AppStream
# metainfo carry the version that project(VERSION) gives the build.
# Usage: version.sh SOURCE_DIR VERSION
set -u

src=$1
version=$2

command -v dpkg-parsechangelog >/dev/null || { echo "FAIL: dpkg-parsechangelog is not installed"; exit 1; }
debian=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version) || exit 1
# The upstream part: no epoch, no Debian revision.
upstream=${debian#*:}
upstream=${upstream%-*}
[[ $upstream == "$version" ]] || { echo "FAIL: debian/changelog's newest entry is $debian, the build's version $version"; exit 1; }
release=$(grep -m1 -o '<release version="[^"]*"' "$src/data/org.dovik.Dovik.metainfo.xml" | cut -d'"' -f2)
[[ $release == "$version" ]] || { echo "FAIL: the metainfo's newest release is '$release', the build's version $version"; exit 1; }
echo "PASS: debian/changelog $debian and the metainfo release $release are of version $version"
