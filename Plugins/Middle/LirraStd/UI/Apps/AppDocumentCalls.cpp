/*
 * Passes the requests of the application pages on to the document. The operations go through
 * WithDocument, which hands the document's allocation object to a small lambda, while the queries
 * ask the document itself. Document() is read again on each call, so after PassTo the next call
 * reaches the new document. No state is kept here besides that pointer, and nothing tells the
 * caller whether an operation reached a document.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/AppDocumentCalls.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "PluginFramework/ZoltpPluginApi.h"

namespace {

// The document's allocation operation, when there is a document.
template <class Call> void WithDocument(CLirraStdDocument* document, Call call) {
    // Runs the call before returning and does not store it. That is why the lambdas below can
    // capture their arguments by reference. With a null document the call is dropped silently.
    if (document)
        call(document->Allocation());
}

} // namespace

// clang-format off
void CAppDocumentCalls::SetBOOTPcSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetBOOTPcSockets(use); }); }
// The flag is passed on as it is, with no memory of the last one: two calls with true reach the
// allocation twice. The same holds for the other methods that take a flag.
void CAppDocumentCalls::SetBSDwrpSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetBSDwrpSockets(use); }); }
void CAppDocumentCalls::SetDNScSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetDNScSockets(use); }); }
void CAppDocumentCalls::SetFTPcSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetFTPcSockets(use); }); }
void CAppDocumentCalls::SetPOP3cSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetPOP3cSockets(use); }); }
void CAppDocumentCalls::SetSMTPuaSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetSMTPuaSockets(use); }); }
void CAppDocumentCalls::SetSNTPcSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetSNTPcSockets(use); }); }
void CAppDocumentCalls::SetTFTPcSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetTFTPcSockets(use); }); }
void CAppDocumentCalls::SetPingSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetPingSockets(use); }); }
void CAppDocumentCalls::SetDHCPClientSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetDHCPClientSockets(use); }); }
// The application is named by text here, where the methods above have one method per application.
// The name is not checked before it is passed on.
void CAppDocumentCalls::AddNetAppKernelObjects(const std::string& application) { WithDocument(Document(), [&](CLirraAllocation& d) { d.AddNetAppKernelObjects(application); }); }
void CAppDocumentCalls::RemoveNetAppKernelObjects(const std::string& application) { WithDocument(Document(), [&](CLirraAllocation& d) { d.RemoveNetAppKernelObjects(application); }); }
void CAppDocumentCalls::SetRSTPResources(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetRSTPResources(use); }); }
void CAppDocumentCalls::SetHTTPcResources(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetHTTPcResources(use); }); }
// Takes no value from the caller, so whatever the pool depends on has to be up to date before this
// call.
void CAppDocumentCalls::UpdateHTTPcHeaderPool() { WithDocument(Document(), [&](CLirraAllocation& d) { d.UpdateHTTPcHeaderPool(); }); }
// previousCount has to come from the caller, as no count is remembered here; a page that changes
// the count must keep the old one until this call.
void CAppDocumentCalls::SetMQTTcClients(bool use, int previousCount) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetMQTTcClients(use, previousCount); }); }
void CAppDocumentCalls::SetSNMPResources(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetSNMPResources(use); }); }
void CAppDocumentCalls::SetSNMPSockets(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetSNMPSockets(use); }); }
void CAppDocumentCalls::SetSNMPTrapObjects(bool add) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetSNMPTrapObjects(add); }); }
// The session methods come in pairs, one to add and one to remove, each with its own count. Zero
// and negative counts are not filtered out here.
void CAppDocumentCalls::AddFTPdSessions(int added) { WithDocument(Document(), [&](CLirraAllocation& d) { d.AddFTPdSessions(added); }); }
void CAppDocumentCalls::RemoveFTPdSessions(int removed) { WithDocument(Document(), [&](CLirraAllocation& d) { d.RemoveFTPdSessions(removed); }); }
void CAppDocumentCalls::AddHTTPdSessions(int added) { WithDocument(Document(), [&](CLirraAllocation& d) { d.AddHTTPdSessions(added); }); }
void CAppDocumentCalls::RemoveHTTPdSessions(int removed) { WithDocument(Document(), [&](CLirraAllocation& d) { d.RemoveHTTPdSessions(removed); }); }
void CAppDocumentCalls::AddTelnetdSessions(int added) { WithDocument(Document(), [&](CLirraAllocation& d) { d.AddTelnetdSessions(added); }); }
void CAppDocumentCalls::RemoveTelnetdSessions(int removed) { WithDocument(Document(), [&](CLirraAllocation& d) { d.RemoveTelnetdSessions(removed); }); }
// The one server method that takes its record by a reference that is not const, so the allocation
// can write to the caller's record. Pass the record itself, not a temporary or a copy, or such
// changes are lost.
void CAppDocumentCalls::AddDHCPdServer(DhcpdServer& server) { WithDocument(Document(), [&](CLirraAllocation& d) { d.AddDHCPdServer(server); }); }
void CAppDocumentCalls::AddDHCPdServers() { WithDocument(Document(), [&](CLirraAllocation& d) { d.AddDHCPdServers(); }); }
// This record and the one for removal are const: the allocation reads them through the reference
// and the caller keeps them.
void CAppDocumentCalls::UpdateDHCPdServerTask(const DhcpdServer& server) { WithDocument(Document(), [&](CLirraAllocation& d) { d.UpdateDHCPdServerTask(server); }); }
void CAppDocumentCalls::RemoveDHCPdServer(const DhcpdServer& server) { WithDocument(Document(), [&](CLirraAllocation& d) { d.RemoveDHCPdServer(server); }); }
void CAppDocumentCalls::AddSNTPdServer(const SntpdServer& server) { WithDocument(Document(), [&](CLirraAllocation& d) { d.AddSNTPdServer(server); }); }
void CAppDocumentCalls::AddSNTPdServers() { WithDocument(Document(), [&](CLirraAllocation& d) { d.AddSNTPdServers(); }); }
// Removal goes by count here and for TFTPd, not by record as for DHCPd, so the caller does not say
// which servers are meant.
void CAppDocumentCalls::RemoveSNTPdServers(unsigned count) { WithDocument(Document(), [&](CLirraAllocation& d) { d.RemoveSNTPdServers(count); }); }
void CAppDocumentCalls::SetSNTPdMulticastTasks(bool use) { WithDocument(Document(), [&](CLirraAllocation& d) { d.SetSNTPdMulticastTasks(use); }); }
void CAppDocumentCalls::AddTFTPdServer(const TftpdServer& server) { WithDocument(Document(), [&](CLirraAllocation& d) { d.AddTFTPdServer(server); }); }
void CAppDocumentCalls::AddTFTPdServers() { WithDocument(Document(), [&](CLirraAllocation& d) { d.AddTFTPdServers(); }); }
void CAppDocumentCalls::RemoveTFTPdServers(unsigned count) { WithDocument(Document(), [&](CLirraAllocation& d) { d.RemoveTFTPdServers(count); }); }
// clang-format on

int CAppDocumentCalls::CountDhcpInterfaces() {
    // Without a document the answer is 0, the same as for a document that counts none.
    const CLirraStdDocument* document = Document();
    return document ? document->CountDhcpInterfaces() : 0;
}

bool CAppDocumentCalls::IsSSLAvailable() {
    // The null test comes first, so a missing document reads as not available and is not
    // dereferenced. IsIPv6Available works the same way.
    const CLirraStdDocument* document = Document();
    return document && document->IsSSLAvailable();
}

bool CAppDocumentCalls::IsIPv6Available() {
    const CLirraStdDocument* document = Document();
    return document && document->IsIPv6Available();
}

std::string CAppDocumentCalls::GetCpuCoreName() {
    // Zeroed at the start, so without a document the result is the empty string.
    char core[ZOLTP_PARAM_TEXT_SIZE] = {};
    if (const CLirraStdDocument* document = Document())
        document->GetCpuCoreName(core);
    // Ends the text at the last byte even if the buffer was filled completely; the conversion to
    // std::string on return reads up to the first zero byte.
    core[sizeof core - 1] = '\0';
    return core;
}
