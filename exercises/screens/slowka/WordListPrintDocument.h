#pragma once

#include "VocabularyEntries.h"

#include <QString>

#include <vector>

// The printed word list of mode 1: the package title, then a table of the
// words in bold beside their translations, and a footer at the right.
struct WordListPrintDocument {
    QString PackageTitle;
    QString Footer;

    QString Html(const std::vector<vocabulary::TSlowka>& entries) const;
};
