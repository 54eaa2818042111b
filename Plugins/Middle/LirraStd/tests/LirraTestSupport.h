#pragma once

// What the stack model's tests share: nodes written as XML text, nodes shown
// as compact XML, and message boxes recorded instead of shown.

#include "PluginFramework/testsupport/TestFiles.h"
#include "PluginFramework/testsupport/TestXml.h"

#include "Platform/MessageBox.h"

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

namespace lirratest {

using boost::property_tree::ptree;

// The one element of the XML text, with its tag: what a model's Load takes.
inline ptree::value_type Node(const std::string& xml) {
    ptree doc = testxml::Parse(xml);
    return doc.front();
}

// The same as Read of a description element takes it.
inline TalXml::Node Element(const std::string& xml) {
    return testxml::DescriptionNode(xml);
}

// Description elements of the named applications, each installed (its one
// file written into a fresh work folder) and holding extra.
inline std::string InstalledApps(const std::vector<std::string>& names, const std::string& extra = "") {
    const std::string folder = testsupport::TestWorkFolder("apps");
    testsupport::WriteFile(folder + "/app.c", "int app;\n");
    std::string xml;
    for (const std::string& name : names)
        xml += "<Category name=\"" + name + "\"><Install><file>" + folder + "/app.c</file></Install>" +
               extra + "</Category>";
    return xml;
}

// Message boxes while it lives: their texts, answered with the default.
class MessageBoxes {
public:
    MessageBoxes() {
        m_previous = Platform::SetMessageBoxHandler([this](const Platform::MessageBoxRequest& request) {
            texts.push_back(request.text);
            return Platform::DefaultMessageBoxAnswer(request.type);
        });
    }
    ~MessageBoxes() { Platform::SetMessageBoxHandler(m_previous); }
    std::vector<std::string> texts;

private:
    Platform::MessageBoxHandler m_previous;
};

} // namespace lirratest
