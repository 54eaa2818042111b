#pragma once

// A wizard page that sets the sheet's Back, Next and Finish buttons from its
// position whenever it becomes active.

#include "Platform/Gui/Dialog.h"

class CTalWizardPage : public CPropertyPage {
public:
    using CPropertyPage::CPropertyPage;
    ~CTalWizardPage() override;

    BOOL OnSetActive() override;

    // The buttons of the active page A of N pages.
    static DWORD WizardButtonsFor(int pageCount, int activeIndex);
};
