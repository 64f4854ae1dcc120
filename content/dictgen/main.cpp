// Writes a course dictionary file from its source list: UTF-8 lines
// "<class digit>\t<headword>\t<translation>" (lines starting with # are
// comments) become the stored ".txtde" lines, UTF-16 little-endian with CR LF,
// numbered in file order; the translation gets its class marker in front.
#include "aids/dictionary/DictionaryData.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kursdictgen <source.tsv> <Slownik.txtde>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "kursdictgen: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray out;
    out.append("\xFF\xFE", 2);
    int number = 0;
    int lineNumber = 0;
    for (const QString& line : QString::fromUtf8(source.readAll()).split(u'\n')) {
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const int digit = fields.value(0).toInt();
        if (fields.size() != 3 || digit < 1 || digit > 6) {
            std::fprintf(stderr, "kursdictgen: %s:%d: expected <digit 1..6>\\t<headword>\\t<translation>\n", argv[1],
                         lineNumber);
            return 1;
        }
        const QString translation = QStringLiteral("[%1] %2").arg(digit).arg(fields[2].trimmed());
        const QString stored = EncodeDictionaryLine(++number, digit, fields[1].trimmed(), translation) + QStringLiteral("\r\n");
        for (QChar c : stored) {
            out.append(static_cast<char>(c.unicode() & 0xFF));
            out.append(static_cast<char>(c.unicode() >> 8));
        }
    }
    QSaveFile target(QString::fromLocal8Bit(argv[2]));
    if (!target.open(QIODevice::WriteOnly) || target.write(out) != out.size() || !target.commit()) {
        std::fprintf(stderr, "kursdictgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
