// The kernel plug-in's pages in the frame, with the plug-ins the build
// installed and the shipped sample project: the list pages as the user works
// with them, and their pictures in both languages.

#include "WindowFixture.h"

#include "Platform/Gui/Frame.h"
#include "Platform/testsupport/ProgramFolder.h"

namespace {

// A project file in three parts: what comes before the kernel section, the
// kernel section's elements one by one, and what follows it.
struct ProjectParts {
    std::string before;
    std::vector<std::string> kernel;
    std::string after;
};

ProjectParts SplitProject(const std::string& text) {
    ProjectParts parts;
    const size_t begin = text.find("  <Kernel ");
    const size_t end = text.find("  </Kernel>");
    if (begin == std::string::npos || end == std::string::npos)
        return parts;
    const size_t first = text.find('\n', begin) + 1;
    parts.before = text.substr(0, first);
    parts.after = text.substr(end);
    // An element starts on a line of four blanks and its tag.
    for (size_t line = first; line < end;) {
        const size_t next = text.find('\n', line) + 1;
        if (text.compare(line, 5, "    <") == 0 && text.compare(line, 6, "    </") != 0)
            parts.kernel.emplace_back();
        if (!parts.kernel.empty())
            parts.kernel.back() += text.substr(line, next - line);
        line = next;
    }
    return parts;
}

// The kernel elements whose text holds what.
std::vector<std::string> Holding(const std::vector<std::string>& elements, const std::string& what) {
    std::vector<std::string> found;
    for (const std::string& element : elements)
        if (element.find(what) != std::string::npos)
            found.push_back(element);
    return found;
}

class KernelPages : public InstalledPluginsFixture {
protected:
    HWND ShowPage(int page) { return ShowKernelPage(page).GetSafeHwnd(); }

    static CListCtrl& List(HWND page) {
        return *dynamic_cast<CListCtrl*>(CWnd::FromHandle(GetDlgItem(page, 1023)));
    }

    void PictureEveryListPage(bool english);
};

// Through the list pages of two projects, as a person works: add a task
// and move it up, delete a data queue, copy both semaphores and paste them
// into another project. Each saved project differs from its original exactly there, and
// a headless generation of the first shows it in kernel_id.h.
TEST_F(KernelPages, EditingTwoProjectsThroughTheirListPages) {
    const std::string original = HostTest::ReadFile(sample);
    const ProjectParts sampleParts = SplitProject(original);
    ASSERT_EQ(Holding(sampleParts.kernel, "<Semaphore ").size(), 2u);
    // The second project: the sample without its semaphores.
    ProjectParts secondParts = sampleParts;
    secondParts.kernel.clear();
    for (const std::string& element : sampleParts.kernel)
        if (element.find("<Semaphore ") == std::string::npos)
            secondParts.kernel.push_back(element);
    std::string secondText = secondParts.before;
    for (const std::string& element : secondParts.kernel)
        secondText += element;
    secondText += secondParts.after;
    const std::string second = work + "/second/KuvoProject.tvc";
    fs::create_directories(work + "/second");
    HostTest::WriteFile(second, secondText);

    ASSERT_NO_FATAL_FAILURE(StartWithSample());

    // A task added through its dialog at the end of the list, then moved up
    // one place.
    HWND page = ShowPage(1);
    const int tasks = List(page).GetItemCount();
    ASSERT_GE(tasks, 3);
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([](HWND dialog) {
        for (const auto& field : {std::make_pair(1028, "ID_NET_TASK"), std::make_pair(1029, "net_task")}) {
            const HWND edit = GetDlgItem(dialog, field.first);
            Platform::Test::Focus(edit);
            SetWindowText(edit, "");
            Platform::Test::Type(edit, field.second);
        }
        Platform::Test::Click(GetDlgItem(dialog, IDOK));
    });
    Platform::Test::Click(GetDlgItem(page, 1024));
    ASSERT_EQ(driver.opened.size(), 1u);
    ASSERT_EQ(List(page).GetItemCount(), tasks + 1);
    Platform::Test::ClickListItem(List(page).GetSafeHwnd(), tasks);
    Platform::Test::Click(GetDlgItem(page, 1025));
    EXPECT_EQ(List(page).GetItemText(tasks - 1, 0), "ID_NET_TASK");
    std::vector<std::string> taskOrder;
    for (int row = 0; row <= tasks; ++row)
        taskOrder.push_back(List(page).GetItemText(row, 0));

    // The data queue deleted.
    page = ShowPage(4);
    ASSERT_EQ(List(page).GetItemCount(), 1);
    Platform::Test::ClickListItem(List(page).GetSafeHwnd(), 0);
    Platform::Test::Click(GetDlgItem(page, 1027));
    EXPECT_EQ(List(page).GetItemCount(), 0);

    // Both semaphores copied.
    page = ShowPage(2);
    Platform::Test::PressKey(List(page).GetSafeHwnd(), 'A', false, true);
    Platform::Test::PressKey(List(page).GetSafeHwnd(), 'C', false, true);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, Cp932("セマフォ情報を2件コピーしました。"));

    fileDialogs.results.push_back(Chosen(sample));
    Command(ID_FILE_SAVE_PROJECT);

    // Pasted into the second project.
    fileDialogs.results.push_back(Chosen(second));
    Command(ID_FILE_OPEN_PROJECT);
    ASSERT_NE(Project(), nullptr);
    ASSERT_EQ(Project()->projectFile, second);
    page = ShowPage(2);
    EXPECT_EQ(List(page).GetItemCount(), 0);
    Platform::Test::PressKey(List(page).GetSafeHwnd(), 'V', false, true);
    EXPECT_EQ(List(page).GetItemCount(), 2);
    fileDialogs.results.push_back(Chosen(second));
    Command(ID_FILE_SAVE_PROJECT);
    EXPECT_EQ(boxes.requests.size(), 1u) << "nothing asked or reported but the copy";

