#pragma once

#include "PluginFramework/ZoltFields.h"
#include "PluginFramework/ZoltKernelObjBase.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kernel {
namespace Standard {

enum ZoltKernelStdProfile {
    kNormal = 0,
    kCompactCompatible = 1, // the mode compatible with the Compact edition
};

// (type, field, new-object value); every field has a read accessor under its
// own name and a setter set_<field>.
#define ZOLT_GENERAL_FIELDS(F)                                                                               \
    F(U32, version, 180)                                                                                     \
    F(U16, tskpri_max, 8)                                                                                    \
    F(U16, tskid_max_usr, 0)                                                                                 \
    F(U16, semid_max_usr, 0)                                                                                 \
    F(U16, flgid_max_usr, 0)                                                                                 \
    F(U16, dtqid_max_usr, 0)                                                                                 \
    F(U16, mbxid_max_usr, 0)                                                                                 \
    F(U16, mtxid_max_usr, 0)                                                                                 \
    F(U16, mbfid_max_usr, 0)                                                                                 \
    F(U16, porid_max_usr, 0)                                                                                 \
    F(U16, mpfid_max_usr, 0)                                                                                 \
    F(U16, mplid_max_usr, 0)                                                                                 \
    F(U16, almid_max_usr, 0)                                                                                 \
    F(U16, cycid_max_usr, 0)                                                                                 \
    F(U16, isrid_max_usr, 0)                                                                                 \
    F(U16, devid_max_usr, 0)                                                                                 \
    F(U16, tick, 1)                                                                                          \
    F(U16, ssb_num, 10)                                                                                      \
    F(U32, sysmem_size_usr, 1024)                                                                            \
    F(U32, stkmem_size_usr, 0)                                                                               \
    F(U32, mplmem_size_usr, 0)                                                                               \
    F(TEXT, ctrtim, "")                                                                                      \
    F(TEXT, sysidl, "")                                                                                      \
    F(TEXT, inistk, "STACK_ZERO_INIT")                                                                       \
    F(TEXT, trace, "TRACE_DISABLE")                                                                          \
    F(TEXT, agent, "AGENT_DISABLE")                                                                          \
    F(TEXT, addheader, "")                                                                                   \
    F(PROFILE, CompatibleMode, kNormal)                                                                      \
    F(BOOL, enable_ovr, false)

// The profile field's own type (PluginFramework/ZoltFields.h has the others).
#define ZOLT_FIELD_TYPE_PROFILE ZoltKernelStdProfile
#define ZOLT_FIELD_ARG_PROFILE ZoltKernelStdProfile

// The kernel-wide settings, stored in the General, IDMAX and Misc elements
// of the kernel section.
class CZoltKernelStdGeneral {
public:
    CZoltKernelStdGeneral() = default;
    CZoltKernelStdGeneral(const CZoltKernelStdGeneral&) = default;
    CZoltKernelStdGeneral& operator=(const CZoltKernelStdGeneral&) = default;
    virtual ~CZoltKernelStdGeneral() = default;

    virtual void Reset();
    // Adds General, IDMAX and Misc to the kernel element, the user's values.
    virtual void Save(boost::property_tree::ptree& kernelNode) const;
    // Reads every stored key, each with its new-object value as default;
    // version and ctrtim keep their values.
    virtual void Load(const boost::property_tree::ptree& kernelNode);
    virtual void Copy(const CZoltKernelStdGeneral& other);

    // Save with some keys (CFG_SYSMEM_SIZE, CFG_TSKID_MAX, ...) given other
    // values: the XML export writes totals in place of the user's values.
    void SaveWith(boost::property_tree::ptree& kernelNode,
                  const std::map<std::string, uint32_t>& resolved) const;

    // Every field with the key it is stored under (the field's own name for
    // one kept in memory only) and its C role, in field-list order.
    static const std::vector<Kernel::ZoltKernelField>& Fields();
    // The field of that name, or null.
    static const Kernel::ZoltKernelField* FieldNamed(std::string_view field);
    // The element a key is stored in (KernelStdKeys' kGeneralElement, ...), or null.
    static const char* SectionOf(std::string_view key);
    // Calls f(field, value) for every field, in the order of Fields().
    template <class F> void VisitFields(F&& f) const;

    ZOLT_GENERAL_FIELDS(ZOLT_FIELD_ACCESSORS)

private:
    ZOLT_GENERAL_FIELDS(ZOLT_FIELD_MEMBER)
};

#define ZOLT_GENERAL_FIELD_VISIT(type, field, init) f(*declared++, m_##field);
template <class F> void CZoltKernelStdGeneral::VisitFields(F&& f) const {
    const Kernel::ZoltKernelField* declared = Fields().data();
    ZOLT_GENERAL_FIELDS(ZOLT_GENERAL_FIELD_VISIT)
}
#undef ZOLT_GENERAL_FIELD_VISIT

} // namespace Standard
} // namespace Kernel
