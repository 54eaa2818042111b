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

// The one element of the XML text, with its tag: what Read of a description element takes.
inline ptree::value_type Node(const std::string& xml) {
    ptree doc = testxml::Parse(xml);
    return doc.front();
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
