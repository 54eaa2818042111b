#pragma once

#include "PluginFramework/ZoltSettingReading.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

// Strict readers for values held in property trees (the project's one
// reading, PluginFramework/ZoltSettingReading.h). Reading never fails: a value
// that is absent, or not wholly a value of the field's type, gives the
// caller's default, and one that is present but unreadable is reported to the
// read log in force. Numbers are decimal digits, optionally surrounded by
// blanks; a sign is allowed for signed fields only and the value must fit the
// field ("-1" in an unsigned field is not a number of that field).

// Whole text as a decimal number of the given range.
bool ParseStrictInteger(const std::string& text, int64_t minValue, int64_t maxValue, int64_t& value);
// "true", "false", "1" or "0", optionally surrounded by blanks.
bool ParseStrictBool(const std::string& text, bool& value);

template <class T> bool ParseStrictNumber(const std::string& text, T& value) {
    static_assert(std::is_integral<T>::value && sizeof(T) <= 4, "32-bit integers at most");
    int64_t v = 0;
    if (!ParseStrictInteger(text, int64_t(std::numeric_limits<T>::min()),
                            int64_t(std::numeric_limits<T>::max()), v))
        return false;
    value = T(v);
    return true;
}

// The text at the dotted path, or the default when there is no node there.
std::string ReadPtreeText(const boost::property_tree::ptree& node, const std::string& path,
                          const std::string& defaultValue);

template <class T>
T ReadPtreeNumber(const boost::property_tree::ptree& node, const std::string& path, T defaultValue) {
    auto child = node.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
    T value = defaultValue;
    if (!child || !ZoltReadSetting(path, child->data(), value))
        return defaultValue;
    return value;
}

bool ReadPtreeBool(const boost::property_tree::ptree& node, const std::string& path, bool defaultValue);

// Numbers and booleans as they are written: decimal text, "true" or "false".
std::string FormatPtreeBool(bool value);
