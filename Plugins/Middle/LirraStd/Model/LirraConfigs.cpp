/*
 * Holds the stack's project data in memory and moves it between the description, the project file
 * and the fields other code edits directly. A description first supplies defaults, presets and the
 * list of applications; a project read then resets everything and fills it from the section.
 * Reading goes from parse to root and section lookup to one common reader, which a section held as
 * a tree enters directly. Saving and exporting share one path that builds the section afresh and
 * swaps it into the file. The applications have to be built from the description before their
 * nodes can be loaded.
 */
#include "LirraConfigs.h"

#include "LirraStdResourceTable.h"

#include "Common/TalXmlReader.h"
#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltXmlFile.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>
#include <optional>

using boost::property_tree::ptree;
using Lirra::Standard::CZoltNetIf;
using Lirra::Standard::CZoltSocket;

namespace {

// Reading, replacing and the log lines about missing nodes all use this one name, so a save
// replaces the same node a load finds.
const char kSection[] = "Middle-Lirra";

// The description control of the `General` category, or null.
DEXML::CZoltDexmlElement* GeneralControl(const DEXML::CZoltDexmlSettings& description, const char* parameter,
                                         const char* control) {
    // Table entries without a control, such as the one for initTask, reach this with no parameter
    // and get null instead of a search.
    const DEXML::CZoltDexmlElement* general = parameter ? description.FindChild("General") : nullptr;
    return general ? general->FindParameterControl(parameter, control) : nullptr;
}

// The description control of a general setting's entry.
template <class T> NetAppControl GeneralEntry(T CLirraConfigs::*field) {
    // Finds the entry by comparing member pointers. std::get_if passes over fields of another
    // type, and the comparison then tells fields of one type apart: initTask and paramMode are
    // both strings. The control names thus stand in Keys alone.
    for (const NetAppKey<CLirraConfigs>& key : CLirraConfigs::Keys())
        if (const auto* member = std::get_if<T CLirraConfigs::*>(&key.field); member && *member == field)
            return key.Control();
    return {};
}

// Null when the parameter, the control or the combo box type does not match; callers then leave
// the mode and the preset alone.
const DEXML::CZoltDexmlComboBox* EasyModeCombo(const DEXML::CZoltDexmlSettings& description) {
    const NetAppControl mode = GeneralEntry(&CLirraConfigs::paramMode);
    DEXML::CZoltDexmlElement* element = GeneralControl(description, mode.parameter, mode.control);
    return element ? element->ToComboBox() : nullptr;
}

// Copies the check state of the field's control. Without such a check box the field keeps its
// value, so a description may leave the control out.
void TakeCheck(const DEXML::CZoltDexmlSettings& description, bool CLirraConfigs::*field,
               CLirraConfigs& configs) {
    const NetAppControl control = GeneralEntry(field);
    DEXML::CZoltDexmlElement* element = GeneralControl(description, control.parameter, control.control);
    if (const DEXML::CZoltDexmlCheckBox* check = element ? element->ToCheckBox() : nullptr)
        configs.*field = check->IsChecked();
}

} // namespace

// The table is built at the first call and shared by loading, saving and the control lookups
// above. A reference to it stays valid, so entries can be walked without copying them.
const std::vector<NetAppKey<CLirraConfigs>>& CLirraConfigs::Keys() {
    using M = CLirraConfigs;
    static const std::vector<NetAppKey<M>> keys = {
        {"CFG_LIRRA_USE", &M::use, false, {"CFG_LIRRA_USE", "IDC_CHK_USE"}, kKeyAnswered},
        NetAppKey<M>{"CFG_LIRRA_INITTSK", &M::initTask, "", {}, kKeyAnswered}.NoC(),
        {"CFG_LIRRA_PARAM_CUSTOMIZE",
         &M::customize,
         false,
         {"CFG_LIRRA_PARAM_CUSTOMIZE", "IDC_CHK_CUSTOMIZE"},
         kKeyAnswered},
        // The data of the easy-setting item: its preset comes with it.
        NetAppKey<M>{"CFG_LIRRA_PARAM_MODE",
                     &M::paramMode,
                     "",
                     {"CFG_LIRRA_PARAM_MODE", "IDC_CMB_EASYMODE"},
                     kKeyComboData}
            .NoC(),
        {"CFG_LIRRA_COREID", &M::coreId, 0, {}, kKeyAnswered},
        // Answered only where PPP is available.
        {"CFG_LIRRA_PPP_VER", &M::pppVersion, 0},
    };
    return keys;
}

