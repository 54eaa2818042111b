#include "LirraStd.h"

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Common/TalXmlReader.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"
#include "PluginFramework/ZoltpRequests.h"

CLirraStd::CLirraStd()
    : CZoltpProductPlugin(
          {kIconResourceId, kBitmapResourceId, IDS_LIRRA_PLUGIN_FILE_ERROR, &LirraStdRegisterResources}) {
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
    CZoltpProductPlugin::Start(host, chip, pluginFile);
    m_started = true;
    return 0;
}

const char* CLirraStd::GetPluginName() {
    CZoltpStaticModuleResource resources;
    m_displayName = ZoltpLoadString(IDS_LIRRA_PLUGIN_NAME);
    return m_displayName.empty() ? nullptr : m_displayName.c_str();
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

int CLirraStd::NewProject(const char* initialProjectFile) {
    if (CLirraStdDocument* document = GetLirraDocument()) {
        document->Reset();
        document->LoadDescription(GetPluginFile()->GetDexmlFile().c_str());
        if (initialProjectFile)
            document->Open(initialProjectFile);
    }
    CreateForms();
    return 0;
}

int CLirraStd::OpenProject(const char* projectFile) {
    CLirraStdDocument* document = GetLirraDocument();
    bool opened = false;
    if (document) {
        document->Reset();
        ReadProjectChip(&m_vendor, &m_chipName, projectFile, &m_target);
        document->LoadDescription(GetPluginFile()->GetDexmlFile().c_str());
        opened = document->Open(projectFile);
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
    LogLine(&LogOutput, line, ZOLTP_LOG_ERROR);
    return -1;
}

int CLirraStd::MigrateProject(const char*) {
    if (CLirraStdDocument* document = GetLirraDocument()) {
        document->Reset();
        document->LoadDescription(GetPluginFile()->GetDexmlFile().c_str());
    }
    CreateForms();
    return 0;
}

int CLirraStd::GenerateSource(const char* outputDir, const char* compilerName) {
    CLirraStdDocument* document = GetLirraDocument();
    return document && document->Generate(outputDir, compilerName, &LogOutput) == 0 ? 0 : -1;
}

int CLirraStd::OutputResource(const char* outputDir) {
    if (CLirraStdDocument* document = GetLirraDocument())
        document->OutputResource(outputDir, &LogOutput);
    return 0;
}

void CLirraStd::ReadProjectChip(std::string* vendor, std::string* chipName, const char* projectFile,
                                std::string* target) {
    CTalXmlReader reader(projectFile ? projectFile : "");
    std::string errorText;
    if (!reader.ReadSections({"CPU"}, errorText))
        return;
    if (vendor)
        *vendor = GetPtreeString("KuvoProject.CPU.chip.<xmlattr>.vendor", reader.m_tree);
    if (chipName)
        *chipName = GetPtreeString("KuvoProject.CPU.chip.<xmlattr>.name", reader.m_tree);
    if (target)
        *target = GetPtreeString("KuvoProject.CPU.chip.<xmlattr>.target", reader.m_tree);
}
