/*
 * Creates the network-application models and runs loading, saving and checking over them. One
 * table of makers serves both the factory and the lists of names and paths, so these cannot drift
 * apart. Build has to come before Load: it creates the models from the description, and Load then
 * hands each project node to the model of its name. Deferred records reach the models through a
 * wrapper around the reader that stops at the first failure.
 */
#include "LirraNetApp.h"

#include "LirraClientApps.h"
#include "LirraSSL.h"
#include "LirraServerApps.h"

#include "Common/TalXmlReader.h"
#include "PluginFramework/ZoltSettingReading.h"

using boost::property_tree::ptree;

namespace {

// One row per application. The function pointers hide the model's type, so that code looping over
// the table can reach the static Keys() of each class without creating a model.
struct NetAppMaker {
    const char* name;
    CLirraNetApp* (*make)();
    void (*addRecordLists)(const char* name, std::vector<std::string>& paths);
    void (*addLists)(const char* name, std::vector<std::string>& paths);
};

template <class M> CLirraNetApp* Make() {
    return new M;
}

template <class M> void AddRecordLists(const char* name, std::vector<std::string>& paths) {
    for (const std::string& child : NetAppRecordChildren(M::Keys()))
        paths.push_back(std::string(name) + "/" + child);
}

template <class M> void AddLists(const char* name, std::vector<std::string>& paths) {
    for (const std::string& list : NetAppTableLists(M::Keys()))
        paths.push_back(std::string(name) + "/" + list);
}

// The name is kept as a bare pointer, so it must outlive the table; string literals do.
template <class M> constexpr NetAppMaker Maker(const char* name) {
    return {name, &Make<M>, &AddRecordLists<M>, &AddLists<M>};
}

// A new application needs a row here to be created by CreateNetApp and to appear in the name and
// path lists.
const NetAppMaker kMakers[] = {
    Maker<CLirraDhcpCli>("DHCPClient"), Maker<CLirraHttpd>("HTTPd"), Maker<CLirraHttpc>("HTTPc"),
    Maker<CLirraFtpd>("FTPd"),          Maker<CLirraFtpc>("FTPc"),   Maker<CLirraTftpd>("TFTPd"),
    Maker<CLirraTftpc>("TFTPc"),        Maker<CLirraPing>("Ping"),   Maker<CLirraFfsys>("FFSYS"),
    Maker<CLirraDhcpd>("DHCPd"),        Maker<CLirraDnsc>("DNSc"),   Maker<CLirraSmtpua>("SMTPua"),
    Maker<CLirraPop3c>("POP3c"),        Maker<CLirraSntpd>("SNTPd"), Maker<CLirraSntpc>("SNTPc"),
    Maker<CLirraTelnetd>("Telnetd"),    Maker<CLirraSnmp>("SNMP"),   Maker<CLirraBootpc>("BOOTPc"),
    Maker<CLirraBSDwrp>("BSDwrp"),      Maker<CLirraMqttc>("MQTTc"), Maker<CLirraRSTP>("RSTP"),
};

} // namespace

const std::vector<std::string>& NetAppNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const NetAppMaker& maker : kMakers)
            list.push_back(maker.name);
        return list;
    }();
    return names;
}

const std::vector<std::string>& NetAppRecordPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> list;
        for (const NetAppMaker& maker : kMakers)
            maker.addRecordLists(maker.name, list);
        return list;
    }();
    return paths;
}

std::vector<std::string> NetAppLists() {
    std::vector<std::string> paths;
    for (const NetAppMaker& maker : kMakers)
        maker.addLists(maker.name, paths);
    return paths;
}

CLirraNetApp* CreateNetApp(const std::string& name) {
    for (const NetAppMaker& maker : kMakers)
        if (name == maker.name)
            return maker.make();
    return nullptr;
}

CLirraNetAppList::~CLirraNetAppList() {
    Clear();
}

// Pointers obtained earlier from GetApps or Find are invalid after this.
void CLirraNetAppList::Clear() {
    for (CLirraNetApp* app : m_apps)
        delete app;
    m_apps.clear();
}

// Discards the models held, and with them any values loaded from a project.
void CLirraNetAppList::Build(const DEXML::CZoltDexmlNetAppList& element) {
    Clear();
    const Factory factory = m_factory ? m_factory : &CreateNetApp;
    for (const DEXML::CZoltDexmlNetApp* app : element.GetItems()) {
        CLirraNetApp* model = factory(app->GetName());
        if (!model)
            continue;
        // The model already exists at this point and is not yet in m_apps, so it has to be deleted
        // here or it would leak.
        if (!app->IsAvailable()) {
            delete model;
            continue;
        }
        model->ApplyDescription(app);
        m_apps.push_back(model);
    }
}

CLirraNetApp* CLirraNetAppList::Find(const std::string& name) const {
    auto it = FindNetAppByName(m_apps.begin(), m_apps.end(), name);
    return it == m_apps.end() ? nullptr : *it;
}

// A child without a model is skipped, so its data is not in memory and a later Save does not write
// it.
void CLirraNetAppList::Load(const ptree& node, CLirraDeferredRecords* deferred) {
    for (const auto& child : node)
        if (CLirraNetApp* app = Find(child.first)) {
            const CZoltReadObject object("NetApplication " + app->name());
            app->Load(child.second, deferred);
        }
}

void CLirraDeferredRecords::ForEachFlat(const ptree& node, const std::string& name,
                                        const std::function<void(const TalXmlFlatElement&)>& visit) {
    // After a failure the reader is not called again, which keeps the first error's message in
    // m_error.
    if (!m_failed && !m_reader.ForEachDeferredFlat(node, name, visit, m_error))
        m_failed = true;
}

// Does not look at m_failed: after a failed read it still gives the number left out, not the
// number that was read.
std::size_t CLirraDeferredRecords::Count(const ptree& node, const std::string& name) const {
    return m_reader.CountDeferred(node, name);
}

void CLirraDeferredRecords::ForEachTree(const ptree& node, const std::string& name,
                                        const std::function<void(const ptree&)>& visit) {
    if (!m_failed && !m_reader.ForEachDeferred(
                         node, name, [&](const ptree::value_type& child) { visit(child.second); }, m_error))
        m_failed = true;
}

void CLirraNetAppList::Save(ptree& node, bool exporting) const {
    for (const CLirraNetApp* app : m_apps)
        app->Save(node, exporting, true);
}

// The list passes itself along so that a model can ask about things outside it, such as
// interfaces, SSL or the file system.
void CLirraNetAppList::Validate(unsigned version, std::vector<std::string>& errors) const {
    for (const CLirraNetApp* app : m_apps)
        app->Validate(version, errors, *this);
}

bool CLirraNetAppList::HasInterface(const std::string& id) const {
    return Lirra::Standard::HasNetIfId(m_interfaces, id);
}

bool CLirraNetAppList::IsSslInstalledButOff() const {
    // The callback is tested first because calling an empty std::function throws. Missing SSL
    // settings count as switched off, so an installed extension with m_ssl null gives true.
    return m_sslInstalled && m_sslInstalled() && !(m_ssl && m_ssl->enable);
}

bool CLirraNetAppList::IsFileSystemUsed() const {
    // The cast gives null both when no such model is in the list and when a custom factory made
    // one of another class; either counts as not used.
    const auto* fileSystem = dynamic_cast<const CLirraFfsys*>(Find("FFSYS"));
    return fileSystem && fileSystem->enable();
}
