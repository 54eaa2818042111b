// The factory of the application view's pages: one line per page class.

#include "Plugins/Middle/LirraStd/UI/Apps/NetAppView.h"

#include "Plugins/Middle/LirraStd/UI/Apps/ClientPages.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageFtpd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageHttpc.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageHttpd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageMqttc.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageSnmp.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageTelnetd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerPages.h"

namespace {

using Maker = std::unique_ptr<GUI::CZoltpPropertyPage> (*)(CLirraStdDocument& document,
                                                           CAppDocumentCalls& calls);

// Every instantiation has the same signature, so its address fits Maker and pages of different
// classes can share one table. A page class needs a constructor that takes these two references,
// or its table line does not compile.
template <class Page>
std::unique_ptr<GUI::CZoltpPropertyPage> Make(CLirraStdDocument& document, CAppDocumentCalls& calls) {
    return std::make_unique<Page>(document, calls);
}

// The entry holds a name and a function pointer, so listing a class creates no page.
struct PageClass {
    const char* application;
    Maker make;
};

// In the order of the application names of the stack; a name has at most one page.
const PageClass kPageClasses[] = {
    {"DHCPClient", &Make<CPageAppDHCPCli>}, {"FTPc", &Make<CPageAppFTPc>},
    {"TFTPd", &Make<CPageAppTFTPd>},        {"TFTPc", &Make<CPageAppTFTPc>},
    {"Ping", &Make<CPageAppPing>},          {"FFSYS", &Make<CPageAppFfsys>},
    {"DHCPd", &Make<CPageAppDHCPd>},        {"SMTPua", &Make<CPageAppSMTPua>},
    {"POP3c", &Make<CPageAppPOP3c>},        {"SNTPd", &Make<CPageAppSNTPd>},
    {"SNTPc", &Make<CPageAppSNTPc>},        {"BOOTPc", &Make<CPageAppBOOTPc>},
    {"BSDwrp", &Make<CPageAppBSDwrp>},      {"DNSc", &Make<CPageAppDNSc>},
    {"RSTP", &Make<CPageAppRSTP>},          {"FTPd", &Make<CPageAppFtpServer>},
    {"Telnetd", &Make<CPageAppTelnetd>},    {"HTTPd", &Make<CPageAppHttpServer>},
    {"SNMP", &Make<CPageAppSnmp>},          {"HTTPc", &Make<CPageAppHTTPc>},
    {"MQTTc", &Make<CPageAppMQTTc>},
};

} // namespace

// The caller owns the returned page. A name without a page gives null, which the caller has to
// expect.
std::unique_ptr<GUI::CZoltpPropertyPage>
CNetAppView::CreatePage(const std::string& name, CLirraStdDocument& document, CAppDocumentCalls& calls) {
    // The comparison is of the whole text, case included: "FTPd" finds the server's page and
    // "FTPc" the client's, while "ftpd" finds neither. The first match ends the search, so a
    // second line with the same name would have no effect.
    for (const PageClass& page : kPageClasses)
        if (name == page.application)
            return page.make(document, calls);
    return nullptr;
}
