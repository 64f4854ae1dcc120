#!/usr/bin/env python3
"""Adapts the means of the packed acoustic model to the calibration speech.

The model was trained on recorded speech; the course's model recordings and
the calibration speech are espeak-ng's. Maximum a posteriori adaptation of the
Gaussian means (sphinxtrain's bw and map_adapt, a fixed prior weight of 100 so
that the means move only where the speech gives much evidence) lets the model
tell apart the phones of that speech, th from f and ae from eh among them.
Variances, mixture weights and transitions stay as they are.

    adapt-model.py SPEECH_FOLDER WORK_FOLDER BW MAP_ADAPT

SPEECH_FOLDER holds calibration.tsv (make-calibration-speech.py); WORK_FOLDER
holds what kurs_write_cepstra wrote (cepstra/, model/). Writes
WORK_FOLDER/adapted/means. Utterances that bw cannot align are left out.
"""
import math
import os
import struct
import subprocess
import sys

# The decoder's log base 1.0001, shifted by 10 bits in the 8-bit mixture weights.
NATS_PER_UNIT = 1024 * math.log(1.0001)
PRIOR_WEIGHT = 100


def mixture_weights(sendump_path, out_path):
    """PocketSphinx's 8-bit sendump as sphinxtrain's mixture_weights."""
    with open(sendump_path, "rb") as f:
        data = f.read()
    at = 0
    while True:  # the header: length-prefixed strings up to an empty one
        (length,) = struct.unpack_from("<i", data, at)
        at += 4
        if length == 0:
            break
        at += length
    codewords, senones = struct.unpack_from("<2i", data, at)
    at += 8
    features = (len(data) - at) // (codewords * senones)
    weights = []
    for s in range(senones):
        for feature in range(features):
            row = [math.exp(-data[at + (feature * codewords + c) * senones + s] * NATS_PER_UNIT)
                   for c in range(codewords)]
            total = sum(row)
            weights.extend(w / total for w in row)
    with open(out_path, "wb") as f:
        f.write(b"s3\nversion 1.0\nendhdr\n")
        f.write(struct.pack("<I", 0x11223344))
        f.write(struct.pack("<3i", senones, features, codewords))
        f.write(struct.pack("<i", len(weights)))
        f.write(struct.pack("<%df" % len(weights), *weights))


def transcripts(speech, work):
    """Dictionary, control and transcript files of the attempts and the model recordings."""
    words, control, lines = {}, [], []
    seen = set()
    with open(os.path.join(speech, "calibration.tsv"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    for attempt, model, labels in rows:
        for wave in (attempt, model):
            utterance = os.path.splitext(wave)[0]
            if utterance in seen:
                continue
            seen.add(utterance)
            said = []
            for entry in labels.split("|"):
                word, phones = entry.split(":")
                phones = tuple(phones.upper().split())
                name, k = word.lower(), 1
                while name in words and words[name] != phones:
                    k += 1
                    name = "%s(%d)" % (word.lower(), k)
                words[name] = phones
                said.append(name)
            control.append(utterance)
            lines.append("<s> %s </s> (%s)" % (" ".join(said), utterance))
    with open(os.path.join(work, "adapt.dic"), "w") as f:
        f.write("".join("%s %s\n" % (w, " ".join(p)) for w, p in sorted(words.items())))
    with open(os.path.join(work, "adapt.ctl"), "w") as f:
        f.write("".join(u + "\n" for u in control))
    with open(os.path.join(work, "adapt.lsn"), "w") as f:
        f.write("".join(l + "\n" for l in lines))
    return len(control)


def run(command, log):
    with open(log, "w") as out:
        result = subprocess.run(command, stdout=out, stderr=subprocess.STDOUT)
    if result.returncode != 0:
        sys.exit("%s failed; see %s" % (os.path.basename(command[0]), log))


def main():
    speech, work, bw, map_adapt = sys.argv[1:5]
    model = os.path.join(work, "model")
    mixw = os.path.join(work, "mixture_weights")
    accum = os.path.join(work, "accum")
    adapted = os.path.join(work, "adapted")
    os.makedirs(accum, exist_ok=True)
    os.makedirs(adapted, exist_ok=True)
    mixture_weights(os.path.join(model, "sendump"), mixw)
    utterances = transcripts(speech, work)
    common = ["-moddeffn", os.path.join(model, "mdef"), "-meanfn", os.path.join(model, "means"),
              "-varfn", os.path.join(model, "variances"), "-tmatfn", os.path.join(model, "transition_matrices"),
              "-mixwfn", mixw, "-ts2cbfn", ".ptm."]
    run([bw] + common + ["-feat", "1s_c_d_dd", "-svspec", "0-12/13-25/26-38", "-cmn", "batch", "-agc", "none",
                         "-varnorm", "no", "-dictfn", os.path.join(work, "adapt.dic"),
                         "-fdictfn", os.path.join(model, "noisedict"), "-ctlfn", os.path.join(work, "adapt.ctl"),
                         "-lsnfn", os.path.join(work, "adapt.lsn"), "-cepdir", os.path.join(work, "cepstra"),
                         "-cepext", "mfc", "-accumdir", accum],
        os.path.join(work, "bw.log"))
    run([map_adapt] + common + ["-accumdir", accum, "-fixedtau", "yes", "-tau", str(PRIOR_WEIGHT), "-bayesmean", "no",
                                "-mapmeanfn", os.path.join(adapted, "means"),
                                "-mapvarfn", os.path.join(adapted, "variances"),
                                "-mapmixwfn", os.path.join(adapted, "mixture_weights"),
                                "-maptmatfn", os.path.join(adapted, "transition_matrices")],
        os.path.join(work, "map_adapt.log"))
    with open(os.path.join(work, "bw.log")) as f:
        ignored = f.read().count(" ignored")
    print("model adaptation: %d of %d utterances aligned" % (utterances - ignored, utterances))


if __name__ == "__main__":
    main()
