#include "KernelStdDialogIds.h"
#include "KernelStdEditDialogs.h"
#include "KernelStdResourceTable.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/MessageBox.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace GUI;
using namespace KernelStdRows;

namespace {

// The ranges the CPU plug-in gives at this moment.
std::unique_ptr<DEXML::CZoltDexmlSpinBox> InterruptNumbers() {
    return std::unique_ptr<DEXML::CZoltDexmlSpinBox>(CKernelStdSettings::CreateIntNoSpinBox());
}

std::unique_ptr<DEXML::CZoltDexmlSpinBox> InterruptLevels() {
    return std::unique_ptr<DEXML::CZoltDexmlSpinBox>(CKernelStdSettings::CreateImaskSpinBox());
}

// The warning of a refused OK: the plug-in's text with the number in place.
void WarnNumberTaken(CWnd& dialog, UINT textId, uint32_t number) {
    CZoltpStaticModuleResource resources;
    const std::string text = ZoltpFormatText(ZoltpLoadString(textId), {std::to_string(int32_t(number))});
    MessageBox(dialog.GetSafeHwnd(), text.c_str(), Platform::ApplicationTitle().c_str(),
               MB_OK | MB_ICONWARNING);
}

// Whether an object of the list has the number in the field.
template <class Object, class Field>
bool Holds(const std::vector<Object>& list, uint32_t number, Field field) {
    return std::any_of(list.begin(), list.end(), [&](const Object& o) { return (o.*field)() == number; });
}

} // namespace

CKernelStdCycEdit::CKernelStdCycEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_CYC_EDIT, document, parent) {
    const ZoltpField atr = KERNEL_FIELD(cycatr);
    BindRows(Join(Identifier(IDC_CYCID, "IDC_ED_CYCID", "CFG_CYCID", KERNEL_FIELD(cycid)),
                  CheckRow(IDC_TA_STA, "TA_STA", "CFG_CYCATR", atr, ZoltpChoice::BitSet, 0x02),
                  CheckRow(IDC_TA_PHS, "TA_PHS", "CFG_CYCATR", atr, ZoltpChoice::BitSet, 0x04),
                  HandlerAttribute("CFG_CYCATR", atr),
                  Identifier(IDC_CYCHDR, "IDC_ED_CYCHDR", "CFG_CYCHDR", KERNEL_FIELD(cychdr)),
                  // Any character: a plain edit.
                  TextRow(IDC_EXINF, "IDC_ED_EXINF", "CFG_CYCEXINF", KERNEL_FIELD(exinf)),
                  NumberRow(IDC_CYCTIM, IDC_CYCTIM_SPIN, "IDC_ED_CYCTIM", "CFG_CYCTIM", KERNEL_FIELD(cyctim)),
                  NumberRow(IDC_CYCPHS, IDC_CYCPHS_SPIN, "IDC_ED_CYCPHS", "CFG_CYCPHS", KERNEL_FIELD(cycphs)),
                  Name(KERNEL_FIELD(name))),
             kControlsCyclicHandler);
}

CKernelStdAlmEdit::CKernelStdAlmEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_ALM_EDIT, document, parent) {
    BindRows(Join(Identifier(IDC_ALMID, "IDC_ED_ALMID", "CFG_ALMID", KERNEL_FIELD(almid)),
                  HandlerAttribute("CFG_ALMATR", KERNEL_FIELD(almatr)),
                  Identifier(IDC_ALMHDR, "IDC_ED_ALMHDR", "CFG_ALMHDR", KERNEL_FIELD(almhdr)),
                  TextRow(IDC_EXINF, "IDC_ED_EXINF", "CFG_ALMEXINF", KERNEL_FIELD(exinf))
                      .Chars(kKernelExtendedChars),
                  Name(KERNEL_FIELD(name))),
             kControlsAlarmHandler);
}

