/*
 * Ties the lifetime of the kernel description (settings) and the project data (configs) together
 * and routes loading, saving and memory reporting through them. Initialize has to run first, since
 * until then both pointers are null and the methods here return false, zero or do nothing.
 * LoadDescription then fills the settings, hands their defaults to the configs and collects names
 * from the copied headers. Open and SaveAs move the configs to and from project files, keeping the
 * modified flag and project path in step. The size methods compute from the configs and feed the
 * memory-usage list.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdMemSize.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdTotals.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"

CKernelStdDocument::CKernelStdDocument() = default;

CKernelStdDocument::~CKernelStdDocument() {
    // The configs hold the description: they go first.
    m_configs.reset();
    m_settings.reset();
}

void CKernelStdDocument::Initialize() {
    m_settings = std::make_unique<CKernelStdSettings>();
    m_settings->SetHost([this] { return GetApp(); });
    // The configs receive a plain pointer to the settings, so the settings must be created first
    // and outlive them.
    m_configs = std::make_unique<CKernelStdConfigs>(m_settings.get());
    m_configs->SetLog([this](const ZoltpLogMessage* message) { GetLog()(message); });
}

// Releases in the same order as the destructor. Afterwards the null checks in the other methods
// make them answer as they did before Initialize.
void CKernelStdDocument::DeleteModels() {
    m_configs.reset();
    m_settings.reset();
}

void CKernelStdDocument::Reset() {
    if (m_settings)
        m_settings->Clear();
    if (m_configs)
        m_configs->Reset();
    m_memUsage.items.clear();
    m_names.Clear();
    m_projectPath.clear();
    m_modified = false;
}

bool CKernelStdDocument::LoadDescription(const char* descriptionFile, ZoltErrors&) {
    m_descriptionFile = descriptionFile ? descriptionFile : "";
    // Cleared before each attempt, so a fault from an earlier description is not reported against
    // this one.
    m_descriptionUnusable = false;
    if (!m_settings)
        return false;
    if (!m_settings->LoadDescription(m_descriptionFile, m_descriptionFault)) {
        m_descriptionUnusable = true;
        return false;
    }
    if (m_configs)
        m_configs->ApplyDescription(m_settings.get());
    // The headers the generated files include are those copied beside them.
    std::vector<std::string> headers;
    for (const auto& copied : m_settings->GetCopyFiles()) {
        const std::string& file = copied.second;
        // The size test rejects a bare ".h" and keeps the subtraction from going below zero. The
        // match is case-sensitive: "kernel.h" is taken, "kernel.H" is not.
        if (file.size() > 2 && file.compare(file.size() - 2, 2, ".h") == 0)
            headers.push_back(ExpandPathMacros(file));
    }
    m_names.ReadInstalledHeaders(headers);
    m_modified = false;
    return true;
}

std::string CKernelStdDocument::GetDescriptionProblem() const {
    if (!m_descriptionUnusable)
        return std::string();
    return CKernelStdSettings::DescribeFault(m_descriptionFile, m_descriptionFault);
}

bool CKernelStdDocument::Open(const char* projectFile, ZoltErrors& errors) {
    if (!m_configs || !projectFile)
        return false;
    const int version = m_configs->GetFileVersion(projectFile);
    if (version < 0)
        return false;
    // A version of 300 or more uses the current loader, while 0 to 299 uses the old-format one;
    // negative values were refused above.
    const bool result = version >= 300 ? m_configs->Load(projectFile, nullptr, errors)
                                       : m_configs->LoadOldFormat(projectFile, errors);
    // A failed load leaves the previous project path and modified flag as they were.
    if (result) {
        m_modified = false;
        m_projectPath = projectFile;
    }
    return result;
}

bool CKernelStdDocument::SaveAs(const char* path, ZoltErrors& errors) {
    return SaveByKind(
        path,
        [&] {
            const bool result = SaveProjectFile(path, errors);
            m_modified = false;
            // The project file holds the model's values now, not those it was read with.
            if (result && m_configs && ZoltIsProjectFileSave(path, m_projectPath))
                m_configs->GetReadLog().Clear();
            return result;
        },
        [&] { return ExportFile(path, errors); });
}

bool CKernelStdDocument::SaveProjectFile(const char* path, ZoltErrors& errors) {
    if (!m_configs || !m_configs->Save(path, nullptr, errors))
        return false;
    m_modified = false;
    return true;
}

bool CKernelStdDocument::ExportFile(const char* path, ZoltErrors& errors) {
    // The short-circuit copies the style sheet only after the export itself succeeded, and a
    // failure of either step fails the whole call.
    return m_configs && m_configs->Export(path, nullptr, errors) &&
           CopyPluginStyleSheetBeside(path ? path : "");
}

bool CKernelStdDocument::Check(int, LogCallback) {
    return false;
}

int CKernelStdDocument::HandleRequest(ZoltpControlRequest* request) {
    // The kernel serves no control request, its own relayed ones included.
    if (request && IsSelfRequest(request->requester, m_app))
        return 0;
    return 0;
}

uint32_t CKernelStdDocument::CalcSystemMemSize() const {
    return m_configs ? KernelStdCalcSystemMemSize(*m_configs) : 0;
}

uint32_t CKernelStdDocument::CalcMailboxPriorityMemSize() const {
    return m_configs ? KernelStdCalcMailboxPriorityMemSize(*m_configs) : 0;
}

uint32_t CKernelStdDocument::CalcTaskStackSize() const {
    return m_configs ? KernelStdCalcTaskStackSize(*m_configs) : 0;
}

uint32_t CKernelStdDocument::CalcMemPoolSize() const {
    return m_configs ? KernelStdCalcMemPoolSize(*m_configs) : 0;
}

void CKernelStdDocument::UpdateMemUsageList() {
    if (!m_configs)
        return;
    CZoltpStaticModuleResource resources;
    const auto& g = m_configs->general;
    // With a computed size of 1000 and a user size of 500, the system row shows 1000 + 500 + 256 =
    // 1756.
    const std::pair<unsigned, uint32_t> rows[] = {
        {IDS_MEM_SYSTEM, CalcSystemMemSize() + g.sysmem_size_usr() + 256},
        {IDS_MEM_STACK, KernelStdStackMemTotal(*m_configs)},
        {IDS_MEM_MEMPOOL, KernelStdPoolMemTotal(*m_configs)},
    };
    // Rows are matched by their loaded text, so a repeated call overwrites the sizes in place
    // instead of appending duplicates. Items with other names stay untouched until Reset empties
    // the list.
    for (const auto& row : rows) {
        const std::string name = ZoltpLoadString(row.first);
        bool found = false;
        for (auto& item : m_memUsage.items) {
            if (item.name == name) {
                item.size = row.second;
                found = true;
                break;
            }
        }
        if (!found)
            m_memUsage.items.emplace_back(name, row.second);
    }
}