// The forwarding and the applications are given the addresses of the interfaces and the SSL data
// held in this same object. Those members may be emptied and refilled, but they have to stay where
// they are.
CLirraConfigs::CLirraConfigs(CLirraSettings* description)
    : CZoltConfigs(description), forwarding(&interfaces), m_log(&WriteConsoleLog) {
    apps.SetInterfaces(&interfaces);
    apps.SetSsl(&ssl);
    Reset();
}

CLirraConfigs::~CLirraConfigs() = default;

// Lists are cleared in place, so the addresses handed out by the constructor still hold. Presets
// go back to built-in values too, not to those of the description; a caller that wants the
// description's has to take them again.
void CLirraConfigs::Reset() {
    use = false;
    initTask.clear();
    paramMode.clear();
    customize = false;
    coreId = 0;
    presetOptions = StackOptions();
    customOptions = StackOptions();
    socketBasic = CLirraSocketBasic();
    sockets.clear();
    interfaces.clear();
    ssl.ResetParameters();
    // The keys of a project opened before must not go into the next one.
    ssl.ClearLists();
    // Clearing the applications also cancels a pending build, so whoever resets and still needs
    // them calls BuildApps itself, as ReadSection does.
    apps.Clear();
    m_appsPending = false;
    forwarding.Reset();
}

// Writes to the log only. Callers that return false after it leave their errors list as it was.
void CLirraConfigs::LogMissing(const std::string& file, const std::string& element) const {
    LogLine(m_log, ZoltpFormatText(ZoltpLoadString(IDS_LIRRA_FILE_NODE_MISSING), {file, element}),
            ZOLTP_LOG_ERROR);
}

// The pending mark goes first, whatever the outcome, so a later BuildPendingApps does not build a
// second time.
void CLirraConfigs::BuildApps() {
    m_appsPending = false;
    CLirraSettings* description = GetDescription();
    const DEXML::CZoltDexmlNetAppList* list = description ? description->GetNetAppList() : nullptr;
    if (list) {
        apps.Build(*list);
        return;
    }
    // Without the list there is nothing to build; the document tells of the description.
    apps.Clear();
}

// The position of the item in the combo box is also the index of its preset: if the third item
// holds the mode's data, preset 2 is taken. The first match ends the search, with or without a
// preset. With no match presetOptions stays as it is, which during a read means the built-in
// values.
void CLirraConfigs::TakePresetOfMode() {
    CLirraSettings* description = GetDescription();
    const DEXML::CZoltDexmlComboBox* modes = description ? EasyModeCombo(*description) : nullptr;
    if (!modes)
        return;
    const auto& items = modes->GetItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].data != paramMode)
            continue;
        if (const StackOptions* preset = description->GetParameterPreset(int(i)))
            presetOptions = *preset;
        return;
    }
}

// The description has to be taken before the build, since BuildApps reaches it through m_settings.
// A null description changes nothing.
void CLirraConfigs::ApplyDescription(DEXML::CZoltDexmlSettings* description) {
    if (!description)
        return;
    TakeDescription(description);
    BuildApps();
}

// Applications built from the former description are dropped at once, so until a read or
// BuildPendingApps the list is empty.
void CLirraConfigs::ApplyDescriptionBeforeRead(DEXML::CZoltDexmlSettings* description) {
    if (!description)
        return;
    TakeDescription(description);
    apps.Clear();
    m_appsPending = true;
}

void CLirraConfigs::BuildPendingApps() {
    if (m_appsPending)
        BuildApps();
}

// m_settings is set first because GetDescription, used below for the presets and the custom
// options, reads it.
void CLirraConfigs::TakeDescription(DEXML::CZoltDexmlSettings* description) {
    m_settings = description;
    TakeCheck(*description, &CLirraConfigs::use, *this);
    if (const DEXML::CZoltDexmlComboBox* modes = EasyModeCombo(*description)) {
        // An index that names no item leaves the mode and the preset as they are.
        if (const DEXML::CZoltDexmlComboBox::Item* item = modes->GetSelectedItem()) {
            // The mode is taken even when there is no preset for the selected index; presetOptions
            // then keeps its former value.
            paramMode = item->data;
            const CLirraSettings* settings = GetDescription();
            if (const StackOptions* preset =
                    settings ? settings->GetParameterPreset(modes->GetSelectedIndex()) : nullptr)
                presetOptions = *preset;
        }
    }
    TakeCheck(*description, &CLirraConfigs::customize, *this);
    if (const CLirraSettings* settings = GetDescription())
        customOptions = settings->GetDefaultParameters();
}

