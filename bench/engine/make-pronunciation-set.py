#!/usr/bin/env python3
"""Builds the labelled pronunciation set of the scores benchmark.

Every phrase is spoken by espeak-ng from phoneme input, word by word as
espeak transcribes each word alone, by several voices at two speeds: once as
transcribed (a correct attempt) and once for each chosen single-phone
substitution of the kinds Polish learners make (a wrong attempt that differs
from its correct twin by exactly that phone). espeak's own echo of the
phonemes it spoke (-x) must show the substitution, otherwise the attempt is
dropped. Unrelated sentences, spoken plainly, are tried against the phrases'
networks.

    make-pronunciation-set.py OUTPUT_FOLDER

Writes OUTPUT_FOLDER/*.wav (16-bit mono, 22050 Hz as the course records) and
OUTPUT_FOLDER/manifest.tsv with one attempt per line:
    file  kind  phrase  voice  speed  wrong_word  wrong_phone  substitution  words
where kind is correct, wrong or unrelated, wrong_word and wrong_phone count
from 0 (-1 when none) and words is "word:ph ph ph|word:ph ..." in the
acoustic model's phone names.
"""
import os
import re
import subprocess
import sys

PHRASES = [
    "good morning", "thank you very much", "where is the station", "how much does this ticket cost",
    "what time is it", "my name is Anna", "nice to meet you", "excuse me please",
    "can I have a cup of coffee", "I would like some water", "the weather is nice today",
    "my brother has a fish", "I think this is the right bus", "where is the airport",
    "turn left at the hotel", "the room is very big", "she has three sisters",
    "we live in a small village", "this is my father", "the shop opens at seven",
    "I have got a dog and a cat", "he is thirty years old", "they play football on sunday",
    "the train leaves at nine", "could you help me", "I need a taxi", "how far is the beach",
    "the bill please", "is there a bank near here", "I am from Poland", "we are very happy",
    "the children are at school", "open the window please", "my mother is a teacher",
    "do you speak English", "I like this song", "the shoes are too small", "see you tomorrow",
    "have a good weekend", "the museum is closed", "it is cold and windy", "I want a ticket to London",
]

UNRELATED = [
    "Seventy elephants walked slowly across the frozen river",
    "Please remember to switch off the computer before lunch",
    "Quick brown foxes jump over lazy dogs in the garden",
    "Our neighbours painted their kitchen bright yellow",
    "Mathematics and chemistry were my favourite subjects",
]

VOICES = ["en-us", "en-us+f3", "en-us+m3", "en-gb", "en-gb-x-rp"]
SPEEDS = [150, 110]

# espeak's English phoneme mnemonics and the acoustic model's phones,
# longest mnemonics first.
ESPEAK_TO_MODEL = [
    ("aI3", "ay er"), ("aU3", "aw er"), ("aI@", "ay er"), ("aU@", "aw er"),
    ("O@", "ao r"), ("o@", "ao r"), ("A@", "aa r"), ("e@", "eh r"), ("U@", "uh r"), ("I@", "ih r"),
    ("3:", "er"), ("@L", "ah l"), ("a#", "ah"), ("E2", "eh"), ("@2", "ah"), ("I2", "ih"), ("I#", "ih"), ("O2", "ao"), ("O:", "ao"),
    ("A:", "aa"), ("oU", "ow"), ("OI", "oy"), ("aI", "ay"), ("aU", "aw"), ("eI", "ey"), ("i:", "iy"),
    ("u:", "uw"), ("tS", "ch"), ("dZ", "jh"), ("t#", "t"), ("t2", "t"), ("r-", "r"),
    ("3", "er"), ("@", "ah"), ("0", "aa"), ("i", "iy"), ("U", "uh"), ("V", "ah"), ("E", "eh"),
    ("a", "ae"), ("A", "aa"), ("I", "ih"), ("S", "sh"), ("Z", "zh"), ("T", "th"), ("D", "dh"),
    ("N", "ng"), ("j", "y"), ("h", "hh"),
] + [(c, c) for c in "bdfgklmnprstvwz"]

# Substitutions Polish learners make: (model phone, espeak mnemonic it
# becomes, model phone it becomes).
SUBSTITUTIONS = {
    "th": [("t", "t"), ("f", "f"), ("s", "s")],
    "dh": [("d", "d"), ("z", "z")],
    "v": [("w", "w")],
    "w": [("v", "v")],
    "ih": [("i:", "iy")],
    "iy": [("I", "ih")],
    "ae": [("E", "eh")],
    "eh": [("a", "ae")],
    "ng": [("n", "n")],
    "z": [("s", "s")],
    "uh": [("u:", "uw")],
    "ah": [("A:", "aa")],
}


