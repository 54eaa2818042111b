#include "Configurator/Project.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Common/TalXmlReader.h"
#include "Configurator/Configuration.h"
#include "Configurator/HostStrings.h"
#include "Configurator/PluginManager.h"
#include "Configurator/SafeFile.h"
#include "Encoding/Babel.h"
#include "Platform/MessageBox.h"

#include <cerrno>
#include <fstream>
#include <vector>

namespace pt = boost::property_tree;

namespace {

const char* kStyleSheetName = "KuvoProject.xsl";

// The writer's error names the file the user chose, not the sibling the
// host wrote first.
void ReportWriteError(Platform::MessageSink& messages, std::string errorText, const std::string& written,
                      const std::string& path) {
    const std::size_t at = errorText.find(written);
    if (at != std::string::npos)
        errorText.replace(at, written.size(), path);
    messages.Report(errorText, MB_ICONERROR);
}

// Where a save of path writes (through its links), when it may: else the
// writer's message, as for a file that cannot be opened.
bool PrepareSave(Platform::MessageSink& messages, const std::string& path, std::string& target) {
    std::string errorText;
    if (ResolveSaveTarget(path, target, errorText) && CheckWritable(target, errorText))
        return true;
    messages.Report(XmlErrorText(path, 0, errorText), MB_ICONERROR);
    return false;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string& errorText) {
    std::ifstream in(ToNativePath(path), std::ios::binary);
    if (!in.is_open()) {
        errorText = SystemErrorText(errno);
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    if (in.bad()) {
        errorText = SystemErrorText(EIO);
        return false;
    }
    return true;
}

// Writes the file anew with lines inserted before the given line (0-based):
// whole into a sibling first, then moved over it, so that a failed write
// (a full disk) leaves it as it was. A file with fewer lines gets none.
// With toUtf8, every line held in code page 932 is written as UTF-8 (a
// line break is never part of a double-byte character).
bool InsertLines(const std::string& path, std::size_t before, const std::vector<std::string>& inserted,
                 std::string& errorText, bool toUtf8 = false) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines, errorText))
        return false;
    const std::string temp = MakeSiblingTempPath(path, GetFileExtension(path));
    errno = 0;
    {
        std::ofstream out(ToNativePath(temp), std::ios::binary | std::ios::trunc);
        if (!out.is_open()) {
            errorText = SystemErrorText(errno);
            return false;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == before) {
                for (const std::string& line : inserted)
                    out << line << '\n';
            }
            out << (toUtf8 ? babel::sjis_cp932_to_utf8(lines[i]) : lines[i]) << '\n';
        }
        out.close();
        if (out.fail()) {
            errorText = SystemErrorText(errno ? errno : EIO);
            RemoveFile(temp);
            return false;
        }
    }
    if (!ReplaceFileWith(path, temp, errorText)) {
        RemoveFile(temp);
        return false;
    }
    return true;
}

} // namespace

std::string PluginDisplayName(CPluginBase* record) {
    if (record && record->IsBound() && record->GetTable() && record->GetTable()->GetPluginInfo) {
        ZoltpPluginInfo info{};
        record->GetTable()->GetPluginInfo(&info);
        if (info.displayName && *info.displayName)
            return info.displayName;
    }
    return record ? record->guid : std::string();
}

CProject::CProject(const HostEnvironment& host, CPluginManager& plugins, const ProjectSetup& projectSetup)
    : setup(projectSetup), projectFile(kDefaultFileName), unsaved(true), m_host(host), m_plugins(plugins) {}

CProject::CProject(const HostEnvironment& host, CPluginManager& plugins, const ProjectSetup& projectSetup,
                   const std::string& file)
    : setup(projectSetup), projectFile(file), m_host(host), m_plugins(plugins) {}

pt::ptree CProject::BuildDocument(bool exportForm) const {
    pt::ptree tree;
    pt::ptree& root = tree.add("KuvoProject", "");
    root.put("<xmlattr>.fileversion", "300");
    root.put("<xmlattr>.appversion", exportForm ? "301" : "300");
    if (setup.profile == 0)
        root.put("<xmlattr>.profile", "Compact");
    else if (setup.profile == 1)
        root.put("<xmlattr>.profile", "Standard");
    root.put("<xmlattr>.compiler", m_host.CompilerName());
    const auto& loaded = m_plugins.loadedPlugins;
    if (!loaded.empty()) {
        pt::ptree& plugins = root.add("Plugins", "");
        for (CPluginBase* record : loaded) {
            if (exportForm)
                plugins.add("plugin", record->pluginFile);
            else
                plugins.add("guid", record->guid);
        }
    }
    if (!exportForm) {
        pt::ptree& properties_ = root.add("Propertys", "");
        properties_.add("RunModule", properties.runModule ? "true" : "false");
        properties_.add("RunCommand", properties.runCommand);
        properties_.add("ConsoleMode", properties.consoleMode ? "true" : "false");
        properties_.add("OutputResource", properties.outputResource ? "true" : "false");
    }
    return tree;
}

bool CProject::SaveAllPlugins(const std::string& path, const std::string& reportedPath) {
    for (CPluginBase* record : m_plugins.BoundPlugins()) {
        CZoltpPluginFunctions* table = record->GetTable();
        if (!table->SaveProject || !table->SaveProject(path.c_str())) {
            Messages().Report(FormatHostString(IDS_PLUGIN_SAVE_FAILED, {PluginDisplayName(record), reportedPath}),
                              MB_ICONERROR);
            return false;
        }
    }
    return true;
}