// Apply runs only after a successful parse, so a file that cannot be read leaves the configs
// untouched.
bool CLirraConfigs::Load(const char* projectFile, ConfigsVersionInfo* out, ZoltErrors& errors) {
    CTalXmlReader reader(projectFile ? projectFile : "");
    return ReadFile(reader, {}, errors) && Apply(reader, out, errors);
}

bool CLirraConfigs::ReadFile(CTalXmlReader& reader, const std::vector<std::string>& others, ZoltErrors& errors,
                             const std::vector<std::string>& othersLeftOut) {
    std::string error;
    // The stack's own section only: the kernel's may be large. Sockets and the
    // records of every list of the models (the applications', the SSL
    // certificates and keys, the forwarding's routes and filters) come one
    // at a time: a project of many is never held whole as a tree.
    std::vector<std::string> deferred = {"Socket"};
    for (const std::string& path : NetAppRecordPaths())
        deferred.push_back("NetApplication/" + path);
    for (const std::string& child : NetAppRecordChildren(CLirraSSL::Keys()))
        deferred.push_back("SSL/" + child);
    for (const std::string& child : NetAppRecordChildren(CLirraForwarding::Keys()))
        deferred.push_back("FORWARDING/" + child);
    // The callers' names join the one list that serves every section read, which is why they must
    // not match a child of the stack's section.
    deferred.insert(deferred.end(), othersLeftOut.begin(), othersLeftOut.end());
    std::vector<std::string> sections = {kSection};
    sections.insert(sections.end(), others.begin(), others.end());
    if (!reader.ReadSections(sections, error, deferred)) {
        ZoltAddError(errors, error);
        return false;
    }
    return true;
}

// Unlike the paths ReadFile defers, these include the interfaces, which are read whole with the
// tree. A list added to one of the tables appears here without a change to this method.
std::vector<std::string> CLirraConfigs::Lists() {
    std::vector<std::string> lists = {"NetIf", "Socket"};
    for (const std::string& path : NetAppLists())
        lists.push_back("NetApplication/" + path);
    for (const std::string& path : NetAppTableLists(CLirraSSL::Keys()))
        lists.push_back("SSL/" + path);
    for (const std::string& path : NetAppTableLists(CLirraForwarding::Keys()))
        lists.push_back("FORWARDING/" + path);
    for (const std::string& path : NetAppTableLists(Keys()))
        lists.push_back(path);
    return lists;
}

// An empty tree and an absent section both give false without a message; only a missing root
// element is logged. Nothing in the configs has changed at any of these exits.
bool CLirraConfigs::Apply(CTalXmlReader& reader, ConfigsVersionInfo* out, ZoltErrors& errors) {
    const std::string& path = reader.GetFileName();
    if (reader.m_tree.empty())
        return false;
    auto root = reader.m_tree.get_child_optional("KuvoProject");
    if (!root) {
        LogMissing(path, "KuvoProject");
        return false;
    }
    auto sectionIt = root->find(kSection);
    if (root->empty() || sectionIt == root->not_found())
        return false;
    return ReadSection(sectionIt->second, &reader, path, out, errors);
}

// The empty path means that a line about a missing node names no file.
bool CLirraConfigs::LoadSection(const ptree& section, ConfigsVersionInfo* out) {
    // Without a reader every socket and record is in the tree: no read can fail.
    ZoltErrors none;
    return ReadSection(section, nullptr, "", out, none);
}

ptree CLirraConfigs::SavedSection(const ConfigsVersionInfo* in) const {
    ptree section;
    FillSection(section, in, false);
    return section;
}

