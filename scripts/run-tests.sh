#!/usr/bin/env bash
# Installs what is needed, builds, starts the services the tests talk to
# (a PulseAudio daemon with virtual devices, a CUPS queue printing to PDF),
# runs every test with CTest, then builds the fuzz targets (clang with the
# sanitizers, build-fuzz/) and runs each for 30 seconds. Arguments go to
# CTest (a chosen subset then runs without the fuzz targets).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
source scripts/test-services.sh
start_test_services
trap stop_test_services EXIT
(cd build && ctest --output-on-failure --timeout 600 "$@")
if [[ $# -eq 0 ]]; then
  scripts/run-fuzzers.sh 30
fi
