#pragma once

// What the network applications' value providers and their kernel objects
// share: the answer of a query, the table of a provider (one row per key,
// with what it answers when the application has no model), the templates of
// an application's element and the names of numbered objects.

#include "LirraHost.h"
#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraNetAppKeys.h"

#include "PluginFramework/ZoltSettingReading.h"

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace LirraApp {

using DEXML::CZoltDexmlNetApp;
using Kernel::Standard::CZoltEventFlag;
using Kernel::Standard::CZoltFixedMemPool;
using Kernel::Standard::CZoltIsr;
using Kernel::Standard::CZoltMailbox;
using Kernel::Standard::CZoltSemaphore;
using Kernel::Standard::CZoltTask;
using Lirra::Standard::CZoltSocket;

// One answer of a value provider.
class Answer {
public:
    // Not answered: the query returns 0 and the value stays.
    static Answer None() { return Answer(); }
    // Answered without writing the value.
    static Answer Untouched() {
        Answer answer;
        answer.m_value = Kept{};
        return answer;
    }
    static Answer Int(int32_t number) {
        Answer answer;
        answer.m_value = number;
        return answer;
    }
    static Answer Text(std::string text) {
        Answer answer;
        answer.m_value = std::move(text);
        return answer;
    }
    static Answer Flag(bool flag) { return Int(flag ? 1 : 0); }

    // Writes the answer into the value; the query's result (0 or 1).
    int Deliver(void* value) const {
        if (const int32_t* number = std::get_if<int32_t>(&m_value))
            return AnswerIntValue(value, *number);
        if (const std::string* text = std::get_if<std::string>(&m_value))
            return AnswerTextValue(value, *text);
        return std::holds_alternative<Kept>(m_value) ? 1 : 0;
    }
    bool IsNone() const { return std::holds_alternative<std::monostate>(m_value); }

private:
    struct Kept {};
    Answer() = default;
    std::variant<std::monostate, Kept, int32_t, std::string> m_value;
};

// The ID (and for tasks and ISRs the function name) of a template of each kind.
template <class T> struct ObjectId;
template <> struct ObjectId<CZoltTask> {
    static const std::string& Get(const CZoltTask& object) { return object.tskid(); }
    static void Set(CZoltTask& object, const std::string& id) { object.set_tskid(id); }
};
template <> struct ObjectId<CZoltSemaphore> {
    static const std::string& Get(const CZoltSemaphore& object) { return object.semid(); }
    static void Set(CZoltSemaphore& object, const std::string& id) { object.set_semid(id); }
};
template <> struct ObjectId<CZoltEventFlag> {
    static const std::string& Get(const CZoltEventFlag& object) { return object.flgid(); }
    static void Set(CZoltEventFlag& object, const std::string& id) { object.set_flgid(id); }
};
template <> struct ObjectId<CZoltMailbox> {
    static const std::string& Get(const CZoltMailbox& object) { return object.mbxid(); }
    static void Set(CZoltMailbox& object, const std::string& id) { object.set_mbxid(id); }
};
template <> struct ObjectId<CZoltFixedMemPool> {
    static const std::string& Get(const CZoltFixedMemPool& object) { return object.mpfid(); }
    static void Set(CZoltFixedMemPool& object, const std::string& id) { object.set_mpfid(id); }
};
template <> struct ObjectId<CZoltIsr> {
    static const std::string& Get(const CZoltIsr& object) { return object.isrid(); }
    static void Set(CZoltIsr& object, const std::string& id) { object.set_isrid(id); }
};
template <> struct ObjectId<CZoltSocket> {
    static const std::string& Get(const CZoltSocket& object) { return object.socid(); }
    static void Set(CZoltSocket& object, const std::string& id) { object.set_socid(id); }
};

// The element's templates of a kind, in description order.
template <class T> const std::vector<T>& Templates(const CZoltDexmlNetApp& element) {
    return element.GetTemplates().Get<T>();
}
template <> inline const std::vector<CZoltSocket>& Templates<CZoltSocket>(const CZoltDexmlNetApp& element) {
    return element.GetSockets();
}

// Template n of a kind; null without the element or that template.
template <class T> const T* TemplateAt(const CZoltDexmlNetApp* element, int n) {
    if (!element || n < 0)
        return nullptr;
    const std::vector<T>& list = Templates<T>(*element);
    return size_t(n) < list.size() ? &list[size_t(n)] : nullptr;
}

// The first template of a kind with that ID; null when there is none.
template <class T> const T* NamedTemplate(const CZoltDexmlNetApp* element, const std::string& id) {
    if (!element)
        return nullptr;
    for (const T& object : Templates<T>(*element))
        if (ObjectId<T>::Get(object) == id)
            return &object;
    return nullptr;
}

// The name of instance n of a numbered object: the name and the decimal number.
inline std::string Numbered(const std::string& name, long long n) {
    return name + std::to_string(n);
}

// A copy of a template with its ID numbered, marked or with the template's mark.
template <class T> T NumberedCopy(const T& object, long long n, bool mark) {
    T copy(object);
    ObjectId<T>::Set(copy, Numbered(ObjectId<T>::Get(object), n));
    if (mark)
        copy.set_externaluse(true);
    return copy;
}

// The application's element of the stack description (sub: the core's
// child of it when there is one); null when the description has none.
inline const CZoltDexmlNetApp* FindAppElement(const CLirraSettings& settings, const std::string& name,
                                              const std::string& sub = std::string()) {
    const DEXML::CZoltDexmlNetAppList* list = settings.GetNetAppList();
    return list ? list->FindNetApp(sub, name) : nullptr;
}

// The most objects numbered from one count when its description gives no
// limit: no kernel holds more objects of a kind.
constexpr int64_t kMaxNumbered = 32767;

// The limits of the count an application numbers its objects by (HTTP, FTP
// and Telnet sessions, MQTT clients): its description control's, else 0 to
// kMaxNumbered. Whatever the model holds, no object is numbered past them.
ZoltSettingLimits NumberingLimits(const CLirraStdDocument& document, const std::string& app);

// The model of that name when it is of that class; null otherwise.
template <class M> M* FindAppModel(const CLirraConfigs& configs, const char* name) {
    return dynamic_cast<M*>(configs.apps.Find(name));
}

// --- Kernel objects and sockets ---

// Sends an application's kernel object with the stack's core.
template <class T> void SendAppObject(const CLirraStdDocument& document, UINT message, const T& object) {
    document.Host().SendKernelObject(message, KernelKindWord(document.GetLirraConfigs().coreId, T::kKind),
                                     object);
}

// Sends every template of a kind as it is (the templates' own marks).
template <class T>
void SendTemplates(const CLirraStdDocument& document, UINT message, const CZoltDexmlNetApp& element,
                   const char* except = nullptr) {
    for (const T& object : Templates<T>(element))
        if (!except || ObjectId<T>::Get(object) != except)
            SendAppObject(document, message, object);
}

// --- Value providers as tables ---

// What a row answers from: the model is there.
template <class M> struct Query {
    const CLirraStdDocument& document;
    const M& model;
    const CZoltDexmlNetApp* element;
    const char* key;
    int index;
};

// A row's answer and what the answer becomes in the C a generator writes
// (its C role; none for a key no generator writes).
template <class M> struct Reply {
    using Function = std::function<Answer(const Query<M>&)>;
    Reply(std::optional<ZoltCRole> role_, Function answer_) : role(role_), answer(std::move(answer_)) {}
    std::optional<ZoltCRole> role;
    Function answer;
};

// One key of a provider: its answer, and the answer without a model.
template <class M> struct Row {
    Row(const char* key_, Reply<M> reply_, Answer withoutModel_ = Answer::None())
        : key(key_), reply(std::move(reply_)), withoutModel(std::move(withoutModel_)) {}
    const char* key;
    Reply<M> reply;
    Answer withoutModel;
};

// The C role of a field of M (of a model or of a record): its table entry's.
template <class M, class F> std::optional<ZoltCRole> FieldRole(F M::*field) {
    const NetAppKey<M>* entry = FindNetAppKey(field);
    return entry ? entry->CRole() : std::nullopt;
}

// The C roles of the keys the stack answers, by key.
using RoleMap = std::map<std::string, ZoltCRole>;
inline void AddRole(RoleMap& roles, const char* key, const std::optional<ZoltCRole>& role) {
    if (key && role)
        roles.emplace(key, *role);
}
// The roles of the entries of M's table that queries answer as stored, under
// every name they are asked by (the key without "<xmlattr>.", the description
// parameter of an attribute).
template <class M> void AddAnsweredRoles(RoleMap& roles) {
    for (const NetAppKey<M>& entry : NetAppKeysOf<M>()) {
        if (!(entry.flags & kKeyAnswered) || !entry.key)
            continue;
        AddRole(roles, NetAppKeyName(entry.key), entry.CRole());
        if (NetAppKeyDetail::IsAttributeKey(entry.key))
            AddRole(roles, entry.parameter, entry.CRole());
    }
}

// How a provider finds its element (most by the application's name alone).
using ElementFinder = std::function<const CZoltDexmlNetApp*(const CLirraStdDocument&)>;

// The model's value stored under key in its node (below).
template <class M> Answer StoredValue(const M& model, const char* key);

// A provider: the application's name and its keys; a key of no row that the
// model's table marks as answered (kKeyAnswered) answers its stored value.
template <class M> struct Provider {
    Provider(const char* application_, std::vector<Row<M>> rows_, ElementFinder findElement_ = nullptr,
             bool usesElement_ = true)
        : application(application_), rows(std::move(rows_)), findElement(std::move(findElement_)),
          usesElement(usesElement_), m_rowIndex(rows, [](const Row<M>& row, auto add) { add(row.key); }) {}

    const char* application;
    std::vector<Row<M>> rows;
    // Without it, the element of the application's name.
    ElementFinder findElement;
    // Applications that have no element of their own look none up.
    bool usesElement = true;

    // The entry of the model's table that answers key as stored; null when none does.
    static const NetAppKey<M>* AnsweredEntry(const char* key) {
        const auto& keys = M::Keys();
        static const CLirraNameIndex index(keys, [](const NetAppKey<M>& entry, auto add) {
            if (entry.flags & kKeyAnswered)
                add(entry.key);
        });
        const size_t found = index.Find(key);
        return found == CLirraNameIndex::npos ? nullptr : &keys[found];
    }

    // Calls f(key) for every key Respond may answer: the rows' and those the
    // model's table answers as stored. Respond answers 0 for any other.
    template <class F> void ForEachKnownKey(F f) const {
        for (const Row<M>& row : rows)
            if (row.key)
                f(row.key);
        for (const NetAppKey<M>& entry : M::Keys())
            if ((entry.flags & kKeyAnswered) && entry.key)
                f(entry.key);
    }

    // The row's answer written into value: 1 when the key is one of the rows'.
    int Respond(const CLirraStdDocument& document, const char* key, int index, void* value) const {
        const size_t position = m_rowIndex.Find(key);
        const Row<M>* row = position == CLirraNameIndex::npos ? nullptr : &rows[position];
        // Else a key the model's table answers as stored.
        const NetAppKey<M>* answered = row ? nullptr : AnsweredEntry(key);
        if (!row && !answered)
            return 0;
        const M* model = FindAppModel<M>(document.GetLirraConfigs(), application);
        if (!row) {
            if (model)
                return StoredValue(*model, key).Deliver(value);
            if ((answered->flags & kKeyAnsweredZero) != kKeyAnsweredZero)
                return 0;
            const bool text = std::holds_alternative<std::string M::*>(answered->field);
            return (text ? Answer::Text("") : Answer::Int(0)).Deliver(value);
        }
        if (!model)
            return row->withoutModel.Deliver(value);
        const CZoltDexmlNetApp* element = nullptr;
        if (usesElement)
            element = findElement ? findElement(document)
                                  : FindAppElement(document.GetLirraSettings(), application);
        return row->reply.answer(Query<M>{document, *model, element, key, index}).Deliver(value);
    }

    // The roles of the keys of the rows and of the entries answered as stored.
    void AddRoles(RoleMap& roles) const {
        for (const Row<M>& row : rows)
            AddRole(roles, row.key, row.reply.role);
        AddAnsweredRoles<M>(roles);
    }

private:
    // The rows by key, made with them.
    CLirraNameIndex m_rowIndex;
};

// The value of a stored field: a number or flag as an integer, a text as text.
template <class M, class Field> Answer FieldAnswer(const Field& field) {
    if constexpr (std::is_same<Field, std::string>::value)
        return Answer::Text(field);
    else if constexpr (std::is_same<Field, bool>::value)
        return Answer::Flag(field);
    else
        return Answer::Int(int32_t(field));
}

// The model's value stored under key in its node (its table's row of that key).
template <class M> Answer StoredValue(const M& model, const char* key) {
    const auto& keys = M::Keys();
    static const CLirraNameIndex index(keys, [](const auto& row, auto add) { add(row.key); });
    const size_t found = index.Find(key);
    if (found == CLirraNameIndex::npos)
        return Answer::None();
    return std::visit([&](auto member) { return FieldAnswer<M>(model.*member); }, keys[found].field);
}

// The stored value of the entry the model's table answers (kKeyAnswered)
// under key: the entry's key, or the description parameter the generator
// names it by where the key is stored otherwise (an attribute).
template <class M> Answer AnsweredValue(const M& model, const char* key) {
    const auto& keys = M::Keys();
    static const CLirraNameIndex index(keys, [](const auto& row, auto add) {
        if (row.flags & kKeyAnswered) {
            add(row.key);
            add(row.parameter);
        }
    });
    const size_t found = index.Find(key);
    if (found == CLirraNameIndex::npos)
        return Answer::None();
    return std::visit([&](auto member) { return FieldAnswer<M>(model.*member); }, keys[found].field);
}

// --- Rows' replies ---

// A count of the configuration: an unsigned number.
inline const ZoltCRole kCountRole = ZoltCRole::Integer(ZoltCType::kUInt32);

template <class M> Reply<M> Enabled() {
    return {ZoltCRole::Choice(), [](const Query<M>& q) { return Answer::Flag(q.model.enable()); }};
}

// The ID of template n of a kind; n < 0: the query's index.
template <class M, class T> Reply<M> TemplateId(int n = -1) {
    return {ZoltCRole::IdName(), [n](const Query<M>& q) {
                const T* object = TemplateAt<T>(q.element, n < 0 ? q.index : n);
                return object ? Answer::Text(ObjectId<T>::Get(*object)) : Answer::None();
            }};
}
// The function name of template task n (n < 0: the query's index).
template <class M> Reply<M> TaskFunction(int n = -1) {
    return {ZoltCRole::Name(), [n](const Query<M>& q) {
                const CZoltTask* task = TemplateAt<CZoltTask>(q.element, n < 0 ? q.index : n);
                return task ? Answer::Text(task->task()) : Answer::None();
            }};
}
// The ID or function name of the first template task of that ID.
template <class M> Reply<M> NamedTaskId(const char* id) {
    return {ZoltCRole::IdName(), [id](const Query<M>& q) {
                const CZoltTask* task = NamedTemplate<CZoltTask>(q.element, id);
                return task ? Answer::Text(task->tskid()) : Answer::None();
            }};
}
template <class M> Reply<M> NamedTaskFunction(const char* id) {
    return {ZoltCRole::Name(), [id](const Query<M>& q) {
                const CZoltTask* task = NamedTemplate<CZoltTask>(q.element, id);
                return task ? Answer::Text(task->task()) : Answer::None();
            }};
}

// The number of records of a list.
template <class M, class R> Reply<M> RecordCount(std::vector<R> M::*list) {
    return {kCountRole, [list](const Query<M>& q) { return Answer::Int(int32_t((q.model.*list).size())); }};
}
// A field of record n (n the query's index); not answered past the list.
// The role is the field's entry's, or the one given for a record without a table.
template <class M, class R, class F>
Reply<M> RecordField(std::vector<R> M::*list, F R::*field, std::optional<ZoltCRole> role) {
    return {role, [list, field](const Query<M>& q) {
                const std::vector<R>& records = q.model.*list;
                if (q.index < 0 || size_t(q.index) >= records.size())
                    return Answer::None();
                return FieldAnswer<M>(records[size_t(q.index)].*field);
            }};
}
template <class M, class R, class F> Reply<M> RecordField(std::vector<R> M::*list, F R::*field) {
    return RecordField(list, field, FieldRole(field));
}

// A stored field of the model.
template <class M, class F> Reply<M> Field(F M::*field) {
    return {FieldRole(field), [field](const Query<M>& q) { return FieldAnswer<M>(q.model.*field); }};
}

// A stored field while the application is enabled, else 0.
template <class M, class F> Reply<M> FieldWhenEnabled(F M::*field) {
    return {FieldRole(field), [field](const Query<M>& q) {
                return q.model.enable() ? FieldAnswer<M>(q.model.*field) : Answer::Int(0);
            }};
}

// --- Rows named by the model's entries: the key is the entry's ---

// The enable flag under its use box's name; 0 without the model.
template <class M> Row<M> UseRow() {
    return {M::UseKeyName(), Enabled<M>(), Answer::Int(0)};
}
// A stored field.
template <class M, class F> Row<M> StoredRow(F M::*field, Answer withoutModel = Answer::None()) {
    return {NetAppStoredNameOf(field), Field(field), std::move(withoutModel)};
}
// A stored field while the application is enabled, else 0 (also without the model).
template <class M, class F> Row<M> WhenEnabledRow(F M::*field) {
    return {NetAppStoredNameOf(field), FieldWhenEnabled(field), Answer::Int(0)};
}
// A stored flag while the SSL extension is installed, else 0 (also without the model).
template <class M> Row<M> WhenSslRow(bool M::*field) {
    return {NetAppStoredNameOf(field),
            {ZoltCRole::Choice(),
             [field](const Query<M>& q) {
                 return q.document.IsSSLAvailable() ? FieldAnswer<M>(q.model.*field) : Answer::Int(0);
             }},
            Answer::Int(0)};
}
// A field of record n (n the query's index), under the name of the record's entry.
template <class M, class R, class F>
Row<M> RecordRow(std::vector<R> M::*list, F R::*field, Answer withoutModel = Answer::None()) {
    return {NetAppStoredNameOf(field), RecordField(list, field), std::move(withoutModel)};
}

// The roles of the applications' keys, of SSL's and forwarding's.
void AddClientRoles(RoleMap& roles);
void AddServerRoles(RoleMap& roles);
void AddSslRoles(RoleMap& roles);

// An IPv4 address text as the C literal of its value, "0x%08X" (an empty
// text is 0.0.0.0).
std::string IPv4Hex(const std::string& address);
// Byte n of a MAC address text ("12-34-56-78-9A-BC") as "0x%02X".
std::string MacByteHex(const std::string& mac, int n);

} // namespace LirraApp

// A resource path of the HTTP server as the generator takes it: an absolute
// one ("/...", "\\server\...", "C:...") as it is, any other joined to the
// folder with its "." and ".." parts resolved, with '/' between the parts.
bool IsAbsoluteResourcePath(const std::string& path);
std::string ResolveResourcePath(const std::string& folder, const std::string& resource);

// The memory estimate as the report holds it: 0 to the largest 32-bit signed number.
int32_t ClampMemoryEstimate(int64_t bytes);
