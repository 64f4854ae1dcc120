/*
 * Parses documents of the pairs family. Each "para" text is split on '=' into the left side, the
 * right side and the left sides that are also accepted. Read collects the pairs in document order,
 * together with the multimedia and the instruction.
 */
#include "PairsDocument.h"

#include "exercises/ExerciseDocument.h"

TPara TPara::Parse(const QString& text)
{
    TPara pair;
    pair.HasSeparator = text.contains(u'=');
    const QStringList fields = text.split(u'=');
    pair.Left = fields.value(0);
    pair.Right = fields.value(1);
    pair.Accepts.append(pair.Left);
    for (int i = 2; i < fields.size(); ++i)
        if (!fields[i].isEmpty() || i + 1 < fields.size())
            pair.Accepts.append(fields[i]);
    return pair;
}

PairsDocument PairsDocument::Read(const ExerciseDocument& document, int instructionId)
{
    PairsDocument read;
    read.Multimedia = TrimText(document.Header().Multimedia);
    read.Instruction = document.Instruction(instructionId);
    for (const ExerciseNode& para : document.Body().Child(QStringLiteral("pary")).Children(QStringLiteral("para")))
        read.Pairs.push_back(TPara::Parse(para.Text()));
    return read;
}
