#include "Common/Gui/TalMaskedEdit.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Frame.h"
#include "Platform/Gui/Services.h"

#include <cctype>

void CTalMaskedEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    // Control characters and anything typed with Ctrl held go through unchanged.
    if (ch < 0x20 || ch == 0x7F || GetKeyState(VK_CONTROL) < 0) {
        CEdit::OnChar(ch, repeat, flags);
        return;
    }
    if (ch >= 0x80) {
        // A character beyond ASCII (a Japanese letter) is allowed only when the
        // set holds it, as the set's own code page 932 bytes.
        const std::string bytes = babel::unicode_to_sjis_cp932(std::u16string(1, char16_t(ch)));
        if (!m_validChars.empty() && m_validChars.find(bytes) == std::string::npos) {
            MessageBeep(MB_SIMPLEBEEP);
            return;
        }
        CEdit::OnChar(ch, repeat, flags);
        return;
    }
    char test = char(ch);
    const DWORD style = GetStyle();
    if (style & ES_UPPERCASE)
        test = char(std::toupper(static_cast<unsigned char>(test)));
    else if (style & ES_LOWERCASE)
        test = char(std::tolower(static_cast<unsigned char>(test)));
    if (!m_validChars.empty() && m_validChars.find(test) == std::string::npos) {
        MessageBeep(MB_SIMPLEBEEP);
        return;
    }
    CEdit::OnChar(ch, repeat, flags);
}

void CTalMaskedEdit::SetToolTip(const char* text) {
    SetToolTipText(text ? text : "");
}
