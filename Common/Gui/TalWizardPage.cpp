/*
 * Posts the sheet a button set computed from its page count and active index.
 */
#include "Common/Gui/TalWizardPage.h"

CTalWizardPage::~CTalWizardPage() = default;

DWORD CTalWizardPage::WizardButtonsFor(int pageCount, int activeIndex) {
    // Tested first: a single page also has index 0 and would otherwise get Next instead of Finish.
    if (pageCount <= 1)
        return PSWIZB_FINISH;
    if (activeIndex == 0)
        return PSWIZB_NEXT;
    if (activeIndex == pageCount - 1)
        return PSWIZB_BACK | PSWIZB_FINISH;
    return PSWIZB_BACK | PSWIZB_NEXT;
}

BOOL CTalWizardPage::OnSetActive() {
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->PostMessage(PSM_SETWIZBUTTONS, 0,
                           LPARAM(WizardButtonsFor(sheet->GetPageCount(), sheet->GetActiveIndex())));
    return CPropertyPage::OnSetActive();
}
