#include "ZoltKernelStdGeneral.h"

#include "KernelStdKeys.h"
#include "KernelStdTotals.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

using namespace KernelStdKeys;

namespace Kernel {
namespace Standard {

namespace {

using G = CZoltKernelStdGeneral;

// One key: its element (General, IDMAX, Misc; none for a field kept in
// memory only), its name, how its field is reached and what the field's value
// becomes in C.
struct GeneralKey {
    const char* section;
    const char* key;
    ZoltCRole role;
    uint32_t (G::*get32)() const = nullptr;
    void (G::*set32)(uint32_t) = nullptr;
    uint16_t (G::*get16)() const = nullptr;
    void (G::*set16)(uint16_t) = nullptr;
    const std::string& (G::*getText)() const = nullptr;
    void (G::*setText)(const std::string&) = nullptr;
    bool (G::*getFlag)() const = nullptr;
    void (G::*setFlag)(bool) = nullptr;
    ZoltKernelStdProfile (G::*getProfile)() const = nullptr;
};

// A stored key takes its name and its role in C from its entry; a field
// kept in memory only names both itself.
GeneralKey U32(const char* section, const KernelStdKey& entry, uint32_t (G::*get)() const,
               void (G::*set)(uint32_t)) {
    GeneralKey k{section, entry.key, entry.CRole()};
    k.get32 = get;
    k.set32 = set;
    return k;
}

GeneralKey U32(const char* key, ZoltCRole role, uint32_t (G::*get)() const, void (G::*set)(uint32_t)) {
    GeneralKey k{nullptr, key, role};
    k.get32 = get;
    k.set32 = set;
    return k;
}

GeneralKey U16(const char* section, const KernelStdKey& entry, uint16_t (G::*get)() const,
               void (G::*set)(uint16_t)) {
    GeneralKey k{section, entry.key, entry.CRole()};
    k.get16 = get;
    k.set16 = set;
    return k;
}

GeneralKey Text(const char* section, const KernelStdKey& entry, const std::string& (G::*get)() const,
                void (G::*set)(const std::string&)) {
    GeneralKey k{section, entry.key, entry.CRole()};
    k.getText = get;
    k.setText = set;
    return k;
}

GeneralKey Text(const char* key, ZoltCRole role, const std::string& (G::*get)() const,
                void (G::*set)(const std::string&)) {
    GeneralKey k{nullptr, key, role};
    k.getText = get;
    k.setText = set;
    return k;
}

GeneralKey Flag(const char* section, const KernelStdKey& entry, bool (G::*get)() const,
                void (G::*set)(bool)) {
    GeneralKey k{section, entry.key, entry.CRole()};
    k.getFlag = get;
    k.setFlag = set;
    return k;
}

GeneralKey Profile() {
    GeneralKey k{kGeneralElement, kProfile.key, kProfile.CRole()};
    k.getProfile = &G::CompatibleMode;
    return k;
}

// The keys with the user's ID counts after the header's: each count is
// tied to its field where its kind is declared.
std::vector<GeneralKey> WithIdCounts(std::vector<GeneralKey> keys) {
    std::vector<GeneralKey> counts;
    for (const KernelStdIdKind& kind : kKernelStdIdKind)
        counts.push_back(U16(kind.maximum.element, kind.maximum, kind.user, kind.setUser));
    // By text: one literal may stand at several addresses.
    const auto header = std::find_if(keys.begin(), keys.end(),
                                     [](const GeneralKey& k) { return std::strcmp(k.key, kAddheader.key) == 0; });
    if (header == keys.end())
        throw std::logic_error("the general settings have no header key");
    keys.insert(header + 1, counts.begin(), counts.end());
    return keys;
}

// The stored keys in the order Save writes them, then the fields kept in
// memory only.
const std::vector<GeneralKey>& Keys() {
    static const std::vector<GeneralKey> keys = WithIdCounts({
        Profile(),
        U16(kGeneralElement, kMaxtskpri, &G::tskpri_max, &G::set_tskpri_max),
        U16(kGeneralElement, kTick, &G::tick, &G::set_tick),
        U16(kGeneralElement, kSsbNum, &G::ssb_num, &G::set_ssb_num),
        U32(kGeneralElement, kSysmemSize, &G::sysmem_size_usr, &G::set_sysmem_size_usr),
        U32(kGeneralElement, kStkmemSize, &G::stkmem_size_usr, &G::set_stkmem_size_usr),
        U32(kGeneralElement, kMplmemSize, &G::mplmem_size_usr, &G::set_mplmem_size_usr),
        Text(kGeneralElement, kIdlefunc, &G::sysidl, &G::set_sysidl),
        // A combo box's word, or what was typed in its place.
        Text(kGeneralElement, kInistk, &G::inistk, &G::set_inistk),
        Text(kGeneralElement, kAddheader, &G::addheader, &G::set_addheader),
        Flag(kMiscElement, kOvrEna, &G::enable_ovr, &G::set_enable_ovr),
        Text(kMiscElement, kTrace, &G::trace, &G::set_trace),
        Text(kMiscElement, kAgent, &G::agent, &G::set_agent),
        U32("version", ZoltCRole::Integer(ZoltCType::kInt32), &G::version, &G::set_version),
        // Offered to scripts, written by none.
        Text("ctrtim", ZoltCRole::String(), &G::ctrtim, &G::set_ctrtim),
    });
    return keys;
}

bool Holds(const GeneralKey& k, uint32_t (G::*get)() const) {
    return k.get32 == get;
}
bool Holds(const GeneralKey& k, uint16_t (G::*get)() const) {
    return k.get16 == get;
}
bool Holds(const GeneralKey& k, const std::string& (G::*get)() const) {
    return k.getText == get;
}
bool Holds(const GeneralKey& k, bool (G::*get)() const) {
    return k.getFlag == get;
}
bool Holds(const GeneralKey& k, ZoltKernelStdProfile (G::*get)() const) {
    return k.getProfile == get;
}

// A field as the key that holds it declares it (an empty key: none does).
template <class Get> ZoltKernelField Declared(const char* name, Get get) {
    for (const GeneralKey& k : Keys())
        if (Holds(k, get))
            return {name, k.key, k.role};
    return {name, "", ZoltCRole::String()};
}

std::string Value(const G& general, const GeneralKey& k) {
    if (k.getProfile)
        return std::to_string(int(general.CompatibleMode()));
    if (k.get32)
        return std::to_string((general.*k.get32)());
    if (k.get16)
        return std::to_string((general.*k.get16)());
    if (k.getText)
        return (general.*k.getText)();
    return FormatPtreeBool((general.*k.getFlag)());
}

} // namespace

void CZoltKernelStdGeneral::Reset() {
    ZOLT_GENERAL_FIELDS(ZOLT_FIELD_RESET)
}

void CZoltKernelStdGeneral::Copy(const CZoltKernelStdGeneral& other) {
    *this = other;
}

void CZoltKernelStdGeneral::Save(boost::property_tree::ptree& kernelNode) const {
    SaveWith(kernelNode, {});
}

void CZoltKernelStdGeneral::SaveWith(boost::property_tree::ptree& kernelNode,
                                     const std::map<std::string, uint32_t>& resolved) const {
    boost::property_tree::ptree* section = nullptr;
    std::string sectionName;
    for (const GeneralKey& k : Keys()) {
        if (!k.section)
            continue;
        if (sectionName != k.section) {
            sectionName = k.section;
            // A new element every time: saving twice adds a second set.
            section = &kernelNode.add_child(sectionName, boost::property_tree::ptree());
        }
        auto it = resolved.find(k.key);
        section->put(k.key, it != resolved.end() ? std::to_string(it->second) : Value(*this, k));
    }
}

void CZoltKernelStdGeneral::Load(const boost::property_tree::ptree& kernelNode) {
    static const CZoltKernelStdGeneral fresh{};
    for (const GeneralKey& k : Keys()) {
        if (!k.section)
            continue;
        const std::string path = std::string(k.section) + "." + k.key;
        // Findings name the element that holds the key.
        CZoltReadObject object(k.section);
        if (k.getProfile) {
            m_CompatibleMode = fresh.CompatibleMode();
            const auto node =
                kernelNode.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
            int64_t mode = 0;
            if (node && ZoltParseInteger(node->data(), kNormal, kCompactCompatible, mode))
                m_CompatibleMode = ZoltKernelStdProfile(mode);
            else if (node)
                ZoltReportUnreadable(path, node->data(),
                                     ZoltSettingLimits::Choices({kNormal, kCompactCompatible}));
        } else if (k.set32) {
            (this->*k.set32)(ReadPtreeNumber<uint32_t>(kernelNode, path, (fresh.*k.get32)()));
        } else if (k.set16) {
            (this->*k.set16)(ReadPtreeNumber<uint16_t>(kernelNode, path, (fresh.*k.get16)()));
        } else if (k.setText) {
            (this->*k.setText)(ReadPtreeText(kernelNode, path, (fresh.*k.getText)()));
        } else {
            (this->*k.setFlag)(ReadPtreeBool(kernelNode, path, (fresh.*k.getFlag)()));
        }
    }
}

#define ZOLT_GENERAL_FIELD_DECLARED(type, field, init) all.push_back(Declared(#field, &G::field));

const std::vector<ZoltKernelField>& CZoltKernelStdGeneral::Fields() {
    static const std::vector<ZoltKernelField> fields = [] {
        std::vector<ZoltKernelField> all;
        ZOLT_GENERAL_FIELDS(ZOLT_GENERAL_FIELD_DECLARED)
        return all;
    }();
    return fields;
}

const char* CZoltKernelStdGeneral::SectionOf(std::string_view key) {
    for (const GeneralKey& k : Keys())
        if (key == k.key)
            return k.section;
    return nullptr;
}

const ZoltKernelField* CZoltKernelStdGeneral::FieldNamed(std::string_view field) {
    for (const ZoltKernelField& declared : Fields())
        if (field == declared.name)
            return &declared;
    return nullptr;
}

} // namespace Standard
} // namespace Kernel
