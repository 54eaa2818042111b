/*
 * Connects the host's plug-in calls to the kernel document, the setting pages and the plug-in's
 * resources. Start comes first: it keeps the host and chip data, registers the resources and
 * prepares the texts that GetPluginInfo hands out. NewProject and OpenProject then fill the
 * document and create the pages once, after which saving, checking, generating and the host's
 * requests work on that document. Finish destroys the object, so it has to be the last call.
 */
#include "KuvoStdKnlBase.h"

#include "KernelStdResourceTable.h"
#include "UI/KernelStdPageTree.h"

#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"
#include "PluginFramework/ZoltpRequests.h"

#include "Platform/Gui/Wnd.h"

CKuvoStdKnlBase::CKuvoStdKnlBase() {
    // Set at construction because NewProject and OpenProject use GetPluginFile() without testing
    // it for null.
    SetPluginFile(new CZoltpPluginFile);
}

CKuvoStdKnlBase::~CKuvoStdKnlBase() = default;

int CKuvoStdKnlBase::Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) {
    KeepHostInfo(host);
    // Without chip data the members keep their values. A null field becomes an empty string, since
    // a std::string must not be assigned a null pointer.
    if (chip) {
        m_vendor = chip->vendor ? chip->vendor : "";
        m_chipName = chip->chipName ? chip->chipName : "";
        m_target = chip->target ? chip->target : "";
    }
    // Must precede every text loaded below, beginning with the plug-in name.
    KernelStdRegisterResources();
    // A second start keeps the library the first one loaded.
    LoadLanguageLibrary();
    m_version = CTalFileVersion::FromFile(GetPluginModulePath());
    // The entries are plain pointers, so m_version has to be filled before they are taken. The
    // name may be null, the result of GetPluginName for an empty text.
    m_info[0] = GetPluginName();
    m_info[1] = m_version.GetProductName().c_str();
    m_info[2] = m_version.GetFileVersion().c_str();
    m_info[3] = m_version.GetFileDescription().c_str();
    m_info[4] = m_version.GetLegalCopyright().c_str();
    std::string format;
    {
        CZoltpModuleResource resources;
        format = ZoltpLoadString(IDS_PLUGIN_FILE_ERROR);
    }
    LoadPluginFile(pluginFile, format);
    m_started = 1;
    return 0;
}

// The pages go first, while the language library is still loaded. The object deletes itself, so it
// must have been created with new and must not be used afterwards.
void CKuvoStdKnlBase::Finish() {
    if (m_forms)
        m_forms->DestroyAllForms();
    FreeLanguageLibrary();
    delete this;
}

ZoltpPluginInfo* CKuvoStdKnlBase::GetPluginInfo(ZoltpPluginInfo* info) {
    if (!info)
        return info;
    // Pointers are copied, not texts, so the caller must not use them after Finish.
    info->displayName = m_info[0];
    info->productName = m_info[1];
    info->fileVersion = m_info[2];
    info->fileDescription = m_info[3];
    info->legalCopyright = m_info[4];
    info->guid = m_guid.c_str();
    return info;
}

HICON CKuvoStdKnlBase::GetIcon() {
    return ZoltpLoadSmallIcon(kIconResourceId);
}

HBITMAP CKuvoStdKnlBase::GetBitmap() {
    return ZoltpLoadBitmap(kBitmapResourceId);
}

const char* CKuvoStdKnlBase::GetPluginName() {
    CZoltpStaticModuleResource resources;
    // The member keeps the text alive after the return; a local string would leave the caller a
    // dangling pointer.
    m_displayName = ZoltpLoadString(IDS_KERNEL_PLUGIN_NAME);
    return m_displayName.empty() ? nullptr : m_displayName.c_str();
}

bool CKuvoStdKnlBase::CreateForms() {
    // The pages are built once; a project opened again reuses them, as they
    // read the configuration each time they are shown.
    if (m_formsCreated)
        return true;
    CWnd* frame = CWnd::FromHandle(m_hostFrame);
    // Without a host window there is nothing to build and that is no error. The flag stays unset,
    // so a later call with a frame can still create the pages.
    if (!frame)
        return true;
    m_formsCreated = true;
    m_formManager = std::make_unique<GUI::CZoltpFormManager>();
    m_formManager->SetFrame(frame);
    // m_forms only borrows the manager that m_formManager owns. It stays null until pages are
    // created, which Finish tests for.
    m_forms = m_formManager.get();
    return KernelStdCreatePages(*m_formManager, GetDocument());
}

