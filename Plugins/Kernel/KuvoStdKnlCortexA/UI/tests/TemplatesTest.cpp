// Every template of the edit dialogs and of the system view's pages (as each
// window opens it: from its rows or from the resources), the system view and
// the list pages in both languages, held against the recorded copy: a helper
// that moves a control by one unit or drops a style bit shows here, and so
// does a window moved to rows that does not make the template it had.

#include "EditDialogTest.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogTemplates.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListPageTemplates.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysPages.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysTemplates.h"

#include "Platform/testsupport/TemplateDump.h"

#include <initializer_list>
#include <memory>

namespace {

using MakeDialog = std::function<std::unique_ptr<CKernelStdEditDialog>(CKernelStdDocument*)>;

template <class Dialog> MakeDialog Make() {
    return [](CKernelStdDocument* document) { return std::make_unique<Dialog>(document); };
}
template <class Dialog> MakeDialog MakeNew() {
    return [](CKernelStdDocument* document) { return std::make_unique<Dialog>(document, true); };
}

// In the order of the recorded copy.
const std::vector<MakeDialog> kDialogs = {
    Make<CKernelStdTaskEdit>(),   Make<CKernelStdSemEdit>(), Make<CKernelStdFlgEdit>(),
    Make<CKernelStdDtqEdit>(),    Make<CKernelStdMbxEdit>(), Make<CKernelStdMtxEdit>(),
    Make<CKernelStdMbfEdit>(),    Make<CKernelStdPorEdit>(), Make<CKernelStdMpfEdit>(),
    Make<CKernelStdMplEdit>(),    Make<CKernelStdCycEdit>(), Make<CKernelStdAlmEdit>(),
    MakeNew<CKernelStdInhEdit>(), Make<CKernelStdIsrEdit>(), Make<CKernelStdDevEdit>(),
};

class KernelTemplates : public EditDialogTest {
protected:
    // What the dialogs open with (made from their rows), in the language in use.
    std::string DumpDialogs() {
        std::string out;
        for (const MakeDialog& make : kDialogs) {
            const std::unique_ptr<CKernelStdEditDialog> dialog = make(document);
            const Platform::DialogTemplate* t = dialog->GetTemplate();
            EXPECT_NE(t, nullptr) << dialog->GetTemplateId();
            if (t)
                out += Platform::Test::DumpTemplate(*t);
        }
        return out;
    }
};

TEST_F(KernelTemplates, EveryControlKeepsItsPlaceStyleAndText) {
    std::string actual;
    for (LANGID language : {LANGID(1041), LANGID(1033)}) {
        std::unique_ptr<CEnglishResources> english;
        if (language == 1033)
            english = std::make_unique<CEnglishResources>();
        actual += "language " + std::to_string(language) + '\n';
        actual += DumpDialogs();
        actual += Platform::Test::DumpTemplates(KernelStdSysResourcesFor(language).dialogs);
        // The system view's pages, declared as rows, follow the view.
        const CKernelStdSysGeneral general;
        const CKernelStdSysIDMax idMax;
        const CKernelStdSysOvr overrun;
        const CKernelStdSysMisc misc;
        for (const GUI::CZoltpPropertyPage* page :
             std::initializer_list<const GUI::CZoltpPropertyPage*>{&general, &idMax, &overrun, &misc})
            actual += Platform::Test::DumpTemplate(*page->GetTemplate());
        actual += Platform::Test::DumpTemplates(KernelStdListPageResourcesFor(language).dialogs);
    }
    const std::string difference =
        Platform::Test::DifferenceFromRecord(actual, std::string(KUVO_TEST_DATA_DIR) + "/templates.txt",
                                             std::string(KUVO_TEST_WORK_DIR) + "/templates.txt");
    if (!difference.empty())
        ADD_FAILURE() << difference;
}

} // namespace
