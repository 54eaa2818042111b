#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdConfigs.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdTotals.h"

#include "Common/TalXmlFile.h"
#include "Common/TalXmlReader.h"
#include "PluginFramework/ZoltXmlFile.h"
#include "PluginFramework/ZoltpDocument.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

using boost::property_tree::ptree;
using namespace Kernel::Standard;
using namespace KernelStdKeys;

namespace {

// Calls f with a prototype of every kind the kernel section holds, in the
// order the section lists them: the overrun handler first, then the others
// in kind order. Exception handlers belong to the CPU's section.
template <class F> void ForEachSectionKind(F&& f) {
    f(CZoltOverrunHandler{});
    Kernel::ForEachKernelObjKind([&f](auto prototype) {
        using Kind = decltype(prototype);
        if constexpr (!std::is_same_v<Kind, CZoltOverrunHandler> && !std::is_same_v<Kind, CZoltExc>)
            f(std::move(prototype));
    });
}

// A project file the configs cannot use: one line in the output, no exception.
void LogMissing(const LogCallback& log, const char* path, const char* what) {
    LogLine(log, std::string("Error: File \"") + (path ? path : "") + "\": no " + what + " element",
            ZOLTP_LOG_ERROR);
}

std::string AttributeOf(const ptree& element, const std::string& name) {
    return element.get("<xmlattr>." + name, std::string());
}

} // namespace

CKernelStdConfigs::CKernelStdConfigs(CKernelStdSettings* description) : CZoltConfigs(description) {}

CKernelStdConfigs::~CKernelStdConfigs() = default;

void CKernelStdConfigs::Reset() {
    m_readLog.Clear();
    general.Reset();
    ForEachSectionKind([&](auto prototype) { List<decltype(prototype)>().clear(); });
    excs.clear();
}

void CKernelStdConfigs::ApplyDescription(CKernelStdSettings* description) {
    if (description)
        m_settings = description;
    if (CKernelStdSettings* settings = GetDescription())
        general.Copy(settings->GetDefaultGeneral());
}

namespace {

// The identity of an object as one text, for the hash sets that keep
// reading a section linear in its number of objects.
std::string IdentityKey(const CZoltTask& o) {
    return o.tskid();
}
std::string IdentityKey(const CZoltSemaphore& o) {
    return o.semid();
}
std::string IdentityKey(const CZoltEventFlag& o) {
    return o.flgid();
}
std::string IdentityKey(const CZoltDataQueue& o) {
    return o.dtqid();
}
std::string IdentityKey(const CZoltMailbox& o) {
    return o.mbxid();
}
std::string IdentityKey(const CZoltMutex& o) {
    return o.mtxid();
}
std::string IdentityKey(const CZoltMessageBuffer& o) {
    return o.mbfid();
}
std::string IdentityKey(const CZoltRendezvous& o) {
    return o.porid();
}
std::string IdentityKey(const CZoltFixedMemPool& o) {
    return o.mpfid();
}
std::string IdentityKey(const CZoltVariableMemPool& o) {
    return o.mplid();
}
std::string IdentityKey(const CZoltCyclicHandler& o) {
    return o.cycid();
}
std::string IdentityKey(const CZoltAlarmHandler& o) {
    return o.almid();
}
std::string IdentityKey(const CZoltOverrunHandler& o) {
    return o.ovrhdr();
}
std::string IdentityKey(const CZoltIntHandler& o) {
    return std::to_string(o.inhno());
}
std::string IdentityKey(const CZoltIsr& o) {
    return o.isrid();
}
std::string IdentityKey(const CZoltDev& o) {
    return o.devid();
}

// The identities of the objects of one list, for the check that keeps a
// second object of an identity out: positions in the list in an
// open-addressing table, each with the hash of its identity, so that reading
// a section stays linear and each check touches little memory.
class IdentitySet {
public:
    // Takes the identity of the object at a position of the list (or about
    // to be appended there), unless an object of the list has it already:
    // then the position of that object.
    static constexpr size_t kTaken = SIZE_MAX;
    template <class T> size_t Insert(const std::vector<T>& list, const std::string& key, size_t position) {
        if ((m_count + 1) * 2 > m_slots.size())
            Grow();
        const uint32_t hash = uint32_t(std::hash<std::string>()(key));
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.position == 0) {
                slot = {hash, uint32_t(position + 1)};
                ++m_count;
                return kTaken;
            }
            if (slot.hash == hash && IdentityKey(list[slot.position - 1]) == key)
                return slot.position - 1;
        }
    }

