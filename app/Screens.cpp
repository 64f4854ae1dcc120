/*
 * Keeps a map from each screen state to the function that shows that screen, and shows the screen
 * that App().ScreenState selects. Registering the same state again replaces its function.
 * Alongside the screen switch, it holds the exit confirmation, the routing of window-system close
 * requests into that confirmation, minimising every visible top-level window, and playing wave
 * sounds from the resource library.
 */
#include "Screens.h"

#include "Skin.h"
#include "TfrmMsgBox.h"

#include "course/AppState.h"

#include "controls/ResourceLibrary.h"

#include "platform/WaveOutput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

#include <map>

namespace Screens {

namespace {
std::map<int, std::function<void()>>& Registry()
{
    // The function-local static is built on first use, so a Register call from any module finds it
    // already constructed.
    static std::map<int, std::function<void()>> registry;
    return registry;
}
} // namespace

void Register(int state, std::function<void()> show)
{
    Registry()[state] = std::move(show);
}

bool IsRegistered(int state)
{
    return Registry().count(state) != 0;
}

} // namespace Screens

void ShowCurrentScreen()
{
    const auto& registry = Screens::Registry();
    const auto it = registry.find(App().ScreenState);
    // A state with no entry, or with an empty function, shows nothing.
    if (it != registry.end() && it->second)
        it->second();
}

bool ConfirmExit(const std::function<void()>& beforeExit)
{
    if (!ShowMsgBox(QStringLiteral("Czy na pewno zamknąć program?"), QStringLiteral("Wyjście"), TfrmMsgBox::Question))
        return false;
    if (beforeExit)
        beforeExit();
    QApplication::exit(0);
    return true;
}

bool RouteWindowSystemClose(QCloseEvent* event, const std::function<void()>& beforeExit)
{
    // The program's own close() calls are not spontaneous; the window system's are.
    if (!event->spontaneous())
        return false;
    // Ignoring the event keeps the window open; if the program does end, it ends through
    // QApplication::exit in ConfirmExit.
    event->ignore();
    ConfirmExit(beforeExit);
    return true;
}

void MinimizeApplication()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->showMinimized();
}

void PlayResultSound()
{
    PlayLibrarySound(QStringLiteral("wynik"));
}

void PlayLibrarySound(const QString& name)
{
    const QByteArray wave = Resources().wave(name);
    // An empty wave, which is what a missing resource gives, skips playback.
    if (!wave.isEmpty())
        kurs::sound::playWaveData(reinterpret_cast<const std::uint8_t*>(wave.constData()),
                                  static_cast<std::size_t>(wave.size()), kurs::sound::PlayMode::Background);
}
