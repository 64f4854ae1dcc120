"""Speech made by espeak-ng for the engine's measurements: English words as
espeak transcribes them, in the acoustic model's phone names, and spoken
from those phonemes or from plain text as 22050 Hz 16-bit mono waves (the
rate the course records at).

Used by the build's pronunciation calibration and by the scores benchmark.
"""
import os
import subprocess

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


def transcribe_sentence(sentence):
    """A sentence's words as espeak transcribes each alone: the transcription
    per word, the words with their model phones ("word:ph ph|word:ph ..."),
    and the phonemes that speak them."""
    words = sentence.split()
    transcribed = [transcribe(w) for w in words]
    labels = "|".join("%s:%s" % (w, " ".join(model_phones(t))) for w, t in zip(words, transcribed))
    phonemes = " ".join("".join(m for m, _ in t) for t in transcribed)
    return transcribed, labels, phonemes


# The course's model recordings are spoken so, from text.
MODEL_VOICE, MODEL_SPEED = "en-us", 145


def speak_model(text, path):
    speak_text(MODEL_VOICE, MODEL_SPEED, text, path)
