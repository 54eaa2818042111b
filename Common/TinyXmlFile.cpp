#include "Common/TinyXmlFile.h"

#include "Common/TalXmlFile.h"
#include "Common/TalXmlScanner.h"
#include "Common/XmlErrorText.h"

#include <algorithm>

namespace {

// Line ends as TinyXML's own file loading leaves them: CR LF and a lone CR
// become LF, and the text ends at a NUL.
void NormalizeLineEnds(std::string& text) {
    std::size_t out = 0;
    for (std::size_t in = 0; in < text.size() && text[in] != '\0'; ++in) {
        if (text[in] == '\r') {
            text[out++] = '\n';
            if (in + 1 < text.size() && text[in + 1] == '\n')
                ++in;
        } else {
            text[out++] = text[in];
        }
    }
    text.resize(out);
}

// A text too small for TinyXML to recurse deeply or to spend long in (its
// depth is at most its number of '<'), which it may parse unchecked to word
// a fault of form itself.
bool SmallEnoughToParseUnchecked(const std::string& text) {
    return text.size() <= 16 * 1024 && std::count(text.begin(), text.end(), '<') <= TalXml::kMaxDepth;
}

} // namespace

bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& cp932Path, std::string& errorText) {
    document.Clear();
    document.ClearError(); // a reused document must not keep an old error
    document.SetValue(cp932Path);
    std::string text;
    std::string message;
    if (!ReadRegularFile(cp932Path, text, message)) {
        document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        errorText = message == kNotRegularFileMessage ? XmlErrorText(cp932Path, 0, 0, message)
                                                      : TinyXmlErrorText(document);
        return false;
    }
    NormalizeLineEnds(text);
    TalXml::ScanError fault;
    const bool wellFormed = TalXml::ScanXml(text, fault);
    if (!wellFormed && (fault.limit || !SmallEnoughToParseUnchecked(text))) {
        document.SetError(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        errorText = XmlErrorText(cp932Path, fault.line, fault.column, fault.message);
        return false;
    }
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (document.Error()) {
        errorText = TinyXmlErrorText(document);
        return false;
    }
    if (!wellFormed) {
        // TinyXML takes what the check refuses (an unquoted attribute value, say).
        document.Clear();
        document.SetError(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        errorText = XmlErrorText(cp932Path, fault.line, fault.column, fault.message);
        return false;
    }
    return true;
}

bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& cp932Path) {
    std::string errorText;
    return LoadTinyXmlFile(document, cp932Path, errorText);
}

std::string TinyXmlErrorText(const TiXmlDocument& document) {
    // ErrorRow and ErrorCol already count from 1.
    return XmlErrorText(document.Value(), std::size_t(document.ErrorRow()), std::size_t(document.ErrorCol()),
                        document.ErrorDesc());
}
