#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuBase.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuDocBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuPaths.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/KuvoStdCpuConfigsBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpRequests.h"

#include "Common/PathUtils.h"
#include "Common/TalXmlReader.h"

#include <vector>

namespace {

std::string text(const char* s) {
    return s ? s : "";
}

} // namespace

CKuvoStdCpuBase::CKuvoStdCpuBase()
    : CZoltpProductPlugin(
          {kIconResourceId, kBitmapResourceId, IDS_RZA_PLUGIN_FILE_ERROR, &RegisterPluginResources}) {
    SetPluginFile(new CZoltpPluginFileCpu);
}

CKuvoStdCpuBase::~CKuvoStdCpuBase() = default;

std::string CKuvoStdCpuBase::MakeDisplayName(const std::string& chipName, const std::string& target) {
    if (target == "-")
        return chipName;
    return chipName + "(" + target + ")";
}

const CZoltpPluginFileCpu* CKuvoStdCpuBase::GetCpuPluginFile() const {
    return dynamic_cast<const CZoltpPluginFileCpu*>(GetPluginFile());
}

CKuvoStdCpuDocBase* CKuvoStdCpuBase::GetCpuDocument() const {
    return dynamic_cast<CKuvoStdCpuDocBase*>(GetDocument());
}

void CKuvoStdCpuBase::KeepChipInfo(const ZoltpChipInfo* chip) {
    m_vendor = chip ? text(chip->vendor) : "";
    m_chipName = chip ? text(chip->chipName) : "";
    m_target = chip ? text(chip->target) : "";
    m_displayName = MakeDisplayName(m_chipName, m_target);
}

int CKuvoStdCpuBase::Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) {
    CZoltpProductPlugin::Start(host, chip, pluginFile);
    // A catalogue that cannot be read leaves the plug-in without chips; nothing is shown.
    const CZoltpPluginFileCpu* file = GetCpuPluginFile();
    std::string ignored;
    m_chips.Load(ignored, file ? file->GetChipFile().c_str() : "");
    return 0;
}

int CKuvoStdCpuBase::HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) {
    int result = 0;
    if (ZoltpHandleRelayedRequest(GetDocument(), ZOLTP_KIND_CPU, true, code, wParam, lParam, result))
        return result;
    if (ZoltpHandlePageRequest(m_forms.get(), code, wParam, lParam, result))
        return result;
    switch (code) {
    case REQ_GET_INIT_PROJECT:
        return HandleInitProjectRequest(wParam, reinterpret_cast<char*>(lParam));
    case REQ_GET_MEM_USAGE_COUNT: {
        int* count = reinterpret_cast<int*>(lParam);
        if (!count)
            return 0;
        const CKuvoStdCpuDocBase* document = GetCpuDocument();
        *count = document ? static_cast<int>(document->GetMemUsageList().items.size()) : 0;
        return 1;
    }
    case REQ_GET_MEM_USAGE_ITEM:
        return 1; // the list is always empty: nothing to fill
    default:
        return 0;
    }
}

int CKuvoStdCpuBase::HandleInitProjectRequest(WPARAM bufferSize, char* buffer) {
    std::string name;
    GetInitProjectFile(&name);
    if (name.empty())
        return 0;
    // A buffer of fewer than two bytes has no room for a path: it is left alone.
    if (buffer && bufferSize >= 2)
        ZoltpCopyText(buffer, bufferSize - 1, UnderFolder(GetPluginFolder(), name));
    return 1;
}

int CKuvoStdCpuBase::NewProject(const char* initialProjectFile) {
    CZoltpDocument* document = GetDocument();
    if (document)
        document->Reset();
    LoadChipDescription();
    if (document && initialProjectFile) {
        ZoltErrors errors;
        document->Open(initialProjectFile, errors);
        ZoltpShowErrors(errors, GetMessageSink());
    }
    CreateForms();
    return 0;
}

