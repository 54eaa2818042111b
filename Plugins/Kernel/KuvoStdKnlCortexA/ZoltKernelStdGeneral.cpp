/*
 * Writes the kernel-wide settings to a property tree and reads them back, both driven by one table
 * of keys. Each table entry names its section and key and carries the member functions that reach
 * the field, so saving and loading cannot disagree about a name or a type. Saving walks the table
 * in order and opens a new element whenever the section changes, which makes the order of the
 * entries part of the stored format. Loading walks the same table and passes the value of a
 * freshly built object as the fallback for each key.
 */
#include "ZoltKernelStdGeneral.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <vector>

namespace Kernel {
namespace Standard {

namespace {

using G = CZoltKernelStdGeneral;

// One stored key: its element (General, IDMAX, Misc), its name and how its
// field is reached.
struct GeneralKey {
    // Entries of one section must stand together in the table, as SaveWith opens an element at
    // each change of this name.
    const char* section;
    const char* key;
    // An entry has one getter and setter pair filled in and the others null, or none at all when
    // profile is set. Value and Load pick the type by testing which pointer is not null.
    uint32_t (G::*get32)() const;
    void (G::*set32)(uint32_t);
    uint16_t (G::*get16)() const;
    void (G::*set16)(uint16_t);
    const std::string& (G::*getText)() const;
    void (G::*setText)(const std::string&);
    bool (G::*getFlag)() const;
    void (G::*setFlag)(bool);
    bool profile;
};

// The helpers fill GeneralKey by position, so a member added to or moved within the struct has to
// be followed in all of them.
GeneralKey U32(const char* section, const char* key, uint32_t (G::*get)() const, void (G::*set)(uint32_t)) {
    return {section, key, get, set, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false};
}

GeneralKey U16(const char* section, const char* key, uint16_t (G::*get)() const, void (G::*set)(uint16_t)) {
    return {section, key, nullptr, nullptr, get, set, nullptr, nullptr, nullptr, nullptr, false};
}

GeneralKey Text(const char* section, const char* key, const std::string& (G::*get)() const,
                void (G::*set)(const std::string&)) {
    return {section, key, nullptr, nullptr, nullptr, nullptr, get, set, nullptr, nullptr, false};
}

GeneralKey Flag(const char* section, const char* key, bool (G::*get)() const, void (G::*set)(bool)) {
    return {section, key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, get, set, false};
}

// The profile is an enumeration whose stored number must be checked before it is converted, so it
// has no accessor pair and is handled by name in Value and Load.
GeneralKey Profile() {
    return {"General", "CFG_PROFILE", nullptr, nullptr, nullptr, nullptr,
            nullptr,   nullptr,       nullptr, nullptr, true};
}

// The keys in the order Save writes them.
const std::vector<GeneralKey>& Keys() {
    // Built once, on the first call. A General key placed after the IDMAX ones would open a second
    // General element on saving, and Load, which looks keys up by path, would search just one of
    // the two.
    static const std::vector<GeneralKey> keys = {
        Profile(),
        U16("General", "CFG_MAXTSKPRI", &G::tskpri_max, &G::set_tskpri_max),
        U16("General", "CFG_TICK", &G::tick, &G::set_tick),
        U16("General", "CFG_SSB_NUM", &G::ssb_num, &G::set_ssb_num),
        U32("General", "CFG_SYSMEM_SIZE", &G::sysmem_size_usr, &G::set_sysmem_size_usr),
        U32("General", "CFG_STKMEM_SIZE", &G::stkmem_size_usr, &G::set_stkmem_size_usr),
        U32("General", "CFG_MPLMEM_SIZE", &G::mplmem_size_usr, &G::set_mplmem_size_usr),
        Text("General", "CFG_IDLEFUNC", &G::sysidl, &G::set_sysidl),
        Text("General", "CFG_INISTK", &G::inistk, &G::set_inistk),
        Text("General", "CFG_ADDHEADER", &G::addheader, &G::set_addheader),
        U16("IDMAX", "CFG_TSKID_MAX", &G::tskid_max_usr, &G::set_tskid_max_usr),
        U16("IDMAX", "CFG_SEMID_MAX", &G::semid_max_usr, &G::set_semid_max_usr),
        U16("IDMAX", "CFG_FLGID_MAX", &G::flgid_max_usr, &G::set_flgid_max_usr),
        U16("IDMAX", "CFG_DTQID_MAX", &G::dtqid_max_usr, &G::set_dtqid_max_usr),
        U16("IDMAX", "CFG_MBXID_MAX", &G::mbxid_max_usr, &G::set_mbxid_max_usr),
        U16("IDMAX", "CFG_MTXID_MAX", &G::mtxid_max_usr, &G::set_mtxid_max_usr),
        U16("IDMAX", "CFG_MBFID_MAX", &G::mbfid_max_usr, &G::set_mbfid_max_usr),
        U16("IDMAX", "CFG_PORID_MAX", &G::porid_max_usr, &G::set_porid_max_usr),
        U16("IDMAX", "CFG_MPFID_MAX", &G::mpfid_max_usr, &G::set_mpfid_max_usr),
        U16("IDMAX", "CFG_MPLID_MAX", &G::mplid_max_usr, &G::set_mplid_max_usr),
        U16("IDMAX", "CFG_ALMID_MAX", &G::almid_max_usr, &G::set_almid_max_usr),
        U16("IDMAX", "CFG_CYCID_MAX", &G::cycid_max_usr, &G::set_cycid_max_usr),
        U16("IDMAX", "CFG_ISRID_MAX", &G::isrid_max_usr, &G::set_isrid_max_usr),
        U16("IDMAX", "CFG_DEVID_MAX", &G::devid_max_usr, &G::set_devid_max_usr),
        Flag("Misc", "CFG_OVR_ENA", &G::enable_ovr, &G::set_enable_ovr),
        Text("Misc", "CFG_TRACE", &G::trace, &G::set_trace),
        Text("Misc", "CFG_AGENT", &G::agent, &G::set_agent),
    };
    return keys;
}

// Gives the text to store for one key. The last return relies on the entry being a flag once the
// other kinds are ruled out; an entry with no accessor would call through a null pointer there.
std::string Value(const G& general, const GeneralKey& k) {
    if (k.profile)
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
    // The fields come from the ZOLT_GENERAL_FIELDS list and not from Keys(), so an entry added to
    // the table alone is not reset here.
    ZOLT_GENERAL_FIELDS(ZOLT_FIELD_RESET)
}

void CZoltKernelStdGeneral::Copy(const CZoltKernelStdGeneral& other) {
    *this = other;
}

void CZoltKernelStdGeneral::Save(boost::property_tree::ptree& kernelNode) const {
    // With an empty map no key is replaced, so the fields are written as they stand.
    SaveWith(kernelNode, {});
}

// Writes the settings with some numbers replaced: a key found in resolved, looked up by its bare
// name such as CFG_TSKID_MAX, takes the number given there instead of the field's value. The
// object itself stays unchanged, and names in the map that match no key are ignored.
void CZoltKernelStdGeneral::SaveWith(boost::property_tree::ptree& kernelNode,
                                     const std::map<std::string, uint32_t>& resolved) const {
    // Set on the first pass: sectionName starts empty and so differs from the first entry's
    // section, which creates the element before anything is put into it.
    boost::property_tree::ptree* section = nullptr;
    std::string sectionName;
    for (const GeneralKey& k : Keys()) {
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
    // Defaults come from this untouched object, not from the current fields, so loading into a
    // used object does not carry its old values over as fallbacks.
    static const CZoltKernelStdGeneral fresh{};
    for (const GeneralKey& k : Keys()) {
        const std::string path = std::string(k.section) + "." + k.key;
        // Findings name the element that holds the key.
        CZoltReadObject object(k.section);
        if (k.profile) {
            // The default is set first and stays if the key is missing or cannot be read. A
            // missing key passes silently; one that is there but unreadable is reported with the
            // permitted choices.
            m_CompatibleMode = fresh.CompatibleMode();
            const auto node =
                kernelNode.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
            // Parsed into a wide integer with the two profiles as limits, and converted to the
            // enumeration only after that has succeeded.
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

} // namespace Standard
} // namespace Kernel
