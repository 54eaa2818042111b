/*
 * Saves, loads and describes the kernel-wide settings by walking one table of field descriptions,
 * so a key, its element and its stored form come from the same row in both directions. Saving
 * turns rows into elements and keys of a property tree; loading reads the same paths back and sets
 * the fields through the row's setters. The class's own field list is matched against the table
 * when Fields() is first built, so a listed field needs a row there.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/ZoltKernelStdGeneral.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdGeneralFields.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <stdexcept>
#include <vector>

namespace Kernel {
namespace Standard {

namespace {

using G = CZoltKernelStdGeneral;

// A field as the table declares it.
template <class Get> ZoltKernelField Declared(const char* name, Get get) {
    // The accessor's address ties a listed field to its table row. A field without a row throws
    // while the static vector of Fields() is being built, before VisitFields can pair names with
    // values.
    const KernelStdGeneralField* field = KernelStdGeneralFieldHolding(get);
    if (!field)
        throw std::logic_error(std::string("no general setting declares the field ") + name);
    return {name, field->setting->key, field->setting->CRole()};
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
    for (const KernelStdGeneralField& field : KernelStdGeneralFields()) {
        if (!field.element)
            continue;
        // Opens an element when the name differs from that of the previous stored row. The table
        // has to keep the rows of one element together; a row apart from its group would start a
        // second element of the same name.
        if (sectionName != field.element) {
            sectionName = field.element;
            // A new element every time: saving twice adds a second set.
            section = &kernelNode.add_child(sectionName, boost::property_tree::ptree());
        }
        const char* key = field.setting->key;
        // An override is looked up by the stored key, not the field name, and changes only the
        // written text; the object keeps its own value.
        auto it = resolved.find(key);
        section->put(key, it != resolved.end() ? std::to_string(it->second) : field.Saved(*this));
    }
}

void CZoltKernelStdGeneral::Load(const boost::property_tree::ptree& kernelNode) {
    // Supplies the defaults, so a key the tree lacks gives the field its new-object value instead
    // of leaving what this object held before.
    static const CZoltKernelStdGeneral fresh{};
    for (const KernelStdGeneralField& field : KernelStdGeneralFields()) {
        if (!field.element)
            continue;
        const std::string path = std::string(field.element) + "." + field.setting->key;
        // Findings name the element that holds the key.
        CZoltReadObject object(field.element);
        switch (field.stored) {
        case KernelStdStored::kProfile: {
            // Set before parsing, so a missing or unreadable mode leaves the default. A missing
            // key passes silently, while unreadable text is also reported.
            m_CompatibleMode = fresh.CompatibleMode();
            const auto node =
                kernelNode.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
            int64_t mode = 0;
            if (node && ZoltParseInteger(node->data(), kNormal, kCompactCompatible, mode))
                m_CompatibleMode = ZoltKernelStdProfile(mode);
            else if (node)
                ZoltReportUnreadable(path, node->data(),
                                     ZoltSettingLimits::Choices({kNormal, kCompactCompatible}));
            break;
        }
        case KernelStdStored::kU32:
            field.SetNumber(*this, ReadPtreeNumber<uint32_t>(kernelNode, path, field.Number(fresh)));
            break;
        case KernelStdStored::kU16:
            // Number() serves both integer widths, so the default is narrowed to the 16-bit type
            // the reader is asked for.
            field.SetNumber(*this,
                            ReadPtreeNumber<uint16_t>(kernelNode, path, uint16_t(field.Number(fresh))));
            break;
        case KernelStdStored::kText:
            field.SetText(*this, ReadPtreeText(kernelNode, path, field.Text(fresh)));
            break;
        case KernelStdStored::kFlag:
            field.SetNumber(*this, ReadPtreeBool(kernelNode, path, field.Number(fresh) != 0) ? 1 : 0);
            break;
        }
    }
}

#define ZOLT_GENERAL_FIELD_DECLARED(type, field, init) all.push_back(Declared(#field, &G::field));

// Built once, in the order of ZOLT_GENERAL_FIELDS. VisitFields expands the same list while
// stepping a pointer through this vector, so order and length must match that list.
const std::vector<ZoltKernelField>& CZoltKernelStdGeneral::Fields() {
    static const std::vector<ZoltKernelField> fields = [] {
        std::vector<ZoltKernelField> all;
        ZOLT_GENERAL_FIELDS(ZOLT_GENERAL_FIELD_DECLARED)
        return all;
    }();
    return fields;
}

// Null has two causes here: the key is unknown, or its field has no element because it is not
// stored.
const char* CZoltKernelStdGeneral::SectionOf(std::string_view key) {
    const KernelStdGeneralField* field = KernelStdGeneralFieldByKey(key);
    return field ? field->element : nullptr;
}

// The returned pointer stays valid after the call, as it points into the static vector of
// Fields().
const ZoltKernelField* CZoltKernelStdGeneral::FieldNamed(std::string_view field) {
    for (const ZoltKernelField& declared : Fields())
        if (field == declared.name)
            return &declared;
    return nullptr;
}

} // namespace Standard
} // namespace Kernel
