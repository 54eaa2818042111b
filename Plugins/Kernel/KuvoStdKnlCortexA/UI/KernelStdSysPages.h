#pragma once

// The four pages of the kernel's system view: General, ID maximum, overrun
// handler and Misc. Each is declared as rows (its template is made from
// them) bound to the kernel configuration of the document the view hands
// them; what is left in code are the live updates of the General page, the
// totals of the ID maximum page and the overrun handler's list.
// A page loads when its tab is selected and saves when its tab is left; a
// page never shown saves nothing.

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysIds.h"

#include "PluginFramework/Gui/ZoltpPropertyPage.h"
#include "PluginFramework/ZoltKernelObjects.h"

#include "Common/Gui/TalMaskedEdit.h"

#include <functional>

class CKernelStdConfigs;
class CKernelStdDocument;
class CKernelStdSettings;

// The document a page works on, as its view has it when asked (null: none).
using KernelStdDocumentSource = std::function<CKernelStdDocument*()>;

// What the four pages share: the kernel document, loading when shown,
// saving when left, and the rows whose entries name an enabler following
// it as a "use" box: on while the box's element is enabled and the box
// checked (each then by its own element), off otherwise.
class CKernelStdSysPage : public GUI::CZoltpPropertyPage {
public:
    // The template made from the rows, bound to the configuration and the
    // general settings' description of the document.
    CKernelStdSysPage(const GUI::ZoltpFormSpec& spec, GUI::ZoltpBindingTable rows,
                      KernelStdDocumentSource document);
    // The same, bound to a model and description of the page's own.
    CKernelStdSysPage(const GUI::ZoltpFormSpec& spec, GUI::ZoltpBindingTable rows,
                      KernelStdDocumentSource document, std::function<void*()> model,
                      GUI::ZoltpElementLookup lookup);

    // Reloads from the configuration, then applies the enable state.
    BOOL OnSetActive() override;
    // Saves into the configuration before the sheet switches.
    BOOL OnKillActive() override;
    void ApplyDescription() override;
    // The rows' elements; with enablers, each enabler's box and its rows.
    void UpdateControlStates() override;

protected:
    // The kernel document, its configuration and description; null while
    // there is none.
    CKernelStdDocument* Document() const;
    CKernelStdConfigs* Configs() const;
    CKernelStdSettings* Settings() const;

private:
    // The rows of an enabler's box form a group of their own, one per box.
    static constexpr UINT kFollowsAUseBox = 0x2;
    static GUI::ZoltpBindingTable WithEnablers(GUI::ZoltpBindingTable rows);

    KernelStdDocumentSource m_document;
    bool m_described = false;
};

class CKernelStdSysGeneral : public CKernelStdSysPage {
public:
    explicit CKernelStdSysGeneral(KernelStdDocumentSource document = {});

    void DoDataExchange(CDataExchange* dx) override;
    // The memory sizes' tool tips.
    void InitialSetup() override;

private:
    // While the user types the priority maximum or the SSB count, a value in
    // the description's range goes into the configuration at once, and the
    // system memory it needs is shown anew.
    void OnLiveChange(int id);

    CTalMaskedEdit m_sysmemSize;
    CTalMaskedEdit m_stkmemSize;
    CTalMaskedEdit m_mplmemSize;
};

class CKernelStdSysIDMax : public CKernelStdSysPage {
public:
    explicit CKernelStdSysIDMax(KernelStdDocumentSource document = {});

    // The row's user count (0 when it reads as no 16-bit number) plus its
    // objects, shown as the row's total; the configuration is not touched.
    void UpdateTotal(int row);

private:
    void OnRowChange(int row);
    void OnRowKillFocus(int row);
};

class CKernelStdSysOvr : public CKernelStdSysPage {
public:
    explicit CKernelStdSysOvr(KernelStdDocumentSource document = {});

    // The controls, then (first showing, empty list) one handler made from
    // the description.
    void ApplyDescription() override;
    // The configuration's first handler; the class defaults while the list is
    // empty, which is left as it is.
    void LoadData() override;
    // The page's handler replaces the first one whole, unless a handler of
    // that function name is still listed.
    void SaveData() override;

private:
    // What the controls stand for, between the configuration and the engine.
    struct Shown {
        bool enable = false;
        Kernel::Standard::CZoltOverrunHandler handler;
    };
    static GUI::ZoltpBindingTable Rows();

    Shown m_shown;
};

class CKernelStdSysMisc : public CKernelStdSysPage {
public:
    explicit CKernelStdSysMisc(KernelStdDocumentSource document = {});
};
