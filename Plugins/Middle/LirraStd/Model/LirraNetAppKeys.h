#pragma once

#include "LirraNetApp.h"
#include "LirraValueCheck.h"
#include "NetNumbers.h"

#include "Common/TalXmlReader.h"
#include "Encoding/Babel.h"
#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltCRole.h"
#include "PluginFramework/ZoltSettingDeclaration.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

// A model's node as a table: one row per stored value (its key, its field,
// its default when the key is missing, the description control that gives
// its initial value) and rows for the model's lists in their place. Load,
// Save, Reset, Copy and ApplyDescription walk the table, so a model is its
// fields and its table (see CLirraNetAppModel). The records of the lists
// (servers, users, contents) are tables of their own.

// What differs from the plain rule of a row.
enum NetAppKeyFlags : unsigned {
    kKeyWriteOnly = 1u << 0,   // written, never read (a second copy of another value)
    kKeyUnquote = 1u << 1,     // loading removes one leading and one trailing double quote
    kKeyQuoted = 3u << 1,      // also written between double quotes (blanks at the ends survive)
    kKeyUtf8 = 1u << 3,        // written as UTF-8, held in code page 932
    kKeySecret = 1u << 4,      // written empty in the XML export
    kKeyComboData = 1u << 5,   // description: the data of the combo box's selected item
    kKeyRadioData = 1u << 6,   // description: the data of the radio button when it is checked
    kKeyPowerOfTwo = 1u << 7,  // description: 2 to the power of the spin box's position
    kListReplace = 1u << 8,    // a list emptied before its records are read
    kKeyFunction = 1u << 9,    // a C function's name; empty: none (written as NULL)
    kKeyComboFlags = 1u << 10, // description: any OR of the combo box's item data
    // The C type a number without a control is written as, where it is not
    // the field's own (a signed field is otherwise written unsigned).
    kKeyWrittenUB = 1u << 11,
    kKeyWrittenUH = 1u << 12,
    // A byte order: 0 big endian, 1 little endian, -1 none (a value whose
    // format has no byte order, such as an address or a text).
    kKeyByteOrder = 1u << 13,
    // description: the control is the window's only (enable state, limits),
    // it gives the field no initial value
    kKeyWindowOnly = 1u << 14,
    // The generator's query of the key answers the stored value (nothing
    // without the model).
    kKeyAnswered = 1u << 15,
    // description: the combo box's selected index, whether or not it names an item
    kKeyComboIndex = 1u << 16,
    // description: the number the text of the combo box's selected item begins with
    kKeyComboText = 1u << 17,
    // Answered as kKeyAnswered; without the model, 0 (or an empty text).
    kKeyAnsweredZero = kKeyAnswered | 1u << 18,
    // What a text becomes in the C a generator writes (its C role,
    // ZoltCRole.h): a string literal, a C name, an ID name, a file the
    // generator reads, an IPv4 address written as a number. kKeyCOptional:
    // an empty text is none. A number's role follows from its type and the
    // flags above; a text without one of these is written nowhere (NoC()).
    kKeyCString = 1u << 19,
    kKeyCName = 1u << 20,
    kKeyCId = 1u << 21,
    kKeyCFile = 1u << 22,
    kKeyCAddress = 1u << 23,
    kKeyCOptional = 1u << 24,
    // A signed number written signed (W).
    kKeyWrittenW = 1u << 25,
};

namespace NetAppKeyDetail {

// The C role of a row's value: a text's from its role flag (a function's
// name is an optional name), a flag's a choice, a number's the C type it
// is written as.
template <class T> std::optional<ZoltCRole> RoleOf(unsigned flags) {
    if constexpr (std::is_same_v<T, std::string>) {
        ZoltCRole role;
        if (flags & kKeyFunction)
            return ZoltCRole::OptionalName();
        if (flags & kKeyCString)
            role = ZoltCRole::String();
        else if (flags & kKeyCName)
            role = ZoltCRole::Name();
        else if (flags & kKeyCId)
            role = ZoltCRole::IdName();
        else if (flags & kKeyCFile)
            role = ZoltCRole::File();
        else if (flags & kKeyCAddress)
            role = ZoltCRole::Address();
        else
            return std::nullopt;
        role.optional = (flags & kKeyCOptional) != 0;
        return role;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ZoltCRole::Choice();
    } else {
        if (flags & (kKeyComboData | kKeyRadioData | kKeyComboIndex))
            return ZoltCRole::Choice();
        if (flags & kKeyByteOrder)
            return ZoltCRole::Integer(ZoltCType::kInt8);
        if (flags & kKeyWrittenUB)
            return ZoltCRole::Integer(ZoltCType::kUInt8);
        if (flags & kKeyWrittenUH)
            return ZoltCRole::Integer(ZoltCType::kUInt16);
        if (flags & kKeyWrittenW)
            return ZoltCRole::Integer(ZoltCType::kInt32);
        return ZoltCRole::Integer(std::is_same_v<T, uint8_t> ? ZoltCType::kUInt8 : ZoltCType::kUInt32);
    }
}

} // namespace NetAppKeyDetail

