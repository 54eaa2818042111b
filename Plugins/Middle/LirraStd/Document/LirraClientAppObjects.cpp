// The sockets and kernel objects of the client applications: the socket
// family, the HTTP client's pools, the DHCP and SNTP clients' sample tasks,
// the MQTT client's objects per client and RSTP's objects.

#include "LirraAllocation.h"

#include "LirraAppSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"

#include <algorithm>

using namespace LirraApp;

namespace {

// The element's template sockets, marked, added to the socket list or
// removed from it; bindif, when given, fills in their interface first.
void SetAppSockets(CLirraStdDocument& document, const CZoltDexmlNetApp* element, bool use,
                   const std::function<void(CZoltSocket&)>& bindif = nullptr) {
    if (!element)
        return;
    // The settings tree keeps its template untouched: each socket is copied through Marked, and
    // only the copy is changed or sent on. Removal needs nothing but the copy's id, so bindif is
    // not called then.
    for (const CZoltSocket& socket : element->GetSockets()) {
        CZoltSocket copy = Marked(socket);
        if (!use) {
            document.RemoveSocket(copy.socid());
            continue;
        }
        if (bindif)
            bindif(copy);
        document.AddSocket(copy);
    }
}

// The result may be null. SetAppSockets takes that quietly, but a caller that dereferences the
// element itself has to test it first.
const CZoltDexmlNetApp* Element(const CLirraStdDocument& document, const char* name) {
    return FindAppElement(document.GetLirraSettings(), name);
}

// The pools of the HTTP client's custom headers: every pool record of the
// fixed-pool children of its `CustomHeader` category, by child name (the
// category keeps no order of its own), sized for the registered headers.
std::vector<CZoltFixedMemPool> CustomHeaderPools(const CZoltDexmlNetApp& element, const CLirraHttpc* model) {
    std::vector<CZoltFixedMemPool> pools;
    const DEXML::CZoltDexmlElement* category = element.FindChild("CustomHeader");
    if (!category)
        return pools;
    // The pointers are borrowed from the category and serve only for sorting, so the settings must
    // not change while this list is in use.
    std::vector<std::pair<std::string, DEXML::CZoltDexmlElement*>> children;
    for (const auto& child : category->GetChildren())
        children.emplace_back(child.first, child.second.get());
    std::sort(children.begin(), children.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Three dynamic and two static headers give pools of five blocks. Without a model, or with no
    // header registered, the count is 0, which the callers take as a sign not to add the pool.
    const uint32_t blocks = model ? model->dynamicCount + model->staticCount : 0;
    for (const auto& child : children)
        if (DEXML::CZoltDexmlFixedMemPool* pool = child.second->ToFixedMemPool())
            for (const CZoltFixedMemPool& record : pool->GetPools()) {
                // The record belongs to the settings, so the block count is set on a copy.
                CZoltFixedMemPool sized(record);
                sized.set_blkcnt(blocks);
                pools.push_back(sized);
            }
    return pools;
}

// The MQTT client's objects of client i: the tasks, the socket, the pools
// with their block count and size, the flags and the semaphores.
void SetMqttClient(CLirraStdDocument& document, const CZoltDexmlNetApp& element, const CLirraMqttc& model,
                   long long client, bool use, bool refresh) {
    const UINT message = AddOrRemove(use);
    // Tasks go out directly rather than through the send lambda below, so refresh has no effect on
    // them: they are added or removed, but not updated.
    for (const CZoltTask& task : Templates<CZoltTask>(element))
        SendAppObject(document, message, NumberedCopy(task, client, false));
    for (const CZoltSocket& socket : element.GetSockets()) {
        CZoltSocket copy = NumberedCopy(socket, client, true);
        // The search uses the numbered id, so each client finds its own socket in the list and not
        // the template's or another client's. When none is held, as for a new client, the
        // template's values stand.
        const auto& sockets = document.GetLirraConfigs().sockets;
        auto held = std::find_if(sockets.begin(), sockets.end(),
                                 [&](const CZoltSocket& s) { return s.socid() == copy.socid(); });
        // What the user set in the socket list stays; the kind of socket is the template's.
        if (held != sockets.end()) {
            copy.set_bindif(held->bindif());
            copy.set_port(held->port());
            copy.set_sndbuf(held->sndbuf());
            copy.set_rcvbuf(held->rcvbuf());
            copy.set_sndtmo(held->sndtmo());
            copy.set_rcvtmo(held->rcvtmo());
            copy.set_contmo(held->contmo());
            copy.set_clstmo(held->clstmo());
        }
        if (use)
            document.AddSocket(copy);
        else
            document.RemoveSocket(copy.socid());
    }
    // With use and refresh both set, the same object goes out twice, first as an addition and then
    // as an update carrying the values just worked out from the model. A removal is a single
    // message whatever refresh says.
    auto send = [&](const auto& object) {
        SendAppObject(document, message, object);
        if (use && refresh)
            SendAppObject(document, UM_UPDATE_KERNEL_OBJECT, object);
    };
    for (const CZoltFixedMemPool& pool : Templates<CZoltFixedMemPool>(element)) {
        CZoltFixedMemPool copy = NumberedCopy(pool, client, true);
        // The test reads the template's id, because the copy's id has already been through the
        // numbering. Every pool but the send pool gets the receive count.
        copy.set_blkcnt(pool.mpfid() == "ID_MQTTC_SND_MPF" ? model.sendBuffers : model.receiveBuffers);
        // The size is joined on as text and not added up here: a template expression of "8" with a
        // message size of 256 becomes "8 + 256".
        copy.set_expression(pool.expression() + " + " + std::to_string(model.messageSize));
        send(copy);
    }
    for (const CZoltEventFlag& flag : Templates<CZoltEventFlag>(element))
        send(NumberedCopy(flag, client, false));
    for (const CZoltSemaphore& semaphore : Templates<CZoltSemaphore>(element))
        send(NumberedCopy(semaphore, client, false));
}

} // namespace

void CLirraAllocation::SetFTPcSockets(bool use) {
    SetAppSockets(m_document, Element(m_document, "FTPc"), use);
}

void CLirraAllocation::SetTFTPcSockets(bool use) {
    SetAppSockets(m_document, Element(m_document, "TFTPc"), use);
}

void CLirraAllocation::SetBOOTPcSockets(bool use) {
    SetAppSockets(m_document, Element(m_document, "BOOTPc"), use);
}

void CLirraAllocation::SetSMTPuaSockets(bool use) {
    SetAppSockets(m_document, Element(m_document, "SMTPua"), use);
}

void CLirraAllocation::SetPOP3cSockets(bool use) {
    SetAppSockets(m_document, Element(m_document, "POP3c"), use);
}

void CLirraAllocation::SetSNTPcSockets(bool use) {
    SetAppSockets(m_document, Element(m_document, "SNTPc"), use);
}

void CLirraAllocation::SetDNScSockets(bool use) {
    SetAppSockets(m_document, Element(m_document, "DNSc"), use);
}

void CLirraAllocation::SetSNMPSockets(bool use) {
    const CLirraSnmp* model = FindAppModel<CLirraSnmp>(m_configs, "SNMP");
    // The lambda captures by reference, which holds because SetAppSockets calls it before
    // returning. It runs for added sockets only; a removal goes by id and needs no interface.
    SetAppSockets(m_document, Element(m_document, "SNMP"), use, [&](CZoltSocket& socket) {
        // The agent's interface, else the first interface, else the template's.
        if (model && !model->ifDev.empty())
            socket.set_bindif(model->ifDev);
        else if (!m_configs.interfaces.empty())
            socket.set_bindif(m_configs.interfaces.front().devname());
    });
}

void CLirraAllocation::SetBSDwrpSockets(bool use) {
    const CZoltDexmlNetApp* element = Element(m_document, "BSDwrp");
    // SetAppSockets would accept null, but the SendTemplates calls below dereference the element.
    if (!element)
        return;
    SetAppSockets(m_document, element, use);
    const UINT message = AddOrRemove(use);
    SendTemplates<CZoltTask>(m_document, message, *element);
    SendTemplates<CZoltMailbox>(m_document, message, *element);
    SendTemplates<CZoltFixedMemPool>(m_document, message, *element);
}

void CLirraAllocation::SetPingSockets(bool use) {
    // The element is looked up in the list directly here; a missing list and a child of another
    // type both end as null and leave the sockets alone.
    const DEXML::CZoltDexmlNetAppList* list = m_settings.GetNetAppList();
    const CZoltDexmlNetApp* element =
        list ? dynamic_cast<const CZoltDexmlNetApp*>(list->FindChild("Ping")) : nullptr;
    if (!element)
        return;
    // Availability is asked only when adding. A removal takes out the sockets of both IP versions,
    // so those added while IPv6 was available still go after it has been switched off.
    const bool ipv6 = use && m_document.IsIPv6Available();
    for (const CZoltSocket& socket : element->GetSockets()) {
        const CZoltSocket copy = Marked(socket);
        // On adding, version 0 goes in unconditionally, version 1 only with IPv6, and a template
        // with another value is skipped.
        if (!use)
            m_document.RemoveSocket(copy.socid());
        else if (copy.ipver() == 0 || (copy.ipver() == 1 && ipv6))
            m_document.AddSocket(copy);
    }
}

void CLirraAllocation::SetHTTPcResources(bool use) {
    const CZoltDexmlNetApp* element = Element(m_document, "HTTPc");
    const CLirraHttpc* model = FindAppModel<CLirraHttpc>(m_configs, "HTTPc");
    if (!element || !model)
        return;
    // Sockets and template pools follow use alone; the custom header pools below also depend on
    // the model's settings.
    SetAppSockets(m_document, element, use);
    for (const CZoltFixedMemPool& pool : Templates<CZoltFixedMemPool>(*element))
        SendAppObject(m_document, AddOrRemove(use), Marked(pool));
    for (const CZoltFixedMemPool& pool : CustomHeaderPools(*element, model)) {
        // Two dynamic and one static header add pools of three blocks. With custom headers on but
        // none registered, neither branch applies and nothing is sent.
        if (!use || !model->useCustomHeaders)
            SendAppObject(m_document, UM_REMOVE_KERNEL_OBJECT, pool);
        else if (pool.blkcnt() != 0)
            SendAppObject(m_document, UM_ADD_KERNEL_OBJECT, pool);
    }
}

void CLirraAllocation::UpdateHTTPcHeaderPool() {
    const CZoltDexmlNetApp* element = Element(m_document, "HTTPc");
    const CLirraHttpc* model = FindAppModel<CLirraHttpc>(m_configs, "HTTPc");
    if (!element || !model)
        return;
    // A pool that comes out at zero blocks is removed here, where SetHTTPcResources would send
    // nothing. That way a pool already listed goes when its last header does.
    for (const CZoltFixedMemPool& pool : CustomHeaderPools(*element, model)) {
        if (model->enable() && model->useCustomHeaders && pool.blkcnt() != 0) {
            // This goes straight to the host instead of through SendAppObject, so the kind word
            // has to be built here from this configuration's core id.
            Host().SendKernelObjectInPlace(KernelKindWord(m_configs.coreId, CZoltFixedMemPool::kKind), pool);
        } else {
            SendAppObject(m_document, UM_REMOVE_KERNEL_OBJECT, pool);
        }
    }
}

// Only tasks and event flags are handled; sockets and other kinds need their own calls.
// RemoveNetAppKernelObjects must cover the same kinds, or objects added here would stay behind.
void CLirraAllocation::AddNetAppKernelObjects(const std::string& name) {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, name);
    if (!element)
        return;
    for (const CZoltTask& task : Templates<CZoltTask>(*element))
        SendAppObject(m_document, UM_ADD_KERNEL_OBJECT, Marked(task));
    for (const CZoltEventFlag& flag : Templates<CZoltEventFlag>(*element))
        SendAppObject(m_document, UM_ADD_KERNEL_OBJECT, Marked(flag));
}

