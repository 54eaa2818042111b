/*
 * Holds the kernel's two models, the settings read from the description and the configs built on
 * them, and loads, saves, exports and measures the project through them. Initialize has to run
 * first: without the models the loading and saving methods return false and the size methods 0. A
 * description is loaded before a project is opened, and Reset empties both models for the next
 * one. The modified flag is cleared whenever the content again matches what was loaded or saved.
 */
#include "KernelStdDocument.h"

#include "KernelStdMemSize.h"
#include "KernelStdResourceTable.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include <filesystem>

namespace {

// Both name one existing file.
bool SameFile(const std::string& a, const std::string& b) {
    // The error_code overload reports a failure instead of throwing. A target that does not exist
    // yet gives false, so the export goes on to copy the sheet.
    std::error_code ec;
    const bool same = std::filesystem::equivalent(ToNativePath(a), ToNativePath(b), ec);
    return !ec && same;
}

} // namespace

CKernelStdDocument::CKernelStdDocument() = default;

CKernelStdDocument::~CKernelStdDocument() {
    // The configs hold the description: they go first.
    m_configs.reset();
    m_settings.reset();
}

void CKernelStdDocument::Initialize() {
    // The settings come first because the configs are constructed with a pointer to them.
    m_settings = std::make_unique<CKernelStdSettings>();
    m_configs = std::make_unique<CKernelStdConfigs>(m_settings.get());
}

void CKernelStdDocument::DeleteModels() {
    m_configs.reset();
    m_settings.reset();
}

// The model objects stay and only their content goes, so the pointer the configs were given
// remains valid.
void CKernelStdDocument::Reset() {
    if (m_settings)
        m_settings->Clear();
    if (m_configs)
        m_configs->Reset();
    m_memUsage.items.clear();
    m_modified = false;
}

bool CKernelStdDocument::LoadDescription(const char* descriptionFile) {
    // A null path is passed on as an empty one. When loading fails, the configs are not touched.
    if (!m_settings || !m_settings->Load(descriptionFile ? descriptionFile : ""))
        return false;
    if (m_configs)
        m_configs->ApplyDescription(m_settings.get());
    // Applying a description is not an edit by the user.
    m_modified = false;
    return true;
}

bool CKernelStdDocument::Open(const char* projectFile) {
    if (!m_configs || !projectFile)
        return false;
    const int version = m_configs->GetFileVersion(projectFile);
    if (version < 0)
        return false;
    // The file's version picks the reader: 300 and above takes the current format, 0 to 299 the
    // old one, so 299 still goes to LoadOldFormat. A negative version has already been refused.
    const bool result =
        version >= 300 ? m_configs->Load(projectFile, nullptr) : m_configs->LoadOldFormat(projectFile);
    if (result)
        m_modified = false;
    return result;
}

// The extension alone decides what is written: "tvc" is the project itself, "xml" an export with
// its style sheet, and anything else is refused with nothing written.
bool CKernelStdDocument::SaveAs(const char* path) {
    if (!path)
        return false;
    const std::string extension = GetFileExtension(path);
    if (extension == "tvc") {
        const bool result = SaveProjectFile(path);
        m_modified = false;
        return result;
    }
    if (extension == "xml")
        return ExportFile(path);
    return false;
}

bool CKernelStdDocument::SaveProjectFile(const char* path) {
    if (!m_configs || !m_configs->Save(path, nullptr))
        return false;
    m_modified = false;
    return true;
}

// The export is written before the style sheet is looked up, so false can also mean that the XML
// file is there but its sheet is not.
bool CKernelStdDocument::ExportFile(const char* path) {
    if (!m_configs || !m_configs->Export(path, nullptr))
        return false;
    const CZoltpApp* app = GetPluginApp();
    const std::string style =
        app && app->GetPluginFile() ? app->GetPluginFile()->GetStyleSheet() : std::string();
    const LANGID lang = app ? app->GetLangId() : LANGID(ZOLTP_LANG_JAPANESE);

    // For a sheet "styles/kernel.xsl" and language id 1033, the source becomes
    // "styles/kernel.1033.xsl"; in Japanese it stays "styles/kernel.xsl". Exporting to "out/a.xml"
    // places either one at "out/kernel.xsl".
    const std::string folder = GetDirectoryName(style);
    const std::string name = GetFileName(style);
    const std::string stem = RemoveFileExtension(name);
    const std::string extension = GetFileExtension(name);
    if (name.empty())
        return false; // no style sheet to copy
    // The localized sheet carries the language id before its extension; it
    // always lands beside the export under the plain name (an export named
    // without a folder is in the current one, not at the root).
    const std::string source =
        JoinPath(folder, lang == ZOLTP_LANG_JAPANESE ? stem + "." + extension
                                                     : stem + "." + std::to_string(lang) + "." + extension);
    const std::string target = JoinPath(GetDirectoryName(path), name);
    // An export into the sheet's own folder would copy the file onto itself.
    if (SameFile(source, target))
        return true;
    std::string error;
    return CopyFileContents(source, target, error) && CopyFileTime(target, source);
}

bool CKernelStdDocument::Check(int, LogCallback) {
    return false;
}

int CKernelStdDocument::HandleRequest(ZoltpControlRequest* request) {
    // The kernel serves no control request, its own relayed ones included.
    if (request && IsSelfRequest(request->requester, GetPluginApp()))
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

// Rows are matched by their displayed name: a known row gets its new size in place and keeps its
// position, a new one is appended. After Reset the list is empty, so the next call builds it
// afresh.
void CKernelStdDocument::UpdateMemUsageList() {
    if (!m_configs)
        return;
    CZoltpStaticModuleResource resources;
    const auto& g = m_configs->general;
    // Each row adds the user's own size from the general settings to the size calculated from the
    // configured objects.
    const std::pair<unsigned, uint32_t> rows[] = {
        {IDS_MEM_SYSTEM, CalcSystemMemSize() + g.sysmem_size_usr() + 256},
        {IDS_MEM_STACK, g.stkmem_size_usr() + CalcTaskStackSize()},
        {IDS_MEM_MEMPOOL, g.mplmem_size_usr() + CalcMemPoolSize()},
    };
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
