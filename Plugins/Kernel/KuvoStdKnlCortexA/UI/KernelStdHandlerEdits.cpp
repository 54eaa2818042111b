/*
 * Declares the dialogs of the handlers, the ISR and the device driver, and decides whether an
 * interrupt number may be accepted. The interrupt number and level rows get a function instead of
 * fixed limits, so their ranges come from the document's settings whenever they are needed. On OK
 * the two interrupt dialogs first save the controls into m_object, then compare its number with
 * the document's lists, and close only if it is free for that kind. The two checks mirror each
 * other: a handler's number may not be an ISR's, nor an ISR's a handler's.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogIds.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogTemplates.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdEditDialogs.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/MessageBox.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace GUI;
using namespace KernelStdRows;
using namespace KernelStdKeys;

namespace {

// The ranges the CPU plug-in gives at this moment, asked through the
// document's host (none without a document).
std::function<std::unique_ptr<DEXML::CZoltDexmlSpinBox>()> InterruptNumbers(CKernelStdDocument* document) {
    // The lambda keeps the bare document pointer, so the document must outlive the dialog whose
    // row holds the lambda.
    return [document] {
        // Both a missing document and missing settings end in an empty pointer, so whoever calls
        // this has to expect no range.
        CKernelStdSettings* settings = document ? document->GetSettings() : nullptr;
        return std::unique_ptr<DEXML::CZoltDexmlSpinBox>(settings ? settings->CreateIntNoSpinBox() : nullptr);
    };
}

std::function<std::unique_ptr<DEXML::CZoltDexmlSpinBox>()> InterruptLevels(CKernelStdDocument* document) {
    // The same as for the numbers, with the same lifetime rule, but asking for the interrupt
    // levels.
    return [document] {
        CKernelStdSettings* settings = document ? document->GetSettings() : nullptr;
        return std::unique_ptr<DEXML::CZoltDexmlSpinBox>(settings ? settings->CreateImaskSpinBox() : nullptr);
    };
}

// The warning of a refused OK: the plug-in's text with the number in place.
void WarnNumberTaken(CWnd& dialog, UINT textId, uint32_t number) {
    // Kept as a local so that it is in force while the text is loaded and shown; it must come
    // before ZoltpLoadString.
    CZoltpStaticModuleResource resources;
    // The number is shown as signed: 40 gives "40", while 4294967295 would read "-1".
    const std::string text = ZoltpFormatText(ZoltpLoadString(textId), {std::to_string(int32_t(number))});
    Platform::ShowMessage(text, MB_OK | MB_ICONWARNING, dialog.GetSafeHwnd());
}

// Whether an object of the list has the number in the field.
template <class Object, class Field>
bool Holds(const std::vector<Object>& list, uint32_t number, Field field) {
    // The field is a pointer to a getter, which lets one helper read intno from ISRs and inhno
    // from interrupt handlers. An empty list holds no number.
    return std::any_of(list.begin(), list.end(), [&](const Object& o) { return (o.*field)() == number; });
}

} // namespace

CKernelStdCycEdit::CKernelStdCycEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_CYC_EDIT, document, parent) {
    // The check boxes and the language group all bind to this attribute; the task splits the same
    // choices over two.
    const ZoltpField atr = KERNEL_FIELD(cycatr);
    // The cyclic handler's rows: the ID, three attribute check boxes, the language, then the handler, its
    // information, times and name.
    DeclareRows(DialogSpec(IDD_CYC_EDIT, IDS_DLG_CYC),
                Join(OnGrid(IdentifierRow(IDC_CYCID, kCycid, KERNEL_FIELD(cycid)), 7, 10),
                     GridGroup(IDS_DLG_CYC_ATTRIBUTES, 26, 72),
                     InGroup(AttributeCheck(IDC_TA_STA, ZoltKernelAttributes::kSta, kCycatr.key, atr),
                             IDS_DLG_TA_STA, 42, 126),
                     InGroup(AttributeCheck(IDC_TA_PHS, ZoltKernelAttributes::kPhs, kCycatr.key, atr),
                             IDS_DLG_TA_PHS, 57, 126),
                     FpuCheck(kCycatr.key, atr, 74), LanguageGroup(kCycatr.key, atr, 105),
                     OnGrid(IdentifierRow(IDC_CYCHDR, kCychdr, KERNEL_FIELD(cychdr)), 168, 171),
                     // Any character: a plain edit.
                     OnGrid(TextRow(IDC_EXINF, kCycexinf, KERNEL_FIELD(exinf)), 191, 195),
                     OnGrid(NumberRow(IDC_CYCTIM, IDC_CYCTIM_SPIN, kCyctim, KERNEL_FIELD(cyctim)), 212, 217),
                     OnGrid(NumberRow(IDC_CYCPHS, IDC_CYCPHS_SPIN, kCycphs, KERNEL_FIELD(cycphs)), 236, 239),
                     OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_CYC_NAME, 260, 263)),
                kControlsCyclicHandler);
}

CKernelStdAlmEdit::CKernelStdAlmEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_ALM_EDIT, document, parent) {
    // The attribute groups start at y 26 and the next field is at 130, so they take up to 104
    // units. The extended information accepts only kKernelExtendedChars, where the cyclic
    // handler's takes any character.
    DeclareRows(
        DialogSpec(IDD_ALM_EDIT, IDS_DLG_ALM),
        Join(OnGrid(IdentifierRow(IDC_ALMID, kAlmid, KERNEL_FIELD(almid)), 7, 10),
             HandlerAttributeGroups(kAlmatr.key, KERNEL_FIELD(almatr), IDS_DLG_ALM_ATTRIBUTES, 26),
             OnGrid(IdentifierRow(IDC_ALMHDR, kAlmhdr, KERNEL_FIELD(almhdr)), 130, 133),
             OnGrid(TextRow(IDC_EXINF, kAlmexinf, KERNEL_FIELD(exinf)).Chars(kKernelExtendedChars), 153, 156),
             OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_ALM_NAME, 176, 179)),
        kControlsAlarmHandler);
}

// The description's elements of the interrupt number and level only enable
// them; their ranges are the CPU's.
CKernelStdInhEdit::CKernelStdInhEdit(CKernelStdDocument* document, bool isNew, CWnd* parent)
    : CKernelStdObjectEdit(IDD_INH_EDIT, document, parent), m_isNew(isNew) {
    // No ID and no name: its number identifies it.
    DeclareRows(DialogSpec(IDD_INH_EDIT, IDS_DLG_INH),
                Join(OnGrid(NumberRow(IDC_INHNO, IDC_INHNO_SPIN, kInhno, KERNEL_FIELD(inhno))
                                .Range(InterruptNumbers(document)),
                            7, 10),
                     HandlerAttributeGroups(kInhatr.key, KERNEL_FIELD(inhatr), IDS_DLG_INH_ATTRIBUTES, 26),
                     OnGrid(IdentifierRow(IDC_INTHDR, kInthdr, KERNEL_FIELD(inthdr)), 130, 133),
                     OnGrid(NumberRow(IDC_IMASK, IDC_IMASK_SPIN, kInhimask, KERNEL_FIELD(imask))
                                .Range(InterruptLevels(document)),
                            153, 156)),
                kControlsIntHandler);
}

// An interrupt handler may not take a number an ISR or another interrupt
// handler has; an edited one may keep its own.
void CKernelStdInhEdit::OnOK() {
    // The checks read m_object, not the controls, so the typed values have to be saved first.
    // After a refusal m_object holds the refused number until the next OK saves again.
    SaveData();
    const uint32_t number = m_object.inhno();
    const CKernelStdConfigs* configs = GetDocument() ? GetDocument()->GetConfigs() : nullptr;
    // This test comes before the one for a kept number, so it holds for unchanged numbers too: a
    // handler edited with its old 40 is refused if an ISR also has 40. Without a document there
    // are no lists and the test is passed over.
    if (configs && Holds(configs->isrs, number, &Kernel::Standard::CZoltIsr::intno)) {
        WarnNumberTaken(*this, IDS_INTNO_USED_BY_ISR, number);
        return;
    }
    // A handler that came in with 40 and still has 40 is kept and skips the search; a new one with
    // 40, or one changed from 41 to 40, is not.
    const bool kept = !m_isNew && number == m_initial.inhno();
    // The order of the conditions matters: the document is tested before it is used, and the
    // search runs only for a number that is not kept.
    if (kept || !GetDocument() || !GetDocument()->IsIntHandlerNumberUsed(m_object)) {
        CDialog::OnOK();
        return;
    }
    // Returning without CDialog::OnOK is what keeps the dialog open for another number.
    WarnNumberTaken(*this, IDS_INTNO_USED, number);
}

CKernelStdIsrEdit::CKernelStdIsrEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_ISR_EDIT, document, parent) {
    // The number row at y 30 pushes the attribute groups down to 49, from 26 in the other handler
    // dialogs, and the fields below with them.
    DeclareRows(
        DialogSpec(IDD_ISR_EDIT, IDS_DLG_ISR),
        Join(OnGrid(IdentifierRow(IDC_ISRID, kIsrid, KERNEL_FIELD(isrid)), 7, 10),
             OnGrid(NumberRow(IDC_INTNO, IDC_INTNO_SPIN, kIsrintno, KERNEL_FIELD(intno))
                        .Range(InterruptNumbers(document)),
                    30, 33),
             HandlerAttributeGroups(kIsratr.key, KERNEL_FIELD(isratr), IDS_DLG_ISR_ATTRIBUTES, 49),
             OnGrid(IdentifierRow(IDC_ISR, kIsr, KERNEL_FIELD(isr)), 156, 159),
             OnGrid(TextRow(IDC_EXINF, kIsrexinf, KERNEL_FIELD(exinf)).Chars(kKernelExtendedChars), 179, 182),
             OnGrid(NumberRow(IDC_IMASK, IDC_IMASK_SPIN, kIsrimask, KERNEL_FIELD(imask))
                        .Range(InterruptLevels(document)),
                    202, 205)),
        kControlsIsr);
}

// ISRs share interrupt numbers among themselves, never with an interrupt
// handler.
void CKernelStdIsrEdit::OnOK() {
    // As in the interrupt handler's dialog, the number is read from m_object and must be saved
    // there first.
    SaveData();
    const uint32_t number = m_object.intno();
    const CKernelStdConfigs* configs = GetDocument() ? GetDocument()->GetConfigs() : nullptr;
    // The other half of the rule in CKernelStdInhEdit::OnOK. Both are needed, as either kind may
    // be the first to take a number. Other ISRs are not searched, so two ISRs with 40 pass.
    if (configs && Holds(configs->intHandlers, number, &Kernel::Standard::CZoltIntHandler::inhno)) {
        WarnNumberTaken(*this, IDS_INTNO_USED_BY_INH, number);
        return;
    }
    CDialog::OnOK();
}

CKernelStdDevEdit::CKernelStdDevEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_DEV_EDIT, document, parent) {
    // There are no attributes, so the four rows simply follow each other every 23 units, from y 7
    // to 76.
    DeclareRows(
        DialogSpec(IDD_DEV_EDIT, IDS_DLG_DEV),
        Join(OnGrid(IdentifierRow(IDC_DEVID, kDevid, KERNEL_FIELD(devid)), 7, 10),
             OnGrid(TextRow(IDC_CTRBLK, kCtrblk, KERNEL_FIELD(ctrblk)).Chars(kKernelExtendedChars), 30, 33),
             OnGrid(IdentifierRow(IDC_DEVHDR, kDevhdr, KERNEL_FIELD(devhdr)), 53, 56),
             OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_DEV_NAME, 76, 79)),
        kControlsDev);
}