// The description control of a row: parameter symbol and control name. A
// bool field takes a check box's state, a number a spin box's position, a
// text a text box's text, unless a flag says otherwise. Validation takes a
// number's limits from the same control (its spin bounds, its combo's item
// data, its radio buttons' data), else from the C type it is written as.
struct NetAppControl {
    const char* parameter = nullptr;
    const char* control = nullptr;
};

// How the records of a list are told apart: whether two are the same, and a
// hash that is equal for records that are the same (loading looks a record
// up among those it holds in constant time).
template <class R> struct NetAppRecordSame {
    bool (*same)(const R&, const R&) = nullptr;
    size_t (*hash)(const R&) = nullptr;
};

template <class M> struct NetAppKey;
template <class M>
void CheckNetAppKeys(const M& model, const std::vector<NetAppKey<M>>& keys,
                     const DEXML::CZoltDexmlNetApp* element, CLirraValueCheck& check);

template <class M>
void LoadNetAppKeys(M& model, const std::vector<NetAppKey<M>>& keys, const boost::property_tree::ptree& node,
                    CLirraDeferredRecords* deferred = nullptr);
template <class M> bool IsFlatNetAppTable(const std::vector<NetAppKey<M>>& keys);
template <class M> std::vector<std::string> NetAppTableLists(const std::vector<NetAppKey<M>>& keys);
template <class M>
void LoadNetAppKeysFlat(M& model, const std::vector<NetAppKey<M>>& keys, const TalXmlFlatElement& element);
template <class M>
void SaveNetAppKeys(const M& model, const std::vector<NetAppKey<M>>& keys, boost::property_tree::ptree& node,
                    bool exporting);

