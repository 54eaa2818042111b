#include "Plugins/Middle/LirraStd/UI/Apps/AppDocumentCalls.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "PluginFramework/ZoltpApp.h"

#include <cstring>

namespace {

CAppDocumentCalls* g_installed = nullptr;

// The library's stack document. The application pages reach it through the
// one calls object rather than through the document they were made for.
CLirraStdDocument* PluginStackDocument() {
    return dynamic_cast<CLirraStdDocument*>(GetPluginDocument());
}

// The document's allocation operation, when there is a document.
template <class Call> void WithDocument(Call call) {
    if (CLirraStdDocument* document = PluginStackDocument())
        call(document->Allocation());
}

} // namespace

CAppDocumentCalls& CAppDocumentCalls::Current() {
    static CAppDocumentCalls own;
    return g_installed ? *g_installed : own;
}

CAppDocumentCalls* CAppDocumentCalls::Install(CAppDocumentCalls* calls) {
    CAppDocumentCalls* before = g_installed;
    g_installed = calls;
    return before;
}

// clang-format off
void CAppDocumentCalls::SetBOOTPcSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetBOOTPcSockets(use); }); }
void CAppDocumentCalls::SetBSDwrpSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetBSDwrpSockets(use); }); }
void CAppDocumentCalls::SetDNScSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetDNScSockets(use); }); }
void CAppDocumentCalls::SetFTPcSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetFTPcSockets(use); }); }
void CAppDocumentCalls::SetPOP3cSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetPOP3cSockets(use); }); }
void CAppDocumentCalls::SetSMTPuaSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetSMTPuaSockets(use); }); }
void CAppDocumentCalls::SetSNTPcSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetSNTPcSockets(use); }); }
void CAppDocumentCalls::SetTFTPcSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetTFTPcSockets(use); }); }
void CAppDocumentCalls::SetPingSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetPingSockets(use); }); }
void CAppDocumentCalls::SetDHCPClientSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetDHCPClientSockets(use); }); }
void CAppDocumentCalls::AddNetAppKernelObjects(const std::string& application) { WithDocument([&](CLirraAllocation& d) { d.AddNetAppKernelObjects(application); }); }
void CAppDocumentCalls::RemoveNetAppKernelObjects(const std::string& application) { WithDocument([&](CLirraAllocation& d) { d.RemoveNetAppKernelObjects(application); }); }
void CAppDocumentCalls::SetRSTPResources(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetRSTPResources(use); }); }
void CAppDocumentCalls::SetHTTPcResources(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetHTTPcResources(use); }); }
void CAppDocumentCalls::UpdateHTTPcHeaderPool() { WithDocument([&](CLirraAllocation& d) { d.UpdateHTTPcHeaderPool(); }); }
void CAppDocumentCalls::SetMQTTcClients(bool use, int previousCount) { WithDocument([&](CLirraAllocation& d) { d.SetMQTTcClients(use, previousCount); }); }
void CAppDocumentCalls::SetSNMPResources(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetSNMPResources(use); }); }
void CAppDocumentCalls::SetSNMPSockets(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetSNMPSockets(use); }); }
void CAppDocumentCalls::SetSNMPTrapObjects(bool add) { WithDocument([&](CLirraAllocation& d) { d.SetSNMPTrapObjects(add); }); }
void CAppDocumentCalls::AddFTPdSessions(int added) { WithDocument([&](CLirraAllocation& d) { d.AddFTPdSessions(added); }); }
void CAppDocumentCalls::RemoveFTPdSessions(int removed) { WithDocument([&](CLirraAllocation& d) { d.RemoveFTPdSessions(removed); }); }
void CAppDocumentCalls::AddHTTPdSessions(int added) { WithDocument([&](CLirraAllocation& d) { d.AddHTTPdSessions(added); }); }
void CAppDocumentCalls::RemoveHTTPdSessions(int removed) { WithDocument([&](CLirraAllocation& d) { d.RemoveHTTPdSessions(removed); }); }
void CAppDocumentCalls::AddTelnetdSessions(int added) { WithDocument([&](CLirraAllocation& d) { d.AddTelnetdSessions(added); }); }
void CAppDocumentCalls::RemoveTelnetdSessions(int removed) { WithDocument([&](CLirraAllocation& d) { d.RemoveTelnetdSessions(removed); }); }
void CAppDocumentCalls::AddDHCPdServer(DhcpdServer& server) { WithDocument([&](CLirraAllocation& d) { d.AddDHCPdServer(server); }); }
void CAppDocumentCalls::AddDHCPdServers() { WithDocument([&](CLirraAllocation& d) { d.AddDHCPdServers(); }); }
void CAppDocumentCalls::UpdateDHCPdServerTask(const DhcpdServer& server) { WithDocument([&](CLirraAllocation& d) { d.UpdateDHCPdServerTask(server); }); }
void CAppDocumentCalls::RemoveDHCPdServer(const DhcpdServer& server) { WithDocument([&](CLirraAllocation& d) { d.RemoveDHCPdServer(server); }); }
void CAppDocumentCalls::AddSNTPdServer(const SntpdServer& server) { WithDocument([&](CLirraAllocation& d) { d.AddSNTPdServer(server); }); }
void CAppDocumentCalls::AddSNTPdServers() { WithDocument([&](CLirraAllocation& d) { d.AddSNTPdServers(); }); }
void CAppDocumentCalls::RemoveSNTPdServers(unsigned count) { WithDocument([&](CLirraAllocation& d) { d.RemoveSNTPdServers(count); }); }
void CAppDocumentCalls::SetSNTPdMulticastTasks(bool use) { WithDocument([&](CLirraAllocation& d) { d.SetSNTPdMulticastTasks(use); }); }
void CAppDocumentCalls::AddTFTPdServer(const TftpdServer& server) { WithDocument([&](CLirraAllocation& d) { d.AddTFTPdServer(server); }); }
void CAppDocumentCalls::AddTFTPdServers() { WithDocument([&](CLirraAllocation& d) { d.AddTFTPdServers(); }); }
void CAppDocumentCalls::RemoveTFTPdServers(unsigned count) { WithDocument([&](CLirraAllocation& d) { d.RemoveTFTPdServers(count); }); }
// clang-format on

int CAppDocumentCalls::CountDhcpInterfaces() {
    const CLirraStdDocument* document = PluginStackDocument();
    return document ? document->CountDhcpInterfaces() : 0;
}

bool CAppDocumentCalls::IsSSLAvailable() {
    const CLirraStdDocument* document = PluginStackDocument();
    return document && document->IsSSLAvailable();
}

bool CAppDocumentCalls::IsIPv6Available() {
    const CLirraStdDocument* document = PluginStackDocument();
    return document && document->IsIPv6Available();
}

std::string CAppDocumentCalls::GetCpuCoreName() {
    char core[ZOLTP_PARAM_TEXT_SIZE] = {};
    if (const CLirraStdDocument* document = PluginStackDocument())
        document->GetCpuCoreName(core);
    core[sizeof core - 1] = '\0';
    return core;
}
