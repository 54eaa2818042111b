#pragma once

#include "Configurator/HostEnvironment.h"
#include "Configurator/ProjectSetup.h"

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

class CPluginManager;
class CProjectManager;

// The project's run properties, kept in the host part of the project file.
class CMProjectPropGeneral {
public:
    virtual ~CMProjectPropGeneral() = default;

    bool runModule = false;
    std::string runCommand;
    bool consoleMode = false;
    bool outputResource = false;
};

// The open project as the host sees it; the configuration itself lives in
// the plug-ins, which add their sections to the file the host writes.
class CProject {
public:
    static constexpr const char* kDefaultFileName = "KuvoProject.tvc";

    // A new project; host and plugins outlive it.
    CProject(const HostEnvironment& host, CPluginManager& plugins, const ProjectSetup& setup);
    // The project of a file.
    CProject(const HostEnvironment& host, CPluginManager& plugins, const ProjectSetup& setup,
             const std::string& projectFile);
    virtual ~CProject() = default;

    // Writes the host part into a file beside the path, has every loaded
    // plug-in add its section there and only then moves it over the path;
    // on any failure a message box says why and the old file stays.
    bool Save(const std::string& path);
    // The XML export with its style-sheet link, and the style sheet beside
    // it with one include per loaded plug-in, written the same way; a step
    // that fails is said in one message naming its file.
    bool Export(const std::string& path);
    // The template the style sheet is copied from: the UI language's.
    std::string StyleSheetTemplate() const;
    // The lines inserted after the export's declaration, and into the
    // style sheet after its second line.
    static std::vector<std::string> StyleSheetLinkLines();
    std::vector<std::string> StyleSheetIncludes() const;
    // Reads the run properties; false only when the file cannot be read.
    bool Load(const std::string& path);
    // The same from the project element of a file already read (its
    // "Propertys" child); what the element lacks keeps its value.
    void ReadProperties(const boost::property_tree::ptree& project);

    // Where its saves, exports and reads report what went wrong.
    Platform::MessageSink& Messages() const { return m_host.Messages(); }

    // The host part of the project file (export: the form of the XML export).
    boost::property_tree::ptree BuildDocument(bool exportForm) const;

    CProjectManager* owner = nullptr;
    ProjectSetup setup;
    std::string projectFile;
    CMProjectPropGeneral properties;
    // A new project has no file of its own until the user saves it
    // (projectFile is only the name a save offers). Its bytes as saved when
    // it was made are what the close check compares with: work on it is
    // never closed away unasked, and no file of that name in the current
    // folder is taken for it.
    bool unsaved = false;
    std::string madeAs;

private:
    const HostEnvironment& m_host;
    CPluginManager& m_plugins;

    bool SaveToFile(const std::string& path);
    // Every loaded plug-in saves into path; false (reported) at the first refusal.
    bool SaveAllPlugins(const std::string& path, const std::string& reportedPath);
};

// The plug-in's display name for messages; its GUID when it gives none.
class CPluginBase;
std::string PluginDisplayName(CPluginBase* record);