template <class M> struct NetAppKey : ZoltSettingDeclaration<NetAppKey<M>> {
    using Node = boost::property_tree::ptree;
    using Field = std::variant<bool M::*, int32_t M::*, uint32_t M::*, uint8_t M::*, std::string M::*>;
    using Value = std::variant<bool, int32_t, uint32_t, uint8_t, std::string>;
    using LoadList = void (M::*)(const Node& node);
    using LoadListDeferred = void (M::*)(const Node& node, CLirraDeferredRecords* deferred);
    using LoadRow = std::function<void(M&, const Node&, CLirraDeferredRecords*)>;
    using SaveList = void (M::*)(Node& node, bool exporting) const;

    // A value: key (a path below the node; null for a description-only row),
    // field (of M or of a base), default when the key is missing.
    template <class T, class C>
    NetAppKey(const char* key_, T C::*field_, std::common_type_t<T> whenMissing_, NetAppControl control_ = {},
              unsigned flags_ = 0)
        : ZoltSettingDeclaration<NetAppKey>(key_), field(static_cast<T M::*>(field_)),
          whenMissing(std::in_place_type<T>, whenMissing_), flags(flags_) {
        this->parameter = control_.parameter;
        this->control = control_.control;
        SetRole(NetAppKeyDetail::RoleOf<T>(flags_));
    }

    // Code of the model's own at this place: load (may be null) and save (may be null).
    NetAppKey(LoadList load_, SaveList save_) {
        if (load_)
            load = [load_](M& model, const Node& node, CLirraDeferredRecords*) { (model.*load_)(node); };
        if (save_)
            save = [save_](const M& model, Node& node, bool exporting) { (model.*save_)(node, exporting); };
    }

    // Code of the model's own that reads lists of records, one child of the
    // node per record, named by children: the project reader may leave
    // them out of the node, to be read from deferred (NetAppRecordChildren).
    NetAppKey(LoadListDeferred load_, SaveList save_, std::vector<const char*> children)
        : ownRecords(std::move(children)) {
        load = [load_](M& model, const Node& node, CLirraDeferredRecords* deferred) {
            (model.*load_)(node, deferred);
        };
        if (save_)
            save = [save_](const M& model, Node& node, bool exporting) { (model.*save_)(node, exporting); };
    }

    // A list of records, one child named `child` each, read and written with
    // the record's table. A record the list already holds (same) is skipped
    // on loading, the first one kept; without same every record is kept.
    // Records the project reader left out of the node come after those in it
    // (a reader leaves out all of one name or none).
    template <class R>
    static NetAppKey Records(const char* child, std::vector<R> M::*list,
                             const std::vector<NetAppKey<R>>& (*keys)(), NetAppRecordSame<R> same,
                             unsigned flags = 0) {
        NetAppKey row;
        row.records = child;
        row.recordLists = [keys] { return NetAppTableLists(keys()); };
        const std::string name = child;
        row.load = [=](M& model, const Node& node, CLirraDeferredRecords* deferred) {
            std::vector<R>& items = model.*list;
            if (flags & kListReplace)
                items.clear();
            // What the reading cannot take names the record as validation does: "<owner> <child> <n>".
            const CZoltReadScope* scope = CZoltReadScope::Current();
            const std::string owner = scope ? scope->Object() : std::string();
            const auto object = [&] { return owner + " " + name + " " + std::to_string(items.size()); };
            // The records held, by position, looked up by the list's rule.
            const auto hash = [&](size_t i) { return same.hash(items[i]); };
            const auto equal = [&](size_t a, size_t b) { return same.same(items[a], items[b]); };
            std::unordered_set<size_t, decltype(hash), decltype(equal)> held(0, hash, equal);
            if (same.same)
                for (size_t i = 0; i < items.size(); ++i)
                    held.insert(i);
            // The first of the same records is kept.
            const auto keepFirst = [&] {
                if (same.same && !held.insert(items.size() - 1).second)
                    items.pop_back();
            };
            if (deferred)
                items.reserve(items.size() + deferred->Count(node, name));
            for (const auto& item : node) {
                if (item.first != name)
                    continue;
                items.emplace_back();
                const CZoltReadObject record(object());
                LoadNetAppKeys(items.back(), keys(), item.second);
                keepFirst();
            }
            if (!deferred)
                return;
            if (IsFlatNetAppTable(keys()))
                deferred->ForEachFlat(node, name, [&](const TalXmlFlatElement& element) {
                    items.emplace_back();
                    const CZoltReadObject record(object());
                    LoadNetAppKeysFlat(items.back(), keys(), element);
                    keepFirst();
                });
            else
                deferred->ForEachTree(node, name, [&](const Node& element) {
                    items.emplace_back();
                    const CZoltReadObject record(object());
                    LoadNetAppKeys(items.back(), keys(), element);
                    keepFirst();
                });
        };
        row.save = [=](const M& model, Node& node, bool exporting) {
            for (const R& record : model.*list) {
                Node& item = node.push_back(typename Node::value_type(name, Node()))->second;
                SaveNetAppKeys(record, keys(), item, exporting);
            }
        };
        row.reset = [=](M& model) { (model.*list).clear(); };
        row.copy = [=](M& model, const M& other) { model.*list = other.*list; };
        // Each record is an object of its own in the lines: "<owner> <child> <n>".
        row.check = [=](const M& model, const DEXML::CZoltDexmlNetApp* element, CLirraValueCheck& check) {
            const std::string owner = check.GetObject();
            const std::vector<R>& items = model.*list;
            for (size_t i = 0; i < items.size(); ++i) {
                check.SetObject(owner + " " + name + " " + std::to_string(i + 1));
                CheckNetAppKeys(items[i], keys(), element, check);
            }
            check.SetObject(owner);
        };
        return row;
    }

    // A list of texts, one child named `child` each; with unique a text
    // already held is skipped on loading. role: what each text becomes in C.
    static NetAppKey Texts(const char* child, std::vector<std::string> M::*list, bool unique,
                           std::optional<ZoltCRole> role = std::nullopt) {
        NetAppKey row;
        row.OfList(child, list, false);
        row.SetRole(role);
        const std::string name = child;
        row.load = [=](M& model, const Node& node, CLirraDeferredRecords*) {
            std::vector<std::string>& texts = model.*list;
            std::unordered_set<std::string> held;
            if (unique)
                held.insert(texts.begin(), texts.end());
            for (const auto& item : node)
                if (item.first == name && (!unique || held.insert(item.second.data()).second))
                    texts.push_back(item.second.data());
        };
        row.save = [=](const M& model, Node& node, bool) {
            for (const std::string& text : model.*list)
                node.push_back(typename Node::value_type(name, Node(text)));
        };
        row.reset = [=](M& model) { (model.*list).clear(); };
        row.copy = [=](M& model, const M& other) { model.*list = other.*list; };
        row.check = [=](const M& model, const DEXML::CZoltDexmlNetApp*, CLirraValueCheck& check) {
            for (const std::string& text : model.*list)
                check.Length(child, text);
        };
        return row;
    }

    // The number of records of a list, written only.
    template <class R> static NetAppKey Count(const char* key, std::vector<R> M::*list) {
        NetAppKey row;
        row.OfList(key, list, true);
        row.SetRole(ZoltCRole::Integer(ZoltCType::kUInt32));
        row.save = [=](const M& model, Node& node, bool) {
            node.add(typename Node::path_type(key, '.'), std::to_string((model.*list).size()));
        };
        return row;
    }

    // The row with a role its flags and type do not say: a number kept as text.
    NetAppKey WithRole(ZoltCRole role_) const { return this->Role(role_); }

    // The description control that gives the value and its limits.
    NetAppControl Control() const { return {this->parameter, this->control}; }

    // What the value becomes in the C a generator writes; none for a value
    // no generator writes (a text without a role flag, a list).
    std::optional<ZoltCRole> CRole() const {
        return this->Written() ? std::optional<ZoltCRole>(this->role) : std::nullopt;
    }

    // Code run on loading when the rows before it are read.
    static NetAppKey AfterLoad(void (*after)(M& model)) {
        NetAppKey row;
        row.load = [=](M& model, const Node&, CLirraDeferredRecords*) { after(model); };
        return row;
    }

    Field field{};
    Value whenMissing{};
    unsigned flags = 0;
    // The child name of a list of records.
    const char* records = nullptr;
    // The child names of the lists of records code of the model's own reads.
    std::vector<const char*> ownRecords;
    // A Records row: the lists its record's table holds (NetAppTableLists).
    std::function<std::vector<std::string>()> recordLists;
    // Lists and code of the model's own.
    LoadRow load;
    std::function<void(const M&, Node&, bool)> save;
    std::function<void(M&)> reset;
    std::function<void(M&, const M&)> copy;
    std::function<void(const M&, const DEXML::CZoltDexmlNetApp*, CLirraValueCheck&)> check;
    // A Count or Texts row: the name it writes, whether it counts, and
    // whether a list (the address of a member pointer of that type) is its.
    const char* listKey = nullptr;
    bool listCount = false;
    std::function<bool(const std::type_info&, const void*)> isList;

private:
    NetAppKey() = default;

    // A role where one is known; none stays unstated, so an entry that
    // writes no C says so (NoC).
    void SetRole(std::optional<ZoltCRole> known) {
        if (!known)
            return;
        this->role = *known;
        this->written = true;
        this->stated = true;
    }

    template <class L> void OfList(const char* name, L M::*list, bool counts) {
        listKey = name;
        listCount = counts;
        isList = [list](const std::type_info& type, const void* other) {
            return type == typeid(list) && *static_cast<L M::*const*>(other) == list;
        };
    }
};

