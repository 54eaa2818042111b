#include "PluginFramework/PtreeValue.h"

#include "PluginFramework/ZoltSettingReading.h"

bool ParseStrictInteger(const std::string& text, int64_t minValue, int64_t maxValue, int64_t& value) {
    return ZoltParseInteger(text, minValue, maxValue, value);
}

bool ParseStrictBool(const std::string& text, bool& value) {
    return ZoltParseBoolean(text, value);
}

std::string ReadPtreeText(const boost::property_tree::ptree& node, const std::string& path,
                          const std::string& defaultValue) {
    auto child = node.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
    return child ? child->data() : defaultValue;
}

bool ReadPtreeBool(const boost::property_tree::ptree& node, const std::string& path, bool defaultValue) {
    auto child = node.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
    bool value = defaultValue;
    if (!child || !ZoltReadSetting(path, child->data(), value))
        return defaultValue;
    return value;
}

std::string FormatPtreeBool(bool value) {
    return value ? "true" : "false";
}
