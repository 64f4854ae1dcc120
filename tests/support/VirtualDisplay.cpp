/*
 * Owns an Xvfb server and an optional openbox window manager, and runs X tools against them. The
 * constructor picks a free display number and starts the server. It sets ready_ only after the
 * server's socket exists and xdpyinfo answers, and then, for a font DPI other than 96, only if
 * xrdb succeeds. Each query or action goes through Run, with an environment whose DISPLAY names
 * this server. The destructor stops the window manager before the server.
 */
#include "VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QThread>

VirtualDisplay::VirtualDisplay(int width, int height, int fontDpi)
{
    // Pick a display number no other server holds.
    for (number_ = 90 + static_cast<int>(QCoreApplication::applicationPid() % 50); number_ < 400; ++number_)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number_))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number_)))
            break;
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(QStringLiteral("Xvfb"), {Name(), QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("%1x%2x24").arg(width).arg(height),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                           QStringLiteral("-noreset")});
    // If Xvfb does not start, ready_ is not set here.
    if (!server_.waitForStarted(5000))
        return;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // The socket can appear before the server accepts connections, so xdpyinfo must also
        // succeed.
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number_)) &&
            Run(QStringLiteral("xdpyinfo"), {}, {}, nullptr, 2000)) {
            ready_ = true;
            break;
        }
        QThread::msleep(50);
    }
    // The DPI is merged into the resource database through stdin; if this fails, ready_ is
    // cleared.
    if (ready_ && fontDpi != 96)
        ready_ = Run(QStringLiteral("xrdb"), {QStringLiteral("-nocpp"), QStringLiteral("-merge")},
                     QStringLiteral("Xft.dpi: %1\n").arg(fontDpi).toLatin1());
}

VirtualDisplay::~VirtualDisplay()
{
    // The window manager is a client of the server, so it is stopped first; each process gets
    // terminate, then kill after 3 s.
    if (windowManager_.state() != QProcess::NotRunning) {
        windowManager_.terminate();
        if (!windowManager_.waitForFinished(3000))
            windowManager_.kill();
        windowManager_.waitForFinished(1000);
    }
    server_.terminate();
    if (!server_.waitForFinished(3000))
        server_.kill();
    server_.waitForFinished(1000);
}

QProcessEnvironment VirtualDisplay::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), Name());
    // Dropping these variables leaves DISPLAY as the only display choice for Qt programs started
    // with this environment.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

bool VirtualDisplay::Run(const QString& program, const QStringList& arguments, const QByteArray& input,
                         QString* output, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(program, arguments);
    if (!process.waitForStarted(3000))
        return false;
    // Stdin is closed even when there is no input, so a reader such as xrdb sees end of file.
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    // On timeout the process is killed and false is returned without reading its output.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (output != nullptr)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // Success needs both a normal exit and code 0.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString VirtualDisplay::WaitForWindow(const QString& title, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QString ids;
        if (Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), title},
                {}, &ids, 2000)
            && !ids.isEmpty())
            return ids.split(u'\n').first();
        QThread::msleep(100);
    }
    return {};
}

bool VirtualDisplay::PressKey(const QString& windowId, const QString& key) const
{
    // The key is sent only after windowfocus --sync reports the window focused; --clearmodifiers
    // releases held modifiers for the key press.
    return Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId})
           && Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
}

bool VirtualDisplay::Screenshot(const QString& path) const
{
    // ImageMagick's import captures the whole root window, with up to 20 s allowed.
    return Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}, {}, nullptr, 20000);
}

bool VirtualDisplay::StartWindowManager()
{
    windowManager_.setProcessEnvironment(Environment());
    windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!windowManager_.waitForStarted(5000))
        return false;
    // A managing window manager announces itself on the root window.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QString check;
        if (Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, {}, &check,
                2000)
            && check.contains(QStringLiteral("window id")))
            return true;
        QThread::msleep(100);
    }
    return false;
}

QRect VirtualDisplay::WindowGeometry(const QString& windowId) const
{
    QString shell;
    if (!Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId}, {},
             &shell))
        return {};
    QMap<QString, int> values;
    for (const QString& line : shell.split(u'\n')) {
        const int equals = line.indexOf(u'=');
        // Lines look like X=12; equals > 0 skips lines without a name, and missing keys give 0.
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1).toInt());
    }
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")), values.value(QStringLiteral("WIDTH")),
                 values.value(QStringLiteral("HEIGHT")));
}

QString VirtualDisplay::WindowTitle(const QString& windowId) const
{
    QString property;
    if (!Run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId, QStringLiteral("_NET_WM_NAME")}, {}, &property))
        return {};
    // _NET_WM_NAME(UTF8_STRING) = "title"
    const int open = property.indexOf(u'"');
    const int close = property.lastIndexOf(u'"');
    // Takes the text between the first and last quote, so a title containing quotes stays whole;
    // no pair of quotes gives an empty title.
    return open >= 0 && close > open ? property.mid(open + 1, close - open - 1) : QString();
}

bool VirtualDisplay::WaitUntilNoWindow(const QString& title, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QString ids;
        // A failed search leaves ids empty and so counts as no window.
        Run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title}, {}, &ids, 2000);
        if (ids.isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}
