// Each application's part of the stack-wide steps: its objects and sockets
// removed when the stack is switched off, moved when the stack changes core.

#include "LirraAllocation.h"

#include "LirraAppSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"

using namespace LirraApp;

namespace {

using Step = void (*)(CLirraAllocation&, CLirraNetApp&);

// A row pairs an application's name with its two handlers, and RunAppStep finds the row by
// comparing that name with the model's own. Both handlers take the same arguments, so rows can mix
// small lambdas and the shared sample task functions below. Most rows do not look at enable()
// themselves; the DHCPClient and SNTPc rows do when adding, because a disabled client can still
// have its sample box set.
struct AppSteps {
    const char* name;
    Step remove; // switching off and the old core
    Step add;    // the new core (enabled applications, and the sample tasks of disabled ones)
};

// The model's sessions, servers or clients; none when it is not of the class its name says.
template <class M> int Sessions(CLirraNetApp& app) {
    // The pointer form of the cast gives null on a mismatch instead of throwing, so a wrong class
    // ends as a request for 0 sessions.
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
void SampleTaskOnNewCore(CLirraAllocation& document, CLirraNetApp& app) {
    // With the sample box off nothing is added or removed here, whether or not the client is
    // enabled.
    if (!document.RunsSampleTask(app))
        return;
    // With the box on, the enable box picks the direction: sampleOutput true and enable() false
    // leads to a removal, not an addition.
    if (app.enable())
        document.AddNetAppKernelObjects(app.name());
    else
        document.RemoveNetAppKernelObjects(app.name());
}

// Asks neither box, which is what RunAppStep needs at StackOff.
void RemoveSampleTask(CLirraAllocation& document, CLirraNetApp& app) {
    document.RemoveNetAppKernelObjects(app.name());
}

// The variant for leaving a core: only the sample box counts, so a disabled client with its box
// set still has its task removed.
void RemoveSampleTaskWhenOn(CLirraAllocation& document, CLirraNetApp& app) {
    if (document.RunsSampleTask(app))
        document.RemoveNetAppKernelObjects(app.name());
}

// Names must stay unique, since the search stops at the first match. Numbered applications pass
// the count read from the model at the moment of the step, so the model must still hold it: 3
// HTTPd sessions give RemoveHTTPdSessions(3), while a count already set to 0 would remove none.
const AppSteps kSteps[] = {
    {"HTTPd", [](CLirraAllocation& d, CLirraNetApp& a) { d.RemoveHTTPdSessions(Sessions<CLirraHttpd>(a)); },
     [](CLirraAllocation& d, CLirraNetApp& a) { d.AddHTTPdSessions(Sessions<CLirraHttpd>(a)); }},
    {"HTTPc", [](CLirraAllocation& d, CLirraNetApp&) { d.SetHTTPcResources(false); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.SetHTTPcResources(true); }},
    {"FTPd", [](CLirraAllocation& d, CLirraNetApp& a) { d.RemoveFTPdSessions(Sessions<CLirraFtpd>(a)); },
     [](CLirraAllocation& d, CLirraNetApp& a) { d.AddFTPdSessions(Sessions<CLirraFtpd>(a)); }},
    {"FTPc", [](CLirraAllocation& d, CLirraNetApp&) { d.SetFTPcSockets(false); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.SetFTPcSockets(true); }},
    {"TFTPd", [](CLirraAllocation& d, CLirraNetApp& a) { d.RemoveTFTPdServers(ServerCount<CLirraTftpd>(a)); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.AddTFTPdServers(); }},
    {"TFTPc", [](CLirraAllocation& d, CLirraNetApp&) { d.SetTFTPcSockets(false); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.SetTFTPcSockets(true); }},
    {"DHCPd",
     [](CLirraAllocation& d, CLirraNetApp& a) {
         // Servers go one by one because each record keeps the names of its own objects. The loop
         // walks the model's live list, so the call must not erase from it.
         if (const CLirraDhcpd* model = dynamic_cast<const CLirraDhcpd*>(&a))
             for (const DhcpdServer& server : model->servers)
                 d.RemoveDHCPdServer(server);
     },
     [](CLirraAllocation& d, CLirraNetApp&) { d.AddDHCPdServers(); }},
    {"DHCPClient", &RemoveSampleTaskWhenOn, &SampleTaskOnNewCore},
    {"DNSc", [](CLirraAllocation& d, CLirraNetApp&) { d.SetDNScSockets(false); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.SetDNScSockets(true); }},
    {"SMTPua", [](CLirraAllocation& d, CLirraNetApp&) { d.SetSMTPuaSockets(false); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.SetSMTPuaSockets(true); }},
    {"POP3c", [](CLirraAllocation& d, CLirraNetApp&) { d.SetPOP3cSockets(false); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.SetPOP3cSockets(true); }},
    {"SNTPd", [](CLirraAllocation& d, CLirraNetApp& a) { d.RemoveSNTPdServers(ServerCount<CLirraSntpd>(a)); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.AddSNTPdServers(); }},
    {"SNTPc",
     [](CLirraAllocation& d, CLirraNetApp& a) {
         // The sockets go without a look at either box; only the sample task depends on one.
         d.SetSNTPcSockets(false);
         RemoveSampleTaskWhenOn(d, a);
     },
     [](CLirraAllocation& d, CLirraNetApp& a) {
         // Sockets need an enabled client, but the sample task step runs either way: disabled with
         // the sample box set means no sockets and a task removal.
         if (a.enable())
             d.SetSNTPcSockets(true);
         SampleTaskOnNewCore(d, a);
     }},
    {"Telnetd",
     [](CLirraAllocation& d, CLirraNetApp& a) { d.RemoveTelnetdSessions(Sessions<CLirraTelnetd>(a)); },
     [](CLirraAllocation& d, CLirraNetApp& a) { d.AddTelnetdSessions(Sessions<CLirraTelnetd>(a)); }},
    {"BOOTPc", [](CLirraAllocation& d, CLirraNetApp&) { d.SetBOOTPcSockets(false); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.SetBOOTPcSockets(true); }},
    {"BSDwrp", [](CLirraAllocation& d, CLirraNetApp&) { d.SetBSDwrpSockets(false); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.SetBSDwrpSockets(true); }},
    {"SNMP", [](CLirraAllocation& d, CLirraNetApp&) { d.SetSNMPResources(false); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.SetSNMPResources(true); }},
    {"MQTTc", [](CLirraAllocation& d, CLirraNetApp& a) { d.SetMQTTcClients(false, MqttClients(a)); },
     [](CLirraAllocation& d, CLirraNetApp& a) { d.SetMQTTcClients(true, MqttClients(a)); }},
    {"RSTP", [](CLirraAllocation& d, CLirraNetApp&) { d.SetRSTPResources(false); },
     [](CLirraAllocation& d, CLirraNetApp&) { d.SetRSTPResources(true); }},
};

} // namespace

// An application without a row is passed over silently, so a new one needs an entry in kSteps to
// take part in any step.
void CLirraAllocation::RunAppStep(AppStep step, CLirraNetApp& app) {
    for (const AppSteps& steps : kSteps) {
        if (app.name() != steps.name)
            continue;
        // Switching off takes the sample tasks whatever their boxes say.
        if (step == AppStep::StackOff && (app.name() == "DHCPClient" || app.name() == "SNTPc")) {
            // This branch bypasses the table row, so the SNTP client's sockets have to be removed
            // here as well.
            if (app.name() == "SNTPc")
                SetSNTPcSockets(false);
            // With sampleOutput false, a DHCPClient still reaches this removal at StackOff,
            // whereas at CoreRemove its row would skip it.
            RemoveSampleTask(*this, app);
        } else {
            (step == AppStep::CoreAdd ? steps.add : steps.remove)(*this, app);
        }
        return;
    }
}

// Decided by the model's class, not its name, and independent of enable(); a model of another
// class gives false.
bool CLirraAllocation::RunsSampleTask(const CLirraNetApp& app) {
    if (const auto* dhcp = dynamic_cast<const CLirraDhcpCli*>(&app))
        return dhcp->sampleOutput;
    if (const auto* sntp = dynamic_cast<const CLirraSntpc*>(&app))
        return sntp->sampleOutput;
    return false;
}