private:
    struct Slot {
        uint32_t hash;
        uint32_t position; // in the list, from 1; 0: empty
    };

    void Grow() {
        std::vector<Slot> old(std::max<size_t>(16, m_slots.size() * 2));
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.position == 0)
                continue;
            size_t i = slot.hash & mask;
            while (m_slots[i].position != 0)
                i = (i + 1) & mask;
            m_slots[i] = slot;
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

// The identities already listed, one set per kind number.
using SeenKeys = std::array<IdentitySet, Kernel::kKindDev + 1>;

// An element read without a tree as the source of an object.
class CFlatSource : public Kernel::CZoltKernelObjSource {
public:
    explicit CFlatSource(const TalXmlFlatElement& element) : m_element(element) {}
    bool Find(const char* path, std::string_view& value) const override {
        static const char kAttribute[] = "<xmlattr>.";
        // Most paths name a child: no element's name begins with '<'.
        if (path[0] == '<' && std::strncmp(path, kAttribute, sizeof kAttribute - 1) == 0)
            return m_element.Attribute(path + sizeof kAttribute - 1, value);
        return m_element.Child(path, value);
    }

private:
    const TalXmlFlatElement& m_element;
};

// The setting that tells two objects of one identity apart, where a kind has
// one besides it: the function or handler the object names.
template <class T> const char* DetailKey() {
    if constexpr (std::is_same_v<T, CZoltTask>)
        return kTask.key;
    else if constexpr (std::is_same_v<T, CZoltCyclicHandler>)
        return kCychdr.key;
    else if constexpr (std::is_same_v<T, CZoltAlarmHandler>)
        return kAlmhdr.key;
    else if constexpr (std::is_same_v<T, CZoltIntHandler>)
        return kInthdr.key;
    else if constexpr (std::is_same_v<T, CZoltIsr>)
        return kIsr.key;
    else if constexpr (std::is_same_v<T, CZoltDev>)
        return kDevhdr.key;
    else
        return nullptr;
}

template <class T> std::string Detail(const T& object, const char* key) {
    std::string detail;
    Kernel::ZoltVisitFields(object, [&](const Kernel::ZoltKernelField& field, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            if (std::strcmp(field.key, key) == 0)
                detail = value;
    });
    return detail;
}

// Reads object elements into the lists one at a time, each after those read
// before it; an element whose identity is listed already is dropped, and
// with a log, the log keeps what was dropped.
class ObjectReader {
public:
    ObjectReader(CKernelStdConfigs& configs, bool withOverrunHandlers, CZoltReadLog* dropped)
        : m_configs(configs), m_withOverrunHandlers(withOverrunHandlers), m_dropped(dropped) {
        ForEachSectionKind([&](auto prototype) {
            using T = decltype(prototype);
            const std::vector<T>& list = configs.List<T>();
            for (size_t i = 0; i < list.size(); ++i)
                m_seen[T::kKind].Insert(list, IdentityKey(list[i]), i);
            m_first[T::kKind] = list.size();
        });
    }

    // The tags of the object elements.
    static std::vector<std::string> Elements() {
        std::vector<std::string> names;
        for (const auto& entry : Readers())
            names.emplace_back(entry.first);
        return names;
    }

    // Elements of other tags are passed over.
    void Read(const ptree::value_type& child) {
        Read(child.first, Kernel::CZoltKernelObjTreeSource(child.second));
    }
    void Read(const TalXmlFlatElement& element) { Read(element.name, CFlatSource(element)); }

private:
    using ReadElement = void (*)(ObjectReader&, const Kernel::CZoltKernelObjSource&);

    void Read(std::string_view tag, const Kernel::CZoltKernelObjSource& element) {
        for (const auto& reader : Readers()) {
            if (reader.first != tag)
                continue;
            if (m_withOverrunHandlers || tag != CZoltOverrunHandler::kElement)
                reader.second(*this, element);
            return;
        }
    }

