/*
 * Builds the pronunciation trainer's lesson screen and lesson list and wires them together. The
 * lesson screen reports phrase scores and its closing to the list through two callbacks, and the
 * list is registered as the PhraseLessons screen that shows it.
 */
#include "pronunciation/trener/PronunciationTrainer.h"

#include "pronunciation/trener/TfrmLekcja.h"
#include "pronunciation/trener/TfrmWyborLekcji.h"

#include "app/Screens.h"

PronunciationTrainer::~PronunciationTrainer() = default;

std::unique_ptr<PronunciationTrainer> CreatePronunciationTrainer(const TUser& signedIn, TfrmMessage* prompt,
                                                                 TfrmMessage0* notRecognised)
{
    auto trainer = std::make_unique<PronunciationTrainer>();
    // The lesson screen is built first because the list's constructor takes a reference to it.
    trainer->Lekcja = std::make_unique<TfrmLekcja>(signedIn, notRecognised);
    trainer->WyborLekcji = std::make_unique<TfrmWyborLekcji>(signedIn, *trainer->Lekcja, prompt);
    // A plain pointer is captured because the callbacks live in Lekcja, which belongs to the same
    // trainer object that owns the list.
    TfrmWyborLekcji* selection = trainer->WyborLekcji.get();
    // The list of lessons is read before the callbacks are connected and the screen is registered.
    selection->LoadLessonList();
    trainer->Lekcja->PhraseScored = [selection](int lesson, int phrase, int score) {
        selection->SetPhraseScore(lesson, phrase, score);
    };
    trainer->Lekcja->LessonClosed = [selection](int lesson, int average, bool showList) {
        selection->LessonClosed(lesson, average, showList);
    };
    Screens::Register(Screens::PhraseLessons, [selection] { selection->ShowScreen(); });
    return trainer;
}