void CLirraAllocation::RemoveNetAppKernelObjects(const std::string& name) {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, name);
    if (!element)
        return;
    SendTemplates<CZoltTask>(m_document, UM_REMOVE_KERNEL_OBJECT, *element);
    SendTemplates<CZoltEventFlag>(m_document, UM_REMOVE_KERNEL_OBJECT, *element);
}

void CLirraAllocation::SetRSTPResources(bool use) {
    const CZoltDexmlNetApp* element = Element(m_document, "RSTP");
    // The model is tested only for being there; none of its values shape the objects, which are
    // sent as the templates give them.
    if (!element || !FindAppModel<CLirraRSTP>(m_configs, "RSTP"))
        return;
    const UINT message = AddOrRemove(use);
    SendTemplates<CZoltTask>(m_document, message, *element);
    SendTemplates<CZoltSemaphore>(m_document, message, *element);
    SendTemplates<CZoltEventFlag>(m_document, message, *element);
    SendTemplates<CZoltMailbox>(m_document, message, *element);
}

// The argument clients is the count held before the change, while the model already carries the
// new one. With clients 5 and a model count of 3, clients 4 and 3 are removed in that order, then
// 0 to 2 are added and refreshed.
void CLirraAllocation::SetMQTTcClients(bool use, int clients) {
    const CZoltDexmlNetApp* element = Element(m_document, "MQTTc");
    const CLirraMqttc* model = FindAppModel<CLirraMqttc>(m_configs, "MQTTc");
    if (!element || !model)
        return;
    // The clients a model may hold, whatever it holds or the caller says.
    const long long highest = NumberingLimits(m_document, "MQTTc").highest;
    // A model count of 40 with a limit of 10 gives 10. The old count is clamped the same way, so
    // no client is numbered past the limit.
    const long long count = std::min<long long>(model->clientCount, highest);
    // The clients above the new count go first, the highest first.
    if (use)
        for (long long client = std::min<long long>(clients, highest) - 1; client >= count; --client)
            SetMqttClient(m_document, *element, *model, client, false, false);
    // Each remaining client is set again even when it was there before, so changed buffer counts
    // and message sizes reach its pools. With use false this loop does the removing, and clients
    // plays no part.
    for (long long client = 0; client < count; ++client)
        SetMqttClient(m_document, *element, *model, client, use, true);
}