int CKuvoStdCpuBase::OpenProject(const char* projectFile) {
    CZoltpDocument* document = GetDocument();
    if (document)
        document->Reset();
    // The file is read once: the chip and then the section come from one
    // tree, the GPIO pins one at a time from the reader.
    CTalXmlReader reader(text(projectFile));
    std::string errorText;
    const bool read = reader.ReadSectionsFlat({"CPU"}, {kCpuDeferredPins}, errorText);
    ZoltErrors errors;
    if (!read)
        ZoltAddError(errors, errorText);
    ZoltpShowErrors(errors, GetMessageSink());
    if (read)
        ZoltpReadProjectChip(reader.m_tree, &m_vendor, &m_chipName, &m_target);
    m_displayName = MakeDisplayName(m_chipName, m_target);
    m_info[0] = m_displayName.c_str();
    LoadChipDescription();
    if (CKuvoStdCpuDocBase* cpuDocument = GetCpuDocument()) {
        if (read && cpuDocument->OpenSection(reader.m_tree, &reader))
            cpuDocument->SetProjectPath(text(projectFile));
        // Without the chip's description the section cannot be read into
        // the models: it is kept as it is, never written from empty ones,
        // so it is read again whole.
        auto* configs = dynamic_cast<CKuvoStdCpuConfigsBase*>(cpuDocument->GetConfigs());
        if (read && !m_descriptionLoaded && configs) {
            CTalXmlReader whole(text(projectFile));
            if (whole.ReadSections({"CPU"}, errorText))
                configs->KeepSection(whole.m_tree);
        }
    } else if (document) {
        document->Open(projectFile, errors);
        ZoltpShowErrors(errors, GetMessageSink());
    }
    CreateForms();
    return 0;
}

int CKuvoStdCpuBase::MigrateProject(const char*) {
    // The CPU settings of an old project are not taken over.
    if (CZoltpDocument* document = GetDocument())
        document->Reset();
    LoadChipDescription();
    CreateForms();
    return 0;
}

int CKuvoStdCpuBase::GenerateSource(const char* outDir, const char* compilerName) {
    CZoltpDocument* document = GetDocument();
    if (!document)
        return -1;
    if (!m_descriptionLoaded) {
        // Without the chip's description every chip file would be skipped without a word.
        std::string line;
        {
            CZoltpModuleResource resources;
            line = DescriptionProblem();
        }
        LogLine(GetLog(), line, ZOLTP_LOG_ERROR);
        return -1;
    }
    // A failed file is passed on, so that a headless run can end with a failure.
    return CZoltpProductPlugin::GenerateSource(outDir, compilerName);
}

std::string CKuvoStdCpuBase::DescriptionError() const {
    const CKuvoStdCpuDocBase* document = GetCpuDocument();
    return document ? document->GetDescriptionError() : std::string();
}

const char* CKuvoStdCpuBase::GetPluginName() {
    return m_displayName.c_str();
}

bool CKuvoStdCpuBase::CreateForms() {
    // The pages are made by the product's object; the host frame is kept by the application part.
    return true;
}

bool CKuvoStdCpuBase::LoadChipDescription() {
    m_descriptionFile.clear();
    m_descriptionLoaded = false;
    const CChipData* chip = m_chips.FindChip(m_chipName);
    CZoltpDocument* document = GetDocument();
    if (!chip || !document)
        return false;
    // The chip description lies relative to the catalogue's folder.
    const CZoltpPluginFileCpu* file = GetCpuPluginFile();
    const std::string folder = GetDirectoryName(file ? file->GetChipFile() : std::string());
    m_descriptionFile = UnderFolder(folder, chip->dexmlFile);
    ZoltErrors errors;
    m_descriptionLoaded = document->LoadDescription(m_descriptionFile.c_str(), errors);
    ZoltpShowErrors(errors, GetMessageSink());
    return m_descriptionLoaded;
}

bool CKuvoStdCpuBase::GetInitProjectFile(std::string* out) {
    const CChipData* chip = m_chips.FindChip(m_chipName);
    const CChipData::Target* target = chip ? chip->FindTarget(m_target) : nullptr;
    if (target && out)
        *out = target->initProject;
    return true;
}

std::string CKuvoStdCpuBase::DescriptionProblem() const {
    if (m_descriptionLoaded)
        return std::string();
    return m_descriptionFile.empty() ? ZoltpFormatText(ZoltpLoadString(IDS_RZA_CHIP_NOT_LISTED), {m_chipName})
                                     : ZoltpFormatText(ZoltpLoadString(IDS_RZA_CHIP_DESCRIPTION_UNREADABLE),
                                                       {m_chipName, m_descriptionFile, DescriptionError()});
}

std::string CKuvoStdCpuBase::GetCoreName() const {
    const CChipData* chip = m_chips.FindChip(m_chipName);
    return chip && chip->owner ? chip->owner->core : std::string();
}
