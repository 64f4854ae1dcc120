#pragma once

#include "users/TUser.h"

#include <memory>

class TfrmLekcja;
class TfrmMessage;
class TfrmMessage0;
class TfrmWyborLekcji;

// The pronunciation trainer's two windows, created once after the login and
// kept for the run: the lesson list (screen state 7) and the lesson screen.
struct PronunciationTrainer {
    std::unique_ptr<TfrmLekcja> Lekcja;
    std::unique_ptr<TfrmWyborLekcji> WyborLekcji;
    ~PronunciationTrainer();
};

// Creates both windows, reads the phrase lessons, connects the windows and
// registers screen state 7.
std::unique_ptr<PronunciationTrainer> CreatePronunciationTrainer(const TUser& signedIn, TfrmMessage* prompt,
                                                                 TfrmMessage0* notRecognised);
