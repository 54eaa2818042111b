// Each application's part of the stack-wide steps: its objects and sockets
// removed when the stack is switched off, moved when the stack changes core.

#include "LirraAppSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"

using namespace LirraApp;

namespace {

using Step = void (*)(CLirraStdDocument&, CLirraNetApp&);

struct AppSteps {
    const char* name;
    Step remove; // switching off and the old core
    Step add;    // the new core (enabled applications, and the sample tasks of disabled ones)
};

// The model's sessions, servers or clients; none when it is not of the class its name says.
template <class M> int Sessions(CLirraNetApp& app) {
    const M* model = dynamic_cast<const M*>(&app);
    return model ? model->sessions : 0;
}
template <class M> unsigned ServerCount(CLirraNetApp& app) {
    const M* model = dynamic_cast<const M*>(&app);
    return model ? unsigned(model->servers.size()) : 0;
}
int MqttClients(CLirraNetApp& app) {
    const CLirraMqttc* model = dynamic_cast<const CLirraMqttc*>(&app);
    return model ? int(model->clientCount) : 0;
}

// The sample task of the DHCP or SNTP client follows its two boxes.
void SampleTaskOnNewCore(CLirraStdDocument& document, CLirraNetApp& app) {
    if (!document.RunsSampleTask(app))
        return;
    if (app.enable())
        document.AddNetAppKernelObjects(app.name());
    else
        document.RemoveNetAppKernelObjects(app.name());
}

void RemoveSampleTask(CLirraStdDocument& document, CLirraNetApp& app) {
    document.RemoveNetAppKernelObjects(app.name());
}

void RemoveSampleTaskWhenOn(CLirraStdDocument& document, CLirraNetApp& app) {
    if (document.RunsSampleTask(app))
        document.RemoveNetAppKernelObjects(app.name());
}

const AppSteps kSteps[] = {
    {"HTTPd", [](CLirraStdDocument& d, CLirraNetApp& a) { d.RemoveHTTPdSessions(Sessions<CLirraHttpd>(a)); },
     [](CLirraStdDocument& d, CLirraNetApp& a) { d.AddHTTPdSessions(Sessions<CLirraHttpd>(a)); }},
    {"HTTPc", [](CLirraStdDocument& d, CLirraNetApp&) { d.SetHTTPcResources(false); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.SetHTTPcResources(true); }},
    {"FTPd", [](CLirraStdDocument& d, CLirraNetApp& a) { d.RemoveFTPdSessions(Sessions<CLirraFtpd>(a)); },
     [](CLirraStdDocument& d, CLirraNetApp& a) { d.AddFTPdSessions(Sessions<CLirraFtpd>(a)); }},
    {"FTPc", [](CLirraStdDocument& d, CLirraNetApp&) { d.SetFTPcSockets(false); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.SetFTPcSockets(true); }},
    {"TFTPd",
     [](CLirraStdDocument& d, CLirraNetApp& a) { d.RemoveTFTPdServers(ServerCount<CLirraTftpd>(a)); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.AddTFTPdServers(); }},
    {"TFTPc", [](CLirraStdDocument& d, CLirraNetApp&) { d.SetTFTPcSockets(false); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.SetTFTPcSockets(true); }},
    {"DHCPd",
     [](CLirraStdDocument& d, CLirraNetApp& a) {
         if (const CLirraDhcpd* model = dynamic_cast<const CLirraDhcpd*>(&a))
             for (const DhcpdServer& server : model->servers)
                 d.RemoveDHCPdServer(server);
     },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.AddDHCPdServers(); }},
    {"DHCPClient", &RemoveSampleTaskWhenOn, &SampleTaskOnNewCore},
    {"DNSc", [](CLirraStdDocument& d, CLirraNetApp&) { d.SetDNScSockets(false); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.SetDNScSockets(true); }},
    {"SMTPua", [](CLirraStdDocument& d, CLirraNetApp&) { d.SetSMTPuaSockets(false); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.SetSMTPuaSockets(true); }},
    {"POP3c", [](CLirraStdDocument& d, CLirraNetApp&) { d.SetPOP3cSockets(false); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.SetPOP3cSockets(true); }},
    {"SNTPd",
     [](CLirraStdDocument& d, CLirraNetApp& a) { d.RemoveSNTPdServers(ServerCount<CLirraSntpd>(a)); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.AddSNTPdServers(); }},
    {"SNTPc",
     [](CLirraStdDocument& d, CLirraNetApp& a) {
         d.SetSNTPcSockets(false);
         RemoveSampleTaskWhenOn(d, a);
     },
     [](CLirraStdDocument& d, CLirraNetApp& a) {
         if (a.enable())
             d.SetSNTPcSockets(true);
         SampleTaskOnNewCore(d, a);
     }},
    {"Telnetd",
     [](CLirraStdDocument& d, CLirraNetApp& a) { d.RemoveTelnetdSessions(Sessions<CLirraTelnetd>(a)); },
     [](CLirraStdDocument& d, CLirraNetApp& a) { d.AddTelnetdSessions(Sessions<CLirraTelnetd>(a)); }},
    {"BOOTPc", [](CLirraStdDocument& d, CLirraNetApp&) { d.SetBOOTPcSockets(false); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.SetBOOTPcSockets(true); }},
    {"BSDwrp", [](CLirraStdDocument& d, CLirraNetApp&) { d.SetBSDwrpSockets(false); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.SetBSDwrpSockets(true); }},
    {"SNMP", [](CLirraStdDocument& d, CLirraNetApp&) { d.SetSNMPResources(false); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.SetSNMPResources(true); }},
    {"MQTTc", [](CLirraStdDocument& d, CLirraNetApp& a) { d.SetMQTTcClients(false, MqttClients(a)); },
     [](CLirraStdDocument& d, CLirraNetApp& a) { d.SetMQTTcClients(true, MqttClients(a)); }},
    {"RSTP", [](CLirraStdDocument& d, CLirraNetApp&) { d.SetRSTPResources(false); },
     [](CLirraStdDocument& d, CLirraNetApp&) { d.SetRSTPResources(true); }},
};

} // namespace

void CLirraStdDocument::RunAppStep(AppStep step, CLirraNetApp& app) {
    for (const AppSteps& steps : kSteps) {
        if (app.name() != steps.name)
            continue;
        // Switching off takes the sample tasks whatever their boxes say.
        if (step == AppStep::StackOff && (app.name() == "DHCPClient" || app.name() == "SNTPc")) {
            if (app.name() == "SNTPc")
                SetSNTPcSockets(false);
            RemoveSampleTask(*this, app);
        } else {
            (step == AppStep::CoreAdd ? steps.add : steps.remove)(*this, app);
        }
        return;
    }
}
