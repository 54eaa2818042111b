#include "PluginFramework/PtreeValue.h"

#include "Common/StringUtils.h"

bool ParseStrictInteger(const std::string& text, int64_t minValue, int64_t maxValue, int64_t& value) {
    const std::string t = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (minValue < 0 && i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        ++i;
    }
    if (i == t.size())
        return false;
    // Accumulate with a bound well above any 32-bit value, so no overflow.
    int64_t magnitude = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        magnitude = magnitude * 10 + (t[i] - '0');
        if (magnitude > (int64_t(1) << 40))
            return false;
    }
    const int64_t v = negative ? -magnitude : magnitude;
    if (v < minValue || v > maxValue)
        return false;
    value = v;
    return true;
}

bool ParseStrictBool(const std::string& text, bool& value) {
    const std::string t = Trim(text);
    if (t == "true" || t == "1") {
        value = true;
        return true;
    }
    if (t == "false" || t == "0") {
        value = false;
        return true;
    }
    return false;
}

std::string ReadPtreeText(const boost::property_tree::ptree& node, const std::string& path,
                          const std::string& defaultValue) {
    auto child = node.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
    return child ? child->data() : defaultValue;
}

bool ReadPtreeBool(const boost::property_tree::ptree& node, const std::string& path, bool defaultValue) {
    auto child = node.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
    bool value = defaultValue;
    if (!child || !ParseStrictBool(child->data(), value))
        return defaultValue;
    return value;
}

std::string FormatPtreeBool(bool value) {
    return value ? "true" : "false";
}
