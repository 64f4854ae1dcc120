#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A dialogue document whose lines are said by speakers 1 and 2 in turn, with
// the sounds d0.wav, d1.wav, ...; `beforeLines` opens the body (instructions,
// gap modes).
inline QByteArray AlternatingDialogue(const std::vector<const char*>& texts, const QString& beforeLines)
{
    QString lines;
    for (int k = 0; k < static_cast<int>(texts.size()); ++k)
        lines += QStringLiteral("<kwestia osoba=\"%1\" sampel=\"d%2.wav\"><tresc><![CDATA[%3]]></tresc></kwestia>")
                     .arg(k % 2 + 1)
                     .arg(k)
                     .arg(QString::fromUtf8(texts[static_cast<std::size_t>(k)]));
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>5</id>"
                           "<nazwa id=\"0\">Dialog</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>100</typ_cw>"
                           "<param1>1</param1><param2>1</param2></config><body>")
            + beforeLines + lines + QStringLiteral("</body></cwiczenie>"))
        .toUtf8();
}