int CKuvoStdKnlBase::NewProject(const char* initialProjectFile) {
    CKernelStdDocument* document = GetKernelDocument();
    if (document) {
        document->Reset();
        document->LoadDescription(GetPluginFile()->GetDexmlFile().c_str());
        // The initial file is optional, and the result of opening it does not affect the return
        // value.
        if (initialProjectFile)
            document->Open(initialProjectFile);
    }
    CreateForms();
    return 0;
}

int CKuvoStdKnlBase::OpenProject(const char* projectFile) {
    CKernelStdDocument* document = GetKernelDocument();
    bool opened = false;
    if (document) {
        document->Reset();
        document->LoadDescription(GetPluginFile()->GetDexmlFile().c_str());
        opened = document->Open(projectFile);
    }
    // The pages are created even if the file could not be read; only the return value and the log
    // tell the difference.
    CreateForms();
    if (opened)
        return 0;
    // Saving now would replace the user's kernel data with defaults: the host
    // must know.
    LogLine(LogOutput,
            std::string("Error: the kernel section of \"") + (projectFile ? projectFile : "") +
                "\" could not be read.",
            ZOLTP_LOG_ERROR);
    return -1;
}

int CKuvoStdKnlBase::MigrateProject(const char* projectFile) {
    return OpenProject(projectFile);
}

bool CKuvoStdKnlBase::SaveProject(const char* path) {
    CKernelStdDocument* document = GetKernelDocument();
    return document && document->SaveAs(path);
}

int CKuvoStdKnlBase::GenerateSource(const char* outputDir, const char* compilerName) {
    // A failed script or copy is the host's to know, so that a headless run
    // does not end as a success.
    CKernelStdDocument* document = GetKernelDocument();
    // The host gets just 0 or -1: a missing document and any nonzero result of Generate both
    // become -1.
    return document && document->Generate(outputDir, compilerName, LogOutput) == 0 ? 0 : -1;
}

int CKuvoStdKnlBase::OutputResource(const char* outputDir) {
    CKernelStdDocument* document = GetKernelDocument();
    return document && document->OutputResource(outputDir, LogOutput) == 0 ? 0 : -1;
}

bool CKuvoStdKnlBase::Validate() {
    CKernelStdDocument* document = GetKernelDocument();
    return document && document->Validate(LogOutput);
}

bool CKuvoStdKnlBase::Reserved15(int arg) {
    CKernelStdDocument* document = GetKernelDocument();
    return document && document->Check(arg, LogOutput);
}

// Answers the host's requests by code; result stays 0 unless a handler sets it.
int CKuvoStdKnlBase::HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) {
    CKernelStdDocument* document = GetKernelDocument();
    int result = 0;
    switch (code) {
    case REQ_ADD_KERNEL_OBJECT:
    case REQ_REMOVE_KERNEL_OBJECT:
    case REQ_UPDATE_KERNEL_OBJECT: {
        // A kind word with anything in its upper 16 bits is no kind of ours.
        if (!document || wParam > 0xFFFF)
            return 0;
        // wParam is the kind and lParam the address of the object. 0x0002 is passed on as kind 2,
        // while 0x10002 was refused above instead of being cut down to 2. Only adding reports
        // success, with 1.
        const int kind = int(wParam);
        const auto* object = reinterpret_cast<const Kernel::CZoltKernelObjBase*>(lParam);
        if (code == REQ_ADD_KERNEL_OBJECT)
            return document->AddObject(kind, object) ? 1 : 0;
        if (code == REQ_REMOVE_KERNEL_OBJECT)
            document->RemoveObject(kind, object);
        else
            document->UpdateObject(kind, object);
        return 0;
    }
    case REQ_GET_PARAM:
        ZoltpHandleRelayedRequest(document, ZOLTP_KIND_KERNEL, false, code, wParam, lParam, result);
        return result;
    case REQ_GET_MEM_USAGE_COUNT:
        // Asking for the count rebuilds the list; asking for an item does not. The host should
        // therefore ask for the count first, and the items then come from the list that was
        // counted.
        if (document)
            document->UpdateMemUsageList();
        [[fallthrough]];
    case REQ_GET_MEM_USAGE_ITEM:
        ZoltpHandleMemUsageRequest(document ? &document->GetMemUsageList() : nullptr, code, wParam, lParam,
                                   result);
        return result;
    default:
        // Other codes are offered to the pages, and one they do not handle is answered with 0.
        if (ZoltpHandlePageRequest(m_forms, code, wParam, lParam, result))
            return result;
        return 0;
    }
}
