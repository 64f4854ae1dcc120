#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class ExerciseDocument;
class SafeFileWriter;

// One line ("kwestia") of a dialogue, shared by the four dialogue screens.
struct TKwestia {
    int Index = 0;
    int Speaker = 0;      // 1..5 have a speaker icon; any other value draws none
    QString Text;         // "tresc"; "<" and ">" removed unless the screen keeps them
    QString Translation;  // the "tlumaczenie" of the translation language, or empty
    QString Sound;        // file name under the dialogue sound folder
    bool Visible = true;  // "visible" not 0
    QRect HitRect;        // set by the layout; empty = not clickable
    bool OwnRecording = false;
    bool RecordingNow = false;
    bool Shown = true;
};

// The instruction of a screen's group ("polecenia/typ" id: 1 presentation,
// 4 comprehension, 8 completion, 16 arrangement) in a language, passed
// through the instruction-text rule. Dialogue documents carry a header type
// of their own, so the group is asked for here rather than by that type.
QString DialogueInstruction(const ExerciseDocument& document, int languageCode, int group);

// The number of the "tryb_znikania" item at a position (not by id). Throws
// ContentError (the load message) when it is missing or not a number.
int DialogueModeItem(const ExerciseDocument& document, int position);

// The lines of a dialogue document in document order. Throws ContentError
// (the screen's load message) on a speaker above 255 or a non-numeric one.
std::vector<TKwestia> ReadDialogueLines(const ExerciseDocument& document, int translationLanguage,
                                        bool keepBrackets = false);

// What plays for one speaker's part: that speaker's line sounds in document
// order, each followed by a pause long enough for the learner to say the
// line that follows it (1000 ms per 12 characters; 1 ms after the last line).
struct DialoguePlayList {
    QStringList Sounds;
    QStringList Pauses;
    std::vector<int> Lines; // the line each sound belongs to
};
DialoguePlayList SpeakerPlayList(const std::vector<TKwestia>& lines, int speaker);
// Every line in document order, 10 ms apart.
DialoguePlayList WholeDialoguePlayList(const std::vector<TKwestia>& lines);

// At the close of the presentation: the learner's working recording of every
// line, where one exists, replaces the kept one of earlier visits and leaves
// the working folder. Each is written whole through `writer`; a recording that
// cannot be written stays where it is and its line's number is returned.
std::vector<int> KeepLearnerRecordings(const std::vector<TKwestia>& lines, SafeFileWriter& writer);
