#include "LirraNetApp.h"

using boost::property_tree::ptree;

namespace {

// Each application's model class is added here as it is built.
struct NetAppMaker {
    const char* name;
    CLirraNetApp* (*make)();
};

const NetAppMaker kMakers[] = {
    {"DHCPClient", nullptr}, {"HTTPd", nullptr},  {"HTTPc", nullptr},  {"FTPd", nullptr},
    {"FTPc", nullptr},       {"TFTPd", nullptr},  {"TFTPc", nullptr},  {"Ping", nullptr},
    {"FFSYS", nullptr},      {"DHCPd", nullptr},  {"DNSc", nullptr},   {"SMTPua", nullptr},
    {"POP3c", nullptr},      {"SNTPd", nullptr},  {"SNTPc", nullptr},  {"Telnetd", nullptr},
    {"SNMP", nullptr},       {"BOOTPc", nullptr}, {"BSDwrp", nullptr}, {"MQTTc", nullptr},
    {"RSTP", nullptr},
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

CLirraNetApp* CreateNetApp(const std::string& name) {
    for (const NetAppMaker& maker : kMakers)
        if (name == maker.name)
            return maker.make ? maker.make() : nullptr;
    return nullptr;
}

CLirraNetAppList::~CLirraNetAppList() {
    Clear();
}

void CLirraNetAppList::Clear() {
    for (CLirraNetApp* app : m_apps)
        delete app;
    m_apps.clear();
}

void CLirraNetAppList::Build(const DEXML::CZoltDexmlNetAppList& element) {
    Clear();
    const Factory factory = m_factory ? m_factory : &CreateNetApp;
    for (const DEXML::CZoltDexmlNetApp* app : element.GetItems()) {
        CLirraNetApp* model = factory(app->GetName());
        if (!model)
            continue;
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

void CLirraNetAppList::Load(const ptree& node) {
    for (const auto& child : node)
        if (CLirraNetApp* app = Find(child.first))
            app->Load(child.second);
}

void CLirraNetAppList::Save(ptree& node, bool exporting) const {
    for (const CLirraNetApp* app : m_apps)
        app->Save(node, exporting, true);
}

void CLirraNetAppList::Validate(unsigned version, std::vector<std::string>& errors) const {
    for (const CLirraNetApp* app : m_apps)
        app->Validate(version, errors, *this);
}

bool CLirraNetAppList::HasInterface(const std::string& id) const {
    return Lirra::Standard::HasNetIfId(m_interfaces, id);
}
