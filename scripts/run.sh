#!/usr/bin/env bash
# Builds Plumo and starts it from its build folder (the program folder is build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh build
exec build/bin/Plumo "$@"
