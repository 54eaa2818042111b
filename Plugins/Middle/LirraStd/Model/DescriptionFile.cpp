#include "DescriptionFile.h"

#include "Common/TalXmlReader.h"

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

bool ReadInstalledXml(const std::string& path, const char* root, boost::property_tree::ptree& tree,
                      const boost::property_tree::ptree::value_type*& element, std::string& cause) {
    element = nullptr;
    cause.clear();
    CTalXmlReader reader(path);
    std::string errorText;
    if (!reader.Read(errorText)) {
        cause = CauseOf(errorText);
        return false;
    }
    tree.swap(reader.m_tree);
    for (const auto& top : tree) {
        // Declarations and comments are kept under names of their own.
        if (!top.first.empty() && top.first[0] == '<')
            continue;
        if (!root || top.first == root) {
            element = &top;
            return true;
        }
    }
    cause = root ? std::string("no ") + root + " element" : "no XML element";
    return false;
}
