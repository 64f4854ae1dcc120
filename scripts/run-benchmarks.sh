#!/usr/bin/env bash
# Builds and runs every benchmark under bench/ (Release-like build with debug
# info). The start-up benchmark runs the built program, which needs a sound
# input: the private test services are started for the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
source scripts/test-services.sh
start_test_services
trap stop_test_services EXIT
for bench in $(find build/bench -type f -executable -name '*_bench' | sort); do
  echo "== $bench"
  case "$(basename "$bench")" in
    # Programs that time whole program paths and print medians beside their floors.
    startup_bench|signin_bench|pronunciation_scores_bench) "$bench" ;;
    *) "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true ;;
  esac
done