    // The first project: the new task one place before the end of the task
    // list, no data queue, nothing else changed.
    const ProjectParts saved = SplitProject(HostTest::ReadFile(sample));
    EXPECT_EQ(saved.before, sampleParts.before);
    EXPECT_EQ(saved.after, sampleParts.after);
    const std::vector<std::string> added = Holding(saved.kernel, "CFG_TSKID=\"ID_NET_TASK\"");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_NE(added[0].find("<CFG_TASK>net_task</CFG_TASK>"), std::string::npos) << added[0];
    const std::string lastTask = "CFG_TSKID=\"" + taskOrder.back() + "\"";
    std::vector<std::string> expected;
    for (const std::string& element : sampleParts.kernel) {
        if (element.find("<DataQueue ") != std::string::npos)
            continue;
        if (element.find(lastTask) != std::string::npos)
            expected.push_back(added[0]);
        expected.push_back(element);
    }
    EXPECT_EQ(saved.kernel, expected);
    // The second: its semaphores back where the sample has them.
    EXPECT_EQ(HostTest::ReadFile(second), original);

    // The headless generation of both saved projects.
    auto generate = [&](const std::string& project, const std::string& name) {
        const std::string out = HostTest::FreshFolder(work + "/" + name);
        const std::string program = Platform::Test::LinkedProgramFolder(KUVO_BIN_DIR, out + ".program");
        const std::string command = program + "/Configurator -f '" + project + "' -o '" +
                                    out + "' > '" + out + ".log' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << HostTest::ReadFile(out + ".log");
        return HostTest::ReadFile(out + "/kernel_id.h");
    };
    const std::string ids = generate(sample, "out");
    std::string taskIds;
    for (size_t i = 0; i < taskOrder.size(); ++i)
        taskIds += "#define " + taskOrder[i] + " " + std::to_string(i + 1) + "\n";
    EXPECT_NE(ids.find(taskIds), std::string::npos) << taskIds << ids;
    EXPECT_EQ(ids.find("ID_DTQ_UART_RX"), std::string::npos) << ids;
    const std::string pasted = generate(second, "out2");
    EXPECT_NE(pasted.find("#define ID_SEM_UART_TX 1\n#define ID_SEM_I2C 2\n"), std::string::npos) << pasted;
}

// The frame with each list page of the sample shown.
void KernelPages::PictureEveryListPage(bool english) {
    if (english)
        UseEnglish();
    ASSERT_NO_FATAL_FAILURE(StartWithSample());
    const std::string language = english ? "English" : "Japanese";
    // The tabs under the panes: both names whole (the panes start wide
    // enough), each whole caption in its tab's tool tip.
    Platform::Test::Pump();
    ASSERT_EQ(frame->NavigationPanes().size(), 2u);
    for (CNavigationWnd* pane : frame->NavigationPanes()) {
        EXPECT_EQ(Platform::Test::PaneTabText(pane->GetSafeHwnd()),
                  CNavigationWnd::TabCaption(pane->GetWindowText()));
        EXPECT_EQ(Platform::Test::PaneTabToolTip(pane->GetSafeHwnd()), pane->GetWindowText());
    }
    EXPECT_EQ(frame->NavigationPanes()[1]->GetWindowText().compare(0, 7, "RZ/A2M("), 0);
    for (int page = 1; page <= 15; ++page) {
        const HWND view = ShowPage(page);
        ASSERT_NE(view, nullptr) << page;
        CListCtrl& list = List(view);
        EXPECT_GT(list.GetItemCount(), 0) << page;
        const char* first = page != 13 ? "ID" : english ? "Interrupt number" : "割込み番号";
        EXPECT_EQ(list.GetColumnText(0), Cp932(first)) << page;
        // Every heading whole in the language shown.
        for (int column = 0; column < list.GetColumnCount(); ++column)
            EXPECT_GE(list.GetColumnWidth(column), list.GetHeadingWidth(column)) << page << " " << column;
        Render("KernelPage" + std::to_string(page) + language, frame->GetSafeHwnd());
    }
    // The top of the tree: the system view, taller than the view area. Its
    // sheet (where the hidden frame 1000 lies) scrolls into view, and the
    // view starts at the top again when it is shown again.
    HWND system = ShowPage(0);
    ASSERT_NE(system, nullptr);
    CWnd& view = *CWnd::FromHandle(system);
    EXPECT_TRUE(view.GetStyle() & WS_VSCROLL);
    EXPECT_FALSE(view.GetStyle() & WS_HSCROLL);
    Render("KernelPage0" + language, frame->GetSafeHwnd());
    auto sheetShows = [&] {
        CRect shown, sheet;
        view.GetWindowRect(&shown);
        view.GetDlgItem(1000)->GetWindowRect(&sheet);
        return sheet.bottom <= shown.bottom;
    };
    EXPECT_FALSE(sheetShows());
    Platform::Test::TurnWheel(system, 20);
    EXPECT_TRUE(sheetShows());
    Render("KernelPage0Scrolled" + language, frame->GetSafeHwnd());
    ShowPage(1);
    EXPECT_EQ(ShowPage(0), system);
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 0);
}

TEST_F(KernelPages, PicturesInJapanese) {
    PictureEveryListPage(false);
}

TEST_F(KernelPages, PicturesInEnglish) {
    PictureEveryListPage(true);
}

} // namespace
