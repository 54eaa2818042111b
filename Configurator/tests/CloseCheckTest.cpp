#include "Configurator/CloseCheck.h"
#include "Encoding/Babel.h"
#include "HostFixture.h"
#include "SaveFaults.h"

#include <cstdlib>

#include <sys/stat.h>

using namespace HostTest;

namespace {

class CloseCheck : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Start("", "", "", "<Param key=\"CFG_PRI\" int=\"3\"/>");
        temp = FreshFolder(Work("tmp"));
        setenv("TMPDIR", temp.c_str(), 1);
        projectFile = Work("KuvoProject.tvc");
        ASSERT_NE(CreateProject(), nullptr);
        ASSERT_TRUE(app->SaveProjectAs(projectFile));
        ASSERT_EQ(Projects().OpenProject(projectFile), CProjectManager::OpenResult::Opened);
        saved = ReadFile(projectFile);
        boxes.requests.clear();
    }
    void TearDown() override {
        unsetenv("TMPDIR");
        HostFixture::TearDown();
    }

    std::vector<std::string> TempFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(temp))
            files.push_back(entry.path().string());
        return files;
    }

    // The dialog: records the offered name and answers with chosen (empty: cancelled).
    std::function<bool(std::string&)> Dialog(const std::string& chosen) {
        return [this, chosen](std::string& path) {
            offered = path;
            if (chosen.empty())
                return false;
            path = chosen;
            return true;
        };
    }

    std::string temp;
    std::string projectFile;
    std::string saved;
    std::string offered;
};

TEST_F(CloseCheck, TheTemporaryFolderIsOneCodePage932CanHold) {
    EXPECT_EQ(GetTempFolder(), temp);
    const std::string unusable = Work("tmp\xC3\xA9");
    fs::create_directories(unusable);
    setenv("TMPDIR", unusable.c_str(), 1);
    EXPECT_EQ(GetTempFolder(), "/tmp");
    setenv("TMPDIR", temp.c_str(), 1);
}

TEST_F(CloseCheck, AnUnchangedProjectClosesWithoutAQuestion) {
    EXPECT_TRUE(RunCloseCheck(Projects(), Dialog("")));
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_TRUE(TempFiles().empty());
    EXPECT_EQ(ReadFile(projectFile), saved);
    EXPECT_EQ(Projects().GetCurrentProject()->projectFile, projectFile);
}

TEST_F(CloseCheck, ANewProjectThatWasNeverSavedAsksNothing) {
    Projects().CloseProject();
    ASSERT_NE(CreateProject(), nullptr);
    EXPECT_TRUE(RunCloseCheck(Projects(), Dialog("")));
    EXPECT_TRUE(boxes.requests.empty());
}

