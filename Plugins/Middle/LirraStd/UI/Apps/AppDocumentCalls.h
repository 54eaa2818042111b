#pragma once

// What the application pages and their dialogs ask of the stack's document:
// the operations that register and remove an application's sockets and
// kernel objects, and the few queries the pages make. The view makes one
// for its document and hands it to every page it makes (and a page to the
// dialogs it opens); tests hand in a recorder instead.

#include "Plugins/Middle/LirraStd/Model/DhcpdServer.h"
#include "Plugins/Middle/LirraStd/Model/LirraNetAppRecords.h"

#include <string>

class CLirraStdDocument;

class CAppDocumentCalls {
public:
    // Calls passed on to document; without one the operations do nothing
    // and the queries answer no.
    explicit CAppDocumentCalls(CLirraStdDocument* document) : m_document(document) {}
    virtual ~CAppDocumentCalls() = default;
    CAppDocumentCalls(const CAppDocumentCalls&) = delete;
    CAppDocumentCalls& operator=(const CAppDocumentCalls&) = delete;

    CLirraStdDocument* Document() const { return m_document; }

    // Clients and services.
    virtual void SetBOOTPcSockets(bool use);
    virtual void SetBSDwrpSockets(bool use);
    virtual void SetDNScSockets(bool use);
    virtual void SetFTPcSockets(bool use);
    virtual void SetPOP3cSockets(bool use);
    virtual void SetSMTPuaSockets(bool use);
    virtual void SetSNTPcSockets(bool use);
    virtual void SetTFTPcSockets(bool use);
    virtual void SetPingSockets(bool use);
    virtual void SetDHCPClientSockets(bool use);
    virtual void AddNetAppKernelObjects(const std::string& application);
    virtual void RemoveNetAppKernelObjects(const std::string& application);
    virtual void SetRSTPResources(bool use);
    virtual void SetHTTPcResources(bool use);
    virtual void UpdateHTTPcHeaderPool();
    virtual void SetMQTTcClients(bool use, int previousCount);
    virtual void SetSNMPResources(bool use);
    virtual void SetSNMPSockets(bool use);
    virtual void SetSNMPTrapObjects(bool add);
    // Sessions of the FTP, HTTP and Telnet servers.
    virtual void AddFTPdSessions(int added);
    virtual void RemoveFTPdSessions(int removed);
    virtual void AddHTTPdSessions(int added);
    virtual void RemoveHTTPdSessions(int removed);
    virtual void AddTelnetdSessions(int added);
    virtual void RemoveTelnetdSessions(int removed);
    // Servers bound to an interface.
    virtual void AddDHCPdServer(DhcpdServer& server);
    virtual void AddDHCPdServers();
    virtual void UpdateDHCPdServerTask(const DhcpdServer& server);
    virtual void RemoveDHCPdServer(const DhcpdServer& server);
    virtual void AddSNTPdServer(const SntpdServer& server);
    virtual void AddSNTPdServers();
    virtual void RemoveSNTPdServers(unsigned count);
    virtual void SetSNTPdMulticastTasks(bool use);
    virtual void AddTFTPdServer(const TftpdServer& server);
    virtual void AddTFTPdServers();
    virtual void RemoveTFTPdServers(unsigned count);

    // Queries.
    virtual int CountDhcpInterfaces();
    virtual bool IsSSLAvailable();
    virtual bool IsIPv6Available();
    // The CPU's core name ("" when the CPU names none).
    virtual std::string GetCpuCoreName();

protected:
    // Later calls go to document (a recorder made before the document it
    // passes calls on to).
    void PassTo(CLirraStdDocument* document) { m_document = document; }

private:
    CLirraStdDocument* m_document;
};
