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
    make-pronunciation-set.py --models FOLDER

Writes OUTPUT_FOLDER/*.wav (16-bit mono, 22050 Hz as the course records) and
OUTPUT_FOLDER/manifest.tsv with one attempt per line:
    file  kind  phrase  voice  speed  wrong_word  wrong_phone  substitution  words
where kind is correct, wrong or unrelated, wrong_word and wrong_phone count
from 0 (-1 when none) and words is "word:ph ph ph|word:ph ..." in the
acoustic model's phone names.

Each phrase also gets its model recording, made as the course makes its
model recordings (espeak-ng's en-us voice at 145 words a minute, from text):
FOLDER/model-<phrase with _ for blanks>.wav. --models makes only the missing
model recordings of the phrases of FOLDER/manifest.tsv.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "engine", "tools"))
from espeak_speech import echo, model_phones, speak, speak_model, speak_text, transcribe_sentence  # noqa: E402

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



def model_name(phrase):
    return "model-%s.wav" % phrase.replace(" ", "_")


def make_models(folder):
    with open(os.path.join(folder, "manifest.tsv"), encoding="utf-8") as f:
        phrases = sorted({line.split("\t")[2] for line in f if line.count("\t") >= 8})
    for phrase in phrases:
        path = os.path.join(folder, model_name(phrase))
        if not os.path.exists(path):
            speak_model(phrase, path)


def main():
    if sys.argv[1] == "--models":
        make_models(sys.argv[2])
        return
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rows = []
    for p, phrase in enumerate(PHRASES):
        transcribed, labels, correct = transcribe_sentence(phrase)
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
                labels = transcribe_sentence(PHRASES[p])[1]
                rows.append([name, "unrelated", PHRASES[p], voice, "150", "-1", "-1", "", labels])
    with open(os.path.join(out, "manifest.tsv"), "w", encoding="utf-8") as f:
        for row in rows:
            f.write("\t".join(row) + "\n")
    make_models(out)


if __name__ == "__main__":
    main()
