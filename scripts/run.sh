#!/usr/bin/env bash
# Builds Plumo and starts it from its build folder (the program folder is build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh build
if [ -x build/bin/Plumo ]; then
    exec build/bin/Plumo "$@"
fi
echo "Plumo is built (build/bin/plumo-cli); the program has no window yet."
