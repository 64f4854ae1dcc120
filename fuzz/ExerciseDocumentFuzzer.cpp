// An exercise document read as gap typing reads it: the document, its gap
// text and the layout of the text (numbers in tags reach the geometry).
#include "FuzzInput.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/wpisywanie/GapLayout.h"
#include "exercises/screens/wpisywanie/GapText.h"
#include "exercises/screens/wpisywanie/GapTextDocument.h"

#include "course/XmlReading.h"

#include <QGuiApplication>

namespace {

// Statics create the application only once for all fuzz runs. argc and argv must stay valid for
// the application's whole life.
QGuiApplication& Application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Set before the application is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Makes sure the application exists before the layout uses fonts and images.
    Application();
    const QString path = WriteFuzzInput(data, size, QStringLiteral("Dane1/cw.xml"));
    try {
        const ExerciseDocument document = ExerciseDocument::Open(path);
        for (int language = 0; language <= 5; ++language)
            document.Instruction(language);
        const GapTextDocument read = GapTextDocument::Read(document, 0, 0);
        for (GapText::Variant variant : {GapText::Variant::Typed, GapText::Variant::Chosen}) {
            const GapText text = GapText::Tokenise(read.Tresc, variant);
            GapLayoutParams params;
            params.Variant = variant;
            params.Picture = [](const QString&) { return QImage(8, 8, QImage::Format_RGB32); };
            // Gaps with even-length answers count as right and others as wrong, so both kinds of
            // checked gap are laid out.
            params.IsRight = [](const TWyrazTekstu& gap) { return gap.Answer.size() % 2 == 0; };
            for (GapView view : {GapView::Answering, GapView::Checked})
                LayOutGapText(text.Tokens(), (params.View = view, params));
        }
    } catch (const ContentError&) {
    }
    return 0;
}
