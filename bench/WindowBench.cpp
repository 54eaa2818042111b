// Times the window program as a user starts it with a project: from the
// process start to the main window's first paint, and to the main window
// painted with the project open. It is the
// program's own start (CConfiguratorApp, as main() runs it) on the given
// program folder; after the start-up has shown and painted the frame and every
// event it posted is handled, it prints the wall clock (CLOCK_REALTIME,
// seconds) at main(), at the main window's first paint and at that point,
// and ends instead of entering the message loop. The script beside it takes
// the time before the exec.
//   WindowBench PROGRAM-FOLDER PROJECT

#include "Configurator/ConfiguratorApp.h"
#include "Configurator/ProjectManager.h"
#include "Platform/Gui/Application.h"
#include "bench/FirstPaint.h"
#include "bench/WindowProgram.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class CBenchApp : public CConfiguratorApp {
public:
    explicit CBenchApp(const std::string& programFolder) : CConfiguratorApp(programFolder) {}

    double painted = 0;
    bool opened = false;
    FirstPaint firstPaint;

    BOOL InitInstance() override {
        qApp->installEventFilter(&firstPaint);
        if (!CConfiguratorApp::InitInstance())
            return FALSE;
        // What the start-up posted (layouts, the navigation pane's views) is
        // handled before the time is taken.
        Platform::ProcessPendingEvents();
        painted = WallClockNow();
        opened = Projects().GetCurrentProject() != nullptr;
        qApp->removeEventFilter(&firstPaint);
        return FALSE;
    }
};

} // namespace

int main(int argc, char** argv) {
    const double started = WallClockNow();
    if (argc != 3) {
        std::fprintf(stderr, "usage: WindowBench PROGRAM-FOLDER PROJECT\n");
        return 2;
    }
    CBenchApp app(argv[1]);
    RunWindowProgramOn(app, argv[2]);
    if (!app.opened) {
        std::fprintf(stderr, "bench: the window program did not open %s\n", argv[2]);
        return 1;
    }
    std::printf("main %.6f\nfirst %.6f\npainted %.6f\n", started, app.firstPaint.at, app.painted);
    return 0;
}
