#include "Configurator/CloseCheck.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Configurator/HostStrings.h"
#include "Configurator/ProjectManager.h"
#include "Configurator/SafeFile.h"
#include "Platform/MessageBox.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

bool ReadWhole(Platform::MessageSink& messages, const std::string& path, std::string& content) {
    std::ifstream in(ToNativePath(path), std::ios::binary);
    if (!in.is_open()) {
        messages.Report("Cannot open " + path, MB_ICONERROR | MB_TOPMOST);
        return false;
    }
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        messages.Report("Cannot read " + path, MB_ICONERROR | MB_TOPMOST);
        return false;
    }
    return true;
}

// An empty file of a new name "qzt..." in the folder; empty on failure.
std::string MakeTempFile(const std::string& folder) {
    std::string pattern = ToNativePath(folder) + "/qztXXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return std::string();
    close(fd);
    return FromNativePath(pattern);
}

// A new empty file of the temporary folder that the project can be saved
// into (plug-ins write their sections only into a file with the project
// extension); empty, said to messages, when none can be made.
std::string MakeComparisonFile(Platform::MessageSink& messages) {
    const std::string folder = GetTempFolder();
    if (folder.empty()) {
        messages.Report(LoadHostString(IDS_NO_TEMP_FOLDER), MB_ICONERROR | MB_TOPMOST);
        return std::string();
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string tempName = MakeTempFile(folder);
        if (tempName.empty())
            break;
        const std::string candidate = tempName + ".tvc";
        if (FileExists(candidate) || !RenameFile(candidate, tempName)) {
            RemoveFile(tempName);
            continue;
        }
        return candidate;
    }
    messages.Report(LoadHostString(IDS_NO_TEMP_FILE), MB_ICONERROR | MB_TOPMOST);
    return std::string();
}

} // namespace

void RememberNewProjectState(CProject& project) {
    project.unsaved = true;
    project.madeAs.clear();
    Platform::MessageSink& messages = project.Messages();
    const std::string comparison = MakeComparisonFile(messages);
    if (comparison.empty())
        return;
    const std::string name = project.projectFile;
    if (project.Save(comparison))
        ReadWhole(messages, comparison, project.madeAs);
    project.projectFile = name;
    RemoveFile(comparison);
}

bool RunCloseCheck(CProjectManager& projects, const std::function<bool(std::string& path)>& chooseSaveFile) {
    bool cancelled = false;
    CProject* project = projects.GetCurrentProject();
    const std::string projectFile = project ? project->projectFile : std::string();
    const bool unsaved = project && project->unsaved;
    if (!project || (!unsaved && (projectFile.empty() || !FileExists(projectFile))))
        return true;

    Platform::MessageSink& messages = projects.Messages();
    const std::string comparison = MakeComparisonFile(messages);
    if (comparison.empty())
        return true;

    bool keepComparison = false;
    std::string original;
    std::string saved;
    bool differs = false;
    bool comparisonSaved = false;
    // A new project against what it was when made (nothing when that could
    // not be taken: it counts as changed), any other against its file.
    if (unsaved ? (original = project->madeAs, true) : ReadWhole(messages, projectFile, original)) {
        comparisonSaved = project->Save(comparison);
        project->projectFile = projectFile;
        if (!comparisonSaved) {
            // A plug-in could not save (reported): whether anything changed is
            // unknown, and closing without asking could lose the changes.
            differs = true;
        } else if (ReadWhole(messages, comparison, saved)) {
            differs = original.size() != saved.size() || original != saved;
        }
    }
    if (differs) {
        const int answer =
            messages.Ask(LoadHostString(IDS_SAVE_CHANGES), MB_ICONINFORMATION | MB_YESNOCANCEL | MB_TOPMOST);
        if (answer == IDCANCEL) {
            cancelled = true;
        } else if (answer == IDYES) {
            std::string chosen = projectFile.empty() ? std::string(CProject::kDefaultFileName) : projectFile;
            // The user asked to save: a cancelled dialog must not lose the changes.
            if (!chooseSaveFile || !chooseSaveFile(chosen)) {
                cancelled = true;
            } else {
                // The chosen file is replaced only by a complete copy.
                std::string errorText;
                if (!comparisonSaved) {
                    // The incomplete copy is never offered: a real save keeps
                    // the old file when it fails too, and the program stays open.
                    if (project->Save(chosen))
                        project->Export(RemoveFileExtension(chosen) + ".xml");
                    else
                        cancelled = true;
                    project->projectFile = projectFile;
                } else if (ReplaceFileWith(chosen, comparison, errorText)) {
                    project->Export(RemoveFileExtension(chosen) + ".xml");
                } else {
                    keepComparison = true;
                    const std::string text =
                        FormatHostString(IDS_SAVED_COPY_KEPT, {chosen, errorText, comparison});
                    messages.Report(text, MB_ICONERROR | MB_TOPMOST);
                }
            }
        }
    }
    if (!keepComparison)
        RemoveFile(comparison);
    return !cancelled;
}
