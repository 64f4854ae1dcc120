#pragma once

#include <QPoint>

class TPozycjeSlowek;

// A right click on a drawn word: the word under the point, cleaned, goes to
// the dictionary when the learner's "Uruchom słownik prawym przyciskiem
// myszki" is on.
void LookUpWordAt(const TPozycjeSlowek& words, const QPoint& point);