// The description's elements of the interrupt number and level only enable
// them; their ranges are the CPU's.
CKernelStdInhEdit::CKernelStdInhEdit(CKernelStdDocument* document, bool isNew, CWnd* parent)
    : CKernelStdObjectEdit(IDD_INH_EDIT, document, parent), m_isNew(isNew) {
    BindRows(Join(NumberRow(IDC_INHNO, IDC_INHNO_SPIN, "IDC_ED_INHNO", "CFG_INHNO", KERNEL_FIELD(inhno))
                      .Range(InterruptNumbers),
                  HandlerAttribute("CFG_INHATR", KERNEL_FIELD(inhatr)),
                  Identifier(IDC_INTHDR, "IDC_ED_INTHDR", "CFG_INTHDR", KERNEL_FIELD(inthdr)),
                  NumberRow(IDC_IMASK, IDC_IMASK_SPIN, "IDC_ED_IMASK", "CFG_INHIMASK", KERNEL_FIELD(imask))
                      .Range(InterruptLevels)),
             kControlsIntHandler);
}

// An interrupt handler may not take a number an ISR or another interrupt
// handler has; an edited one may keep its own.
void CKernelStdInhEdit::OnOK() {
    SaveData();
    const uint32_t number = m_object.inhno();
    const CKernelStdConfigs* configs = GetDocument() ? GetDocument()->GetConfigs() : nullptr;
    if (configs && Holds(configs->isrs, number, &Kernel::Standard::CZoltIsr::intno)) {
        WarnNumberTaken(*this, IDS_INTNO_USED_BY_ISR, number);
        return;
    }
    const bool kept = !m_isNew && number == m_initial.inhno();
    if (kept || !GetDocument() || !GetDocument()->IsIntHandlerNumberUsed(m_object)) {
        CDialog::OnOK();
        return;
    }
    WarnNumberTaken(*this, IDS_INTNO_USED, number);
}

CKernelStdIsrEdit::CKernelStdIsrEdit(CKernelStdDocument* document, bool isNew, CWnd* parent)
    : CKernelStdObjectEdit(IDD_ISR_EDIT, document, parent), m_isNew(isNew) {
    BindRows(Join(Identifier(IDC_ISRID, "IDC_ED_ISRID", "CFG_ISRID", KERNEL_FIELD(isrid)),
                  NumberRow(IDC_INTNO, IDC_INTNO_SPIN, "IDC_ED_INTNO", "CFG_ISRINTNO", KERNEL_FIELD(intno))
                      .Range(InterruptNumbers),
                  HandlerAttribute("CFG_ISRATR", KERNEL_FIELD(isratr)),
                  Identifier(IDC_ISR, "IDC_ED_ISR", "CFG_ISR", KERNEL_FIELD(isr)),
                  TextRow(IDC_EXINF, "IDC_ED_EXINF", "CFG_ISREXINF", KERNEL_FIELD(exinf))
                      .Chars(kKernelExtendedChars),
                  NumberRow(IDC_IMASK, IDC_IMASK_SPIN, "IDC_ED_IMASK", "CFG_ISRIMASK", KERNEL_FIELD(imask))
                      .Range(InterruptLevels)),
             kControlsIsr);
}

// ISRs share interrupt numbers among themselves, never with an interrupt
// handler.
void CKernelStdIsrEdit::OnOK() {
    SaveData();
    const uint32_t number = m_object.intno();
    const CKernelStdConfigs* configs = GetDocument() ? GetDocument()->GetConfigs() : nullptr;
    if (configs && Holds(configs->intHandlers, number, &Kernel::Standard::CZoltIntHandler::inhno)) {
        WarnNumberTaken(*this, IDS_INTNO_USED_BY_INH, number);
        return;
    }
    CDialog::OnOK();
}

CKernelStdDevEdit::CKernelStdDevEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_DEV_EDIT, document, parent) {
    BindRows(Join(Identifier(IDC_DEVID, "IDC_ED_DEVID", "CFG_DEVID", KERNEL_FIELD(devid)),
                  TextRow(IDC_CTRBLK, "IDC_ED_CTRBLK", "CFG_CTRBLK", KERNEL_FIELD(ctrblk))
                      .Chars(kKernelExtendedChars),
                  Identifier(IDC_DEVHDR, "IDC_ED_DEVHDR", "CFG_DEVHDR", KERNEL_FIELD(devhdr)),
                  Name(KERNEL_FIELD(name))),
             kControlsDev);
}