    // Read in place at the end of the list (the kinds copy, they do not move).
    template <class T>
    static void ReadOne(ObjectReader& reader, const Kernel::CZoltKernelObjSource& element) {
        std::vector<T>& list = reader.m_configs.List<T>();
        T& obj = list.emplace_back();
        const size_t place = ++reader.m_read[T::kKind];
        {
            // A value the object's element holds that is no value of its key is
            // reported under the object's name.
            std::optional<CZoltReadObject> name;
            if (CZoltReadScope::Current())
                name.emplace(T::ObjectNameOf(element));
            obj.LoadFrom(element);
        }
        const size_t kept = reader.m_seen[T::kKind].Insert(list, IdentityKey(obj), list.size() - 1);
        if (kept == IdentitySet::kTaken) {
            reader.m_places[T::kKind].push_back(place);
            return;
        }
        if (reader.m_dropped)
            reader.Dropped(list[kept], obj, kept, place);
        list.pop_back();
    }

    template <class T> void Dropped(const T& kept, const T& dropped, size_t keptIndex, size_t place) {
        ZoltDroppedObject record;
        record.object = kept.GetObjectName();
        record.element = T::kElement;
        record.key = T::IdentityKeyName();
        record.value = IdentityKey(kept);
        const size_t ownIndex = keptIndex - m_first[T::kKind];
        record.kept = keptIndex >= m_first[T::kKind] ? m_places[T::kKind][ownIndex] : 0;
        record.dropped = place;
        if (const char* key = DetailKey<T>()) {
            record.detailKey = key;
            record.keptDetail = Detail(kept, key);
            record.droppedDetail = Detail(dropped, key);
        }
        m_dropped->Drop(std::move(record));
    }

    // By tag; sixteen of them, looked up once per element.
    static const std::vector<std::pair<std::string_view, ReadElement>>& Readers() {
        static const std::vector<std::pair<std::string_view, ReadElement>> readers = [] {
            std::vector<std::pair<std::string_view, ReadElement>> table;
            ForEachSectionKind([&](auto prototype) {
                using T = decltype(prototype);
                table.emplace_back(T::kElement, &ObjectReader::ReadOne<T>);
            });
            return table;
        }();
        return readers;
    }

    CKernelStdConfigs& m_configs;
    bool m_withOverrunHandlers;
    CZoltReadLog* m_dropped;
    SeenKeys m_seen;
    // Per kind: the elements read, the list's size before them, and the
    // place among those elements of each object taken.
    std::array<size_t, Kernel::kKindDev + 1> m_read{};
    std::array<size_t, Kernel::kKindDev + 1> m_first{};
    std::array<std::vector<size_t>, Kernel::kKindDev + 1> m_places;
};

} // namespace

void CKernelStdConfigs::ReadObjects(const ptree& kernel, bool withOverrunHandlers) {
    // The 2.x layout's reading drops a second object of an identity as it did.
    ObjectReader objects(*this, withOverrunHandlers, nullptr);
    for (const auto& child : kernel)
        objects.Read(child);
}

bool CKernelStdConfigs::Load(const char* projectFile, ConfigsVersionInfo* record, ZoltErrors& errors) {
    CTalXmlReader reader(projectFile ? projectFile : "");
    std::string error;
    // Only the kernel's sections become trees, and their objects one at a
    // time: a large project is never held whole as a tree.
    static const std::vector<std::string> objectElements = ObjectReader::Elements();
    if (!reader.ReadSectionsFlat({"Kernel"}, objectElements, error)) {
        ZoltAddError(errors, error);
        return false;
    }
    if (reader.m_tree.empty())
        return false;
    const auto root = reader.m_tree.get_child_optional("KuvoProject");
    if (!root) {
        LogMissing(m_log, projectFile, "KuvoProject");
        return false;
    }
    if (root->empty())
        return false;
    const ptree* kernel = nullptr;
    if (record) {
        const std::string processor = record->extraAttrValue ? record->extraAttrValue : "";
        for (const auto& child : *root) {
            if (child.first == "Kernel" && AttributeOf(child.second, "processor") == processor) {
                kernel = &child.second;
                break;
            }
        }
        if (!kernel)
            return false;
    } else {
        auto it = root->find("Kernel");
        if (it == root->not_found()) {
            LogMissing(m_log, projectFile, "KuvoProject.Kernel");
            return false;
        }
        kernel = &it->second;
    }
    if (kernel->empty() && !reader.HasDeferred(*kernel))
        return false;
    Reset();
    CZoltReadScope scope(m_readLog);
    general.Load(*kernel);
    // Each list takes its objects without growing past them.
    ForEachSectionKind([&](auto prototype) {
        using T = decltype(prototype);
        List<T>().reserve(List<T>().size() + reader.CountDeferred(*kernel, T::kElement));
    });
    ObjectReader objects(*this, true, &m_readLog);
    // The whole file was checked before anything changed; only the parser
    // disagreeing with that check could fail here.
    if (!reader.ForEachDeferredFlat(
            *kernel, [&](const TalXmlFlatElement& child) { objects.Read(child); }, error)) {
        ZoltAddError(errors, error);
        Reset();
        return false;
    }
    return true;
}

