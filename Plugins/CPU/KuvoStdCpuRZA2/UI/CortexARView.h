#pragma once

// The page of one core: a sheet with the core's exception handlers and its
// low-power setting. The handler names live in the kernel plug-in: the
// exception page reads them from there when it loads and writes the core's
// handlers back when it saves or a handler was edited.

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageBase.h"

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpRecordList.h"
#include "PluginFramework/ZoltKernelObjects.h"

#include "Platform/Gui/Controls.h"

class CRZADocument;
namespace CPU::Standard {
class CZoltCpuCortexA;
}

// The exception handlers of a core, one row each, in the order of their
// numbers' texts; each row stands for its handler whatever the order.
class CCortexARException : public CRZAPropertyPage {
public:
    // The page edits the core of the document the view was made for.
    CCortexARException(CRZADocument* document, int core);

    // The list's columns (the page then applies the description and loads).
    void InitialSetup() override;
    // The four handlers of a freshly reset core, without names.
    void ApplyDescription() override;
    // The kernel's names first, then one row per handler of the core.
    void LoadData() override;
    // Each row's name into its handler, then the core's handlers to the kernel.
    void SaveData() override;

    // Runs the edit dialog on the selected row's handler.
    void OnEdit() { m_records.Edit(); }
    CListCtrl& List() { return m_records.List(); }

private:
    std::vector<Kernel::Standard::CZoltExc>* Handlers();

    CRZADocument* m_document;
    int m_core;
    // Shown instead of the core's handlers until the page loads.
    bool m_showDefaults = false;
    std::vector<Kernel::Standard::CZoltExc> m_defaults;
    GUI::CZoltpRecordList<Kernel::Standard::CZoltExc> m_records;
};

class CCortexARLowpower : public CRZAPropertyPage {
public:
    CCortexARLowpower(CRZADocument* document, int core);

private:
    CRZADocument* m_document;
    int m_core;
};

// The name of one exception handler; the number and the type are shown only.
class CCortexARExcEdit : public GUI::CZoltpDialog {
public:
    CCortexARExcEdit(CRZADocument* document, CWnd* parent);

    // The working copy.
    Kernel::Standard::CZoltExc& Object() { return m_handler; }

private:
    Kernel::Standard::CZoltExc m_handler;
};

class CCortexARView : public CRZASheetView {
public:
    CCortexARView();

    CCortexARException& ExceptionPage() { return *m_exceptions; }
    CCortexARLowpower& LowpowerPage() { return *m_lowpower; }

protected:
    std::vector<std::unique_ptr<CRZAPropertyPage>> MakePages() override;

private:
    CCortexARException* m_exceptions = nullptr;
    CCortexARLowpower* m_lowpower = nullptr;
};

// The core of a configuration, or null.
CPU::Standard::CZoltCpuCortexA* RZACore(CRZADocument* document, int index);
