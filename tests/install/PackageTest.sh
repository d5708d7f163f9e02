#!/usr/bin/env bash
# Builds the .deb with CPack and reads it with lintian: no error.   PackageTest.sh BUILD_DIR
set -uo pipefail
BUILD=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
if ! command -v dpkg-deb >/dev/null; then
    echo "skipped: dpkg-deb is not installed"
    exit 0
fi
if ! (cd "$BUILD" && cpack -G DEB -B "$WORK" >"$WORK/cpack.log" 2>&1); then
    cat "$WORK/cpack.log"
    echo "FAILED: cpack"
    exit 1
fi
deb=$(ls "$WORK"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libzip4 qt6-qpa-plugins; do
    [[ $depends == *"$lib"* ]] || { echo "FAILED: $lib is not a dependency"; exit 1; }
done
if ! command -v lintian >/dev/null; then
    echo "skipped: lintian is not installed"
    exit 0
fi
lintian --tag-display-limit 0 "$deb" >"$WORK/lintian.txt" 2>&1
cat "$WORK/lintian.txt"
if grep -q "^E:" "$WORK/lintian.txt"; then
    echo "FAILED: lintian reports errors"
    exit 1
fi
echo "package: no lintian error"
