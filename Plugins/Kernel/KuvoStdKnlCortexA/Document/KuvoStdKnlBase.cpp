/*
 * Routes the host's calls to the kernel document and turns its results into return codes, log
 * lines and message boxes. Opening a project loads the description first and then the project's
 * kernel section, and makes the pages whatever the outcome. Generation passes to the framework
 * once the document reports no description problem. Numbered requests go by their code to the
 * document, the framework's relays or the pages, and without a document they bring no change to
 * kernel data.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KuvoStdKnlBase.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpPluginFile.h"
#include "PluginFramework/ZoltpRequests.h"

#include "Platform/WindowSystemHooks.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <memory>

CKuvoStdKnlBase::CKuvoStdKnlBase()
    : CZoltpProductPlugin({kIconResourceId, kBitmapResourceId, IDS_PLUGIN_FILE_ERROR,
                           &KernelStdRegisterResources, IDS_KERNEL_PLUGIN_NAME}) {
    SetPluginFile(new CZoltpPluginFile);
}

CKuvoStdKnlBase::~CKuvoStdKnlBase() = default;

// The result hangs on the project's own section: a description that was read but cannot be used
// still lets Open run, and 0 comes back if that succeeds. With no document, nothing is opened and
// the result is -1.
int CKuvoStdKnlBase::OpenProject(const char* projectFile) {
    CKernelStdDocument* document = GetKernelDocument();
    bool described = false;
    bool opened = false;
    if (document) {
        document->Reset();
        ZoltErrors errors;
        described = document->LoadDescription(GetPluginFile()->GetDexmlFile().c_str(), errors);
        ZoltpShowErrors(errors, GetMessageSink());
        // A file that cannot be read at all the host names as the
        // installation's fault before anything is generated.
        if (document->IsDescriptionUnreadable()) {
            // This early return skips the common call below, so the pages have to be made here as
            // well.
            CreateForms();
            LogLine(GetLog(),
                    "Error: the kernel description \"" + GetPluginFile()->GetDexmlFile() +
                        "\" could not be read.",
                    ZOLTP_LOG_ERROR);
            return -1;
        }
        opened = document->Open(projectFile, errors);
        ZoltpShowErrors(errors, GetMessageSink());
    }
    CreateForms();
    // Without windows the problem is not lost: GenerateSource asks the document again and logs it.
    if (document && !described && Platform::IsWindowMode()) {
        ZoltErrors problems;
        {
            CZoltpModuleResource resources;
            ZoltAddError(problems, document->GetDescriptionProblem());
        }
        ZoltpShowErrors(problems, GetMessageSink());
    }
    if (opened)
        return 0;
    // Saving now would replace the user's kernel data with defaults: the host
    // must know.
    LogLine(GetLog(),
            std::string("Error: the kernel section of \"") + (projectFile ? projectFile : "") +
                "\" could not be read.",
            ZOLTP_LOG_ERROR);
    return -1;
}

int CKuvoStdKnlBase::GenerateSource(const char* outputDir, const char* compilerName) {
    CKernelStdDocument* document = GetKernelDocument();
    std::string problem;
    if (document) {
        CZoltpModuleResource resources;
        problem = document->GetDescriptionProblem();
    }
    // Stopping here keeps the framework's generation from starting on a description that cannot be
    // used.
    if (!problem.empty()) {
        LogLine(GetLog(), problem, ZOLTP_LOG_ERROR);
        return -1;
    }
    return CZoltpProductPlugin::GenerateSource(outputDir, compilerName);
}

int CKuvoStdKnlBase::MigrateProject(const char* projectFile) {
    return OpenProject(projectFile);
}

int CKuvoStdKnlBase::OutputResource(const char* outputDir) {
    CKernelStdDocument* document = GetKernelDocument();
    return document && document->OutputResource(outputDir, GetLog()) == 0 ? 0 : -1;
}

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
        const int kind = int(wParam);
        const auto* object = reinterpret_cast<const Kernel::CZoltKernelObjBase*>(lParam);
        // Only adding reports an outcome, 1 when the document took the object; removing and
        // updating answer 0 in every case.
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
        // Sizes are worked out only when the count is asked for. A request for an item reads the
        // rows as the last count left them, so a caller asks for the count first.
        if (document)
            document->UpdateMemUsageList();
        [[fallthrough]];
    case REQ_GET_MEM_USAGE_ITEM:
        ZoltpHandleMemUsageRequest(document ? &document->GetMemUsageList() : nullptr, code, wParam, lParam,
                                   result);
        return result;
    default:
        // Codes not handled above are offered to the pages; one they do not take either is
        // answered with 0.
        if (ZoltpHandlePageRequest(m_forms.get(), code, wParam, lParam, result))
            return result;
        return 0;
    }
}
