#!/usr/bin/env python3
"""Speaks the pronunciation calibration's sentences for the build.

Every sentence is spoken once as its model recording, as the course's model
recordings are made (espeak-ng's en-us voice at 145 words a minute, from
text), and by several other voices at two speeds from the phonemes espeak
transcribes for each word alone, so that each attempt is a correct rendering
of the dictionary pronunciation the recogniser aligns.

    make-calibration-speech.py SENTENCES OUTPUT_FOLDER

Writes OUTPUT_FOLDER/*.wav and OUTPUT_FOLDER/calibration.tsv with one attempt
per line: "attempt.wav<TAB>model.wav<TAB>word:ph ph|word:ph ...".
"""
import os
import sys

from espeak_speech import speak, speak_model, transcribe_sentence

VOICES = ["en-us+f2", "en-us+f4", "en-us+m7", "en-gb", "en-gb-x-rp", "en-gb+f1", "en-029", "en-us+m1", "en-gb+m4", "en-us+f5"]
SPEEDS = [150, 110]


def main():
    sentences_file, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    with open(sentences_file, encoding="utf-8") as f:
        sentences = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    rows = []
    for s, sentence in enumerate(sentences):
        _, labels, phonemes = transcribe_sentence(sentence)
        model = "s%02d-model.wav" % s
        speak_model(sentence, os.path.join(out, model))
        for voice in VOICES:
            for speed in SPEEDS:
                name = "s%02d-%s-%d.wav" % (s, voice, speed)
                speak(voice, speed, phonemes, os.path.join(out, name))
                rows.append("\t".join([name, model, labels]))
    with open(os.path.join(out, "calibration.tsv"), "w", encoding="utf-8") as f:
        f.write("".join(row + "\n" for row in rows))


if __name__ == "__main__":
    main()