bool CProject::Save(const std::string& path) {
    // The project stays with the file it has until another one holds it: a
    // path that was never written would hide its changes from the close check.
    const std::string previous = projectFile;
    projectFile = path;
    if (SaveToFile(path))
        return true;
    projectFile = previous;
    return false;
}

bool CProject::SaveToFile(const std::string& path) {
    m_plugins.BroadcastRequest(REQ_COMMIT_PAGE, 0, 0);
    std::string target;
    std::string errorText;
    if (!PrepareSave(Messages(), path, target))
        return false;
    // Plug-ins tell a project from its export by the extension: the file
    // written first keeps the one asked for.
    const std::string extension = GetFileExtension(path).empty() ? "tvc" : GetFileExtension(path);
    const std::string temp = MakeSiblingTempPath(target, extension);
    if (!WriteXmlTree(temp, BuildDocument(false), errorText)) {
        RemoveFile(temp);
        ReportWriteError(Messages(), errorText, temp, path);
        return false;
    }
    if (!SaveAllPlugins(temp, path)) {
        RemoveFile(temp);
        return false;
    }
    if (!ReplaceFileWith(target, temp, errorText)) {
        RemoveFile(temp);
        Messages().Report(FormatHostString(IDS_PROJECT_REPLACE_FAILED, {path, errorText}), MB_ICONERROR);
        return false;
    }
    return true;
}

bool CProject::Export(const std::string& path) {
    m_plugins.BroadcastRequest(REQ_COMMIT_PAGE, 0, 0);
    std::string target;
    if (!PrepareSave(Messages(), path, target))
        return false;
    // The export and its style sheet are made whole beside their names and
    // only then moved over them: a step that fails (a full disk) is said
    // once, naming its file, and leaves both files as they were.
    const std::string temp =
        MakeSiblingTempPath(target, GetFileExtension(path).empty() ? "xml" : GetFileExtension(path));
    std::string errorText;
    if (!WriteXmlTree(temp, BuildDocument(true), errorText)) {
        RemoveFile(temp);
        ReportWriteError(Messages(), errorText, temp, path);
        return false;
    }
    const std::string styleSheet = JoinPath(GetDirectoryName(target), kStyleSheetName);
    std::string styleTemp;
    auto fail = [&](const std::string& file) {
        RemoveFile(temp);
        if (!styleTemp.empty())
            RemoveFile(styleTemp);
        // The reason names the files the user knows, not their siblings.
        for (const auto& [written, name] : {std::pair(temp, path), std::pair(styleTemp, styleSheet)}) {
            for (std::size_t at; !written.empty() && (at = errorText.find(written)) != std::string::npos;)
                errorText.replace(at, written.size(), name);
        }
        Messages().Report(FormatHostString(IDS_FILE_NOT_WRITTEN, {file, errorText}), MB_ICONERROR);
        return false;
    };
    // A missing template only loses the includes.
    const std::string templateName = StyleSheetTemplate();
    if (FileExists(templateName)) {
        styleTemp = MakeSiblingTempPath(styleSheet, "xsl");
        if (!CopyFileContents(templateName, styleTemp, errorText))
            return fail(styleSheet);
    }
    if (!SaveAllPlugins(temp, path)) {
        RemoveFile(temp);
        if (!styleTemp.empty())
            RemoveFile(styleTemp);
        return false;
    }
    // The export is read by browsers and XML tools through its style sheet:
    // it holds what its declaration says, UTF-8, where the project file
    // keeps code page 932.
    if (!InsertLines(temp, 1, StyleSheetLinkLines(), errorText, true))
        return fail(path);
    if (!styleTemp.empty() && !InsertLines(styleTemp, 2, StyleSheetIncludes(), errorText))
        return fail(styleSheet);
    if (!ReplaceFileWith(target, temp, errorText))
        return fail(path);
    if (!styleTemp.empty() && !ReplaceFileWith(styleSheet, styleTemp, errorText))
        return fail(styleSheet);
    return true;
}

std::string CProject::StyleSheetTemplate() const {
    const LANGID language = m_host.UiLanguage();
    const std::string cfg = m_host.macros.Get("$(KUVO_CFG)");
    return language == 1041 ? cfg + "/KuvoProject.xsl"
                            : cfg + "/KuvoProject." + std::to_string(language) + ".xsl";
}

std::vector<std::string> CProject::StyleSheetLinkLines() {
    return {std::string("<?xml-stylesheet type=\"text/xsl\" href=\"file:") + kStyleSheetName + "\"?>", ""};
}

std::vector<std::string> CProject::StyleSheetIncludes() const {
    std::vector<std::string> includes;
    for (CPluginBase* record : m_plugins.loadedPlugins)
        includes.push_back("<xsl:include href=\"file:" + GetFileName(record->styleSheet) + "\"/>");
    return includes;
}

bool CProject::Load(const std::string& path) {
    CTalXmlReader reader(path);
    std::string errorText;
    if (!reader.ReadSections({"Propertys"}, errorText)) {
        if (!errorText.empty())
            Messages().Report(errorText, MB_ICONERROR);
        return false;
    }
    if (const auto project = reader.m_tree.get_child_optional("KuvoProject"))
        ReadProperties(*project);
    return true;
}

void CProject::ReadProperties(const pt::ptree& project) {
    const auto propertys = project.get_child_optional("Propertys");
    if (!propertys)
        return;
    for (const auto& child : *propertys) {
        if (child.first == "RunModule")
            properties.runModule = ParseBoolText(child.second.data());
        else if (child.first == "ConsoleMode")
            properties.consoleMode = ParseBoolText(child.second.data());
        else if (child.first == "OutputResource")
            properties.outputResource = ParseBoolText(child.second.data());
        else if (child.first == "RunCommand")
            properties.runCommand = child.second.data();
    }
}
