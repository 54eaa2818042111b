/*
 * Builds the stack description in memory from its XML file and answers queries on it. Load parses
 * the file, empties the old state and calls Read, which creates the child elements first and then
 * derives the presets and net devices from combo boxes found among them. Net-device files are read
 * at once, a preset's file when it is first asked for, and a file that fails leaves its cause for
 * the problem getters. The typed getters look a category up by name and give null where it is
 * missing.
 */
#include "LirraSettings.h"

#include "DescriptionFile.h"

#include "Platform/WaitCursor.h"
#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginFile.h"

using namespace DEXML;
using boost::property_tree::ptree;

namespace {

// The category kind of the stack description's top level, by name.
CZoltDexmlElement* CreateStackCategory(const std::string& name) {
    // A prefix test, so IPv4 and IPv6 get the same class; a shorter name just fails to match. The
    // class chosen for a name has to agree with the getters below: GetIPVer and its like use
    // dynamic_cast and would return null for a plain category.
    if (name.compare(0, 3, "IPv") == 0)
        return new CZoltDexmlIPVer;
    if (name == "General")
        return new CZoltDexmlNetGeneral;
    if (name == "NetApplication")
        return new CZoltDexmlNetAppList;
    if (name == "Versions")
        return new CZoltDexmlVersionList;
    if (name == "ExSocket")
        return new CZoltDexmlSocketList;
    if (name == "Forwarding")
        return new CZoltDexmlForwarding;
    if (name == "IGMPv3")
        return new CZoltDexmlIGMPv3;
    return CreateElement("Category");
}

// The first template of a list, or a new object.
template <class T> T FirstOr(const std::vector<T>& list) {
    // The result is a copy, so changing it leaves the template alone. The test is needed because
    // front() on an empty vector is undefined.
    return list.empty() ? T() : list.front();
}

} // namespace

CLirraSettings::CLirraSettings() = default;

CLirraSettings::~CLirraSettings() {
    // Named with its class since virtual dispatch in a destructor reaches no further than this
    // class anyway.
    CLirraSettings::Clear();
}

bool CLirraSettings::Load(const char* path) {
    // Stored before the reading, so the path is known after a failure too. A std::string must not
    // be made from a null pointer, hence the test.
    m_path = path ? path : "";
    m_loadError.clear();
    CTalXmlDocument document(m_path);
    DexmlNode root;
    if (!ReadInstalledXml(document, nullptr, root, m_loadError))
        return false;
    // Comes after the parsing: a load that fails returns above with the previous tree, presets and
    // devices still in place.
    Clear();
    m_name = ReadFileVersion(document, "");
    Read(root, this);
    return true;
}

void CLirraSettings::Clear() {
    m_sourceGen.Clear();
    CZoltDexmlSettings::Clear();
}

void CLirraSettings::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    CWaitCursor wait;
    // Each step stops the reading where a part is missing; what was read stays.
    const DexmlNode configurations = node.Child("Configurations");
    if (!configurations)
        return;
    for (const DexmlNode child : configurations.Children()) {
        CZoltDexmlElement* element = child.Name() == "Category"
                                         ? CreateStackCategory(child.AttributeOr("name", ""))
                                         : CreateElement(child.Name());
        if (!element)
            continue;
        element->Read(child, this);
        // A child that is accepted belongs to the tree; one that is refused has no owner and must
        // be deleted here.
        if (!AddNamedChild(element))
            delete element;
    }
    // Both look up combo boxes in the General and Interface categories, so they have to follow the
    // loop that adds those.
    LoadParameterPresets();
    LoadNetDevices();

    // Emptied before the test below, so a description without SourceGeneration does not keep the
    // lists of the one read before.
    m_scriptFiles.clear();
    m_copyFiles.clear();
    const DexmlNode generation = node.Child("SourceGeneration");
    if (!generation)
        return;
    for (const DexmlNode child : generation.Children()) {
        if (child.Name() == "ScriptFiles")
            ReadFileList(m_scriptFiles, child);
        else if (child.Name() == "CopyFiles")
            ReadFileList(m_copyFiles, child);
    }
    const DexmlNode list = node.Child("SourceGenerationList");
    if (!list)
        return;
    m_sourceGen.ReadList(list, this);
}

