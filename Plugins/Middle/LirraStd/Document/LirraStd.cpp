#include "LirraStd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Common/TalXmlReader.h"

#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"
#include "PluginFramework/ZoltpRequests.h"

CLirraStd::CLirraStd()
    : CZoltpProductPlugin({kIconResourceId, kBitmapResourceId, IDS_LIRRA_PLUGIN_FILE_ERROR,
                           &LirraStdRegisterResources, IDS_LIRRA_PLUGIN_NAME}) {
    m_guid = kGuid;
    CreateDocument();
    SetPluginFile(new CZoltpPluginFile);
}

CLirraStd::~CLirraStd() {
    DeleteDocument();
}

void CLirraStd::CreateDocument() {
    SetDocument(new CLirraStdDocument);
}

void CLirraStd::DeleteDocument() {
    SetDocument(nullptr);
}

int CLirraStd::Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) {
    if (m_started)
        return 0;
    return CZoltpProductPlugin::Start(host, chip, pluginFile);
}

int CLirraStd::HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) {
    CLirraStdDocument* document = GetLirraDocument();
    int result = 0;
    if (ZoltpHandleRelayedRequest(document, ZOLTP_KIND_MIDDLE, true, code, wParam, lParam, result))
        return result;
    if (ZoltpHandlePageRequest(m_forms.get(), code, wParam, lParam, result))
        return result;
    if (code == REQ_GET_MEM_USAGE_COUNT && document)
        document->UpdateMemUsageList();
    if (ZoltpHandleMemUsageRequest(document ? &document->GetMemUsageList() : nullptr, code, wParam, lParam,
                                   result))
        return result;
    return 0;
}

namespace {

// The children of the CPU section besides its chip: the open takes the
// chip alone, and the peripherals (the pins above all) are most of the
// section. None of them is a child of the stack's own section.
const std::vector<std::string> kCpuPeripherals = {"Clock",     "Core",   "Ethernet", "Exception",
                                                  "GPIO",      "MPCore", "Timer",    "UART"};

} // namespace

int CLirraStd::OpenProject(const char* projectFile) {
    CLirraStdDocument* document = GetLirraDocument();
    bool opened = false;
    if (document) {
        document->Reset();
        // Whether the versions and applications the description names are
        // installed is found once for the whole opening.
        const DEXML::CInstalledFilesHold installed;
        ZoltErrors errors;
        // Read: the chip of the CPU section and the stack's own section, from
        // one parse of the file. A file that does not read so is read section
        // by section as before, so that what is told of it, and when, stays:
        // the chip's fault first, the stack's after the description's.
        CTalXmlReader project(projectFile ? projectFile : "");
        ZoltErrors unread;
        const bool read = CLirraStdDocument::ReadProject(project, {"CPU"}, unread, kCpuPeripherals);
        if (read)
            ZoltpReadProjectChip(project.m_tree, &m_vendor, &m_chipName, &m_target);
        else
            ZoltpReadProjectChip(projectFile, &m_vendor, &m_chipName, &m_target, errors);
        const ZoltErrors fileErrors = errors;
        ZoltpShowErrors(errors, GetMessageSink());
        // The description of the installation.
        if (read)
            document->LoadDescriptionBeforeRead(GetPluginFile()->GetDexmlFile().c_str(), errors);
        else
            document->LoadDescription(GetPluginFile()->GetDexmlFile().c_str(), errors);
        ZoltpShowErrors(errors, GetMessageSink());
        // Apply: the stack's section read above.
        opened =
            read ? projectFile && document->OpenRead(project, errors) : document->Open(projectFile, errors);
        // An open that stopped before the stack's section leaves the description's applications.
        document->BuildPendingApps();
        // A fault of the file the chip's reading has shown is not shown twice.
        for (const std::string& shown : fileErrors)
            errors.erase(std::remove(errors.begin(), errors.end(), shown), errors.end());
        ZoltpShowErrors(errors, GetMessageSink());
    }
    CreateForms();
    if (opened)
        return 0;
    std::string line;
    {
        CZoltpModuleResource resources;
        line =
            ZoltpFormatText(ZoltpLoadString(IDS_LIRRA_PROJECT_UNREADABLE), {projectFile ? projectFile : ""});
    }
    LogLine(GetLog(), line, ZOLTP_LOG_ERROR);
    return -1;
}

int CLirraStd::MigrateProject(const char*) {
    return NewProject(nullptr);
}