// The order matters: general settings before the preset, interfaces and sockets before the
// bindings, the application build before the application load. Once Reset has run, a failure can
// no longer bring the former values back, so the exits after it reset again rather than leave a
// half-read project.
bool CLirraConfigs::ReadSection(const ptree& section, CTalXmlReader* reader, const std::string& path,
                                ConfigsVersionInfo* out, ZoltErrors& errors) {
    // Checked before anything changes: a section the stack cannot read leaves the configs as they are.
    for (const char* required : {"General", "NetApplication"}) {
        // A missing node is logged with its section, as in "Middle-Lirra.General". The first one
        // ends the check, so a section lacking both names only General.
        if (section.find(required) == section.not_found()) {
            LogMissing(path, std::string(kSection) + "." + required);
            return false;
        }
    }

    // What the reading cannot take stays for validation to report, each
    // value named by the object that holds it; the log of the project read
    // before goes.
    m_readLog.Clear();
    const CZoltReadScope scope(m_readLog);
    // The versions are only handed to the caller; nothing below depends on them, so out may be
    // null.
    if (out) {
        out->fileversion = ReadPtreeNumber<int>(section, "<xmlattr>.fileversion", 300);
        out->pluginversion = ReadPtreeNumber<int>(section, "<xmlattr>.pluginversion", 100);
        out->libversion = ReadPtreeNumber<int>(section, "<xmlattr>.libversion", 200);
    }
    Reset();
    m_readLog.Clear();
    CZoltReadScope reading(m_readLog);

    {
        const CZoltReadObject object("General");
        const ptree& general = section.find("General")->second;
        // This loads paramMode, which TakePresetOfMode needs right after the block. The stack
        // parameters go into the custom set even with customize off, so that set survives while a
        // preset is in force.
        LoadNetAppKeys(*this, Keys(), general);
        ReadStackParams(general, customOptions);
    }
    // With customize off the preset of the saved mode is in force.
    TakePresetOfMode();

    auto basic = section.find("SocketBasicInfo");
    {
        const CZoltReadObject object("SocketBasicInfo");
        // A missing node is loaded as an empty tree, so it is treated like a node without values.
        socketBasic.Load(basic == section.not_found() ? ptree() : basic->second);
    }

    // The interfaces are in the tree with or without a reader. They have to be complete before the
    // socket bindings are resolved against them below.
    for (const auto& child : section) {
        if (child.first == "NetIf") {
            interfaces.emplace_back();
            interfaces.back().Load(child.second);
        }
    }
    // The whole file was checked before anything changed; only the parser
    // disagreeing with that check could fail here.
    const auto readSocket = [&](const ptree::value_type& child) {
        if (child.first != "Socket")
            return;
        sockets.emplace_back();
        sockets.back().Load(child.second);
    };
    // Room for every socket at once: a list grown by doubling holds the old
    // array and one twice its size together, the largest a run holds.
    const std::size_t count =
        reader ? reader->CountDeferred(section, "Socket")
               : std::size_t(std::count_if(section.begin(), section.end(),
                                           [](const ptree::value_type& child) { return child.first == "Socket"; }));
    sockets.reserve(sockets.size() + count);
    std::string error;
    if (!reader)
        std::for_each(section.begin(), section.end(), readSocket);
    else if (!reader->ForEachDeferred(section, readSocket, error)) {
        ZoltAddError(errors, error);
        Reset();
        m_readLog.Clear();
        return false;
    }
    // A socket bound to an interface the project no longer has keeps the
    // name: validation names it, where an empty one would bind the socket to
    // every interface unnoticed.
    for (CZoltSocket& socket : sockets) {
        // The file may name an interface by ID or by device. With an interface of ID "A" and
        // device "eth0", a binding to "A" becomes "eth0", and "eth0" stays. An empty binding is
        // not looked up, since it could match an interface with an empty ID or device name.
        const std::string device = socket.bindif().empty() ? std::string() : FindIfDevice(socket.bindif());
        if (!device.empty())
            socket.set_bindif(device);
    }

    // Replaces whatever maximums the file held: with two TCP sockets and one UDP socket they
    // become 2 and 1.
    socketBasic = CountedSocketBasic();

    BuildApps();
    // One record source serves the applications, SSL and forwarding in turn, and remembers a
    // failure until it is asked. Without a reader it stays empty and null is passed, as the
    // records are then in the tree.
    std::optional<CLirraDeferredRecords> records;
    if (reader)
        records.emplace(*reader);
    apps.Load(section.find("NetApplication")->second, records ? &*records : nullptr);
    if (records && records->Failed()) {
        ZoltAddError(errors, records->Error());
        Reset();
        m_readLog.Clear();
        return false;
    }

    // A node whose records were all left out is no empty node.
    const auto holds = [&](const ptree& node) { return !node.empty() || (reader && reader->HasDeferred(node)); };
    auto ssl_ = section.find("SSL");
    if (ssl_ != section.not_found() && holds(ssl_->second)) {
        const CZoltReadObject object("SSL");
        ssl.Load(ssl_->second, records ? &*records : nullptr);
    }
    auto forwarding_ = section.find("FORWARDING");
    if (forwarding_ != section.not_found() && holds(forwarding_->second)) {
        const CZoltReadObject object("Forwarding");
        forwarding.Load(forwarding_->second, records ? &*records : nullptr);
    }
    // One check covers both the SSL and the forwarding load.
    if (records && records->Failed()) {
        ZoltAddError(errors, records->Error());
        Reset();
        m_readLog.Clear();
        return false;
    }
    return true;
}

