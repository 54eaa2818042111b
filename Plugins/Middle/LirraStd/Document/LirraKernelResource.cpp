#include "LirraKernelResource.h"

#include "LirraHost.h"

namespace {

// The keys of each kind, in the order of the lists.
const char* const kCountKeys[] = {
    "CFG_TSK_COUNT", "CFG_MBX_COUNT", "CFG_MPF_COUNT", "CFG_FLG_COUNT", "CFG_ISR_COUNT", "CFG_SEM_COUNT",
    "CFG_DTQ_COUNT", "CFG_MTX_COUNT", "CFG_MBF_COUNT", "CFG_POR_COUNT", "CFG_MPL_COUNT", "CFG_CYC_COUNT",
    "CFG_ALM_COUNT", "CFG_OVR_COUNT", "CFG_INH_COUNT", "CFG_DEV_COUNT", "CFG_EXC_COUNT",
};
const char* const kObjectKeys[] = {
    "CFG_TSK_OBJECT", "CFG_MBX_OBJECT", "CFG_MPF_OBJECT", "CFG_FLG_OBJECT", "CFG_ISR_OBJECT",
    "CFG_SEM_OBJECT", "CFG_DTQ_OBJECT", "CFG_MTX_OBJECT", "CFG_MBF_OBJECT", "CFG_POR_OBJECT",
    "CFG_MPL_OBJECT", "CFG_CYC_OBJECT", "CFG_ALM_OBJECT", "CFG_OVR_OBJECT", "CFG_INH_OBJECT",
    "CFG_DEV_OBJECT", "CFG_EXC_OBJECT",
};
static_assert(sizeof kCountKeys / sizeof kCountKeys[0] == std::tuple_size<CLirraKernelResource::Lists>::value,
              "one count key per kind");

template <class T>
void Fetch(const CLirraHost& host, std::vector<T>& list, const char* countKey, const char* objectKey) {
    int count = 0;
    if (!host.AskInteger(ZOLTP_KIND_KERNEL, countKey, 0, count) || count < 1)
        return;
    for (int i = 0; i < count; ++i) {
        T object;
        ZoltpParamRequest request{objectKey,        ZOLTP_VALUE_INT, int(uint16_t(i)),
                                  ZOLTP_MODE_QUERY, &object,         nullptr};
        host.Send(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request));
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
    Clear();
    FetchAll(host, m_lists, std::make_index_sequence<std::tuple_size<Lists>::value>());
}
