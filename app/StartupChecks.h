#pragma once

#include <QString>

// The checks that decide whether this machine can run the program.
namespace StartupChecks {

enum ExitCode : int {
    ExitFatal = 0,
    ExitSecondInstance = 3,
    ExitScreenTooSmall = 4,
    ExitWrongDpi = 5,
};

// Refused only when the screen is both narrower than 1000 and lower than 760
// pixels; a screen that fails one of the two passes.
inline bool ScreenTooSmall(int width, int height) { return width < 1000 && height < 760; }

// The windows are laid out for 96 logical dots per inch. The logical DPI is
// the one after the desktop's integer device-pixel-ratio scaling, so a desktop
// scaled 2x at 192 DPI passes.
inline bool DpiRejected(int logicalDpi) { return logicalDpi != 96; }

// The installed-languages flags of Config.txt can be used when they are one to
// five "0"/"1" characters with at least one "1": anything else (a damaged or
// empty file) would leave the login without a language to choose.
inline bool InstalledLanguagesUsable(const QString& flags)
{
    if (flags.isEmpty() || flags.size() > 5 || !flags.contains(u'1'))
        return false;
    for (const QChar c : flags)
        if (c != u'0' && c != u'1')
            return false;
    return true;
}

} // namespace StartupChecks
