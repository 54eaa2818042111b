// The stack's row of the RAM usage report: an estimate from the size items
// of the descriptions (a fixed part, a share per socket, the HTTP server's
// sessions, the BSD socket wrapper, PPP and SSL).

#include "LirraAppSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>
#include <climits>

using namespace LirraApp;

namespace {

// A size item of an element; 0 when the element or the item is missing.
int64_t SizeItem(const DEXML::CZoltDexmlElement* element, const char* key) {
    int value = 0;
    return element && GetDexmlIntegerItem(key, *element, value) ? value : 0;
}

} // namespace

int32_t ClampMemoryEstimate(int64_t bytes) {
    // Sums of large counts and sizes would wrap in 32 bits; memory is never negative.
    return int32_t(std::clamp<int64_t>(bytes, 0, INT32_MAX));
}

void CLirraStdDocument::UpdateMemUsageList() {
    CZoltpModuleResource resources;
    const DEXML::CZoltDexmlIPVer* ip = m_settings.GetIPVer(IsIPv6Available());
    const int64_t base = SizeItem(ip, "CFG_LIRRA_OBJSZ_BASE");
    const int64_t socketSize = SizeItem(ip, "CFG_LIRRA_OBJSZ_SOCKET");
    const int64_t sessionSize = SizeItem(ip, "CFG_LIRRA_OBJSZ_HTTPD");

    int64_t total = 0;
    if (m_configs.use) {
        total = base;
        for (const CZoltSocket& socket : m_configs.sockets) {
            if (socket.proto() == 6)
                total += socketSize + socket.sndbuf();
            else if (socket.proto() == 17)
                total += socketSize;
        }
        if (const CLirraHttpd* httpd = FindAppModel<CLirraHttpd>(m_configs, "HTTPd"))
            if (httpd->enable())
                total += int64_t(httpd->sessions) * sessionSize;

        const CLirraBSDwrp* bsd = FindAppModel<CLirraBSDwrp>(m_configs, "BSDwrp");
        if (bsd && bsd->enable()) {
            const int64_t tcp = bsd->tcpSockets;
            const int64_t udp = bsd->udpSockets;
            const int64_t sockets = int64_t(m_configs.sockets.size());
            const CZoltDexmlNetApp* element = FindAppElement(m_settings, "BSDwrp");
            int value = 0;
            int64_t part = SizeItem(element, "CFG_LIRRA_OBJSZ_BASE");
            if (element && GetDexmlIntegerItem("CFG_LIRRA_OBJSZ_SOC", *element, value))
                part += (sockets + tcp + udp) * value;
            if (element && GetDexmlIntegerItem("CFG_LIRRA_OBJSZ_BSD", *element, value))
                part += (tcp + udp) * value;
            if (element && GetDexmlIntegerItem("CFG_LIRRA_OBJSZ_TSBSZ", *element, value))
                part += tcp * value;
            // The kernel is asked only when the description sizes its tasks.
            if (element && GetDexmlIntegerItem("CFG_LIRRA_OBJSZ_TSK", *element, value)) {
                const int tasks = GetKernelTaskIdMax();
                if (tasks > 0)
                    part += int64_t(tasks) * value;
            }
            part += (tcp + udp) * socketSize;
            total += part;
        }

        if (m_ppp.IsAvailable() &&
            std::any_of(m_configs.interfaces.begin(), m_configs.interfaces.end(),
                        [](const Lirra::Standard::CZoltNetIf& netIf) {
                            return Lirra::Standard::GetNetDeviceType(netIf.devname()) ==
                                   Lirra::Standard::kNetDevicePPP;
                        }))
            total += SizeItem(m_ppp.GetSelected(), "CFG_LIRRA_OBJSZ_BASE");

        if (IsSSLAvailable() && m_configs.ssl.enable)
            total += SizeItem(m_ssl.GetSSL(), "CFG_LIRRA_SSL_OBJSZ_BASE");
    }

    const std::string name = ZoltpLoadString(IDS_LIRRA_MEMORY_USAGE);
    const uint32_t size = uint32_t(ClampMemoryEstimate(total));
    for (CZoltMemUsageList::Item& item : m_memUsage.items)
        if (item.name == name) {
            item.size = size;
            return;
        }
    m_memUsage.items.emplace_back(name, size);
}
