#pragma once

// A certificate shown as text, read-only: every field of it as the
// certificate pages decoded it.

#include "PluginFramework/Gui/ZoltpDialog.h"

#include <string>

class CCertificateViewer : public GUI::CZoltpDialog {
public:
    // text: code page 932.
    explicit CCertificateViewer(std::string text, CWnd* parent = nullptr);

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
