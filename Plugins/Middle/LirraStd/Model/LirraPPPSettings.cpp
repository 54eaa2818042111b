/*
 * Reads the PPP extension description into child elements, settles which PPP category is in force
 * and hands out its driver and kernel objects numbered for one device. Read makes up to two passes
 * over the same object: the first takes the description, chooses the version and follows its
 * driver definition to a second document, whose elements join the same children. The getters look
 * the category up by m_selectedName at each call, so without an existing category of that name
 * they give empty results. Two free functions at the end parse device names and replace text.
 */
#include "LirraPPPSettings.h"

#include "Common/PathUtils.h"
#include "Common/TalXmlDocument.h"
#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltSettingReading.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <exception>

using namespace DEXML;

namespace {

const char kPlaceholder[] = "{n}";

// Only the first mark is replaced: for device 2, "ID_{n}" becomes "ID_2", but "{n}_{n}" becomes
// "2_{n}".
std::string Numbered(const std::string& text, int device) {
    return ReplaceFirst(kPlaceholder, text, std::to_string(device));
}

} // namespace

CLirraPPPSettings::~CLirraPPPSettings() = default;

void CLirraPPPSettings::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    if (!m_readingDefinition)
        m_definitionError.clear();
    try {
        bool hasDriverCategory = false;
        ReadConfigurations(node, hasDriverCategory);
        // A description that holds PPP_DRIVER itself ends here, with no version chosen and no
        // definition file opened. In the nested pass the return keeps a definition from leading to
        // another one.
        if (hasDriverCategory || m_readingDefinition)
            return;
        ChooseVersion();
        ReadDriverDefinition();
    } catch (const std::exception&) {
        // What was read stays; the load still counts.
    }
}

void CLirraPPPSettings::ReadConfigurations(const DexmlNode& node, bool& hasDriverCategory) {
    const DexmlNode configurations = node.Child("Configurations");
    if (!configurations)
        return;
    for (const DexmlNode child : configurations.Children()) {
        CZoltDexmlElement* element = nullptr;
        const std::string name = child.AttributeOr("name", "");
        if (child.Name() == "Category" && name.compare(0, 3, "PPP") == 0) {
            if (name == "PPP_DRIVER") {
                element = new CZoltDexmlPPP_Target;
                hasDriverCategory = true;
            } else {
                element = new CZoltDexmlPPP;
            }
        } else {
            element = CreateElement(child.Name());
        }
        if (!element)
            continue;
        element->Read(child, this);
        // Once added, the element belongs to this object; a refused one is still owned here and
        // has to be deleted.
        if (!AddNamedChild(element))
            delete element;
    }
}

// Counts up from 1 and stops at the first gap: with PPP_v1, PPP_v2 and PPP_v4 installed, PPP_v2
// and version 2 are chosen. With no category to choose, the name stays empty and the version 0.
void CLirraPPPSettings::ChooseVersion() {
    m_selectedName.clear();
    m_version = 0;
    for (int n = 1; n < INT_MAX; ++n) {
        const std::string name = "PPP_v" + std::to_string(n);
        auto* category = dynamic_cast<CZoltDexmlPPP*>(FindChild(name));
        if (!category || !category->IsAvailable())
            break;
        m_selectedName = name;
        m_version = n;
    }
    // The unnumbered category counts as version 1 and, unlike the numbered ones, is taken without
    // asking IsAvailable.
    if (m_selectedName.empty() && dynamic_cast<CZoltDexmlPPP*>(FindChild("PPP"))) {
        m_selectedName = "PPP";
        m_version = 1;
    }
}

void CLirraPPPSettings::ReadDriverDefinition() {
    const CZoltDexmlPPP* selected = GetSelected();
    if (!selected)
        return;
    const CZoltDexmlElement* definition = selected->FindChild("CFG_LIRRA_PPP_DRIVER_DEF");
    // Only a definition without children is taken as a file name, relative to the plug-in folder.
    if (!definition || !definition->GetChildren().empty())
        return;
    const std::string folder = m_pluginFolder.empty() ? GetPluginFolder() : m_pluginFolder;
    const std::string path = ExpandPath(folder + "/" + definition->GetValue());
    if (!FileExists(path))
        return;
    CTalXmlDocument document(path);
    if (!document.Read(m_definitionError))
        return;
    if (const DexmlNode root = document.Root()) {
        // The nested Read catches standard exceptions itself, so the flag is reset even when the
        // definition fails half way.
        m_readingDefinition = true;
        Read(root, this);
        m_readingDefinition = false;
    }
}

