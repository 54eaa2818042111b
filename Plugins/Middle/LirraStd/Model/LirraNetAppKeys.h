#pragma once

#include "LirraNetApp.h"
#include "NetNumbers.h"

#include "Encoding/Babel.h"
#include "PluginFramework/PtreeValue.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// A model's node as a table: one row per stored value (its key, its field,
// its default when the key is missing, the description control that gives
// its initial value) and rows for the model's lists in their place. Load,
// Save and ApplyDescription walk the table, so a model is its fields and its
// table (see CLirraNetAppModel).

// What differs from the plain rule of a row.
enum NetAppKeyFlags : unsigned {
    kKeyWriteOnly = 1u << 0, // written, never read (a second copy of another value)
    kKeyQuoted = 1u << 1,    // written between double quotes, which loading removes
    kKeyUtf8 = 1u << 2,      // written as UTF-8, held in code page 932
    kKeySecret = 1u << 3,    // written empty in the XML export
    kKeyComboData = 1u << 4, // description: the data of the combo box's selected item
    kKeyRadioData = 1u << 5, // description: the data of the radio button when it is checked
};

// The description control of a row: parameter symbol and control name. A
// bool field takes a check box's state, a number a spin box's position, a
// text a text box's text, unless a flag says otherwise.
struct NetAppControl {
    const char* parameter = nullptr;
    const char* control = nullptr;
};

template <class M> struct NetAppKey {
    using Field = std::variant<bool M::*, int32_t M::*, uint32_t M::*, std::string M::*>;
    using Value = std::variant<bool, int32_t, uint32_t, std::string>;
    using LoadList = void (M::*)(const boost::property_tree::ptree& node);
    using SaveList = void (M::*)(boost::property_tree::ptree& node, bool exporting) const;

    // A value: key (a path below the node; null for a description-only row),
    // field (of M or of a base), default when the key is missing.
    template <class T, class C>
    NetAppKey(const char* key_, T C::*field_, std::common_type_t<T> whenMissing_, NetAppControl control_ = {},
              unsigned flags_ = 0)
        : key(key_), field(static_cast<T M::*>(field_)), whenMissing(whenMissing_), control(control_),
          flags(flags_) {}
    // A list, read and written by the model's own functions at this place.
    NetAppKey(LoadList load_, SaveList save_) : loadList(load_), saveList(save_) {}

    const char* key = nullptr;
    Field field{};
    Value whenMissing{};
    NetAppControl control;
    unsigned flags = 0;
    LoadList loadList = nullptr;
    SaveList saveList = nullptr;
};

namespace NetAppKeyDetail {

inline std::string Unquoted(std::string text) {
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    return text;
}

inline void ReadValue(const boost::property_tree::ptree& node, const char* key, unsigned flags,
                      bool whenMissing, bool& field) {
    field = ReadPtreeBool(node, key, whenMissing);
    (void)flags;
}
template <class T>
std::enable_if_t<std::is_integral<T>::value> ReadValue(const boost::property_tree::ptree& node,
                                                       const char* key, unsigned, T whenMissing, T& field) {
    field = ReadPtreeNumber<T>(node, key, whenMissing);
}
inline void ReadValue(const boost::property_tree::ptree& node, const char* key, unsigned flags,
                      const std::string& whenMissing, std::string& field) {
    auto child = node.get_child_optional(boost::property_tree::ptree::path_type(key, '.'));
    if (!child) {
        field = whenMissing;
        return;
    }
    field = child->data();
    if (flags & kKeyQuoted)
        field = Unquoted(field);
    if (flags & kKeyUtf8)
        field = babel::utf8_to_sjis_cp932(field);
}

inline std::string Format(bool value, unsigned) {
    return FormatPtreeBool(value);
}
template <class T> std::enable_if_t<std::is_integral<T>::value, std::string> Format(T value, unsigned) {
    return std::to_string(value);
}
inline std::string Format(const std::string& value, unsigned flags) {
    std::string text = flags & kKeyUtf8 ? babel::sjis_cp932_to_utf8(value) : value;
    return flags & kKeyQuoted ? "\"" + text + "\"" : text;
}

// The initial value a control gives a field, when it is of the kind the row names.
inline void ApplyControl(DEXML::CZoltDexmlElement& control, unsigned flags, bool& field) {
    if (DEXML::CZoltDexmlCheckBox* check = control.ToCheckBox())
        field = check->IsChecked();
    else if (DEXML::CZoltDexmlRadioButton* radio = control.ToRadioButton())
        field = radio->IsChecked();
    (void)flags;
}
template <class T>
std::enable_if_t<std::is_integral<T>::value> ApplyControl(DEXML::CZoltDexmlElement& control, unsigned flags,
                                                          T& field) {
    if (flags & kKeyComboData) {
        const DEXML::CZoltDexmlComboBox* combo = control.ToComboBox();
        // A selected index that names no item leaves the field.
        if (const DEXML::CZoltDexmlComboBox::Item* item = combo ? combo->GetSelectedItem() : nullptr)
            field = GetNumericData<T>(*item);
    } else if (flags & kKeyRadioData) {
        const DEXML::CZoltDexmlRadioButton* radio = control.ToRadioButton();
        if (radio && radio->IsChecked())
            field = GetNumericValue<T>(*radio);
    } else if (const DEXML::CZoltDexmlSpinBox* spin = control.ToSpinBox()) {
        field = T(spin->GetPos());
    }
}
inline void ApplyControl(DEXML::CZoltDexmlElement& control, unsigned flags, std::string& field) {
    if (flags & kKeyComboData) {
        const DEXML::CZoltDexmlComboBox* combo = control.ToComboBox();
        if (const DEXML::CZoltDexmlComboBox::Item* item = combo ? combo->GetSelectedItem() : nullptr)
            field = item->data;
    } else if (const DEXML::CZoltDexmlTextBox* text = control.ToTextBox()) {
        field = text->GetText();
    }
}

} // namespace NetAppKeyDetail