// Without version information the header gets 300, 133 and 0. Only the custom options are written;
// the preset is found again from the saved mode at the next load.
void CLirraConfigs::FillSection(ptree& section, const ConfigsVersionInfo* in, bool exporting) const {
    section.put("<xmlattr>.name", "Lirra");
    section.put("<xmlattr>.fileversion", std::to_string(in ? in->fileversion : kFileVersion));
    section.put("<xmlattr>.pluginversion", std::to_string(in ? in->pluginversion : kPluginVersion));
    section.put("<xmlattr>.libversion", std::to_string(in ? in->libversion : 0));

    ptree& general = section.add_child("General", ptree());
    SaveNetAppKeys(*this, Keys(), general, exporting);
    WriteStackParams(general, customOptions);

    for (const CZoltNetIf& netIf : interfaces)
        netIf.Save(section.add_child("NetIf", ptree()), exporting);
    // Counted again here because the socket list can be edited directly after a load.
    CountedSocketBasic().Save(section.add_child("SocketBasicInfo", ptree()));
    for (const CZoltSocket& socket : sockets)
        socket.Save(section.add_child("Socket", ptree()));
    apps.Save(section.add_child("NetApplication", ptree()), exporting);
    ssl.Save(section.add_child("SSL", ptree()));
    forwarding.Save(section.add_child("FORWARDING", ptree()));
}

CLirraSocketBasic CLirraConfigs::CountedSocketBasic() const {
    CLirraSocketBasic counted = socketBasic;
    counted.static_tcp_max = CountSockets(CZoltSocket::kProtoTcp);
    counted.static_udp_max = CountSockets(CZoltSocket::kProtoUdp);
    return counted;
}

// A socket of any other protocol value is in neither of the two counts.
uint32_t CLirraConfigs::CountSockets(int32_t protocol) const {
    return uint32_t(std::count_if(sockets.begin(), sockets.end(), [protocol](const CZoltSocket& socket) {
        return socket.proto() == protocol;
    }));
}

bool CLirraConfigs::WriteSection(const char* path, const ConfigsVersionInfo* in, bool exporting,
                                 ZoltErrors& errors) {
    const std::string file = path ? path : "";
    std::string error;
    const bool written = ZoltRewriteProjectFile(
        file,
        [&](ptree& project) {
            // The section is built complete in its own tree and then moved in, so nothing of the
            // old section mixes with the new one.
            ptree section;
            FillSection(section, in, exporting);
            ZoltReplaceChild(project, kSection, std::move(section));
        },
        error, [&] { LogMissing(file, "KuvoProject"); });
    ZoltAddError(errors, error);
    return written;
}

bool CLirraConfigs::Save(const char* projectFile, const ConfigsVersionInfo* in, ZoltErrors& errors) {
    return WriteSection(projectFile, in, false, errors);
}

bool CLirraConfigs::Export(const char* exportFile, const ConfigsVersionInfo* in, ZoltErrors& errors) {
    return WriteSection(exportFile, in, true, errors);
}

// The list order decides: if text is the device name of the first interface and the ID of the
// second, the first one answers. "" can also mean that the match has an empty device name.
std::string CLirraConfigs::FindIfDevice(const std::string& text) const {
    for (const CZoltNetIf& netIf : interfaces)
        if (netIf.id() == text || netIf.devname() == text)
            return netIf.devname();
    return "";
}

// Matches exactly as FindIfDevice does, so for one text both answer for the same interface.
std::string CLirraConfigs::FindIfId(const std::string& text) const {
    for (const CZoltNetIf& netIf : interfaces)
        if (netIf.id() == text || netIf.devname() == text)
            return netIf.id();
    return "";
}
