#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour
# sanitizers) in build-fuzz, makes their seed corpora from the demo course and
# runs each target for the given number of seconds (default 30), one after
# another. Prints executions and coverage per target; exits non-zero when a
# target found something (the input is kept in build-fuzz/fuzz-artifacts).
#   scripts/run-fuzzers.sh [seconds] [target...]
# KURS_FUZZ_SKIP_BUILD=1 runs what is built; KURS_FUZZ_BUILD names the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-30}
shift || true
build=${KURS_FUZZ_BUILD:-build-fuzz}

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  targets=(fuzz_user_list fuzz_results_file fuzz_exercise_document fuzz_course_files fuzz_speech_files fuzz_dictionary_file fuzz_report_definitions fuzz_phrase_files)
fi
if [[ -z ${KURS_FUZZ_SKIP_BUILD:-} ]]; then
  if [[ ! -f $build/build.ninja ]]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKURS_FUZZ=ON -DBUILD_TESTING=OFF
  fi
  cmake --build "$build" --parallel 2 --target "${targets[@]}"
fi

corpus=$build/fuzz-corpus
seeds=$build/fuzz-seeds
artifacts=$build/fuzz-artifacts
mkdir -p "$corpus" "$seeds" "$artifacts"

# Seeds: the demo course's own files, and what the program writes for a learner.
python3 - "$root/content" "$seeds" <<'PY'
import glob, math, os, shutil, struct, sys
content, seeds = sys.argv[1], sys.argv[2]
def put(target, name, data):
    os.makedirs(os.path.join(seeds, target), exist_ok=True)
    with open(os.path.join(seeds, target, name), 'wb') as f:
        f.write(data)
def copy(target, pattern):
    for path in sorted(glob.glob(os.path.join(content, pattern))):
        with open(path, 'rb') as f:
            put(target, os.path.basename(path), f.read())
key = b"KBZ_MORF"
def scramble(line):
    return bytes((b + key[(p + 1) % 8]) % 256 for p, b in enumerate(line))
lines = ["1=Ania=K=1=kot=10=nie=tak", "2=Bartek=M=0==20=tak=nie", "3=Michał=M=0==21=nie=tak"]
put("fuzz_user_list", "usr.txt", b"".join(scramble(l.encode("cp1250")) + b"\r\n" for l in lines))
put("fuzz_results_file", "fresh.xml", b"\xff\xfe" + '<?xml version="1.0"?><cwiczenia></cwiczenia>\r\n'.encode("utf-16-le"))
put("fuzz_results_file", "stored.xml", b'<?xml version="1.0" encoding="UTF-8"?>\n<cwiczenia>\n'
    b' <plik nazwa="l01_0.xml">\n  <dane id="4">\n   <data>01-02-2026</data>\n   <postep>86</postep>\n'
    b'   <czas>00:00:00</czas>\n  </dane>\n </plik>\n <plik nazwa="LastLesson">\n  <dane id="-1">\n'
    b'   <data>01-02-2026</data>\n   <postep>0</postep>\n   <czas>l01_0.xml=4</czas>\n  </dane>\n </plik>\n</cwiczenia>\n')
copy("fuzz_exercise_document", "Dane*/*.xml")
copy("fuzz_exercise_document", "Dane*/Paczki/*.xml")
for pattern in ["Unity*/*.xml", "Dane*/*.xml", "Config/definitions.xml", "Config/Skroty_*.txt",
                "Languages/*/*.dct", "Lekcje/*.txt"]:
    copy("fuzz_course_files", pattern)
for pattern in ["Languages/*/config.cfg", "Languages/*/*.lat", "Languages/*/*.dct"]:
    copy("fuzz_speech_files", pattern)
rate, n = 16000, 4000
pcm = b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 220 * i / rate))) for i in range(n))
header = b"RIFF" + struct.pack("<I", 36 + len(pcm)) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) \
    + b"data" + struct.pack("<I", len(pcm))
put("fuzz_speech_files", "sine.wav", header + pcm)
# The dictionary's stored form, as the build writes it from content/dictionary.
for tsv in sorted(glob.glob(os.path.join(content, "dictionary", "*.tsv"))):
    lines = []
    for number, row in enumerate([r for r in open(tsv, encoding="utf-8").read().splitlines()
                                  if r and not r.startswith("#")][:40], start=1):
        digit, headword, translation = row.split("\t")
        plain = "000%d [%s]%s=[%s] %s====" % (number, digit, headword, digit, translation)
        lines.append("".join(chr(ord(c) + 0x0B) for c in plain) + "\r\n")
    put("fuzz_dictionary_file", os.path.basename(tsv) + ".txtde", b"\xff\xfe" + "".join(lines).encode("utf-16-le"))
# The phrase lessons, the lesson list, and statistics as the trainer writes them.
copy("fuzz_phrase_files", "Lekcje/*.txt")
copy("fuzz_phrase_files", "Lekcje/Statystyka.xml_")
put("fuzz_phrase_files", "stat.xml", b"\xff\xfe" + ('<?xml version="1.0" encoding="UTF-16"?><statystyka>'
    '<lekcja id="1" wynik="58" data="13.12.2026 10:00:00"><fraza id="1">58</fraza><fraza id="2">0</fraza></lekcja>'
    '</statystyka>').encode("utf-16-le"))
# The report definitions, each followed by the tail that names the elements.
with open(os.path.join(content, "Config", "stat.xml"), "rb") as f:
    definitions = f.read()
put("fuzz_report_definitions", "stat.xml", definitions + "01-03-2026 Lekcja 1. O'Brien \"x\" ąęść".encode("utf-8").ljust(48, b" ")[:48])
PY

# Caches of outside libraries that live as long as the process are no leak of ours.
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
failed=0
printf '%-24s %12s %8s %8s %s\n' target executions cov ft result
for target in "${targets[@]}"; do
  mkdir -p "$corpus/$target" "$seeds/$target"
  log=$build/fuzz-$target.log
  status=ok
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$target-" "$corpus/$target" "$seeds/$target" >"$log" 2>&1; then
    status=FOUND
    failed=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || true)
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || true)
  printf '%-24s %12s %8s %8s %s\n' "$target" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$status"
  [[ $status == ok ]] || grep -m3 -E 'ERROR|runtime error|SUMMARY' "$log" || true
done
exit $failed