template <class M>
void LoadNetAppKeys(M& model, const std::vector<NetAppKey<M>>& keys,
                    const boost::property_tree::ptree& node) {
    for (const NetAppKey<M>& row : keys) {
        if (row.loadList) {
            (model.*row.loadList)(node);
            continue;
        }
        if (!row.key || (row.flags & kKeyWriteOnly))
            continue;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(model.*member)>;
                NetAppKeyDetail::ReadValue(node, row.key, row.flags, std::get<T>(row.whenMissing),
                                           model.*member);
            },
            row.field);
    }
}

template <class M>
void SaveNetAppKeys(const M& model, const std::vector<NetAppKey<M>>& keys, boost::property_tree::ptree& node,
                    bool exporting) {
    for (const NetAppKey<M>& row : keys) {
        if (row.saveList) {
            (model.*row.saveList)(node, exporting);
            continue;
        }
        if (!row.key)
            continue;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(model.*member)>;
                const T& value = model.*member;
                node.add(boost::property_tree::ptree::path_type(row.key, '.'),
                         exporting && (row.flags & kKeySecret) ? std::string()
                                                               : NetAppKeyDetail::Format(value, row.flags));
            },
            row.field);
    }
}

template <class M>
void ApplyNetAppKeys(M& model, const std::vector<NetAppKey<M>>& keys,
                     const DEXML::CZoltDexmlNetApp& element) {
    for (const NetAppKey<M>& row : keys) {
        if (!row.control.parameter || !row.control.control)
            continue;
        DEXML::CZoltDexmlElement* control =
            element.FindParameterControl(row.control.parameter, row.control.control);
        if (!control)
            continue;
        std::visit([&](auto member) { NetAppKeyDetail::ApplyControl(*control, row.flags, model.*member); },
                   row.field);
    }
}

// A model whose node is its table: M provides
//   static const std::vector<NetAppKey<M>>& Keys();
// and overrides what its table cannot say (Reset, Validate, extra description steps).
template <class M> class CLirraNetAppModel : public CLirraNetApp {
public:
    using CLirraNetApp::CLirraNetApp;

    void ApplyDescription(const DEXML::CZoltDexmlNetApp* element) override {
        if (element)
            ApplyNetAppKeys(Self(), M::Keys(), *element);
    }
    void Load(const boost::property_tree::ptree& node) override { LoadNetAppKeys(Self(), M::Keys(), node); }
    void Save(boost::property_tree::ptree& parent, bool exporting, bool asChild) const override {
        boost::property_tree::ptree& node =
            asChild ? parent.add_child(boost::property_tree::ptree::path_type(m_name, '\0'), {}) : parent;
        SaveNetAppKeys(static_cast<const M&>(*this), M::Keys(), node, exporting);
    }

protected:
    M& Self() { return static_cast<M&>(*this); }
};
