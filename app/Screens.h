#pragma once

#include <QString>

#include <functional>

class QCloseEvent;

// The switch between the top-level screens. Each screen module registers how
// it is shown for the ScreenState values it serves; whoever closes a screen
// sets the state first and calls ShowCurrentScreen.
namespace Screens {

enum State : int {
    Login = 1,
    LanguageChoice = 2,
    MainMenu = 3,
    ContentsFromExercise = 4,
    CurrentElement = 5,
    ContentsFromMenu = 6,
    PhraseLessons = 7,
};

void Register(int state, std::function<void()> show);
bool IsRegistered(int state);

} // namespace Screens

// Shows the window selected by ScreenState; a state without a screen shows nothing.
void ShowCurrentScreen();

// Asks "Czy na pewno zamknąć program?" and ends the program on "Tak", after
// `beforeExit` (an exercise screen records its result there). Returns whether
// the program is ending.
bool ConfirmExit(const std::function<void()>& beforeExit = {});

// A close request of the window system (its title-bar button, the Alt+F4 it
// handles) goes the way of the program's own close button: the request is
// refused and ConfirmExit asks. Returns true when the event was such a request.
bool RouteWindowSystemClose(QCloseEvent* event, const std::function<void()>& beforeExit = {});

// Minimises the whole application: every shown top-level window of the
// program, the black backdrop included.
void MinimizeApplication();

// Plays the result chime "wynik" of the resource library, without waiting.
void PlayResultSound();
// Plays a wave sound of the resource library in the background; a missing one stays silent.
void PlayLibrarySound(const QString& name);
