/*
 * Copies the kernel plug-in's objects into one typed list per kind by sending it synchronous-style
 * value queries through the host. A fetch empties the lists, then pairs each list with the count
 * key and object key at the same position. The lazy holder runs that fetch at most once until its
 * result is handed over, after which the next use queries again.
 */
#include "LirraKernelResource.h"

#include "LirraHost.h"
#include "PluginFramework/ZoltKernelKeys.h"

namespace {

// The keys of each kind, in the order of the lists.
const char* const kCountKeys[] = {
    ZoltKernelKeys::kTskCount.key, ZoltKernelKeys::kMbxCount.key, ZoltKernelKeys::kMpfCount.key,
    ZoltKernelKeys::kFlgCount.key, ZoltKernelKeys::kIsrCount.key, ZoltKernelKeys::kSemCount.key,
    ZoltKernelKeys::kDtqCount.key, ZoltKernelKeys::kMtxCount.key, ZoltKernelKeys::kMbfCount.key,
    ZoltKernelKeys::kPorCount.key, ZoltKernelKeys::kMplCount.key, ZoltKernelKeys::kCycCount.key,
    ZoltKernelKeys::kAlmCount.key, ZoltKernelKeys::kOvrCount.key, ZoltKernelKeys::kInhCount.key,
    ZoltKernelKeys::kDevCount.key, ZoltKernelKeys::kExcCount.key,
};
// Read with the same index as the count keys, so a kind must stand at one position in both arrays
// and in Lists: position 1 is the mailbox in all three.
const char* const kObjectKeys[] = {
    ZoltKernelKeys::kTskObject.key, ZoltKernelKeys::kMbxObject.key, ZoltKernelKeys::kMpfObject.key,
    ZoltKernelKeys::kFlgObject.key, ZoltKernelKeys::kIsrObject.key, ZoltKernelKeys::kSemObject.key,
    ZoltKernelKeys::kDtqObject.key, ZoltKernelKeys::kMtxObject.key, ZoltKernelKeys::kMbfObject.key,
    ZoltKernelKeys::kPorObject.key, ZoltKernelKeys::kMplObject.key, ZoltKernelKeys::kCycObject.key,
    ZoltKernelKeys::kAlmObject.key, ZoltKernelKeys::kOvrObject.key, ZoltKernelKeys::kInhObject.key,
    ZoltKernelKeys::kDevObject.key, ZoltKernelKeys::kExcObject.key,
};
// Compares lengths only; the order has to be kept by hand.
static_assert(sizeof kCountKeys / sizeof kCountKeys[0] == std::tuple_size<CLirraKernelResource::Lists>::value,
              "one count key per kind");

template <class T>
void Fetch(const CLirraHost& host, std::vector<T>& list, const char* countKey, const char* objectKey) {
    int count = 0;
    if (!host.AskInteger(ZOLTP_KIND_KERNEL, countKey, 0, count) || count < 1)
        return;
    for (int i = 0; i < count; ++i) {
        // Made anew for each position, so an unanswered query cannot leave the previous object's
        // values in this one.
        T object;
        ZoltpParamRequest request{objectKey,        ZOLTP_VALUE_INT, int(uint16_t(i)),
                                  ZOLTP_MODE_QUERY, &object,         nullptr};
        host.Send(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request));
        // Added whatever the query returned: a count of 3 gives three entries.
        list.push_back(object);
    }
}

template <class Tuple, size_t... I>
void FetchAll(const CLirraHost& host, Tuple& lists, std::index_sequence<I...>) {
    (Fetch(host, std::get<I>(lists), kCountKeys[I], kObjectKeys[I]), ...);
}

} // namespace

void CLirraKernelResource::Clear() {
    std::apply([](auto&... lists) { (lists.clear(), ...); }, m_lists);
}

bool CLirraKernelResource::IsEmpty() const {
    bool empty = true;
    std::apply([&](const auto&... lists) { ((empty = empty && lists.empty()), ...); }, m_lists);
    return empty;
}

void CLirraKernelResource::FetchFromKernel(const CLirraHost& host) {
    // Fetch only appends, so a second run without this would double every list.
    Clear();
    FetchAll(host, m_lists, std::make_index_sequence<std::tuple_size<Lists>::value>());
}

const CLirraKernelResource& CLirraKernelFetch::Get() {
    // A flag rather than IsEmpty, since a kernel without objects would otherwise be queried at
    // each call.
    if (!m_fetched)
        m_resource.FetchFromKernel(m_host);
    m_fetched = true;
    return m_resource;
}

void CLirraKernelFetch::MoveInto(CLirraKernelResource& into) {
    if (!m_fetched) {
        into.FetchFromKernel(m_host);
        return;
    }
    // Leaves empty lists to swap into m_resource, instead of the caller's old objects.
    into.Clear();
    into.Swap(m_resource);
    // Without this, Get would return the emptied lists as the kernel's answer.
    m_fetched = false;
}
