/*
 * Finds an element's text or an attribute's value by a dotted path, going down one child for each
 * name.
 */
#include "PluginFramework/XmlNodeValue.h"

namespace {

constexpr std::string_view kAttributes = "<xmlattr>.";

} // namespace

bool FindNodeValue(const TalXml::Node& node, std::string_view path, std::string_view& value) {
    TalXml::Node at = node;
    while (at) {
        // Tested before splitting, as the marker itself ends in a dot. "a.<xmlattr>.id" steps to
        // child a, then reads its attribute id.
        if (path.substr(0, kAttributes.size()) == kAttributes) {
            const std::string_view name = path.substr(kAttributes.size());
            return name.find('.') == std::string_view::npos && at.Attribute(name, value);
        }
        const std::size_t dot = path.find('.');
        at = at.Child(path.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        path.remove_prefix(dot + 1);
    }
    if (!at)
        return false;
    value = at.Text();
    return true;
}

std::string ReadNodeText(const TalXml::Node& node, std::string_view path, const std::string& defaultValue) {
    std::string_view value;
    return FindNodeValue(node, path, value) ? std::string(value) : defaultValue;
}
