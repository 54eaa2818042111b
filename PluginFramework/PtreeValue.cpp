#include "PluginFramework/PtreeValue.h"

#include "PluginFramework/ZoltSettingReading.h"

bool ParseStrictInteger(const std::string& text, int64_t minValue, int64_t maxValue, int64_t& value) {
    return ZoltParseInteger(text, minValue, maxValue, value);
}

bool ParseStrictBool(const std::string& text, bool& value) {
    return ZoltParseBoolean(text, value);
}

namespace {

// The node at the dotted path as the tree's own lookup finds it (the first
// child of each name), without the copies of the path it makes: the
// descriptions' readers ask a few paths of each of thousands of elements.
const boost::property_tree::ptree* FindDotted(const boost::property_tree::ptree& node,
                                              const std::string& path) {
    const boost::property_tree::ptree* at = &node;
    std::string key;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t dot = path.find('.', start);
        const std::size_t end = dot == std::string::npos ? path.size() : dot;
        key.assign(path, start, end - start);
        const auto found = at->find(key);
        if (found == at->not_found())
            return nullptr;
        at = &found->second;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return at;
}

} // namespace

std::string ReadPtreeText(const boost::property_tree::ptree& node, const std::string& path,
                          const std::string& defaultValue) {
    const boost::property_tree::ptree* child = FindDotted(node, path);
    return child ? child->data() : defaultValue;
}

bool ReadPtreeBool(const boost::property_tree::ptree& node, const std::string& path, bool defaultValue) {
    const boost::property_tree::ptree* child = FindDotted(node, path);
    bool value = defaultValue;
    if (!child || !ZoltReadSetting(path, child->data(), value))
        return defaultValue;
    return value;
}

std::string FormatPtreeBool(bool value) {
    return value ? "true" : "false";
}
