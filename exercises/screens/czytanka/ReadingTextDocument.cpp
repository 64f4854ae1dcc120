/*
 * Copies the header's media item and the body's two page names out of an exercise document, each
 * trimmed, into the plain struct the reading screens work from.
 */
#include "ReadingTextDocument.h"

#include "exercises/ExerciseDocument.h"

ReadingTextDocument ReadingTextDocument::Read(const ExerciseDocument& document)
{
    ReadingTextDocument read;
    read.Multimedia = TrimText(document.Header().Multimedia);
    read.Html1 = TrimText(document.Body().ChildText(QStringLiteral("html1")));
    read.Html2 = TrimText(document.Body().ChildText(QStringLiteral("html2")));
    return read;
}