// A new project has no file yet: it is compared with what it was when made,
// never with a file of its offered name in the current folder, and work on
// it is not closed away unasked.
TEST_F(CloseCheck, ANewProjectIsComparedWithWhatItWasWhenMade) {
    const struct {
        const char* name;
        bool strayFile; // another project named KuvoProject.tvc in the current folder
        bool changed;
    } cases[] = {
        {"unchanged", false, false},
        {"unchanged beside another project", true, false},
        {"changed", false, true},
        {"changed beside another project", true, true},
    };
    const fs::path before = fs::current_path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = FreshFolder(Work("cwd"));
        if (c.strayFile)
            WriteFile(folder + "/KuvoProject.tvc", saved);
        fs::current_path(folder);
        Projects().CloseProject();
        ASSERT_NE(CreateProject(), nullptr);
        if (c.changed) {
            ASSERT_TRUE(SetParam(1, "CFG_PRI", 9));
        }
        boxes.requests.clear();
        boxes.answers = {IDCANCEL};
        offered.clear();
        EXPECT_EQ(RunCloseCheck(Projects(), Dialog("")), !c.changed);
        EXPECT_EQ(boxes.requests.size(), c.changed ? 1u : 0u);
        EXPECT_TRUE(TempFiles().empty());
        EXPECT_EQ(Projects().GetCurrentProject()->projectFile, CProject::kDefaultFileName);
        if (c.strayFile) {
            EXPECT_EQ(ReadFile(folder + "/KuvoProject.tvc"), saved);
        }
        fs::current_path(before);
    }
    // Once saved, its file is what it is compared with.
    ASSERT_TRUE(app->SaveProjectAs(projectFile));
    EXPECT_FALSE(Projects().GetCurrentProject()->unsaved);
    boxes.requests.clear();
    EXPECT_TRUE(RunCloseCheck(Projects(), Dialog("")));
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(CloseCheck, AChangedProjectAsksAndAnswersAsTheUserSays) {
    const struct {
        int answer;
        const char* chosen; // "" cancels the dialog, "=" takes the offered name
        bool closes;
        bool replaced;
    } cases[] = {
        {IDCANCEL, "", false, false},
        {IDNO, "", true, false},
        {IDYES, "", false, false}, // the save dialog cancelled: the changes stay
        {IDYES, "=", true, true},
    };
    for (const auto& c : cases) {
        WriteFile(projectFile, saved);
        fs::remove(Work("KuvoProject.xml"));
        ASSERT_TRUE(SetParam(1, "CFG_PRI", 9));
        boxes.requests.clear();
        boxes.answers = {c.answer};
        offered.clear();
        const std::string chosen = std::string(c.chosen) == "=" ? projectFile : "";
        EXPECT_EQ(RunCloseCheck(Projects(), Dialog(chosen)), c.closes) << c.answer;
        ASSERT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(babel::sjis_cp932_to_utf8(boxes.requests[0].text), "設定変更があります。保存しますか？");
        EXPECT_EQ(boxes.requests[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
        EXPECT_EQ(offered, c.answer == IDYES ? projectFile : "");
        const std::string now = ReadFile(projectFile);
        EXPECT_EQ(now != saved, c.replaced) << c.answer;
        if (c.replaced) {
            EXPECT_NE(now.find("int=\"9\""), std::string::npos);
            EXPECT_TRUE(fs::exists(Work("KuvoProject.xml")));
        }
        EXPECT_TRUE(TempFiles().empty()) << c.answer;
        EXPECT_EQ(Projects().GetCurrentProject()->projectFile, projectFile);
    }
}

TEST_F(CloseCheck, AFileThatDiffersOnlyInItsLengthCountsAsChanged) {
    for (const std::string& changed : {saved + " ", saved.substr(0, saved.size() - 1)}) {
        WriteFile(projectFile, changed);
        boxes.requests.clear();
        boxes.answers = {IDNO};
        EXPECT_TRUE(RunCloseCheck(Projects(), Dialog("")));
        ASSERT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(babel::sjis_cp932_to_utf8(boxes.requests[0].text), "設定変更があります。保存しますか？");
        EXPECT_EQ(ReadFile(projectFile), changed) << "No leaves the file as it is";
        EXPECT_TRUE(TempFiles().empty());
    }
}

// A plug-in that cannot save: the user is still asked, the incomplete copy
// is never offered, and a Yes whose save fails keeps the program open.
TEST_F(CloseCheck, WhenAPluginCannotSaveTheUserDecidesAndNothingIsLost) {
    CMiddlePlugin refusing;
    struct Unload {
        ~Unload() { plugins.UnloadPlugin(refusing); }
        CPluginManager& plugins;
        CMiddlePlugin* refusing;
    } unload{Plugins(), &refusing};
    refusing.guid = "{REFUSING}";
    refusing.dllFile = TinyLibrary("TinyApiOnly");
    ASSERT_TRUE(Plugins().LoadPlugin(&refusing));
    const struct {
        std::vector<int> answers; // the plug-in's error, the question, the error of a real save
        const char* chosen;       // "" cancels the dialog
        bool closes;
        std::size_t boxes;
    } cases[] = {
        {{IDOK, IDCANCEL}, "", false, 2},
        {{IDOK, IDNO}, "", true, 2},
        {{IDOK, IDYES}, "", false, 2}, // Yes, then no file chosen: the changes stay
        {{IDOK, IDYES, IDOK}, "=", false, 3},
    };
    for (const auto& c : cases) {
        boxes.requests.clear();
        boxes.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(RunCloseCheck(Projects(), Dialog(*c.chosen ? projectFile : "")), c.closes)
            << c.answers.size();
        ASSERT_EQ(boxes.requests.size(), c.boxes);
        EXPECT_NE(babel::sjis_cp932_to_utf8(boxes.requests[0].text).find("{REFUSING}"), std::string::npos);
        EXPECT_EQ(babel::sjis_cp932_to_utf8(boxes.requests[1].text), "設定変更があります。保存しますか？");
        EXPECT_EQ(ReadFile(projectFile), saved);
        EXPECT_TRUE(TempFiles().empty());
        EXPECT_EQ(Projects().GetCurrentProject()->projectFile, projectFile);
    }
}

TEST_F(CloseCheck, AFailedReplacementNeverLosesAFile) {
    ASSERT_TRUE(SetParam(1, "CFG_PRI", 9));
    // The chosen name is a folder: moving the saved project there fails.
    const std::string chosen = Work("Chosen.tvc");
    WriteFile(chosen + "/inside.txt", "kept");
    boxes.answers = {IDYES};
    EXPECT_TRUE(RunCloseCheck(Projects(), Dialog(chosen)));
    EXPECT_EQ(ReadFile(chosen + "/inside.txt"), "kept");
    EXPECT_EQ(ReadFile(projectFile), saved);
    // The saved project is kept where the message says.
    const auto files = TempFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(ReadFile(files[0]).find("int=\"9\""), std::string::npos);
    ASSERT_EQ(boxes.requests.size(), 2u);
    const std::string message = babel::sjis_cp932_to_utf8(boxes.requests[1].text);
    EXPECT_NE(message.find(files[0]), std::string::npos) << message;
    EXPECT_NE(message.find(chosen), std::string::npos) << message;
    EXPECT_EQ(boxes.requests[1].type & MB_ICONMASK, MB_ICONERROR);
}

// The chosen file is only ever replaced by the move: when the move fails it
// is still there as it was, and the saved project is kept where the message
// says.
TEST_F(CloseCheck, AFailedMoveLeavesTheChosenFileAsItWas) {
    ASSERT_TRUE(SetParam(1, "CFG_PRI", 9));
    boxes.answers = {IDYES};
    {
        SaveFaults::RenameFailures failing(1, EIO, projectFile);
        EXPECT_TRUE(RunCloseCheck(Projects(), Dialog(projectFile)));
        EXPECT_EQ(failing.Left(), 0);
    }
    EXPECT_EQ(ReadFile(projectFile), saved);
    const auto files = TempFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(ReadFile(files[0]).find("int=\"9\""), std::string::npos);
    ASSERT_EQ(boxes.requests.size(), 2u);
    EXPECT_NE(babel::sjis_cp932_to_utf8(boxes.requests[1].text).find(files[0]), std::string::npos);
}

// The comparison file lies in the temporary folder, often another file
// system: the save is copied beside the chosen file and moved over it, which
// keeps its mode, and nothing is left in either folder.
TEST_F(CloseCheck, AMoveFromAnotherFileSystemCopiesBesideTheChosenFile) {
    ASSERT_TRUE(SetParam(1, "CFG_PRI", 9));
    chmod(projectFile.c_str(), 0600);
    boxes.answers = {IDYES};
    {
        SaveFaults::RenameFailures exdev(1, EXDEV, projectFile);
        EXPECT_TRUE(RunCloseCheck(Projects(), Dialog(projectFile)));
        EXPECT_EQ(exdev.Left(), 0);
    }
    EXPECT_NE(ReadFile(projectFile).find("int=\"9\""), std::string::npos);
    EXPECT_EQ(fs::status(projectFile).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(TempFiles().empty());
    for (const auto& entry : fs::directory_iterator(fs::path(projectFile).parent_path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    EXPECT_EQ(boxes.requests.size(), 1u);
}

} // namespace
