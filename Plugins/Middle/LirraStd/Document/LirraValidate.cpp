// The checks before generation: PPP links and their UART channels, raw
// sockets, then the stack models' own checks; every line logged at the end.

#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>
#include <map>

using namespace Lirra::Standard;

std::string LirraText(UINT id, const std::vector<std::string>& values) {
    CZoltpModuleResource resources;
    return ZoltpFormatText(ZoltpLoadString(id), values);
}

bool CLirraStdDocument::Validate(LogCallback cb) {
    // The settings are not at fault when the installation is: generation says so.
    std::string file;
    std::string cause;
    if (m_configs.use && FindInstallationProblem(file, cause))
        return true;
    std::vector<std::string> errors;
    const unsigned version = GetStackVersion();

    if (m_ppp.IsAvailable()) {
        std::vector<std::string> uarts;
        GetUartIds(uarts);
        std::vector<const CZoltNetIf*> links;
        for (const CZoltNetIf& netIf : m_configs.interfaces)
            if (GetNetDeviceType(netIf.devname()) == kNetDevicePPP && netIf.ppp())
                links.push_back(&netIf);
        for (const CZoltNetIf* link : links) {
            const PppConnectionRecord& connection = link->ppp()->connection();
            if (link->ppp()->auth_proto() != 2) {
                if (connection.username.empty())
                    errors.push_back(LirraText(IDS_LIRRA_PPP_USER_EMPTY, {link->devname()}));
                if (connection.password.empty())
                    errors.push_back(LirraText(IDS_LIRRA_PPP_PASSWORD_EMPTY, {link->devname()}));
            }
            if (connection.dial.empty())
                errors.push_back(LirraText(IDS_LIRRA_PPP_DIAL_EMPTY, {link->devname()}));
        }
        std::map<std::string, int> uses;
        for (const CZoltNetIf* link : links) {
            const std::string& uart = link->ppp()->modem_devid();
            if (std::find(uarts.begin(), uarts.end(), uart) == uarts.end())
                errors.push_back(LirraText(IDS_LIRRA_PPP_UART_INVALID, {link->devname(), uart}));
            else
                ++uses[uart];
        }
        for (const auto& use : uses)
            if (use.second > 1)
                errors.push_back(LirraText(IDS_LIRRA_PPP_UART_SHARED, {use.first}));
    }

    std::map<std::string, int> rawSockets;
    for (const CZoltSocket& socket : m_configs.sockets) {
        if (socket.proto() != CZoltSocket::kProtoEtherTypes)
            continue;
        if (socket.bindif().empty() || socket.port() < 0)
            errors.push_back(LirraText(IDS_LIRRA_RAW_NEEDS_INTERFACE, {socket.socid()}));
        else
            ++rawSockets[socket.bindif()];
    }
    for (const auto& device : rawSockets)
        if (device.second > 1)
            errors.push_back(LirraText(IDS_LIRRA_RAW_ONE_PER_DEVICE, {device.first}));

    // What the generators write is only checked when they run; the kernel's
    // objects also when the stack is off (none of its own may stay).
    if (m_configs.use)
        CheckValues(errors);
    CheckKernelObjects(errors);
    m_configs.socketBasic.Validate(version, errors);
    m_configs.apps.Validate(version, errors);
    if (m_configs.forwarding.enable)
        m_configs.forwarding.Validate(version, errors);
    if (IsSSLAvailable())
        m_configs.ssl.Validate(version, errors);

    for (const std::string& line : errors)
        LogLine(cb, line, ZOLTP_LOG_ERROR);
    return errors.empty();
}
