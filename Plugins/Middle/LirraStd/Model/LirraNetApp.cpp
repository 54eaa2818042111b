#include "LirraNetApp.h"

#include "LirraClientApps.h"
#include "LirraSSL.h"
#include "LirraServerApps.h"

using boost::property_tree::ptree;

namespace {

struct NetAppMaker {
    const char* name;
    CLirraNetApp* (*make)();
};

template <class M> CLirraNetApp* Make() {
    return new M;
}

const NetAppMaker kMakers[] = {
    {"DHCPClient", &Make<CLirraDhcpCli>}, {"HTTPd", &Make<CLirraHttpd>}, {"HTTPc", &Make<CLirraHttpc>},
    {"FTPd", &Make<CLirraFtpd>},          {"FTPc", &Make<CLirraFtpc>},   {"TFTPd", &Make<CLirraTftpd>},
    {"TFTPc", &Make<CLirraTftpc>},        {"Ping", &Make<CLirraPing>},   {"FFSYS", &Make<CLirraFfsys>},
    {"DHCPd", &Make<CLirraDhcpd>},        {"DNSc", &Make<CLirraDnsc>},   {"SMTPua", &Make<CLirraSmtpua>},
    {"POP3c", &Make<CLirraPop3c>},        {"SNTPd", &Make<CLirraSntpd>}, {"SNTPc", &Make<CLirraSntpc>},
    {"Telnetd", &Make<CLirraTelnetd>},    {"SNMP", &Make<CLirraSnmp>},   {"BOOTPc", &Make<CLirraBootpc>},
    {"BSDwrp", &Make<CLirraBSDwrp>},      {"MQTTc", &Make<CLirraMqttc>}, {"RSTP", &Make<CLirraRSTP>},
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
            return maker.make();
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

bool CLirraNetAppList::IsSslInstalledButOff() const {
    return m_sslInstalled && m_sslInstalled() && !(m_ssl && m_ssl->enable);
}

bool CLirraNetAppList::IsFileSystemUsed() const {
    const auto* fileSystem = dynamic_cast<const CLirraFfsys*>(Find("FFSYS"));
    return fileSystem && fileSystem->enable();
}
