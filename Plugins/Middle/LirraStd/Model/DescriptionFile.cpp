#include "DescriptionFile.h"


namespace {

// The reader's "XMLException Error at file "<f>", line <n>\n  Message: <m>"
// as "line <n>: <m>" (the file is named by the caller), "<m>" for line 0.
std::string CauseOf(const std::string& errorText) {
    const std::string lineMark = "\", line ";
    const std::string messageMark = "Message: ";
    const size_t line = errorText.rfind(lineMark);
    const size_t message = errorText.find(messageMark);
    if (line == std::string::npos || message == std::string::npos)
        return errorText;
    const std::string number = errorText.substr(
        line + lineMark.size(),
        errorText.find_first_not_of("0123456789", line + lineMark.size()) - (line + lineMark.size()));
    const std::string text = errorText.substr(message + messageMark.size());
    return number.empty() || number == "0" ? text : "line " + number + ": " + text;
}

} // namespace

bool ReadInstalledXml(CTalXmlDocument& document, const char* root, TalXml::Node& element, std::string& cause) {
    cause.clear();
    std::string errorText;
    if (!document.Read(errorText)) {
        element = TalXml::Node();
        cause = CauseOf(errorText);
        return false;
    }
    element = root ? document.Top(root) : document.Root();
    if (element)
        return true;
    cause = root ? std::string("no ") + root + " element" : "no XML element";
    return false;
}
