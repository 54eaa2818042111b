// Times how long each page of the window program takes to show, as a user
// meets it: the program's own start (CConfiguratorApp) on the given program
// folder with a project, then every page of every navigation pane selected
// in its tree in turn, twice over (the second round shows views that were
// shown before); on a page whose view holds tabbed pages (a property sheet),
// every tab in turn, and the first once more. A page's (a tab's) time runs
// from its selection to the frame painted with it, every event the selection
// posted handled. Prints one line per page, tab and round:
// "ROUND PANE/PAGE[.SHEET.TAB] CLASS MILLISECONDS CPU-MILLISECONDS", CLASS
// being the view's (the tab page's) class as the compiler names it, and the
// CPU time the program's thread spent meanwhile (on a loaded machine the
// steadier figure: everything shown runs on that one thread).
//   ViewBench PROGRAM-FOLDER PROJECT [ROUNDS]

#include "Configurator/ConfiguratorApp.h"
#include "Configurator/MainFrame.h"
#include "Configurator/NavigationWnd.h"
#include "Configurator/ProjectManager.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Dialog.h"
#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "bench/WindowProgram.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Wall and thread CPU time from a start.
struct Stopwatch {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = ThreadCpu();

    static double ThreadCpu() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    // "WALL CPU" in milliseconds.
    std::string Lap() const {
        char text[64];
        std::snprintf(
            text, sizeof text, "%.2f %.2f",
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count(),
            ThreadCpu() - cpu);
        return text;
    }
};

std::string ClassOf(const CWnd* window) {
    if (!window)
        return "-";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*window).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(*window).name();
}

// The property sheets inside a window, not those inside them.
void Sheets(CWnd* window, std::vector<CPropertySheet*>& sheets) {
    for (CWnd* child = window ? window->GetWindow(GW_CHILD) : nullptr; child;
         child = child->GetNextWindow(GW_HWNDNEXT)) {
        if (auto* sheet = dynamic_cast<CPropertySheet*>(child))
            sheets.push_back(sheet);
        else
            Sheets(child, sheets);
    }
}

// Each tab of the sheets in a window in turn, and the first once more; the
// sheets of each tab's page after it.
void TimeTabs(CFrameWnd* frame, CWnd* window, const std::string& name, int round) {
    std::vector<CPropertySheet*> sheets;
    Sheets(window, sheets);
    for (size_t s = 0; s < sheets.size(); ++s) {
        const int count = sheets[s]->GetPageCount();
        for (int tab = 0; tab <= count && count > 1; ++tab) {
            const Stopwatch start;
            sheets[s]->SetActivePage(tab % count);
            Platform::ProcessPendingEvents();
            frame->UpdateWindow();
            const std::string shown = start.Lap();
            const std::string tabName = name + "." + std::to_string(s) + "." + std::to_string(tab % count);
            CPropertyPage* page = sheets[s]->GetActivePage();
            std::printf("%d %s %s %s\n", round, tabName.c_str(), ClassOf(page).c_str(), shown.c_str());
            if (tab < count)
                TimeTabs(frame, page, tabName, round);
        }
    }
}

void Items(CTreeCtrl& tree, HTREEITEM item, std::vector<HTREEITEM>& items) {
    for (; item; item = tree.GetNextSiblingItem(item)) {
        items.push_back(item);
        Items(tree, tree.GetChildItem(item), items);
    }
}

class CBenchApp : public CConfiguratorApp {
public:
    CBenchApp(const std::string& programFolder, int rounds)
        : CConfiguratorApp(programFolder), m_rounds(rounds) {}

    bool opened = false;

    BOOL InitInstance() override {
        if (!CConfiguratorApp::InitInstance())
            return FALSE;
        Platform::ProcessPendingEvents();
        opened = Projects().GetCurrentProject() != nullptr;
        CMainFrame* frame = GetWindowFrame();
        if (!opened || !frame)
            return FALSE;
        for (int round = 1; round <= m_rounds; ++round) {
            int paneIndex = 0;
            for (CNavigationWnd* pane : frame->NavigationPanes()) {
                CTreeCtrl& tree = pane->Tree();
                std::vector<HTREEITEM> items;
                Items(tree, tree.GetRootItem(), items);
                for (size_t page = 0; page < items.size(); ++page) {
                    const Stopwatch start;
                    tree.SelectItem(items[page]);
                    Platform::ProcessPendingEvents();
                    frame->UpdateWindow();
                    const std::string shown = start.Lap();
                    CWnd* view = frame->GetDlgItem(int(GUI::kZoltpActivePaneId));
                    std::printf("%d %d/%zu %s %s\n", round, paneIndex, page, ClassOf(view).c_str(),
                                shown.c_str());
                    TimeTabs(frame, view, std::to_string(paneIndex) + "/" + std::to_string(page), round);
                }
                ++paneIndex;
            }
        }
        std::fflush(stdout);
        return FALSE;
    }

private:
    int m_rounds;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: ViewBench PROGRAM-FOLDER PROJECT [ROUNDS]\n");
        return 2;
    }
    CBenchApp app(argv[1], argc == 4 ? std::atoi(argv[3]) : 2);
    RunWindowProgramOn(app, argv[2]);
    if (!app.opened) {
        std::fprintf(stderr, "bench: the window program did not open %s\n", argv[2]);
        return 1;
    }
    return 0;
}