// The child names of the node's records a table reads, each list's (Records
// rows and rows of the model's own): the children a project reader may
// leave out of the node, to be read one at a time.
template <class M> std::vector<std::string> NetAppRecordChildren(const std::vector<NetAppKey<M>>& keys) {
    std::vector<std::string> names;
    for (const NetAppKey<M>& row : keys) {
        if (row.records)
            names.emplace_back(row.records);
        names.insert(names.end(), row.ownRecords.begin(), row.ownRecords.end());
    }
    return names;
}

// Every list a table holds, as paths below its node: each list of records
// ("Server"), the lists inside its records ("Server/DhcpdOptions"), those
// code of the model's own reads and each list of texts.
template <class M> std::vector<std::string> NetAppTableLists(const std::vector<NetAppKey<M>>& keys) {
    std::vector<std::string> paths;
    for (const NetAppKey<M>& row : keys) {
        if (row.records) {
            paths.emplace_back(row.records);
            for (const std::string& inner : row.recordLists())
                paths.push_back(std::string(row.records) + "/" + inner);
        }
        paths.insert(paths.end(), row.ownRecords.begin(), row.ownRecords.end());
        if (row.listKey && !row.listCount)
            paths.emplace_back(row.listKey);
    }
    return paths;
}

// The table of a record of an application's list, where a window edits one
// record; the model's source declares those it has.
template <class R> const std::vector<NetAppKey<R>>& NetAppRecordKeys();

namespace NetAppKeyDetail {
template <class M, class = void> struct HasOwnKeys : std::false_type {};
template <class M> struct HasOwnKeys<M, std::void_t<decltype(M::Keys())>> : std::true_type {};
} // namespace NetAppKeyDetail

// The key table of a model, or of a record of one of a model's lists (a
// dialog edits one record).
template <class M> const std::vector<NetAppKey<M>>& NetAppKeysOf() {
    if constexpr (NetAppKeyDetail::HasOwnKeys<M>::value)
        return M::Keys();
    else
        return NetAppRecordKeys<M>();
}

// Whether two records are the same by one of their fields (the rule of most lists).
template <class R, class T, T R::*F> bool SameNetAppRecordBy(const R& a, const R& b) {
    return a.*F == b.*F;
}
template <class R, class T, T R::*F> size_t HashNetAppRecordBy(const R& record) {
    return std::hash<T>()(record.*F);
}
template <class R, class T, T R::*F>
constexpr NetAppRecordSame<R> NetAppSameBy{&SameNetAppRecordBy<R, T, F>, &HashNetAppRecordBy<R, T, F>};

// Whether two records are equal in every field; R has a NetAppRecordHash overload.
template <class R> bool SameNetAppRecord(const R& a, const R& b) {
    return a == b;
}
template <class R> size_t HashNetAppRecord(const R& record) {
    return NetAppRecordHash(record);
}
template <class R> constexpr NetAppRecordSame<R> NetAppSameWhole{&SameNetAppRecord<R>, &HashNetAppRecord<R>};

