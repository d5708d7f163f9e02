#!/usr/bin/env bash
# Installs the Debian packages that the build, the program, the tests and the
# benchmarks need, when one of them is missing. Safe to run again.
set -euo pipefail

PACKAGES=(
    g++ clang cmake ninja-build pkg-config
    qt6-base-dev qt6-l10n-tools qt6-translations-l10n
    libzip-dev zlib1g-dev libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool fonts-dejavu-core imagemagick poppler-utils
    zip unzip
    qt6-svg-dev desktop-file-utils appstream shared-mime-info lintian file man-db
    libreoffice-writer-nogui abiword pandoc latex2rtf unrtf
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