std::string CLirraSettings::GetPluginFolderPath() const {
    return m_pluginFolder.empty() ? GetPluginFolder() : m_pluginFolder;
}

std::string CLirraSettings::PluginFile(const std::string& name) const {
    return ExpandPath(GetPluginFolderPath() + "/" + name);
}

const CZoltDexmlComboBox* CLirraSettings::FindCombo(const char* category, const char* parameter,
                                                    const char* control) const {
    const CZoltDexmlElement* found = FindChild(category);
    if (!found)
        return nullptr;
    CZoltDexmlElement* element = found->FindParameterControl(parameter, control);
    return element ? element->ToComboBox() : nullptr;
}

void CLirraSettings::LoadParameterPresets() {
    m_presets.clear();
    m_presetProblems.clear();
    m_presetsRead.clear();
    const CZoltDexmlComboBox* modes = FindCombo("General", "CFG_LIRRA_PARAM_MODE", "IDC_CMB_EASYMODE");
    if (!modes)
        return;
    // Each item's file is read when its preset is first asked for: a project
    // uses one of them.
    for (const auto& item : modes->GetItems())
        m_presetProblems.push_back({PluginFile(item.data), ""});
    // The three vectors share one index per combo item. Their sizes stay fixed until the next
    // rebuild, so pointers the getters hand out into them hold until then.
    m_presets.resize(m_presetProblems.size());
    m_presetsRead.resize(m_presetProblems.size(), false);
}

bool CLirraSettings::ReadPreset(int index) const {
    // With three items, indexes 0 to 2 pass, while -1 and 3 give false.
    if (index < 0 || size_t(index) >= m_presets.size())
        return false;
    if (!m_presetsRead[size_t(index)]) {
        FileProblem& problem = m_presetProblems[size_t(index)];
        // Unreadable: the built-in defaults, and the file's problem kept.
        LoadStackParamFile(m_presets[size_t(index)], problem.file, &problem.cause);
        // Set after a failure as well, so an unreadable file is tried once and later queries reuse
        // the kept cause.
        m_presetsRead[size_t(index)] = true;
    }
    return true;
}

const CLirraSettings::FileProblem* CLirraSettings::GetPresetProblem(int index) const {
    // The cause is unknown until the file has been tried, so asking for the problem may itself
    // read the file. An index outside the list gives null too, just like a preset without a
    // problem.
    if (!ReadPreset(index) || m_presetProblems[size_t(index)].cause.empty())
        return nullptr;
    return &m_presetProblems[size_t(index)];
}

const CLirraSettings::FileProblem* CLirraSettings::GetNetDeviceProblem(const std::string& device) const {
    const auto found = m_deviceProblems.find(device);
    return found == m_deviceProblems.end() ? nullptr : &found->second;
}

const StackOptions* CLirraSettings::GetParameterPreset(int index) const {
    return ReadPreset(index) ? &m_presets[size_t(index)] : nullptr;
}

const std::vector<StackOptions>& CLirraSettings::GetParameterPresets() const {
    // Forces the reading of the files still pending, so the first call can cost far more than
    // later ones.
    for (size_t i = 0; i < m_presets.size(); ++i)
        ReadPreset(int(i));
    return m_presets;
}