namespace NetAppKeyDetail {

inline std::string Unquoted(std::string text) {
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    return text;
}

// A stored value from its text, null when the key is missing: the default
// when it is missing or not a value of the field's type (the reading
// reports the text to the read log in force).
inline void TakeValue(const char* key, const std::string_view* text, unsigned, bool whenMissing,
                      bool& field) {
    field = whenMissing;
    if (text)
        ZoltReadSetting(key, *text, field);
}
template <class T>
std::enable_if_t<std::is_integral<T>::value> TakeValue(const char* key, const std::string_view* text,
                                                       unsigned, T whenMissing, T& field) {
    field = whenMissing;
    if (text)
        ZoltReadSetting(key, *text, field);
}
inline void TakeValue(const char*, const std::string_view* text, unsigned flags,
                      const std::string& whenMissing, std::string& field) {
    if (!text) {
        field = whenMissing;
        return;
    }
    field = *text;
    if (flags & kKeyUnquote)
        field = Unquoted(field);
}

// A UTF-8 text read (a path) converted to code page 932 when it holds it
// exactly; else it stays as it was read, a text written by hand in code page
// 932 as well as a path with a character code page 932 cannot hold (which
// the read log reports), rather than turning into '?'.
inline void TakeUtf8(const char* key, bool found, unsigned flags, std::string& field) {
    std::string held;
    if (found && (flags & kKeyUtf8) && ZoltReadStoredPath(key, field, held))
        field = std::move(held);
}
template <class T> void TakeUtf8(const char*, bool, unsigned, T&) {}

template <class T>
void ReadValue(const boost::property_tree::ptree& node, const char* key, unsigned flags, const T& whenMissing,
               T& field) {
    auto child = node.get_child_optional(boost::property_tree::ptree::path_type(key, '.'));
    const std::string_view text = child ? std::string_view(child->data()) : std::string_view();
    TakeValue(key, child ? &text : nullptr, flags, whenMissing, field);
    TakeUtf8(key, bool(child), flags, field);
}

constexpr std::string_view kAttributePrefix = "<xmlattr>.";

inline bool IsAttributeKey(std::string_view key) {
    return key.compare(0, kAttributePrefix.size(), kAttributePrefix) == 0;
}

// The keys a flat element answers: a child's name, or an attribute's after "<xmlattr>.".
inline bool IsFlatKey(std::string_view key) {
    if (key.compare(0, kAttributePrefix.size(), kAttributePrefix) == 0)
        key.remove_prefix(kAttributePrefix.size());
    return key.find('.') == std::string_view::npos;
}

template <class T>
void ReadValue(const TalXmlFlatElement& element, const char* key, unsigned flags, const T& whenMissing,
               T& field) {
    std::string_view name = key;
    std::string_view text;
    bool found = false;
    if (name.compare(0, kAttributePrefix.size(), kAttributePrefix) == 0)
        found = element.Attribute(name.substr(kAttributePrefix.size()), text);
    else
        found = element.Child(name, text);
    TakeValue(key, found ? &text : nullptr, flags, whenMissing, field);
    TakeUtf8(key, found, flags, field);
}

inline std::string Format(bool value, unsigned) {
    return FormatPtreeBool(value);
}
template <class T> std::enable_if_t<std::is_integral<T>::value, std::string> Format(T value, unsigned) {
    return std::to_string(value);
}
inline std::string Format(const std::string& value, unsigned flags) {
    std::string text = flags & kKeyUtf8 ? ZoltStoredPathText(value) : value;
    return (flags & kKeyQuoted) == kKeyQuoted ? "\"" + text + "\"" : text;
}

// The initial value a control gives a field, when it is of the kind the row names.
inline void ApplyControl(DEXML::CZoltDexmlElement& control, unsigned, bool& field) {
    if (DEXML::CZoltDexmlCheckBox* check = control.ToCheckBox())
        field = check->IsChecked();
    else if (DEXML::CZoltDexmlRadioButton* radio = control.ToRadioButton())
        field = radio->IsChecked();
}
template <class T>
std::enable_if_t<std::is_integral<T>::value> ApplyControl(DEXML::CZoltDexmlElement& control, unsigned flags,
                                                          T& field) {
    if (flags & kKeyComboData) {
        const DEXML::CZoltDexmlComboBox* combo = control.ToComboBox();
        // A selected index that names no item leaves the field.
        if (const DEXML::CZoltDexmlComboBox::Item* item = combo ? combo->GetSelectedItem() : nullptr)
            field = GetNumericData<T>(*item);
    } else if (flags & kKeyComboIndex) {
        if (const DEXML::CZoltDexmlComboBox* combo = control.ToComboBox())
            field = T(combo->GetSelectedIndex());
    } else if (flags & kKeyComboText) {
        const DEXML::CZoltDexmlComboBox* combo = control.ToComboBox();
        // As the C library reads it: a number wider than the field keeps its low bits.
        if (const DEXML::CZoltDexmlComboBox::Item* item = combo ? combo->GetSelectedItem() : nullptr)
            field = T(std::strtoul(item->text.c_str(), nullptr, 10));
    } else if (flags & kKeyRadioData) {
        const DEXML::CZoltDexmlRadioButton* radio = control.ToRadioButton();
        if (radio && radio->IsChecked())
            field = GetNumericValue<T>(*radio);
    } else if (const DEXML::CZoltDexmlSpinBox* spin = control.ToSpinBox()) {
        // An exponent: the position taken modulo 32, as a shift of a 32-bit number.
        field =
            flags & kKeyPowerOfTwo ? T(uint32_t(1) << (uint32_t(spin->GetPos()) % 32)) : T(spin->GetPos());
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

// The range of the C type a number without a control of its own is written as.
template <class T> ZoltSettingLimits CTypeLimits(unsigned flags) {
    if (flags & kKeyByteOrder)
        return ZoltSettingLimits::Choices({-1, 0, 1});
    if (flags & kKeyWrittenUB)
        return ZoltSettingLimits::Of<uint8_t>();
    if (flags & kKeyWrittenUH)
        return ZoltSettingLimits::Of<uint16_t>();
    if (flags & kKeyWrittenW)
        return ZoltSettingLimits::Of<int32_t>();
    if (std::is_signed<T>::value)
        return ZoltSettingLimits::Range(0, INT32_MAX);
    return ZoltSettingLimits::Of<T>();
}

inline CLirraValueCheck::Rule ControlRule(unsigned flags) {
    return flags & kKeyPowerOfTwo   ? CLirraValueCheck::Rule::kPowerOfTwo
           : flags & kKeyComboFlags ? CLirraValueCheck::Rule::kFlags
                                    : CLirraValueCheck::Rule::kPlain;
}

inline void CheckValue(CLirraValueCheck& check, const char* key, const NetAppControl&, unsigned, bool,
                       const DEXML::CZoltDexmlNetApp*) {
    check.Flag(key);
}
inline void CheckValue(CLirraValueCheck& check, const char* key, const NetAppControl& control, unsigned flags,
                       const std::string& value, const DEXML::CZoltDexmlNetApp* element) {
    check.Length(key, value);
    if (flags & kKeyFunction)
        check.FunctionName(key, value);
    else if (flags & (kKeyCName | kKeyCId))
        check.Identifier(key, value, (flags & kKeyCOptional) != 0);
    if (flags & kKeyCAddress)
        check.IPv4(key, value, true);
    // A text chosen from a combo box is one of its items' data.
    DEXML::CZoltDexmlElement* found = (flags & kKeyComboData) && element && control.parameter
                                          ? element->FindParameterControl(control.parameter, control.control)
                                          : nullptr;
    if (const DEXML::CZoltDexmlComboBox* combo = found ? found->ToComboBox() : nullptr) {
        std::vector<std::string> choices;
        for (const auto& item : combo->GetItems())
            choices.push_back(item.data);
        check.TextChoice(key, value, choices);
    }
}
template <class T>
std::enable_if_t<std::is_integral<T>::value> CheckValue(CLirraValueCheck& check, const char* key,
                                                        const NetAppControl& control, unsigned flags, T value,
                                                        const DEXML::CZoltDexmlNetApp* element) {
    check.Number(key, int64_t(value), element, control.parameter, control.control, CTypeLimits<T>(flags),
                 ControlRule(flags));
}

} // namespace NetAppKeyDetail

// The name a key is checked and asked under: an attribute's without "<xmlattr>.".
inline const char* NetAppKeyName(const char* key) {
    return key && NetAppKeyDetail::IsAttributeKey(key) ? key + NetAppKeyDetail::kAttributePrefix.size() : key;
}

// A field of one of M's bases as a field of M (a model made of records).
template <class M, class T, class C> constexpr T M::*FieldOf(T C::*field) {
    return field;
}

// The entry of a field in M's table (with all of flags): the one naming a
// description control, else the first; null when none names the field.
template <class M, class T> const NetAppKey<M>* FindNetAppKey(T M::*field, unsigned flags = 0) {
    const NetAppKey<M>* first = nullptr;
    for (const NetAppKey<M>& key : NetAppKeysOf<M>())
        if (const auto* member = std::get_if<T M::*>(&key.field);
            member && *member == field && (key.flags & flags) == flags) {
            if (key.parameter)
                return &key;
            if (!first)
                first = &key;
        }
    return first;
}

// The description control of a field's entry; none without an entry.
template <class M, class T> NetAppControl NetAppControlOf(T M::*field) {
    const NetAppKey<M>* key = FindNetAppKey(field);
    return key ? key->Control() : NetAppControl{};
}

// The name a field is stored and asked under; null without an entry.
template <class M, class T> const char* NetAppKeyNameOf(T M::*field) {
    const NetAppKey<M>* key = FindNetAppKey(field);
    return key ? NetAppKeyName(key->key) : nullptr;
}

// The name the generator asks an entry under: its key's, or its description
// parameter's where the key is an attribute (an enable flag); null without either.
template <class M> const char* NetAppAskedName(const NetAppKey<M>& key) {
    if (key.key && NetAppKeyDetail::IsAttributeKey(key.key))
        return key.parameter;
    return key.key ? key.key : key.parameter;
}

// The name a field is asked under (NetAppAskedName of its entry); null without an entry.
template <class M, class T> const char* NetAppAskedNameOf(T M::*field) {
    const NetAppKey<M>* key = FindNetAppKey(field);
    return key ? NetAppAskedName(*key) : nullptr;
}

// The name a field is stored under: that of the first of its entries that
// has a key (a field may also have a window-only entry); null without one.
template <class M, class T> const char* NetAppStoredNameOf(T M::*field) {
    for (const NetAppKey<M>& key : NetAppKeysOf<M>())
        if (const auto* member = std::get_if<T M::*>(&key.field); member && *member == field && key.key)
            return NetAppKeyName(key.key);
    return nullptr;
}

namespace NetAppKeyDetail {
template <class M, class L> const char* ListKeyOf(L M::*list, bool counts) {
    for (const NetAppKey<M>& key : NetAppKeysOf<M>())
        if (key.listKey && key.listCount == counts && key.isList(typeid(list), &list))
            return key.listKey;
    return nullptr;
}
} // namespace NetAppKeyDetail

// The key a list's number of records is written under (its Count row); null without one.
template <class M, class R> const char* NetAppCountKeyOf(std::vector<R> M::*list) {
    return NetAppKeyDetail::ListKeyOf(list, true);
}

// The child name of a list of texts (its Texts row); null without one.
template <class M> const char* NetAppTextsKeyOf(std::vector<std::string> M::*list) {
    return NetAppKeyDetail::ListKeyOf(list, false);
}

// The position of the first row of a table under each of its names (a row
// may have none, one or two), found by hashing: a generation asks the
// tables by name for every value its scripts read.
class CLirraNameIndex {
public:
    static constexpr size_t npos = size_t(-1);
    // names(row, add) calls add(name) for each name of the row, nulls ignored.
    template <class Rows, class Names> CLirraNameIndex(const Rows& rows, Names names) {
        m_first.reserve(std::size(rows));
        for (size_t i = 0; i < std::size(rows); ++i)
            names(rows[i], [&](const char* name) {
                if (name)
                    m_first.emplace(name, i); // the first row keeps a name
            });
    }
    size_t Find(const char* name) const {
        if (!name)
            return npos;
        const auto found = m_first.find(std::string_view(name));
        return found == m_first.end() ? npos : found->second;
    }

private:
    std::unordered_map<std::string_view, size_t> m_first;
};

// The entry of the value stored or asked under that name; null when none is.
template <class M> const NetAppKey<M>* FindNetAppKeyNamed(const char* name) {
    const std::vector<NetAppKey<M>>& keys = NetAppKeysOf<M>();
    static const CLirraNameIndex index(keys, [](const NetAppKey<M>& key, auto add) {
        if (key.key)
            add(NetAppKeyName(key.key));
    });
    const size_t found = index.Find(name);
    return found == CLirraNameIndex::npos ? nullptr : &keys[found];
}

namespace NetAppKeyDetail {

// The stored value of a row from a tree or a flat element (ReadValue's
// forms); a row without a key, or written only, reads nothing.
template <class M, class Source> void LoadStoredValue(M& model, const NetAppKey<M>& row, const Source& source) {
    if (!row.key || (row.flags & kKeyWriteOnly))
        return;
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(model.*member)>;
            ReadValue(source, row.key, row.flags, std::get<T>(row.whenMissing), model.*member);
        },
        row.field);
}

} // namespace NetAppKeyDetail

