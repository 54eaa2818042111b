// What validation's comparison of the stack's kernel objects works with:
// objects as a project keeps them, the names the stack gives objects, the
// settings a line names, and the counts objects are numbered by.

#include "LirraKernelCheck.h"

#include "LirraAppSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

using namespace Kernel::Standard;

namespace LirraCheck {

namespace {

// Both the lines this code emits and the prefix AlreadySaid searches for are built from this text,
// so the check for a line already present works only while the two agree.
const char kSection[] = "Middle-Lirra";

// --- Objects as a project keeps them ----------------------------------------

template <class T> ObjectImage Image(const T& object) {
    ObjectImage image;
    image.kind = T::kKind;
    // The ID goes through ObjectId<T> because the member that holds it depends on the class. IdOf
    // and AddNames read it the same way, so the IDs can be compared with each other.
    image.id = LirraApp::ObjectId<T>::Get(object);
    // The keys as a save writes them: what a project keeps of the object.
    boost::property_tree::ptree node;
    object.Save(node, false);
    // Only the direct children of the node become fields, each with its own text, in the order
    // Save wrote them. The attribute node is no key of the object and is passed over.
    for (const auto& child : node)
        if (child.first != "<xmlattr>")
            image.fields.emplace_back(child.first, child.second.data());
    return image;
}

// Calls f with the object as its class when it is of one of the stack's
// kinds; false for another kind.
template <class F> bool WithStackKind(const Kernel::CZoltKernelObjBase& object, F&& f) {
    // The kind decides the static_cast, so each kKind has to belong to exactly the class named
    // beside it. f runs once or not at all: callers set their result to the "other kind" answer
    // first and let f overwrite it.
    switch (object.GetKind()) {
    case CZoltTask::kKind:
        f(static_cast<const CZoltTask&>(object));
        return true;
    case CZoltSemaphore::kKind:
        f(static_cast<const CZoltSemaphore&>(object));
        return true;
    case CZoltEventFlag::kKind:
        f(static_cast<const CZoltEventFlag&>(object));
        return true;
    case CZoltMailbox::kKind:
        f(static_cast<const CZoltMailbox&>(object));
        return true;
    case CZoltFixedMemPool::kKind:
        f(static_cast<const CZoltFixedMemPool&>(object));
        return true;
    case CZoltIsr::kKind:
        f(static_cast<const CZoltIsr&>(object));
        return true;
    default:
        return false;
    }
}

// Whether two objects of a kind hold the same value in every field. Save
// writes nothing but fields: their images are then the same.
template <class T> bool SameFieldsOf(const T& a, const T& b) {
    // One field of the first object. A string is held by pointer into that object, which saves a
    // copy and is valid because the object outlives the call. For a number the pointer stays null.
    struct Value {
        const std::string* text = nullptr;
        uint32_t number = 0;
    };
    std::vector<Value> values;
    values.reserve(T::Fields().size());
    // The first pass records the fields of a in visiting order. The second pass over b pairs by
    // position, which holds because both objects are of the same T and so go through the same
    // field list.
    Kernel::ZoltVisitFields(a, [&](const Kernel::ZoltKernelField&, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            values.push_back({&value, 0});
        else
            values.push_back({nullptr, uint32_t(value)});
    });
    size_t at = 0;
    bool same = true;
    Kernel::ZoltVisitFields(b, [&](const Kernel::ZoltKernelField&, const auto& value) {
        // The index advances for every field, even after a difference was found. If the increment
        // were moved into the short-circuited comparison, later fields would be paired with the
        // wrong value.
        const Value& other = values[at++];
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            same = same && *other.text == value;
        else
            same = same && other.number == uint32_t(value);
    });
    return same;
}

// --- Names -------------------------------------------------------------------

// How an application numbers the objects of its templates.
struct AppNumbering {
    const char* app;
    bool firstOnly; // only the first socket and task template is used (and numbered)
};
// An application that is not in this table gives its objects the template IDs unchanged. Adding a
// row makes AddAppNames expect digits after the IDs of its tasks, semaphores, event flags,
// mailboxes and pools.
const AppNumbering kNumberedApps[] = {
    {"HTTPd", true},  {"FTPd", false},  {"Telnetd", false}, {"TFTPd", false},
    {"SNTPd", false}, {"DHCPd", false}, {"MQTTc", false},
};

// Null means the application does not number its objects, and AddAppNames then uses exact names.
const AppNumbering* NumberingOf(const std::string& app) {
    for (const AppNumbering& row : kNumberedApps)
        if (app == row.app)
            return &row;
    return nullptr;
}

template <class T>
void AddNames(std::vector<StackName>& names, const std::vector<T>& templates, StackName::Feature feature,
              const std::string& owner, StackName::Numbering numbering, bool firstOnly = false,
              bool headerPool = false) {
    for (const T& object : templates) {
        // Each template gives one entry. The prefix starts as the whole ID, which is already right
        // for exact names and for names with digits appended. Only the placeholder form below has
        // to split it.
        StackName name;
        name.kind = T::kKind;
        name.templateId = LirraApp::ObjectId<T>::Get(object);
        name.prefix = name.templateId;
        name.numbering = numbering;
        if (numbering == StackName::kPlaceholder) {
            const size_t at = name.templateId.find("{n}");
            if (at == std::string::npos) {
                // A template without the placeholder has a fixed ID, so it is matched as a whole.
                // Left as a placeholder name it would match only IDs with a number at the end.
                name.numbering = StackName::kExact;
            } else {
                // The three characters of "{n}" are cut out: "ID_A{n}_TSK" gives the prefix "ID_A"
                // and the suffix "_TSK", so that "ID_A2_TSK" is recognised with the number 2.
                name.prefix = name.templateId.substr(0, at);
                name.suffix = name.templateId.substr(at + 3);
            }
        }
        name.feature = feature;
        name.owner = owner;
        name.headerPool = headerPool;
        names.push_back(std::move(name));
        if (firstOnly)
            break;
    }
}

// Collects the names of one application element and then calls itself for the application elements
// nested in it. The name of the outermost application is passed down unchanged, so objects of a
// core are owned, numbered and later explained as that application's.
void AddAppNames(std::vector<StackName>& names, const DEXML::CZoltDexmlNetApp& element,
                 const std::string& app) {
    const AppNumbering* numbering = NumberingOf(app);
    const StackName::Numbering numbered = numbering ? StackName::kNumbered : StackName::kExact;
    const bool firstOnly = numbering && numbering->firstOnly;
    const auto& templates = element.GetTemplates();
    AddNames(names, templates.Get<CZoltTask>(), StackName::kApp, app, numbered, firstOnly);
    // With firstOnly set, the semaphore, event flag, mailbox and pool templates give no names at
    // all. Only the first task template does, besides the routines, header pools and cores below.
    if (!firstOnly) {
        AddNames(names, templates.Get<CZoltSemaphore>(), StackName::kApp, app, numbered);
        AddNames(names, templates.Get<CZoltEventFlag>(), StackName::kApp, app, numbered);
        AddNames(names, templates.Get<CZoltMailbox>(), StackName::kApp, app, numbered);
        AddNames(names, templates.Get<CZoltFixedMemPool>(), StackName::kApp, app, numbered);
    }
    // The routines serve every server alike: never numbered.
    AddNames(names, templates.Get<CZoltIsr>(), StackName::kApp, app, StackName::kExact);
    // These pools are marked as header pools so that AppReason can name the custom header settings
    // for them instead of the enable box.
    if (const DEXML::CZoltDexmlElement* headers = element.FindChild("CustomHeader"))
        for (const auto& child : headers->GetChildren())
            if (DEXML::CZoltDexmlFixedMemPool* pools = child.second->ToFixedMemPool())
                AddNames(names, pools->GetPools(), StackName::kApp, app, StackName::kExact, false, true);
    // The elements of the cores.
    for (const auto& child : element.GetChildren())
        if (const auto* core = dynamic_cast<const DEXML::CZoltDexmlNetApp*>(child.second.get()))
            AddAppNames(names, *core, app);
}

// --- Settings ------------------------------------------------------------------

const char* Flag(bool value) {
    return value ? "true" : "false";
}

template <class N> std::string Number(N value) {
    return std::to_string(value);
}

// The name of each application's enable box, and of its count or sample
// task's box, from the model's entries.
struct AppKeys {
    // The last entry is null for an application without such a setting. AppReason puts it into a
    // key for HTTPd, FTPd, Telnetd, MQTTc, DHCPClient and SNTPc, so the rows of those six must
    // keep one.
    const char* app;
    const char* enable;
    const char* other; // the count objects are numbered by, or the sample task's box
};

template <class M> AppKeys KeysOfModel(const char* app, const char* other = nullptr) {
    return {app, M::UseKeyName(), other};
}

const std::vector<AppKeys>& AppKeyTable() {
    // Built once on first use and never changed afterwards, so the row pointers KeysOf hands out
    // stay valid.
    static const std::vector<AppKeys> rows = {
        KeysOfModel<CLirraDhcpCli>("DHCPClient", NetAppStoredNameOf(&CLirraDhcpCli::sampleOutput)),
        KeysOfModel<CLirraHttpd>("HTTPd", NetAppStoredNameOf(&CLirraHttpd::sessions)),
        KeysOfModel<CLirraHttpc>("HTTPc"),
        KeysOfModel<CLirraFtpd>("FTPd", NetAppStoredNameOf(&CLirraFtpd::sessions)),
        KeysOfModel<CLirraFtpc>("FTPc"),
        KeysOfModel<CLirraTftpd>("TFTPd"),
        KeysOfModel<CLirraTftpc>("TFTPc"),
        KeysOfModel<CLirraPing>("Ping"),
        KeysOfModel<CLirraDhcpd>("DHCPd"),
        KeysOfModel<CLirraDnsc>("DNSc"),
        KeysOfModel<CLirraSmtpua>("SMTPua"),
        KeysOfModel<CLirraPop3c>("POP3c"),
        KeysOfModel<CLirraSntpd>("SNTPd"),
        KeysOfModel<CLirraSntpc>("SNTPc", NetAppStoredNameOf(&CLirraSntpc::sampleOutput)),
        KeysOfModel<CLirraTelnetd>("Telnetd", NetAppStoredNameOf(&CLirraTelnetd::sessions)),
        KeysOfModel<CLirraSnmp>("SNMP"),
        KeysOfModel<CLirraBootpc>("BOOTPc"),
        KeysOfModel<CLirraBSDwrp>("BSDwrp"),
        KeysOfModel<CLirraMqttc>("MQTTc", NetAppStoredNameOf(&CLirraMqttc::clientCount)),
        KeysOfModel<CLirraRSTP>("RSTP"),
    };
    return rows;
}

// Null for an application that has no row. AppReason then names the application without any key.
const AppKeys* KeysOf(const std::string& app) {
    for (const AppKeys& row : AppKeyTable())
        if (app == row.app)
            return &row;
    return nullptr;
}

// Template IDs, not object IDs: AppReason explains objects from these templates by the two trap
// counts, and the other SNMP objects by the enable box.
const char* const kSnmpTrapObjects[] = {"ID_SNMP_TSK_TRP", "ID_SNMP_SEM_TRP", "ID_SNMP_FLG_TRP",
                                        "ID_SNMP_MBX_TRP"};

// --- Counts ----------------------------------------------------------------------

// A count an application numbers its objects by: its name and description
// control (the field's entry's) and its value in a model.
struct NumberingCount {
    const char* app;
    const char* key;
    NetAppControl control;
    // Empty when the model passed in is not of the class the count belongs to. The value is
    // widened to 64 bits so that it can be compared with limits of the same width.
    std::function<std::optional<int64_t>(const CLirraNetApp& app)> value;
};

template <class M, class F> NumberingCount Counted(const char* app, F M::*field) {
    // The member pointer is captured by value, because the function lives on in the static table
    // long after this call has returned.
    return {app, NetAppStoredNameOf(field), NetAppControlOf(field), [field](const CLirraNetApp& model) {
                const M* typed = dynamic_cast<const M*>(&model);
                return typed ? std::optional<int64_t>(int64_t(typed->*field)) : std::nullopt;
            }};
}

const std::vector<NumberingCount>& NumberingCounts() {
    // CheckAllocationCounts reports in the order of these rows, and NumberingLimits looks its
    // application up here. A new count needs just a row to take part in both.
    static const std::vector<NumberingCount> rows = {
        Counted("HTTPd", &CLirraHttpd::sessions),
        Counted("FTPd", &CLirraFtpd::sessions),
        Counted("Telnetd", &CLirraTelnetd::sessions),
        Counted("MQTTc", &CLirraMqttc::clientCount),
    };
    return rows;
}

// Takes the limits from the spin box that describes the count. Without an application element, a
// parameter name or a spin box, it falls back to 0 to kMaxNumbered.
ZoltSettingLimits LimitsOf(const CLirraSettings& settings, const NumberingCount& count) {
    const DEXML::CZoltDexmlNetApp* element = LirraApp::FindAppElement(settings, count.app);
    DEXML::CZoltDexmlElement* control =
        element && count.control.parameter
            ? element->FindParameterControl(count.control.parameter, count.control.control)
            : nullptr;
    // The description can narrow the range but not widen it: a lower bound of -5 becomes 0, and an
    // upper bound above kMaxNumbered is cut to kMaxNumbered.
    if (const DEXML::CZoltDexmlSpinBox* spin = control ? control->ToSpinBox() : nullptr)
        return ZoltSettingLimits::Range(std::max<int64_t>(spin->GetLower(), 0),
                                        std::min<int64_t>(spin->GetUpper(), LirraApp::kMaxNumbered));
    return ZoltSettingLimits::Range(0, LirraApp::kMaxNumbered);
}

// Whether validation has a line on that object's key already, or the read
// log a value of it that could not be read (its own line says so).
bool AlreadySaid(const CLirraStdDocument& document, const std::vector<std::string>& errors,
                 const std::string& object, const std::string& key) {
    // The space at the end closes the key, so a line about a key that merely begins with the same
    // letters does not count as a match.
    const std::string start = std::string("[") + kSection + "] " + object + ": " + key + " ";
    for (const std::string& line : errors)
        if (line.compare(0, start.size(), start) == 0)
            return true;
    for (const ZoltReadFinding& finding : document.GetLirraConfigs().GetReadLog().GetFindings())
        if (finding.key == key)
            return true;
    return false;
}

std::string Line(const Reason& reason, const std::string& problem) {
    return ZoltpSettingLine(kSection, reason.object, reason.keys, problem);
}

// The default answers with the ISR text, so a caller must pass one of the stack's six kinds. Any
// other kind would be shown as an ISR.
std::string KindText(int kind) {
    switch (kind) {
    case CZoltTask::kKind:
        return LirraText(IDS_LIRRA_KIND_TASK);
    case CZoltSemaphore::kKind:
        return LirraText(IDS_LIRRA_KIND_SEMAPHORE);
    case CZoltEventFlag::kKind:
        return LirraText(IDS_LIRRA_KIND_EVENTFLAG);
    case CZoltMailbox::kKind:
        return LirraText(IDS_LIRRA_KIND_MAILBOX);
    case CZoltFixedMemPool::kKind:
        return LirraText(IDS_LIRRA_KIND_FIXEDMEMPOOL);
    default:
        return LirraText(IDS_LIRRA_KIND_ISR);
    }
}

// KEY = "value", … of the fields given.
std::string Fields(const std::vector<std::pair<std::string, std::string>>& fields) {
    // Two fields A and B with the values 1 and 2 give: A = "1", B = "2". An empty list gives an
    // empty text.
    std::string text;
    for (const auto& field : fields)
        text += (text.empty() ? "" : ", ") + field.first + " = \"" + ZoltpShownValue(field.second) + "\"";
    return text;
}

} // namespace

ObjectImage ImageOf(const Kernel::CZoltKernelObjBase& object) {
    ObjectImage image;
    WithStackKind(object, [&](const auto& typed) { image = Image(typed); });
    return image;
}

std::string IdOf(const Kernel::CZoltKernelObjBase& object) {
    std::string id;
    WithStackKind(object, [&](const auto& typed) {
        id = LirraApp::ObjectId<std::decay_t<decltype(typed)>>::Get(typed);
    });
    return id;
}

std::shared_ptr<const Kernel::CZoltKernelObjBase> CopyOf(const Kernel::CZoltKernelObjBase& object) {
    std::shared_ptr<const Kernel::CZoltKernelObjBase> copy;
    WithStackKind(object,
                  [&](const auto& typed) { copy = std::make_shared<std::decay_t<decltype(typed)>>(typed); });
    return copy;
}

bool SameFields(const Kernel::CZoltKernelObjBase& a, const Kernel::CZoltKernelObjBase& b) {
    bool same = false;
    // The kinds must be equal before b is cast to the class of a. Two objects of the same kind
    // outside the stack's still compare as different, because the visitor does not run and the
    // initial false stands.
    if (a.GetKind() == b.GetKind())
        WithStackKind(a, [&](const auto& typed) {
            same = SameFieldsOf(typed, static_cast<decltype(typed)>(b));
        });
    return same;
}

// Compares kind, prefix and suffix, and takes what lies between as the number. The number is
// written only when a numbered or placeholder name matches. After an exact match or a failure it
// keeps what the caller had in it.
bool StackName::Matches(int objectKind, const std::string& id, std::string& number) const {
    if (objectKind != kind)
        return false;
    if (numbering == kExact)
        return id == prefix;
    // At least one character must be left between prefix and suffix. That also keeps the length
    // computed below from wrapping round and makes reading the first character valid.
    if (id.size() <= prefix.size() + suffix.size() || id.compare(0, prefix.size(), prefix) != 0 ||
        id.compare(id.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string digits = id.substr(prefix.size(), id.size() - prefix.size() - suffix.size());
    // A PPP device name that does not parse gives its objects the number -1.
    const size_t first = numbering == kPlaceholder && digits[0] == '-' ? 1 : 0;
    // Turns down a lone minus sign, for which all_of over an empty range would otherwise answer
    // true.
    if (first == digits.size() ||
        !std::all_of(digits.begin() + long(first), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // The sign is kept, so the number of such a PPP object is "-1".
    number = digits;
    return true;
}

std::vector<StackName> StackNames(const CLirraStdDocument& document) {
    // The order of the groups matters where two names fit one object, since FindStackName takes
    // the first: general objects, versions, net devices, PPP, SSL, then applications.
    std::vector<StackName> names;
    const CLirraSettings& settings = document.GetLirraSettings();
    if (const auto* general =
            dynamic_cast<const DEXML::CZoltDexmlNetGeneral*>(settings.FindChild("General"))) {
        const auto& templates = general->GetTemplates();
        AddNames(names, templates.Get<CZoltTask>(), StackName::kStack, "", StackName::kExact);
        AddNames(names, templates.Get<CZoltSemaphore>(), StackName::kStack, "", StackName::kExact);
        AddNames(names, templates.Get<CZoltFixedMemPool>(), StackName::kStack, "", StackName::kExact);
    }
    // The semaphores of every version are listed, not just those of one, so that an object
    // belonging to another version is still recognised as the stack's.
    if (const DEXML::CZoltDexmlVersionList* versions = settings.GetVersionList())
        for (const DEXML::CZoltDexmlVersion* version : versions->GetItems())
            AddNames(names, version->GetSemaphores(), StackName::kStack, "", StackName::kExact);
    // Devices are listed whether an interface uses them or not. The device name goes along as
    // owner because LeftReason builds its object text from it.
    for (const Lirra::Standard::CZoltNetDevice& device : settings.GetNetDevices()) {
        const auto& templates = device.GetTemplates();
        AddNames(names, templates.Get<CZoltTask>(), StackName::kDevice, device.GetName(), StackName::kExact);
        AddNames(names, templates.Get<CZoltMailbox>(), StackName::kDevice, device.GetName(),
                 StackName::kExact);
        AddNames(names, templates.Get<CZoltEventFlag>(), StackName::kDevice, device.GetName(),
                 StackName::kExact);
    }
    const CLirraPPPSettings& ppp = document.GetPPPSettings();
    if (ppp.IsAvailable())
        for (const auto& child : ppp.GetChildren())
            if (const auto* category = dynamic_cast<const DEXML::CZoltDexmlPPP*>(child.second.get())) {
                const auto& templates = category->GetTemplates();
                // The owner is the same for every PPP object. Which device an object belongs to
                // comes from the number Matches extracts, and LeftReason adds that to "NetDevice
                // PPP".
                AddNames(names, templates.Get<CZoltTask>(), StackName::kPpp, "PPP", StackName::kPlaceholder);
                AddNames(names, templates.Get<CZoltSemaphore>(), StackName::kPpp, "PPP",
                         StackName::kPlaceholder);
                AddNames(names, templates.Get<CZoltEventFlag>(), StackName::kPpp, "PPP",
                         StackName::kPlaceholder);
                AddNames(names, templates.Get<CZoltMailbox>(), StackName::kPpp, "PPP",
                         StackName::kPlaceholder);
            }
    if (const DEXML::CZoltDexmlSSL* ssl = document.GetSSLSettings().GetSSL()) {
        AddNames(names, ssl->GetTemplates().Get<CZoltSemaphore>(), StackName::kSsl, "", StackName::kExact);
        AddNames(names, ssl->GetTemplates().Get<CZoltFixedMemPool>(), StackName::kSsl, "", StackName::kExact);
    }
    if (const DEXML::CZoltDexmlNetAppList* apps = settings.GetNetAppList())
        for (const DEXML::CZoltDexmlNetApp* element : apps->GetItems())
            AddAppNames(names, *element, element->GetName());
    return names;
}

const StackName* FindStackName(const std::vector<StackName>& names, int kind, const std::string& id,
                               std::string& number) {
    // An entry that does not match leaves number alone, so on return it belongs to the entry found
    // or is unchanged. As an exact match does not clear it, start each search with an empty
    // string.
    for (const StackName& name : names)
        if (name.Matches(kind, id, number))
            return &name;
    return nullptr;
}

namespace {

// A DHCP server's object is named by the server's setting of its kind: the
// server whose setting is the ID, else every server's setting of the kind.
// The reason is left as it is for an object of no such setting.
Reason DhcpServerReason(const CLirraDhcpd& dhcpd, Reason reason, int kind, const std::string& templateId,
                        const std::string& id) {
    using S = DhcpdServer;
    // Pointers to the server's text settings, so that one loop can search whichever settings fit
    // the kind. A task whose template is not one of the two known ones may be named by either task
    // setting, so both are searched.
    std::vector<std::string S::*> fields;
    if (kind == -1)
        fields = {&S::socketId};
    else if (kind == CZoltTask::kKind && templateId == "ID_DHCPS_RCV_TSK")
        fields = {&S::receiveTaskId};
    else if (kind == CZoltTask::kKind && templateId == "ID_DHCPS_TSK")
        fields = {&S::taskId};
    else if (kind == CZoltTask::kKind)
        fields = {&S::taskId, &S::receiveTaskId};
    else if (kind == CZoltMailbox::kKind)
        fields = {&S::mailboxId};
    else if (kind == CZoltFixedMemPool::kKind)
        fields = {&S::memPoolId};
    // Nothing to look up: the caller's reason, which names the enable box, is kept.
    if (fields.empty() || dhcpd.servers.empty())
        return reason;
    // The first server whose setting equals the ID is named, counting from 1: index 0 gives
    // "NetApplication DHCPd Server 1". An empty ID is not searched for, as it would match a
    // setting left blank.
    for (size_t i = 0; i < dhcpd.servers.size(); ++i)
        for (std::string S::*field : fields)
            if (!id.empty() && dhcpd.servers[i].*field == id)
                return {reason.object + " Server " + std::to_string(i + 1),
                        {{NetAppStoredNameOf(field), id}}};
    // No server names this ID, so the enable key is replaced by the setting of every server. Where
    // two settings were candidates, the first of them, the task ID, stands for both.
    reason.keys.clear();
    for (const DhcpdServer& server : dhcpd.servers)
        reason.keys.push_back({NetAppStoredNameOf(fields.front()), server.*fields.front()});
    return reason;
}

} // namespace

Reason AppReason(const CLirraStdDocument& document, const std::string& app, const std::string& templateId,
                 bool headerPool, int kind, const std::string& id) {
    // Starts with the object text alone. If the application has no model or no key row, this is
    // returned as it is, with an empty key list.
    Reason reason{"NetApplication " + app, {}};
    const CLirraNetApp* model = document.GetLirraConfigs().apps.Find(app);
    const AppKeys* keys = KeysOf(app);
    if (!model || !keys)
        return reason;
    const bool sampleTask =
        dynamic_cast<const CLirraDhcpCli*>(model) || dynamic_cast<const CLirraSntpc*>(model);
    // The sample tasks follow both boxes.
    if (sampleTask && kind != -1) {
        // This comes before the enable check, because a sample task can be absent through either
        // box and the line should show both. Sockets, passed with kind -1, skip this and are
        // explained by the enable box below.
        reason.keys = {{keys->enable, Flag(model->enable())},
                       {keys->other, Flag(CLirraAllocation::RunsSampleTask(*model))}};
        return reason;
    }
    // A disabled application calls for no objects whatever its counts say, so the box is the whole
    // reason and the branches below can assume it is enabled.
    if (!model->enable()) {
        reason.keys = {{keys->enable, "false"}};
        return reason;
    }
    // The first branch that fits sets the keys. The SNMP, SNTPd and HTTPc branches also test the
    // template or the pool mark, so their other objects fall through to the last branch and are
    // explained by the enable box.
    if (const auto* httpd = dynamic_cast<const CLirraHttpd*>(model))
        reason.keys = {{keys->other, Number(httpd->sessions)}};
    else if (const auto* ftpd = dynamic_cast<const CLirraFtpd*>(model))
        reason.keys = {{keys->other, Number(ftpd->sessions)}};
    else if (const auto* telnetd = dynamic_cast<const CLirraTelnetd*>(model))
        reason.keys = {{keys->other, Number(telnetd->sessions)}};
    else if (const auto* mqtt = dynamic_cast<const CLirraMqttc*>(model)) {
        reason.keys = {{keys->other, Number(mqtt->clientCount)}};
        // A memory pool also gets the message size and one buffer count: the send buffers for the
        // send pool's template, the receive buffers for any other pool.
        if (kind == CZoltFixedMemPool::kKind) {
            reason.keys.push_back({NetAppStoredNameOf(&CLirraMqttc::messageSize), Number(mqtt->messageSize)});
            if (templateId == "ID_MQTTC_SND_MPF")
                reason.keys.push_back(
                    {NetAppStoredNameOf(&CLirraMqttc::sendBuffers), Number(mqtt->sendBuffers)});
            else
                reason.keys.push_back(
                    {NetAppStoredNameOf(&CLirraMqttc::receiveBuffers), Number(mqtt->receiveBuffers)});
        }
    } else if (const auto* snmp = dynamic_cast<const CLirraSnmp*>(model);
               snmp && std::find(std::begin(kSnmpTrapObjects), std::end(kSnmpTrapObjects), templateId) !=
                           std::end(kSnmpTrapObjects))
        reason.keys = {{NetAppStoredNameOf(&CLirraSnmp::maxTraps), Number(snmp->maxTraps)},
                       {NetAppStoredNameOf(&CLirraSnmp::vendorTraps), Number(snmp->vendorTraps)}};
    else if (const auto* sntpd = dynamic_cast<const CLirraSntpd*>(model);
             sntpd && templateId == "ID_SNTP_MC_TSK")
        reason.keys = {{NetAppStoredNameOf(&CLirraSntpd::useMulticast), Flag(sntpd->useMulticast)}};
    else if (const auto* httpc = dynamic_cast<const CLirraHttpc*>(model); httpc && headerPool)
        reason.keys = {{NetAppStoredNameOf(&CLirraHttpc::useCustomHeaders), Flag(httpc->useCustomHeaders)},
                       {NetAppStoredNameOf(&CLirraHttpc::dynamicCount), Number(httpc->dynamicCount)},
                       {NetAppStoredNameOf(&CLirraHttpc::staticCount), Number(httpc->staticCount)}};
    else
        reason.keys = {{keys->enable, "true"}};
    // Reached only for an enabled server. The reason passed in already holds the enable box, which
    // stays as the answer when no server setting applies.
    if (const auto* dhcpd = dynamic_cast<const CLirraDhcpd*>(model))
        return DhcpServerReason(*dhcpd, reason, kind, templateId, id);
    return reason;
}

Reason LeftReason(const CLirraStdDocument& document, const StackName& name, const std::string& number,
                  const std::string& id) {
    const CLirraConfigs& configs = document.GetLirraConfigs();
    const char* use = NetAppStoredNameOf(&CLirraConfigs::use);
    // Tested before the feature, because with the stack switched off this one setting accounts for
    // every object left behind, whichever feature it came from.
    if (!configs.use)
        return {"General", {{use, "false"}}};
    switch (name.feature) {
    case StackName::kStack:
        return {"General", {{use, "true"}}};
    case StackName::kDevice:
        // No key is given, as no single setting is at fault. The last value marks the device as
        // unused, which makes LeftLine choose its other text.
        return {"NetDevice " + name.owner, {}, true};
    case StackName::kPpp:
        // The number taken from the object's ID completes the device name: "0" gives "NetDevice
        // PPP0".
        return {"NetDevice PPP" + number, {}, true};
    case StackName::kSsl:
        return {"SSL", {{NetAppAskedNameOf(&CLirraSSL::enable), Flag(configs.ssl.enable)}}};
    case StackName::kApp:
        break;
    }
    return AppReason(document, name.owner, name.templateId, name.headerPool, name.kind, id);
}

std::string MissingLine(const Reason& reason, int kind, const std::string& id) {
    return Line(reason, LirraText(IDS_LIRRA_OBJECT_MISSING, {KindText(kind), id}));
}

std::string DiffersLine(const Reason& reason, const ObjectImage& needed, const ObjectImage& held) {
    std::vector<std::pair<std::string, std::string>> wanted;
    std::vector<std::pair<std::string, std::string>> holds;
    // Goes through the needed fields only: a key that just the held object has is not reported. A
    // needed PRIO of 5 against a held 7 puts 5 in the first list and 7 in the second.
    for (const auto& field : needed.fields) {
        const auto other = std::find_if(held.fields.begin(), held.fields.end(),
                                        [&](const auto& f) { return f.first == field.first; });
        // A key the held object lacks counts as an empty value, so it differs only when the needed
        // value is not empty.
        const std::string heldValue = other == held.fields.end() ? std::string() : other->second;
        if (heldValue != field.second) {
            wanted.push_back(field);
            holds.emplace_back(field.first, heldValue);
        }
    }
    // An empty text means there is no difference to report. The caller has to test for it before
    // adding the line.
    if (wanted.empty())
        return std::string();
    return Line(reason, LirraText(IDS_LIRRA_OBJECT_DIFFERS,
                                  {KindText(needed.kind), needed.id, Fields(wanted), Fields(holds)}));
}

std::string LeftLine(const Reason& reason, int kind, const std::string& id) {
    return Line(reason, LirraText(reason.unusedDevice ? IDS_LIRRA_OBJECT_LEFT_UNUSED : IDS_LIRRA_OBJECT_LEFT,
                                  {KindText(kind), id}));
}

std::string SocketMissingLine(const Reason& reason, const std::string& id) {
    return Line(reason, LirraText(IDS_LIRRA_SOCKET_MISSING, {id}));
}

bool CheckAllocationCounts(const CLirraStdDocument& document, std::vector<std::string>& errors) {
    bool inRange = true;
    // The interfaces, each with its device's objects: no more than the description allows.
    const DEXML::CZoltDexmlElement* category = document.GetLirraSettings().FindChild("Interface");
    const size_t interfaces = document.GetLirraConfigs().interfaces.size();
    int most = 0;
    // An upper limit applies only when the description has one that can be read. The sign is
    // tested before the cast, since a negative number would become a huge size. With a limit of 4,
    // four interfaces pass and five give a line.
    if (category && GetDexmlIntegerItem(Lirra::Standard::kNetIfMaxItem, *category, most) && most >= 0 &&
        interfaces > size_t(most)) {
        inRange = false;
        errors.push_back(ZoltpSettingLine(
            kSection, "NetIf", {},
            LirraText(IDS_LIRRA_TOO_MANY_INTERFACES, {std::to_string(interfaces), std::to_string(most)})));
    }
    for (const NumberingCount& count : NumberingCounts()) {
        const CLirraNetApp* app = document.GetLirraConfigs().apps.Find(count.app);
        // A disabled or absent application yields no value and is skipped, so a count out of range
        // does no harm until its application is enabled.
        const std::optional<int64_t> value = app && app->enable() ? count.value(*app) : std::nullopt;
        if (!value)
            continue;
        const ZoltSettingLimits limits = LimitsOf(document.GetLirraSettings(), count);
        if (limits.Allows(*value))
            continue;
        // Set before the search for an existing line: a problem already reported adds no second
        // line, but the result must still be false so that nothing is derived from the count.
        inRange = false;
        // AlreadySaid looks for exactly this object text, so it has to be spelled as in the lines
        // validation writes.
        const std::string object = "NetApplication " + std::string(count.app);
        if (!AlreadySaid(document, errors, object, count.key))
            errors.push_back(ZoltpSettingLine(kSection, object, {{count.key, Number(*value)}},
                                              ZoltpProblemOutside(limits)));
    }
    return inRange;
}

} // namespace LirraCheck

// Uses the same table and the same LimitsOf as CheckAllocationCounts, so both give one range for
// an application. An application without a count gets the full range from 0. The definition must
// stay in this source file, because the helpers it calls are in an unnamed namespace.
ZoltSettingLimits LirraApp::NumberingLimits(const CLirraStdDocument& document, const std::string& app) {
    for (const LirraCheck::NumberingCount& count : LirraCheck::NumberingCounts())
        if (app == count.app)
            return LirraCheck::LimitsOf(document.GetLirraSettings(), count);
    return ZoltSettingLimits::Range(0, kMaxNumbered);
}
