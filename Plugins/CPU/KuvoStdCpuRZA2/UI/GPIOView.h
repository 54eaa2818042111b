#pragma once

// The GPIO page: a sheet with one page per port of the chip, tabs P0 to P9,
// PA to PH, PJ to PM. Each page sets its port's eight pins: function, mode,
// direction, output and input values, and whether the pin serves as an
// external interrupt input (bit 6 of the pin's function byte).

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageBase.h"

class CPort;
class CRZADocument;

class CPageGPIOPort : public CRZAPropertyPage {
public:
    // The page edits the port of the document the view was made for.
    CPageGPIOPort(CRZADocument* document, int port);

    // The pins' numbers, then the table's step.
    void ApplyDescription() override;
    // Every pin's enable rule.
    void UpdateControlStates() override;
    // The enable rule of pin k: a pin the description does not list (the
    // chip has no such pin) or whose function list it disables is disabled
    // whole; otherwise a pin in a mode other than 0
    // chooses only its function and mode, and in mode 0 the direction 3
    // (output) makes the output value choosable and 2 (input) the input value.
    void UpdatePinStates(int pin);

private:
    CPort* Port() const;
    DEXML::CZoltDexmlElement* FindElement(const char* key, const char* name) const;

    CRZADocument* m_document;
    int m_port;
};

class CGPIOView : public CRZASheetView {
public:
    CGPIOView();

    CPageGPIOPort* PortPage(int index) const;

protected:
    std::vector<std::unique_ptr<CRZAPropertyPage>> MakePages() override;
    // The frame hidden under the sheet.
    void SheetCreated(CWnd* frame) override;
};
