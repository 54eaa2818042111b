#include "Plugins/Middle/LirraStd/UI/Apps/AppDocumentCalls.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include <cstring>

namespace {

CAppDocumentCalls* g_installed = nullptr;

// The document's operation, when there is a document.
template <class Call> void WithDocument(Call call) {
    if (CLirraStdDocument* document = GetLirraDocument())
        call(*document);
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
void CAppDocumentCalls::SetBOOTPcSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetBOOTPcSockets(use); }); }
void CAppDocumentCalls::SetBSDwrpSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetBSDwrpSockets(use); }); }
void CAppDocumentCalls::SetDNScSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetDNScSockets(use); }); }
void CAppDocumentCalls::SetFTPcSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetFTPcSockets(use); }); }
void CAppDocumentCalls::SetPOP3cSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetPOP3cSockets(use); }); }
void CAppDocumentCalls::SetSMTPuaSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetSMTPuaSockets(use); }); }
void CAppDocumentCalls::SetSNTPcSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetSNTPcSockets(use); }); }
void CAppDocumentCalls::SetTFTPcSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetTFTPcSockets(use); }); }
void CAppDocumentCalls::SetPingSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetPingSockets(use); }); }
void CAppDocumentCalls::SetDHCPClientSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetDHCPClientSockets(use); }); }
void CAppDocumentCalls::AddNetAppKernelObjects(const std::string& application) { WithDocument([&](CLirraStdDocument& d) { d.AddNetAppKernelObjects(application); }); }
void CAppDocumentCalls::RemoveNetAppKernelObjects(const std::string& application) { WithDocument([&](CLirraStdDocument& d) { d.RemoveNetAppKernelObjects(application); }); }
void CAppDocumentCalls::SetRSTPResources(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetRSTPResources(use); }); }
void CAppDocumentCalls::SetHTTPcResources(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetHTTPcResources(use); }); }
void CAppDocumentCalls::UpdateHTTPcHeaderPool() { WithDocument([&](CLirraStdDocument& d) { d.UpdateHTTPcHeaderPool(); }); }
void CAppDocumentCalls::SetMQTTcClients(bool use, int previousCount) { WithDocument([&](CLirraStdDocument& d) { d.SetMQTTcClients(use, previousCount); }); }
void CAppDocumentCalls::SetSNMPResources(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetSNMPResources(use); }); }
void CAppDocumentCalls::SetSNMPSockets(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetSNMPSockets(use); }); }
void CAppDocumentCalls::SetSNMPTrapObjects(bool add) { WithDocument([&](CLirraStdDocument& d) { d.SetSNMPTrapObjects(add); }); }
void CAppDocumentCalls::AddFTPdSessions(int added) { WithDocument([&](CLirraStdDocument& d) { d.AddFTPdSessions(added); }); }
void CAppDocumentCalls::RemoveFTPdSessions(int removed) { WithDocument([&](CLirraStdDocument& d) { d.RemoveFTPdSessions(removed); }); }
void CAppDocumentCalls::AddHTTPdSessions(int added) { WithDocument([&](CLirraStdDocument& d) { d.AddHTTPdSessions(added); }); }
void CAppDocumentCalls::RemoveHTTPdSessions(int removed) { WithDocument([&](CLirraStdDocument& d) { d.RemoveHTTPdSessions(removed); }); }
void CAppDocumentCalls::AddTelnetdSessions(int added) { WithDocument([&](CLirraStdDocument& d) { d.AddTelnetdSessions(added); }); }
void CAppDocumentCalls::RemoveTelnetdSessions(int removed) { WithDocument([&](CLirraStdDocument& d) { d.RemoveTelnetdSessions(removed); }); }
void CAppDocumentCalls::AddDHCPdServer(DhcpdServer& server) { WithDocument([&](CLirraStdDocument& d) { d.AddDHCPdServer(server); }); }
void CAppDocumentCalls::AddDHCPdServers() { WithDocument([&](CLirraStdDocument& d) { d.AddDHCPdServers(); }); }
void CAppDocumentCalls::UpdateDHCPdServerTask(const DhcpdServer& server) { WithDocument([&](CLirraStdDocument& d) { d.UpdateDHCPdServerTask(server); }); }
void CAppDocumentCalls::RemoveDHCPdServer(const DhcpdServer& server) { WithDocument([&](CLirraStdDocument& d) { d.RemoveDHCPdServer(server); }); }
void CAppDocumentCalls::AddSNTPdServer(const SntpdServer& server) { WithDocument([&](CLirraStdDocument& d) { d.AddSNTPdServer(server); }); }
void CAppDocumentCalls::AddSNTPdServers() { WithDocument([&](CLirraStdDocument& d) { d.AddSNTPdServers(); }); }
void CAppDocumentCalls::RemoveSNTPdServers(unsigned count) { WithDocument([&](CLirraStdDocument& d) { d.RemoveSNTPdServers(count); }); }
void CAppDocumentCalls::SetSNTPdMulticastTasks(bool use) { WithDocument([&](CLirraStdDocument& d) { d.SetSNTPdMulticastTasks(use); }); }
void CAppDocumentCalls::AddTFTPdServer(const TftpdServer& server) { WithDocument([&](CLirraStdDocument& d) { d.AddTFTPdServer(server); }); }
void CAppDocumentCalls::AddTFTPdServers() { WithDocument([&](CLirraStdDocument& d) { d.AddTFTPdServers(); }); }
void CAppDocumentCalls::RemoveTFTPdServers(unsigned count) { WithDocument([&](CLirraStdDocument& d) { d.RemoveTFTPdServers(count); }); }
// clang-format on

int CAppDocumentCalls::CountDhcpInterfaces() {
    const CLirraStdDocument* document = GetLirraDocument();
    return document ? document->CountDhcpInterfaces() : 0;
}

bool CAppDocumentCalls::IsSSLAvailable() {
    const CLirraStdDocument* document = GetLirraDocument();
    return document && document->IsSSLAvailable();
}

bool CAppDocumentCalls::IsIPv6Available() {
    const CLirraStdDocument* document = GetLirraDocument();
    return document && document->IsIPv6Available();
}

std::string CAppDocumentCalls::GetCpuCoreName() {
    char core[ZOLTP_PARAM_TEXT_SIZE] = {};
    CLirraStdDocument::GetCpuCoreName(core);
    core[sizeof core - 1] = '\0';
    return core;
}
