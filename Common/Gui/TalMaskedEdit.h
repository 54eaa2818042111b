#pragma once

// An edit that takes only typed characters of a given set; a refused one
// beeps. Pasted text and control keys are not filtered.

#include "Platform/Gui/Controls.h"

#include <string>

class CTalMaskedEdit : public CEdit {
public:
    CTalMaskedEdit() = default;

    // The allowed characters; empty: every character is allowed. Owners set
    // it directly, usually when their dialog is initialised.
    void SetValidChars(const std::string& chars) { m_validChars = chars; }

    // The tip shown over the edit (code page 932); null takes it away.
    void SetToolTip(const char* text);

    void OnChar(UINT ch, UINT repeat, UINT flags) override;

    std::string m_validChars;
};