void CLirraSettings::LoadNetDevices() {
    m_netDevices.clear();
    m_deviceProblems.clear();
    const CZoltDexmlComboBox* devices = FindCombo("Interface", "CFG_LIRRA_IFDEV", "IDC_CMB_IFDEV");
    if (!devices)
        return;
    for (const auto& item : devices->GetItems()) {
        Lirra::Standard::CZoltNetDevice device;
        FileProblem problem{PluginFile(item.data), ""};
        // A device whose file fails stays out of m_netDevices and is recorded as a problem only;
        // emplace keeps the first record if two items have the same text.
        if (!device.LoadFile(problem.file, &problem.cause)) {
            // The item's text is the device name an interface selects.
            m_deviceProblems.emplace(item.text, problem);
            continue;
        }
        bool known = false;
        // Different items can lead to files that give the same device name; the first in item
        // order is kept and the later ones are dropped.
        for (const auto& held : m_netDevices)
            known = known || held.GetName() == device.GetName();
        if (!known)
            m_netDevices.push_back(device);
    }
}

CZoltDexmlNetAppList* CLirraSettings::GetNetAppList() const {
    return dynamic_cast<CZoltDexmlNetAppList*>(FindChild("NetApplication"));
}

CZoltDexmlVersionList* CLirraSettings::GetVersionList() const {
    return dynamic_cast<CZoltDexmlVersionList*>(FindChild("Versions"));
}

CZoltDexmlIPVer* CLirraSettings::GetIPVer(bool ipv6) const {
    return dynamic_cast<CZoltDexmlIPVer*>(FindChild(ipv6 ? "IPv6" : "IPv4"));
}

CZoltDexmlSocketList* CLirraSettings::GetExSocketList() const {
    return dynamic_cast<CZoltDexmlSocketList*>(FindChild("ExSocket"));
}

StackOptions CLirraSettings::GetDefaultParameters() const {
    StackOptions options;
    const CZoltDexmlElement* general = FindChild("General");
    if (!general)
        return options;
    // Null if the group or the control is missing; the loop then leaves that option at the value
    // StackOptions gave it.
    auto control = [&](const char* group, const char* parameter, const char* name) -> CZoltDexmlElement* {
        const CZoltDexmlElement* sub = general->FindChild(group);
        return sub ? sub->FindParameterControl(parameter, name) : nullptr;
    };
    // A spin box's position for a number, a check box's state for a flag.
    for (const StackOptionEntry& entry : kStackOptionEntries) {
        CZoltDexmlElement* element = control(entry.group, entry.key, entry.control);
        if (!element)
            continue;
        // The member pointer that is set picks the kind of control to read. A number entry whose
        // spin box stands at 5 stores 5 in its field; a control of another kind leaves the field
        // untouched.
        if (CZoltDexmlSpinBox* spin = entry.number ? element->ToSpinBox() : nullptr)
            options.*entry.number = spin->GetPos();
        else if (CZoltDexmlCheckBox* check = entry.flag ? element->ToCheckBox() : nullptr)
            options.*entry.flag = check->IsChecked();
    }
    return options;
}

Lirra::Standard::CZoltSocket CLirraSettings::GetHttpdSocket() const {
    // A missing list, application or template each ends in a default-constructed object, so
    // callers cannot tell from the result that nothing was found.
    const CZoltDexmlNetAppList* list = GetNetAppList();
    const CZoltDexmlNetApp* app = list ? list->FindNetApp("", "HTTPd") : nullptr;
    return app ? FirstOr(app->GetSockets()) : Lirra::Standard::CZoltSocket();
}

Kernel::Standard::CZoltTask CLirraSettings::GetHttpdTask() const {
    const CZoltDexmlNetAppList* list = GetNetAppList();
    const CZoltDexmlNetApp* app = list ? list->FindNetApp("", "HTTPd") : nullptr;
    return app ? FirstOr(app->GetTemplates().Get<Kernel::Standard::CZoltTask>())
               : Kernel::Standard::CZoltTask();
}

Kernel::Standard::CZoltFixedMemPool CLirraSettings::GetHttpcMemPool() const {
    const CZoltDexmlNetAppList* list = GetNetAppList();
    const CZoltDexmlNetApp* app = list ? list->FindNetApp("", "HTTPc") : nullptr;
    return app ? FirstOr(app->GetTemplates().Get<Kernel::Standard::CZoltFixedMemPool>())
               : Kernel::Standard::CZoltFixedMemPool();
}
