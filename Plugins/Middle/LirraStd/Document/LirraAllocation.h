#pragma once

#include "Plugins/Middle/LirraStd/Model/DhcpdServer.h"
#include "Plugins/Middle/LirraStd/Model/LirraConfigs.h"
#include "Plugins/Middle/LirraStd/Model/LirraNetAppRecords.h"
#include "Plugins/Middle/LirraStd/Model/LirraPPPSettings.h"
#include "Plugins/Middle/LirraStd/Model/LirraSSL.h"
#include "Plugins/Middle/LirraStd/Model/LirraSettings.h"

#include <cstddef>
#include <string>
#include <vector>

class CLirraStdDocument;
class CLirraHost;
class CLirraKernelFetch;
class CLirraKernelResource;

// The stack's kernel objects and template sockets kept in step with the
// project: what the kernel plug-in holds for the stack, its net devices, PPP
// links, SSL and applications, and the CPU plug-in's Ethernet and crypto
// controls. It works on the parts it is made with; the document makes the
// interface and socket edits and answers the queries it asks.
class CLirraAllocation {
public:
    CLirraAllocation(CLirraStdDocument& document, CLirraConfigs& configs, CLirraSettings& settings,
                     CLirraPPPSettings& ppp, CLirraSSLSettings& ssl, CLirraKernelResource& kernelResource)
        : m_document(document), m_configs(configs), m_settings(settings), m_ppp(ppp), m_ssl(ssl),
          m_kernelResource(kernelResource) {}
    CLirraAllocation(const CLirraAllocation&) = delete;
    CLirraAllocation& operator=(const CLirraAllocation&) = delete;

    // --- The stack's own objects ---
    void SetStackUse(bool use, int core);
    void ChangeCore(int oldCore, int newCore);
    void SetGeneralKernelObjects(bool add, int core);
    void UpdateNetBufferPool();
    void AddNetBufferCount(int extra);
    void SetNetDeviceKernelObjects(const Lirra::Standard::CZoltNetDevice& device, bool add, int core);
    bool IsNetDeviceUsed(const Lirra::Standard::CZoltNetDevice& device) const;
    void UpdateCpuEtherUse(int core, int etherIndex);
    void UpdatePPPKernelObjects();
    void SetPPPDeviceObjects(int device, bool add);
    void UpdatePPPVersion();
    void SetSSLKernelObjects(bool use);
    void UpdateSSLMemPool(int blockSize, int blockCount);
    void SetCpuHashMemPool(int value);
    void SetDHCPClientSockets(bool use);
    // Validation's comparison (LirraAllocation.cpp, beside the code that
    // registers the objects): every object the settings call for, as that
    // code would register it, against the kernel's; one line per object the
    // kernel lacks or holds otherwise. Nothing without a kernel that answers.
    // The kernel's objects are handed over by kernel, else asked of the kernel.
    void CheckKernelObjects(std::vector<std::string>& errors, CLirraKernelFetch* kernel = nullptr);

    // --- Sockets and kernel objects of the applications (LirraClientAppObjects.cpp) ---
    // The template sockets of an application added (use) or removed.
    void SetFTPcSockets(bool use);
    void SetTFTPcSockets(bool use);
    void SetBOOTPcSockets(bool use);
    void SetSMTPuaSockets(bool use);
    void SetPOP3cSockets(bool use);
    void SetSNTPcSockets(bool use);
    void SetDNScSockets(bool use);
    // Bound to the agent's interface, else the first interface.
    void SetSNMPSockets(bool use);
    // Also the wrapper's tasks, mailboxes and pools.
    void SetBSDwrpSockets(bool use);
    // The IPv6 ping socket only where IPv6 is installed.
    void SetPingSockets(bool use);
    // Sockets, pools and the custom headers' pool of the HTTP client.
    void SetHTTPcResources(bool use);
    void UpdateHTTPcHeaderPool();
    // The sample task and flag of the DHCP or SNTP client.
    void AddNetAppKernelObjects(const std::string& name);
    void RemoveNetAppKernelObjects(const std::string& name);
    // The objects of MQTT clients 0 to the model's count - 1; with use, first
    // those of the clients from clients - 1 down to the model's count removed.
    void SetMQTTcClients(bool use, int clients);
    void SetRSTPResources(bool use);

    // --- Sockets and kernel objects of the servers (LirraServerAppObjects.cpp) ---
    // Sessions are numbered from 1 to the model's count: adding registers the
    // last `added` of them, removing the last `removed`, the highest first.
    void AddHTTPdSessions(int added);
    void RemoveHTTPdSessions(int removed);
    void AddFTPdSessions(int added);
    void RemoveFTPdSessions(int removed);
    void AddTelnetdSessions(int added);
    void RemoveTelnetdSessions(int removed);
    // A new DHCP server takes the lowest free number; its record keeps its objects' names.
    void AddDHCPdServer(DhcpdServer& server);
    void AddDHCPdServers();
    // The receive task told a changed interface.
    void UpdateDHCPdServerTask(const DhcpdServer& server);
    void RemoveDHCPdServer(const DhcpdServer& server);
    // TFTP and SNTP servers are numbered by position: a new one takes the
    // number after the last; removing takes the highest numbers.
    void AddTFTPdServer(const TftpdServer& server);
    void AddTFTPdServers();
    void RemoveTFTPdServers(unsigned count);
    // The delete command: the record at position erased, the servers after it
    // renumbered with their sockets bound to their own interfaces.
    void RemoveTFTPdServer(size_t position);
    void AddSNTPdServer(const SntpdServer& server);
    void AddSNTPdServers();
    // The time ISRs go with the last server.
    void RemoveSNTPdServers(unsigned count);
    void RemoveSNTPdServer(size_t position);
    void SetSNTPdMulticastTasks(bool use);
    void SetSNMPResources(bool use);
    void SetSNMPTrapObjects(bool add);

    // What an application does at a stack-wide step: its objects and sockets
    // removed when the stack is switched off, moved when the core changes.
    enum class AppStep { StackOff, CoreRemove, CoreAdd };
    // One application's part of a step (LirraAppSteps.cpp).
    void RunAppStep(AppStep step, CLirraNetApp& app);
    // Whether the application's sample task is generated (the DHCP and SNTP clients').
    static bool RunsSampleTask(const CLirraNetApp& app);

private:
    // The application step of every model in the order of that step.
    void RunAppSteps(AppStep step);
    // The pools of `General` marked and sized, each sent by send.
    template <class Send> void ForEachGeneralPool(int blockCount, Send send) const;
    // The document's way to the host.
    CLirraHost& Host() const;

    CLirraStdDocument& m_document;
    CLirraConfigs& m_configs;
    CLirraSettings& m_settings;
    CLirraPPPSettings& m_ppp;
    CLirraSSLSettings& m_ssl;
    CLirraKernelResource& m_kernelResource;
};
