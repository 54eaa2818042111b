// The checks before generation: PPP links and their UART channels, raw
// sockets, then the stack models' own checks; every line logged at the end.

#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraNetAppKeys.h"
#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"
#include "Plugins/Middle/LirraStd/Model/LirraValueCheck.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>
#include <map>

using namespace Lirra::Standard;

namespace {

using PPP = CZoltNetDevicePPP;

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

} // namespace

std::string LirraText(UINT id, const std::vector<std::string>& values) {
    CZoltpModuleResource resources;
    return ZoltpFormatText(ZoltpLoadString(id), values);
}

bool CLirraStdDocument::Validate(LogCallback cb) {
    const auto installed = HoldAvailability();
    // The settings are not at fault when the installation is: generation says so.
    std::string file;
    std::string cause;
    if (m_configs.use && FindInstallationProblem(file, cause))
        return true;
    std::vector<std::string> errors;
    const unsigned version = GetStackVersion();
    // The values the reading could not take: the check of each key reports
    // its own with the key's limits, the rest are reported at the end. The
    // log stays as it is for the next validation.
    CZoltReadLog findings = m_configs.GetReadLog();

    if (m_ppp.IsAvailable()) {
        std::vector<std::string> uarts;
        GetUartIds(uarts);
        std::vector<const CZoltNetIf*> links;
        for (const CZoltNetIf& netIf : m_configs.interfaces)
            if (GetNetDeviceType(netIf.devname()) == kNetDevicePPP && netIf.ppp())
                links.push_back(&netIf);
        for (const CZoltNetIf* link : links) {
            const std::string object = "NetIf " + link->id();
            const PppConnectionRecord& connection = link->ppp()->connection();
            using C = PppConnectionRecord;
            if (link->ppp()->auth_proto() != 2) {
                if (connection.username.empty())
                    errors.push_back(LirraLine(
                        object, {{NetAppKeyNameOf(FieldOf<PPP>(&C::username)), connection.username}},
                        LirraText(IDS_LIRRA_PPP_USER_EMPTY, {link->devname()})));
                if (connection.password.empty())
                    errors.push_back(LirraLine(
                        object, {{NetAppKeyNameOf(FieldOf<PPP>(&C::password)), connection.password}},
                        LirraText(IDS_LIRRA_PPP_PASSWORD_EMPTY, {link->devname()})));
            }
            if (connection.dial.empty())
                errors.push_back(LirraLine(object,
                                           {{NetAppKeyNameOf(FieldOf<PPP>(&C::dial)), connection.dial}},
                                           LirraText(IDS_LIRRA_PPP_DIAL_EMPTY, {link->devname()})));
        }
        // The links of each UART in use, by its ID.
        std::map<std::string, std::vector<std::string>> uses;
        for (const CZoltNetIf* link : links) {
            const std::string& uart = link->ppp()->modem_devid();
            if (std::find(uarts.begin(), uarts.end(), uart) == uarts.end())
                errors.push_back(
                    LirraLine("NetIf " + link->id(),
                              {{NetAppKeyNameOf(FieldOf<PPP>(&PppLinkRecord::modemDevid)), uart}},
                              LirraText(IDS_LIRRA_PPP_UART_INVALID, {link->devname(), uart})));
            else
                uses[uart].push_back(link->id());
        }
        for (const auto& use : uses)
            if (use.second.size() > 1)
                errors.push_back(
                    LirraLine("NetIf " + Joined(use.second),
                              {{NetAppKeyNameOf(FieldOf<PPP>(&PppLinkRecord::modemDevid)), use.first}},
                              LirraText(IDS_LIRRA_PPP_UART_SHARED, {use.first})));
    }

    // The raw sockets of each interface, by its name.
    std::map<std::string, std::vector<std::string>> rawSockets;
    for (const CZoltSocket& socket : m_configs.sockets) {
        if (socket.proto() != CZoltSocket::kProtoEtherTypes)
            continue;
        if (socket.bindif().empty() || socket.port() < 0)
            errors.push_back(
                LirraLine("Socket " + socket.socid(),
                          {{NetAppKeyNameOf(&CZoltSocket::m_bindif), socket.bindif()},
                           {NetAppKeyNameOf(&CZoltSocket::m_port), std::to_string(socket.port())}},
                          LirraText(IDS_LIRRA_RAW_NEEDS_INTERFACE, {socket.socid()})));
        else
            rawSockets[socket.bindif()].push_back(socket.socid());
    }
    for (const auto& device : rawSockets)
        if (device.second.size() > 1)
            errors.push_back(LirraLine("Socket " + Joined(device.second),
                                       {{NetAppKeyNameOf(&CZoltSocket::m_bindif), device.first}},
                                       LirraText(IDS_LIRRA_RAW_ONE_PER_DEVICE, {device.first})));

    CheckProjectFiles(errors);
    // Both checks below compare with the kernel's objects: asked of it once.
    CLirraKernelFetch kernel(m_host);
    // What the generators write is only checked when they run; the kernel's
    // objects also when the stack is off (none of its own may stay).
    if (m_configs.use)
        CheckValues(errors, findings, &kernel);
    // A value the reading could not take left a default in the model: the
    // objects derived from it would name a value the project does not hold.
    if (m_configs.GetReadLog().IsEmpty())
        m_allocation.CheckKernelObjects(errors, &kernel);
    m_configs.socketBasic.Validate(version, errors);
    m_configs.apps.Validate(version, errors);
    if (m_configs.forwarding.enable)
        m_configs.forwarding.Validate(version, errors);
    if (IsSSLAvailable())
        m_configs.ssl.Validate(version, errors);
    for (const ZoltReadFinding& finding : findings.GetFindings())
        errors.push_back(ZoltpReadFindingLine(kLirraSection, finding));

    for (const std::string& line : errors)
        LogLine(cb, line, ZOLTP_LOG_ERROR);
    return errors.empty();
}
