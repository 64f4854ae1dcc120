/*
 * On a right click in a drawn word list, takes the text under the point, passes it through
 * WordForLookup and gives a non-empty result to the navigation's LookUpWord callback. Nothing
 * happens when the learner setting is off, when there is no navigation, or when it has no callback
 * set.
 */
#include "WordLookup.h"

#include "exercises/LearnerSettings.h"
#include "exercises/ScreenRules.h"

#include "course/navigation/TfrmNawigacja.h"

void LookUpWordAt(const TPozycjeSlowek& words, const QPoint& point)
{
    if (!CurrentLearnerSettings().DictionaryOnRightClick)
        return;
    const QString word = WordForLookup(words.TextAt(point));
    TfrmNawigacja* navigation = TfrmNawigacja::Instance();
    if (!word.isEmpty() && navigation != nullptr && navigation->LookUpWord)
        navigation->LookUpWord(word);
}
