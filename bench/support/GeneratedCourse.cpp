/*
 * Writes a synthetic course of small XML files into a folder: a hint table in Config, 100 lesson
 * files in Unity1, and for each lesson exercises, packages whose elements lie in Dane1/Paczki, and
 * dialogues in Dane1. Both constructors first settle the folder in path_ and then call Generate,
 * which creates the subfolders and writes every file. The number of documents per lesson grows
 * linearly with scale.
 */
#include "GeneratedCourse.h"

#include <QDir>
#include <QFile>

namespace {

// Creates or overwrites the file as UTF-8; QFile closes it when it goes out of scope.
void Write(const QString& path, const QString& text)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
}

// The two-argument arg fills %5 and %6 in one pass, so a '%' inside the name is not taken for a
// placeholder. param2 is always written as 0 and poziom as 1.
QString Config(int typ, int param1, int grupa, int id, const QString& name, const QString& body = {})
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><typ_cw>%1</typ_cw>"
                          "<param1>%2</param1><param2>0</param2><grupa>%3</grupa><poziom>1</poziom><id>%4</id>"
                          "<nazwa id=\"0\">%5</nazwa><nazwa id=\"1\">Exercise</nazwa></config><body>%6</body></cwiczenie>")
        .arg(typ).arg(param1).arg(grupa).arg(id).arg(name, body);
}

} // namespace

// path_ can be initialised from dir_ only because dir_ is declared before path_ in the struct, so
// it is constructed first.
GeneratedCourse::GeneratedCourse(int scale)
    : path_(dir_.path())
{
    Generate(scale);
}

GeneratedCourse::GeneratedCourse(const QString& folder, int scale)
    : path_(folder)
{
    Generate(scale);
}

void GeneratedCourse::Generate(int scale)
{
    constexpr int lessons = 100;
    QDir root(path_);
    root.mkpath(QStringLiteral("Unity1"));
    root.mkpath(QStringLiteral("Dane1/Paczki"));
    root.mkpath(QStringLiteral("Config"));
    QString hints;
    for (int id : {9, 10, 11, 12, 20, 101, 104, 107, 200})
        hints += QStringLiteral("<hint id=\"%1\"><tlumaczenie id=\"0\">Zadanie %1</tlumaczenie></hint>").arg(id);
    Write(path_ + QStringLiteral("/Config/definitions.xml"),
          QStringLiteral("<?xml version=\"1.0\"?><d><hinty>%1</hinty></d>").arg(hints));
    const QString element = QStringLiteral("<?xml version=\"1.0\"?><cwiczenie><config><typ_cw>4</typ_cw>"
                                           "<poziom>1</poziom></config><body/></cwiczenie>");
    for (int l = 1; l <= lessons; ++l) {
        // The lesson number is padded to three digits, so 7 becomes "007".
        const QString lesson = QStringLiteral("%1").arg(l, 3, 10, QLatin1Char('0'));
        Write(path_ + QStringLiteral("/Unity1/lekcja%1.xml").arg(lesson),
              QStringLiteral("<?xml version=\"1.0\"?><lekcja><ID>%1</ID><nazwa id=\"0\">Lekcja %1</nazwa></lekcja>")
                  .arg(l));
        // There are 17 × scale exercises per lesson, with the number padded to two digits. With
        // scale 4 the last one is "l007_68.xml"; from scale 6 on, numbers past 99 get three
        // digits.
        for (int e = 1; e <= 17 * scale; ++e)
            Write(path_ + QStringLiteral("/Dane1/l%1_%2.xml").arg(lesson).arg(e, 2, 10, QLatin1Char('0')),
                  Config(4, 0, l, l, QStringLiteral("Ćwiczenie %1").arg(e)));
        // Each package document (type 100, param1 1) lists its two element files by name, and the
        // same file names are written into Paczki.
        for (int p = 1; p <= 2 * scale; ++p) {
            QString body;
            for (int k = 1; k <= 2; ++k) {
                const QString name = QStringLiteral("p%1_%2_%3.xml").arg(lesson).arg(p).arg(k);
                Write(path_ + QStringLiteral("/Dane1/Paczki/") + name, element);
                body += QStringLiteral("<element_paczki>%1</element_paczki>").arg(name);
            }
            Write(path_ + QStringLiteral("/Dane1/l%1_p%2.xml").arg(lesson).arg(p),
                  Config(100, 1, l, l, QStringLiteral("Paczka %1").arg(p), body));
        }
        // Config always writes "<param2>0", so the replace turns each dialogue's param2 into 31.
        for (int q = 1; q <= scale; ++q)
            Write(path_ + QStringLiteral("/Dane1/l%1_q%2.xml").arg(lesson).arg(q),
                  Config(100, 2, l, l, QStringLiteral("Dialog %1").arg(q))
                      .replace(QStringLiteral("<param2>0"), QStringLiteral("<param2>31")));
    }
}