// Null also when the name set has no category or belongs to an element of another type, so callers
// test the result.
CZoltDexmlPPP* CLirraPPPSettings::GetSelected() const {
    return m_selectedName.empty() ? nullptr : dynamic_cast<CZoltDexmlPPP*>(FindChild(m_selectedName));
}

CPU::CZoltDeviceDriver CLirraPPPSettings::GetDeviceDriver(int device) const {
    CPU::CZoltDeviceDriver driver;
    if (const CZoltDexmlPPP* selected = GetSelected()) {
        driver.Copy(selected->GetDriver());
        // The operations are numbered in a separate list and set back as a whole; the rest of the
        // driver stays as copied.
        std::vector<std::string> operations = driver.GetOperations();
        for (std::string& operation : operations)
            operation = Numbered(operation, device);
        driver.SetOperations(operations);
    }
    return driver;
}

// Finds the targets whether PPP_DRIVER came from the description or from the definition file, as
// both passes fill the same children. Without them the result is a default record.
PppTargetRecord CLirraPPPSettings::GetTarget(const std::string& name) const {
    auto* targets = dynamic_cast<CZoltDexmlPPP_Target*>(FindChild("PPP_DRIVER"));
    return targets ? targets->FindTarget(name) : PppTargetRecord();
}

std::vector<Kernel::Standard::CZoltTask> CLirraPPPSettings::GetTasks(int device) const {
    std::vector<Kernel::Standard::CZoltTask> tasks;
    if (const CZoltDexmlPPP* selected = GetSelected())
        tasks = selected->GetTemplates().Get<Kernel::Standard::CZoltTask>();
    // Both the ID and the task's text carry the mark; numbering just one would leave "{n}" in the
    // other.
    for (auto& task : tasks) {
        task.set_tskid(Numbered(task.tskid(), device));
        task.set_task(Numbered(task.task(), device));
    }
    return tasks;
}

std::vector<Kernel::Standard::CZoltSemaphore> CLirraPPPSettings::GetSemaphores(int device) const {
    std::vector<Kernel::Standard::CZoltSemaphore> list;
    if (const CZoltDexmlPPP* selected = GetSelected())
        list = selected->GetTemplates().Get<Kernel::Standard::CZoltSemaphore>();
    for (auto& object : list)
        object.set_semid(Numbered(object.semid(), device));
    return list;
}

std::vector<Kernel::Standard::CZoltEventFlag> CLirraPPPSettings::GetEventFlags(int device) const {
    std::vector<Kernel::Standard::CZoltEventFlag> list;
    if (const CZoltDexmlPPP* selected = GetSelected())
        list = selected->GetTemplates().Get<Kernel::Standard::CZoltEventFlag>();
    for (auto& object : list)
        object.set_flgid(Numbered(object.flgid(), device));
    return list;
}

std::vector<Kernel::Standard::CZoltMailbox> CLirraPPPSettings::GetMailboxes(int device) const {
    std::vector<Kernel::Standard::CZoltMailbox> list;
    if (const CZoltDexmlPPP* selected = GetSelected())
        list = selected->GetTemplates().Get<Kernel::Standard::CZoltMailbox>();
    for (auto& object : list)
        object.set_mbxid(Numbered(object.mbxid(), device));
    return list;
}

int ParsePppDeviceNumber(const std::string& deviceName) {
    // A name shorter than the prefix fails this comparison too, so position 3 is valid below.
    if (deviceName.compare(0, 3, "PPP") != 0)
        return -1;
    // As "PPP%d" reads it: blanks, a sign and the digits after the prefix,
    // whatever follows them; a number no int holds is none.
    size_t start = 3;
    while (start < deviceName.size() &&
           (deviceName[start] == ' ' || (deviceName[start] >= '\t' && deviceName[start] <= '\r')))
        ++start;
    size_t end = start;
    if (end < deviceName.size() && (deviceName[end] == '-' || deviceName[end] == '+'))
        ++end;
    // When the digits run to the end the search gives npos, which min turns into the length.
    // "PPP12x" gives start 3 and end 5, so "12" is parsed.
    end = std::min(deviceName.find_first_not_of("0123456789", end), deviceName.size());
    int64_t n = 0;
    if (!ZoltParseInteger(deviceName.substr(start, end - start), INT_MIN, INT_MAX, n))
        return -1;
    return int(n);
}

std::string ReplaceFirst(const std::string& pattern, const std::string& text,
                         const std::string& replacement) {
    std::string result = text;
    // An empty pattern would be found at position 0 and put the replacement in front of the text,
    // so it counts as not found.
    const size_t at = pattern.empty() ? std::string::npos : result.find(pattern);
    if (at != std::string::npos)
        result.replace(at, pattern.size(), replacement);
    return result;
}
