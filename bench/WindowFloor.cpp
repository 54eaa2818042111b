// The floor of the window program's first paint: a plain Qt main window of
// the program's size with a menu bar, a toolbar and a status bar, shown and
// painted once, and nothing else. Measured as bench/WindowBench measures the
// program: it prints the wall clock (CLOCK_REALTIME, seconds) at main() and
// at the main window's first paint, and the script beside it takes the time
// before the exec.
//   WindowFloor

#include "bench/FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const double started = WallClockNow();
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    application.installEventFilter(&firstPaint);
    QMainWindow window;
    for (const char* title : {"File", "Edit", "View", "Help"}) {
        QMenu* menu = window.menuBar()->addMenu(title);
        menu->addAction("Item");
    }
    QToolBar* tools = window.addToolBar("Tools");
    for (const char* action : {"New", "Open", "Save"})
        tools->addAction(action);
    window.statusBar()->showMessage("Ready");
    window.resize(1024, 768);
    window.show();
    while (firstPaint.at == 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    application.removeEventFilter(&firstPaint);
    std::printf("main %.6f\nfirst %.6f\n", started, firstPaint.at);
    return 0;
}
