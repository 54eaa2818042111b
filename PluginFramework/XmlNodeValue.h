#pragma once

#include "Common/TalXmlDocument.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <string>
#include <string_view>

// The readers of PtreeValue.h for the elements of a read-only document (the
// descriptions, CTalXmlDocument), by the same rules: a value that is absent,
// or not wholly a value of the field's type, gives the caller's default, and
// one that is present but unreadable is reported to the read log in force
// under the path it was asked by. A path is what the tree of the element
// would hold it at: child names joined by '.', "<xmlattr>.name" for an
// attribute.

// The text at the path; false when the element has nothing there.
bool FindNodeValue(const TalXml::Node& node, std::string_view path, std::string_view& value);

std::string ReadNodeText(const TalXml::Node& node, std::string_view path, const std::string& defaultValue);

template <class T> T ReadNodeNumber(const TalXml::Node& node, std::string_view path, T defaultValue) {
    std::string_view text;
    T value = defaultValue;
    if (!FindNodeValue(node, path, text) || !ZoltReadSetting(path, text, value))
        return defaultValue;
    return value;
}

// An attribute's number, reported under the attribute's name alone.
template <class T> T ReadAttributeNumber(const TalXml::Node& node, std::string_view name, T defaultValue) {
    std::string_view text;
    T value = defaultValue;
    if (!node.Attribute(name, text) || !ZoltReadSetting(name, text, value))
        return defaultValue;
    return value;
}
