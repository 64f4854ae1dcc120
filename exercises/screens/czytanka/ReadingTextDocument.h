#pragma once

#include <QString>

class ExerciseDocument;

// What a reading-text document (types 51 and 54) gives its screen: the
// header's media item, the page and its translation page.
struct ReadingTextDocument {
    QString Multimedia;
    QString Html1;
    QString Html2;

    // Reads the header's "multimedia" and the body's "html1" and "html2",
    // each trimmed. Throws ContentError as the document does.
    static ReadingTextDocument Read(const ExerciseDocument& document);

    bool HasTranslation() const { return !Html2.isEmpty(); }
};