void CKernelStdConfigs::FillSection(ptree& kernel, const ConfigsVersionInfo* record, bool exporting) const {
    kernel.put("<xmlattr>.fileversion", std::to_string(record ? record->fileversion : kFileVersion));
    kernel.put("<xmlattr>.pluginversion", std::to_string(record ? record->pluginversion : kPluginVersion));
    if (record && record->extraAttrName)
        kernel.put(ptree::path_type(std::string("<xmlattr>.") + record->extraAttrName, '.'),
                   std::string(record->extraAttrValue ? record->extraAttrValue : ""));
    kernel.put("<xmlattr>.kernelversion", std::to_string(general.version()));

    if (exporting) {
        std::map<std::string, uint32_t> totals = {
            {kSysmemSize.key, KernelStdSystemMemTotal(*this)},
            {kStkmemSize.key, KernelStdStackMemTotal(*this)},
            {kMplmemSize.key, KernelStdPoolMemTotal(*this)},
        };
        for (const KernelStdIdKind& kind : kKernelStdIdKind)
            totals.emplace(kind.maximum.key, uint32_t(kind.Total(*this)));
        general.SaveWith(kernel, totals);
    } else {
        general.Save(kernel);
    }

    ForEachSectionKind([&](auto prototype) {
        using T = decltype(prototype);
        // Overrun handlers are part of the section only while they are in use.
        if (std::is_same<T, CZoltOverrunHandler>::value && !general.enable_ovr())
            return;
        for (const T& obj : List<T>())
            obj.Save(kernel.add_child(T::kElement, ptree()), exporting);
    });
}

bool CKernelStdConfigs::WriteSection(const char* path, const ConfigsVersionInfo* record, bool exporting,
                                     ZoltErrors& errors) {
    std::string error;
    const bool written = ZoltRewriteProjectFile(
        path ? path : "",
        [&](ptree& project) {
            ptree section;
            FillSection(section, record, exporting);
            // With a record naming an attribute, the section of that value
            // (one processor's) is the one replaced.
            if (!record || !record->extraAttrName) {
                ZoltReplaceChild(project, "Kernel", std::move(section));
                return;
            }
            const std::string attrName = record->extraAttrName;
            const std::string attrValue = record->extraAttrValue ? record->extraAttrValue : "";
            ZoltReplaceChild(project, "Kernel", std::move(section),
                             [&](const ptree& held) { return AttributeOf(held, attrName) == attrValue; });
        },
        error, [&] { LogMissing(m_log, path, "KuvoProject"); });
    ZoltAddError(errors, error);
    return written;
}

bool CKernelStdConfigs::Save(const char* projectFile, const ConfigsVersionInfo* record, ZoltErrors& errors) {
    return WriteSection(projectFile, record, false, errors);
}

bool CKernelStdConfigs::Export(const char* exportFile, const ConfigsVersionInfo* record, ZoltErrors& errors) {
    return WriteSection(exportFile, record, true, errors);
}

int CKernelStdConfigs::GetFileVersion(const char* path) {
    return path ? ReadXmlFileVersion(path) : -1;
}

bool CKernelStdConfigs::LoadOldFormat(const char* path, ZoltErrors& errors) {
    CTalXmlReader reader(path ? path : "");
    std::string error;
    if (!reader.Read(error)) {
        ZoltAddError(errors, error);
        return false;
    }
    if (reader.m_tree.empty())
        return false;
    const auto root = reader.m_tree.get_child_optional("config");
    if (!root || root->empty())
        return false;
    const auto kernel = root->get_child_optional("kernel");
    if (!kernel || kernel->empty())
        return false;
    Reset();
    CZoltReadScope scope(m_readLog);
    general.Load(*kernel);
    // The 2.x layout's overrun handlers are not taken over.
    ReadObjects(*kernel, false);
    return true;
}