def tokens(espeak_word):
    """The mnemonics of one word's echo, stress marks dropped."""
    text = espeak_word.replace("'", "").replace(",", "")
    out, i = [], 0
    while i < len(text):
        for mnemonic, model in ESPEAK_TO_MODEL:
            if text.startswith(mnemonic, i):
                out.append((mnemonic, model))
                i += len(mnemonic)
                break
        else:
            raise ValueError("unknown mnemonic in %r at %d" % (espeak_word, i))
    return out


def echo(voice, phonemes):
    """What espeak says it spoke for phoneme input, as model phones."""
    result = subprocess.run(["espeak-ng", "-v", voice, "-x", "-q", "[[" + phonemes + "]]"],
                            capture_output=True, text=True, check=True).stdout.split()
    try:
        return " ".join(model for word in result for _, model in tokens(word)).split()
    except ValueError:
        return None


def model_phones(word_tokens):
    return " ".join(model for _, model in word_tokens).split()


def transcribe(word):
    spoken = subprocess.run(["espeak-ng", "-v", "en-us", "-x", "-q", word],
                            capture_output=True, text=True, check=True).stdout.split()
    return tokens("".join(spoken))


def speak(voice, speed, phonemes, path):
    raw = path + ".raw.wav"
    subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-w", raw, "[[" + phonemes + "]]"], check=True)
    subprocess.run(["sox", "-D", raw, "-r", "22050", "-c", "1", "-b", "16", path, "norm", "-1"], check=True)
    os.remove(raw)


def speak_text(voice, speed, text, path):
    raw = path + ".raw.wav"
    subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-w", raw, text], check=True)
    subprocess.run(["sox", "-D", raw, "-r", "22050", "-c", "1", "-b", "16", path, "norm", "-1"], check=True)
    os.remove(raw)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rows = []
    for p, phrase in enumerate(PHRASES):
        words = phrase.split()
        transcribed = [transcribe(w) for w in words]
        labels = "|".join("%s:%s" % (w, " ".join(model_phones(t))) for w, t in zip(words, transcribed))
        correct = " ".join("".join(m for m, _ in t) for t in transcribed)
        # One substitution per word at most, at most three per phrase, from
        # the phrase's start so that every kind turns up.
        wrong = []
        for wi, t in enumerate(transcribed):
            for ti, (mnemonic, model) in enumerate(t):
                if model in SUBSTITUTIONS and len(wrong) < 3 and all(w[0] != wi for w in wrong):
                    new_mnemonic, new_model = SUBSTITUTIONS[model][(p + wi) % len(SUBSTITUTIONS[model])]
                    changed = [list(x) for x in transcribed]
                    changed[wi] = t[:ti] + [(new_mnemonic, new_model)] + t[ti + 1:]
                    phone = sum(len(m.split()) for _, m in t[:ti])
                    wrong.append((wi, phone, "%s>%s" % (model, new_model),
                                  " ".join("".join(m for m, _ in x) for x in changed),
                                  [ph for x in changed for ph in model_phones(x)]))
        for voice in VOICES:
            for speed in SPEEDS:
                name = "p%02d-%s-%d-ok.wav" % (p, voice, speed)
                speak(voice, speed, correct, os.path.join(out, name))
                rows.append([name, "correct", phrase, voice, str(speed), "-1", "-1", "", labels])
                for k, (wi, phone, kind, phonemes, expected) in enumerate(wrong):
                    if echo(voice, phonemes) != expected:
                        continue
                    name = "p%02d-%s-%d-w%d.wav" % (p, voice, speed, k)
                    speak(voice, speed, phonemes, os.path.join(out, name))
                    rows.append([name, "wrong", phrase, voice, str(speed), str(wi), str(phone), kind, labels])
    for u, sentence in enumerate(UNRELATED):
        for voice in VOICES:
            name = "u%02d-%s.wav" % (u, voice)
            speak_text(voice, 150, sentence, os.path.join(out, name))
            # Each unrelated sentence is tried against the networks of a few phrases.
            for p in range(u, len(PHRASES), len(UNRELATED) * 2):
                words = PHRASES[p].split()
                labels = "|".join("%s:%s" % (w, " ".join(model_phones(transcribe(w)))) for w in words)
                rows.append([name, "unrelated", PHRASES[p], voice, "150", "-1", "-1", "", labels])
    with open(os.path.join(out, "manifest.tsv"), "w", encoding="utf-8") as f:
        for row in rows:
            f.write("\t".join(row) + "\n")


if __name__ == "__main__":
    main()
