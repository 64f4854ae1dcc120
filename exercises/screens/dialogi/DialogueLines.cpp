/*
 * Reads a dialogue document into TKwestia lines and derives what the screens need from them: the
 * group's instruction, a mode item, sound lists with pauses for playback, and, at closing, the
 * move of working recordings to their kept files. A bad speaker or mode item throws ContentError.
 * Recording failures are collected and returned instead of thrown.
 */
#include "DialogueLines.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/LearnerSettings.h"

#include "users/SafeFileWriter.h"

#include "course/XmlReading.h"


#include <QFile>

#include <cmath>

QString DialogueInstruction(const ExerciseDocument& document, int languageCode, int group)
{
    // The first "typ" whose id equals the group wins; if none matches, the result is an empty
    // string.
    for (const ExerciseNode& typ : document.Body().Child(QStringLiteral("polecenia")).Children(QStringLiteral("typ")))
        if (typ.IntAttribute(QStringLiteral("id")) == group)
            return InstructionText(typ.LanguageText(QStringLiteral("polecenie"), languageCode));
    return {};
}

int DialogueModeItem(const ExerciseDocument& document, int position)
{
    const ExerciseNode item = document.Body().At(QStringLiteral("tryb_znikania"), position);
    bool ok = false;
    const int value = item.Text().trimmed().toInt(&ok);
    // A missing item and non-numeric text are both refused; spaces around the number are ignored.
    if (item.IsNull() || !ok)
        throw ContentError(QStringLiteral("tryb_znikania"));
    return value;
}

std::vector<TKwestia> ReadDialogueLines(const ExerciseDocument& document, int translationLanguage, bool keepBrackets)
{
    std::vector<TKwestia> lines;
    for (const ExerciseNode& node : document.Body().Children(QStringLiteral("kwestia"))) {
        TKwestia line;
        // Index is the line's position among the kwestia nodes, so it equals its vector index.
        line.Index = static_cast<int>(lines.size());
        line.Speaker = node.IntAttribute(QStringLiteral("osoba"));
        if (line.Speaker < 0 || line.Speaker > 255)
            throw ContentError(QStringLiteral("osoba %1").arg(line.Speaker));
        line.Text = node.ChildText(QStringLiteral("tresc"));
        if (!keepBrackets)
            line.Text.remove(u'<').remove(u'>');
        line.Translation = node.LanguageText(QStringLiteral("tlumaczenie"), translationLanguage);
        line.Sound = node.Attribute(QStringLiteral("sampel"));
        // Only "0", with spaces aside, hides a line; any other value, empty included, keeps it
        // visible.
        line.Visible = node.Attribute(QStringLiteral("visible")).trimmed() != u"0";
        lines.push_back(line);
    }
    return lines;
}

DialoguePlayList SpeakerPlayList(const std::vector<TKwestia>& lines, int speaker)
{
    DialoguePlayList list;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].Speaker != speaker)
            continue;
        list.Sounds.append(lines[k].Sound);
        // Lines holds vector positions, which equal Index for lines read by ReadDialogueLines.
        list.Lines.push_back(static_cast<int>(k));
        if (k + 1 < lines.size()) {
            // Single precision, halves to even, as the pause was always computed.
            const float pause = 1000.0f * static_cast<float>(lines[k + 1].Text.size()) / 12.0f;
            list.Pauses.append(QString::number(static_cast<long>(std::nearbyint(pause))));
        } else {
            list.Pauses.append(QStringLiteral("1"));
        }
    }
    return list;
}

DialoguePlayList WholeDialoguePlayList(const std::vector<TKwestia>& lines)
{
    DialoguePlayList list;
    for (const TKwestia& line : lines) {
        list.Sounds.append(line.Sound);
        list.Pauses.append(QStringLiteral("10"));
        list.Lines.push_back(line.Index);
    }
    return list;
}

std::vector<int> KeepLearnerRecordings(const std::vector<TKwestia>& lines, SafeFileWriter& writer)
{
    std::vector<int> failed;
    for (const TKwestia& line : lines) {
        QFile working(LearnerRecordingFile(line.Sound));
        if (!working.exists())
            continue;
        // A failure to open the file, or a FileWriteError from the writer, skips the removal, so
        // the working file stays and its line's Index is returned.
        try {
            if (!working.open(QIODevice::ReadOnly))
                throw FileWriteError(working.errorString());
            const QByteArray bytes = working.readAll();
            working.close();
            // The kept recording is replaced only once the new one is whole on the disk.
            writer.WriteWhole(LearnerRecordingFile(line.Sound, true), bytes);
            working.remove();
        } catch (const FileWriteError&) {
            failed.push_back(line.Index);
        }
    }
    return failed;
}