// One row of a table read from node.
template <class M>
void LoadNetAppKey(M& model, const NetAppKey<M>& row, const boost::property_tree::ptree& node,
                   CLirraDeferredRecords* deferred = nullptr) {
    if (row.load) {
        row.load(model, node, deferred);
        return;
    }
    NetAppKeyDetail::LoadStoredValue(model, row, node);
}

template <class M>
void LoadNetAppKeys(M& model, const std::vector<NetAppKey<M>>& keys, const boost::property_tree::ptree& node,
                    CLirraDeferredRecords* deferred) {
    for (const NetAppKey<M>& row : keys)
        LoadNetAppKey(model, row, node, deferred);
}

// Whether records of the table can be read from flat elements: stored values
// only, each a child or an attribute of the record's own element.
template <class M> bool IsFlatNetAppTable(const std::vector<NetAppKey<M>>& keys) {
    return std::all_of(keys.begin(), keys.end(), [](const NetAppKey<M>& row) {
        return !row.load && (!row.key || NetAppKeyDetail::IsFlatKey(row.key));
    });
}

// One stored value of a table read from a flat element (a row without code
// of its own, keyed by a child or an attribute of the element).
template <class M>
void LoadNetAppKey(M& model, const NetAppKey<M>& row, const TalXmlFlatElement& element) {
    NetAppKeyDetail::LoadStoredValue(model, row, element);
}

