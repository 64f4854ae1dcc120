// The floor of the start-up benchmark: a bare frameless 1024 x 768 Qt window
// with the login window's background picture, and the same trace of its first
// paint as the program writes.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(const QString& picture)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window)
        , picture_(picture)
    {
        setFixedSize(1024, 768);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgb(0xE6, 0xEF, 0xF8));
        p.drawImage(0, 63, picture_);
        if (traced_)
            return;
        traced_ = true;
        QTimer::singleShot(0, [] {
            QFile trace(qEnvironmentVariable("KURS_STARTUP_TRACE"));
            if (trace.open(QIODevice::WriteOnly))
                trace.write(QByteArray::number(static_cast<qint64>(
                    std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1))));
        });
    }

private:
    QImage picture_;
    bool traced_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BareWindow window(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    window.show();
    return QApplication::exec();
}
