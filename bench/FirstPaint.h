#pragma once

// What the first-paint benchmarks share: the wall clock, and the time of a
// main window's first paint.

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <ctime>

// CLOCK_REALTIME in seconds: comparable with the script's time before the exec.
inline double WallClockNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Notes the time of the first paint of the main window: of a window that
// is no dialog (the progress of a long step shows in one of its own).
class FirstPaint : public QObject {
public:
    double at = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (at == 0 && event->type() == QEvent::Paint && watched->isWidgetType() &&
            !static_cast<QWidget*>(watched)->window()->inherits("QDialog"))
            at = WallClockNow();
        return QObject::eventFilter(watched, event);
    }
};