// The same reading as LoadNetAppKeys, from a flat element (IsFlatNetAppTable).
template <class M>
void LoadNetAppKeysFlat(M& model, const std::vector<NetAppKey<M>>& keys, const TalXmlFlatElement& element) {
    for (const NetAppKey<M>& row : keys)
        LoadNetAppKey(model, row, element);
}

template <class M>
void SaveNetAppKeys(const M& model, const std::vector<NetAppKey<M>>& keys, boost::property_tree::ptree& node,
                    bool exporting) {
    for (const NetAppKey<M>& row : keys) {
        if (row.save) {
            row.save(model, node, exporting);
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

// Every stored value to its default when missing, every list emptied.
template <class M> void ResetNetAppKeys(M& model, const std::vector<NetAppKey<M>>& keys) {
    for (const NetAppKey<M>& row : keys) {
        if (row.reset)
            row.reset(model);
        else if (row.key && !(row.flags & kKeyWriteOnly) && !row.load)
            std::visit(
                [&](auto member) {
                    using T = std::decay_t<decltype(model.*member)>;
                    model.*member = std::get<T>(row.whenMissing);
                },
                row.field);
    }
}

// Every value and list of the table taken from other.
template <class M> void CopyNetAppKeys(M& model, const M& other, const std::vector<NetAppKey<M>>& keys) {
    for (const NetAppKey<M>& row : keys) {
        if (row.copy)
            row.copy(model, other);
        else if (row.key || row.parameter)
            std::visit([&](auto member) { model.*member = other.*member; }, row.field);
    }
}

template <class M>
void CheckNetAppKeys(const M& model, const std::vector<NetAppKey<M>>& keys,
                     const DEXML::CZoltDexmlNetApp* element, CLirraValueCheck& check) {
    for (const NetAppKey<M>& row : keys) {
        if (row.check) {
            row.check(model, element, check);
            continue;
        }
        if (!row.key || (row.flags & kKeyWriteOnly) || row.load)
            continue;
        std::visit(
            [&](auto member) {
                NetAppKeyDetail::CheckValue(check, row.key, row.Control(), row.flags, model.*member, element);
            },
            row.field);
    }
}

// The initial values the description controls under element give.
template <class M>
void ApplyNetAppKeys(M& model, const std::vector<NetAppKey<M>>& keys,
                     const DEXML::CZoltDexmlElement& element) {
    for (const NetAppKey<M>& row : keys) {
        if (!row.parameter || !row.control || (row.flags & kKeyWindowOnly))
            continue;
        DEXML::CZoltDexmlElement* control =
            element.FindParameterControl(row.parameter, row.control);
        if (!control)
            continue;
        std::visit([&](auto member) { NetAppKeyDetail::ApplyControl(*control, row.flags, model.*member); },
                   row.field);
    }
}

// A model whose node is its table: M provides
//   static const std::vector<NetAppKey<M>>& Keys();
// and overrides what its table cannot say (irregular reset values,
// validation, extra description steps, the file-list rules).
template <class M> class CLirraNetAppModel : public CLirraNetApp {
public:
    using CLirraNetApp::CLirraNetApp;

    // Disabled, every value to its default when missing, every list emptied.
    void Reset() override {
        CLirraNetApp::Reset();
        ResetNetAppKeys(Self(), M::Keys());
    }
    void ApplyDescription(const DEXML::CZoltDexmlNetApp* element) override {
        if (element)
            ApplyNetAppKeys(Self(), M::Keys(), *element);
    }
    void Load(const boost::property_tree::ptree& node, CLirraDeferredRecords* deferred = nullptr) override {
        LoadNetAppKeys(Self(), M::Keys(), node, deferred);
    }
    void Save(boost::property_tree::ptree& parent, bool exporting, bool asChild) const override {
        boost::property_tree::ptree& node =
            asChild ? parent.push_back({m_name, boost::property_tree::ptree()})->second : parent;
        SaveNetAppKeys(static_cast<const M&>(*this), M::Keys(), node, exporting);
    }
    void Validate(unsigned, std::vector<std::string>&, const CLirraNetAppList&) const override {}
    void CheckValues(const DEXML::CZoltDexmlNetApp* element, CLirraValueCheck& check) const override {
        CheckNetAppKeys(static_cast<const M&>(*this), M::Keys(), element, check);
    }
    // The table's row of the enable flag that names a description control
    // (the use box's); null when no row does.
    static const NetAppKey<M>* EnableKey() {
        const bool M::*enable = &CLirraNetAppModel::m_enable;
        for (const NetAppKey<M>& key : M::Keys())
            if (const auto* member = std::get_if<bool M::*>(&key.field);
                member && *member == enable && key.control)
                return &key;
        return nullptr;
    }
    // The name the enable flag is asked under (its use box's); null when no row names a box.
    static const char* UseKeyName() {
        const NetAppKey<M>* key = EnableKey();
        return key ? NetAppAskedName(*key) : nullptr;
    }
    // The enable flag and every setting of the table; the name stays.
    virtual void Copy(const M& other) {
        CopyEnable(other);
        CopyNetAppKeys(Self(), other, M::Keys());
    }

protected:
    M& Self() { return static_cast<M&>(*this); }
};
