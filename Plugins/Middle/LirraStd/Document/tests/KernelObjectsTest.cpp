// The stack's kernel objects against the real kernel's, both ways, through
// validation: every object the stack derives in the network sample and in
// the fixture with every application, taken out of the kernel or held with
// every stored field changed; each feature switched off with its objects
// left in the kernel; the counts objects are numbered by, out of their
// limits; each socket the applications call for, missing from the project.
// Each ends validation with a line naming the object and the setting.

#include "RealPlugins.h"

#include "LirraHost.h"
#include "LirraKernelCheck.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"

#include "PluginFramework/testsupport/LanguageLibraryScope.h"

#include <boost/property_tree/ptree.hpp>

#include <climits>
#include <functional>
#include <memory>
#include <set>

using namespace lirradoc;
using namespace Kernel::Standard;
using Lirra::Standard::CZoltNetIf;
using Lirra::Standard::CZoltSocket;

namespace {

// The tables further down hold the address of this string, and the tests pick a project's cases by
// comparing addresses, not text. A copy with the same path would match no case, so loops that use
// those tables must run over &kSample and &kApps.
const std::string kSample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc";
const std::string kApps = std::string(KUVO_SOURCE_DIR) + "/tests/generation/data/apps/KuvoProject.tvc";

using Object = std::shared_ptr<Kernel::CZoltKernelObjBase>;

// Makes an empty object of the class that belongs to a kind, ready for Load or for a comparison.
// Kinds not listed fall to the default and come out as CZoltIsr, so a further kind needs its own
// case here, or its stored fields would be loaded into the wrong class.
Object NewObject(int kind) {
    switch (kind) {
    case CZoltTask::kKind:
        return std::make_shared<CZoltTask>();
    case CZoltSemaphore::kKind:
        return std::make_shared<CZoltSemaphore>();
    case CZoltEventFlag::kKind:
        return std::make_shared<CZoltEventFlag>();
    case CZoltMailbox::kKind:
        return std::make_shared<CZoltMailbox>();
    case CZoltFixedMemPool::kKind:
        return std::make_shared<CZoltFixedMemPool>();
    default:
        return std::make_shared<CZoltIsr>();
    }
}

// Reads the objects of one kind out of the kernel plug-in: first the count, then one request for
// each index from 0 to count - 1, with a new T as the place the answer is written to. T, countKey
// and objectKey must belong together. The object goes over as a bare address, so the compiler
// can't notice a wrong pairing. Results are appended, which lets one vector gather several kinds.
template <class T>
void Fetch(CRealPlugins& plugins, const char* countKey, const char* objectKey, std::vector<Object>& into) {
    // Starts at 0 so that a request left unanswered gives no objects instead of a loop over a
    // random count.
    int count = 0;
    ZoltpParamRequest countRequest{countKey, ZOLTP_VALUE_INT, 0, 0, &count, nullptr};
    plugins.kernelLibrary.table->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL,
                                               reinterpret_cast<LPARAM>(&countRequest));
    for (int i = 0; i < count; ++i) {
        auto object = std::make_shared<T>();
        // The index i chooses which object answers. The request only borrows the address, and the
        // shared pointer keeps the object alive until it is stored in the result.
        ZoltpParamRequest request{objectKey, ZOLTP_VALUE_INT, i, 0, object.get(), nullptr};
        plugins.kernelLibrary.table->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL,
                                                   reinterpret_cast<LPARAM>(&request));
        into.push_back(object);
    }
}

// Every object of the kinds the stack makes that the kernel holds.
std::vector<Object> KernelObjects(CRealPlugins& plugins) {
    // The objects are the test's own, filled at the time of the call, so they keep their values
    // while the kernel is edited afterwards. The tests rely on this to put the kernel back as it
    // was. The kinds follow one another in the order of these calls, and StackObjects keeps that
    // order.
    std::vector<Object> objects;
    Fetch<CZoltTask>(plugins, "CFG_TSK_COUNT", "CFG_TSK_OBJECT", objects);
    Fetch<CZoltSemaphore>(plugins, "CFG_SEM_COUNT", "CFG_SEM_OBJECT", objects);
    Fetch<CZoltEventFlag>(plugins, "CFG_FLG_COUNT", "CFG_FLG_OBJECT", objects);
    Fetch<CZoltMailbox>(plugins, "CFG_MBX_COUNT", "CFG_MBX_OBJECT", objects);
    Fetch<CZoltFixedMemPool>(plugins, "CFG_MPF_COUNT", "CFG_MPF_OBJECT", objects);
    Fetch<CZoltIsr>(plugins, "CFG_ISR_COUNT", "CFG_ISR_OBJECT", objects);
    return objects;
}

// A request to the kernel plug-in as the host hands it an object of the stack.
void ToKernel(CRealPlugins& plugins, unsigned request, const Kernel::CZoltKernelObjBase& object) {
    // LPARAM carries only an address without a type, so the kind has to travel beside it in
    // WPARAM. The address is that of the base class part, and the object need only live until the
    // call returns, which lets callers pass temporaries.
    plugins.kernelLibrary.table->HandleRequest(request, WPARAM(object.GetKind()),
                                               reinterpret_cast<LPARAM>(&object));
}

// The objects a sink is sent, as "<kind> <ID>", by message.
class CRecordingSink : public IKernelObjectSink {
public:
    // Anything but a removal is counted as added, so an update message would land there too. Being
    // sets, the two members show which objects were sent, not how often or in what order.
    void Take(UINT message, WPARAM, const Kernel::CZoltKernelObjBase& object) override {
        (message == UM_REMOVE_KERNEL_OBJECT ? removed : added).insert(Key(object));
    }
    // The kind is part of the key so that two objects of different kinds with the same ID stay
    // apart. A task, whose kind is 0, gives for example "0 ID_HTTPD_TSK1".
    static std::string Key(const Kernel::CZoltKernelObjBase& object) {
        return std::to_string(object.GetKind()) + " " + LirraCheck::IdOf(object);
    }
    std::set<std::string> added;
    std::set<std::string> removed;
};

// The objects of the kernel the stack derives: those switching the stack off
// takes out (sent into a sink, so that neither the kernel nor the CPU changes;
// the stack's section is read again after).
std::vector<Object> StackObjects(CRealPlugins& plugins, const std::string& project) {
    // Gets its answer in two steps: the removals sent to the sink give the keys, and the kernel's
    // own objects are then filtered by them. The fields returned are therefore those the kernel
    // holds, and an object the stack would remove but the kernel lacks is left out. The project is
    // opened again on the way, so a caller's earlier edits to the stack's settings are lost. Edit
    // after this call, not before.
    CRecordingSink sink;
    {
        CLirraStdDocument* document = plugins.Document();
        // The sink is declared outside this block because the scope holds its address and must end
        // first, and because its keys are read afterwards.
        CKernelObjectSinkScope scope(document->Host(), &sink);
        document->Allocation().SetStackUse(false, document->GetLirraConfigs().coreId);
    }
    // Switching the stack off changed its settings in memory. Reading the project again brings
    // them back before a caller validates.
    EXPECT_EQ(plugins.Lirra()->OpenProject(project.c_str()), 0);
    std::vector<Object> objects;
    for (const Object& object : KernelObjects(plugins))
        if (sink.removed.count(CRecordingSink::Key(*object)))
            objects.push_back(object);
    return objects;
}

// The outcome of one validation run: the verdict and the log lines it wrote. Tests check both,
// since a run could fail with the wrong line or write a line and still pass.
struct Validation {
    bool valid = false;
    std::vector<std::string> lines; // UTF-8
};

Validation Validate(CRealPlugins& plugins) {
    // The frame gathers lines from run to run. Without clearing them, the lines of an earlier
    // validation would be counted with this one's.
    plugins.frame.lines.clear();
    Validation result;
    result.valid = plugins.Document()->Validate(plugins.Document()->GetLog());
    // The log arrives in code page 932, while the texts expected here are compared as UTF-8.
    // Without the conversion no Japanese line would match.
    for (const std::string& line : plugins.frame.lines)
        result.lines.push_back(babel::sjis_cp932_to_utf8(line));
    return result;
}

// Puts each line in one text with a line break after it. Two lists compared this way must agree in
// content, number and order, and a failure prints them readably.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The lines that hold every one of the texts.
std::vector<std::string> LinesWith(const std::vector<std::string>& lines,
                                   const std::vector<std::string>& texts) {
    // Plain substring search, so callers that look for an ID put a space on both sides of it.
    // Otherwise "ID_HTTPD_TSK1" would also be found in a line about ID_HTTPD_TSK12. With no texts
    // given, every line matches.
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (std::all_of(texts.begin(), texts.end(),
                        [&](const std::string& text) { return line.find(text) != std::string::npos; }))
            found.push_back(line);
    return found;
}

// A stored text changed: a flag turned, a number one up, any other text longer.
std::string ChangedText(const std::string& text) {
    // The new text must differ from the old one and still be of the same sort, or the object would
    // not keep it when loaded. Examples: "true" becomes "false", "0x1f" becomes "0x20", "15"
    // becomes "16", and an empty text becomes "x".
    if (text == "true" || text == "false")
        return text == "true" ? "false" : "true";
    // Must come before the test for digits, which the "x" would fail: "0x1f" would then become
    // "0x1fx". The result is written in lower case without leading zeros, so "0x0009" becomes
    // "0xa".
    if (text.size() > 2 && text.compare(0, 2, "0x") == 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%lx", std::stoul(text.substr(2), nullptr, 16) + 1);
        return hex;
    }
    // The check for empty text is needed because all_of is true for an empty range, and stoull
    // throws when it is given no digits.
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::to_string(std::stoull(text) + 1);
    return text + "x";
}

// The object with every key its kind stores changed but its ID; keys: those keys.
Object Changed(const Kernel::CZoltKernelObjBase& object, std::vector<std::string>& keys) {
    // Works on the stored form instead of on single setters: save the object, alter each child of
    // the node, load the node into a new object of the same kind. A field added to Save later is
    // thus covered without a change here. The names of the altered children are appended to keys,
    // so the caller passes an empty vector for each object.
    boost::property_tree::ptree node;
    object.Save(node, false);
    for (auto& child : node) {
        // Boost's property tree keeps an element's attributes under this child name. They are left
        // as they are, so that the changed object still carries its ID and the kernel can find the
        // one to update.
        if (child.first == "<xmlattr>")
            continue;
        child.second.data() = ChangedText(child.second.data());
        keys.push_back(child.first);
    }
    Object changed = NewObject(object.GetKind());
    changed->Load(node, false);
    // Every change is one the kernel keeps.
    boost::property_tree::ptree kept;
    changed->Save(kept, false);
    // Guards the tests that use the result. If loading dropped or corrected a value, the kernel
    // would hold the old one, and a missing complaint from validation would look like a fault of
    // the comparison.
    for (const std::string& key : keys)
        EXPECT_EQ(kept.get<std::string>(key), node.get<std::string>(key))
            << LirraCheck::IdOf(object) << " " << key;
    return changed;
}

} // namespace

// Each object the stack derives, taken out of the kernel, then held with
// every stored field changed: one line names it (and every field), and
// validation fails; put back, it passes.
TEST(StackKernelObjects, EachDerivedObjectTheKernelLacksOrHoldsOtherwiseIsNamed) {
    // The phases build on one another for each project: a passing start, all objects removed, all
    // put back, all changed, all restored. Each project gets plug-ins of its own, so nothing is
    // carried over from one to the next.
    for (const std::string& project : {kSample, kApps}) {
        SCOPED_TRACE(project);
        CRealPlugins plugins;
        ASSERT_TRUE(plugins.Started());
        plugins.Open(project, true);
        // The project must pass as it is. Otherwise a line found in a later phase could come from
        // the project itself and not from the change made to the kernel.
        const Validation clean = Validate(plugins);
        ASSERT_TRUE(clean.valid) << Joined(clean.lines);
        // Taken while the kernel still holds its objects, because the loops below use this list
        // both to remove them and to put them back.
        const std::vector<Object> objects = StackObjects(plugins, project);
        std::set<std::string> ids;
        for (const Object& object : objects)
            ids.insert(LirraCheck::IdOf(*object));
        // The loops below would pass without checking a thing if the list were empty or short.
        // These IDs, from the stack itself, its devices and its applications, must be in it for
        // both projects.
        for (const char* id :
             {"ID_LIRRA_TMR_TSK", "ID_LIRRA_SEM", "ID_LIRRA_NETBUF_MPF", "ID_LIRRA_ETH0_FLG",
              "ID_LIRRA_PPP0_SND_MBX", "ID_HTTPD_TSK2", "ID_MQTTC_SND_MPF0", "ID_SNMP_FLG_TRP"})
            EXPECT_TRUE(ids.count(id)) << id;

        // Each object is compared on its own: all of them at once, one line each.
        for (const Object& object : objects)
            ToKernel(plugins, REQ_REMOVE_KERNEL_OBJECT, *object);
        const Validation removed = Validate(plugins);
        EXPECT_FALSE(removed.valid);
        for (const Object& object : objects) {
            const std::string id = LirraCheck::IdOf(*object);
            // Exactly one line may name the object: none means it was overlooked, two that it was
            // reported twice. The spaces around the ID keep it from matching a longer one.
            const std::vector<std::string> missing = LinesWith(removed.lines, {" " + id + " "});
            ASSERT_EQ(missing.size(), 1u) << id << "\n" << Joined(removed.lines);
            // Searching backwards from position 0 can only match at the start, so a result of 0
            // means that the line begins with this prefix.
            EXPECT_EQ(missing[0].rfind("[Middle-Lirra] ", 0), 0u) << missing[0];
            EXPECT_NE(missing[0].find(" " + id + " が必要ですが、カーネルにありません。"), std::string::npos)
                << missing[0];
        }
        // The originals go back first. An object still absent would be reported as missing, and
        // its fields would not be compared at all.
        for (const Object& object : objects)
            ToKernel(plugins, REQ_ADD_KERNEL_OBJECT, *object);

        // One list of changed keys for each object, at the same index as the object. Changed fills
        // them through its reference parameter.
        std::vector<std::vector<std::string>> keys(objects.size());
        for (size_t i = 0; i < objects.size(); ++i)
            ToKernel(plugins, REQ_UPDATE_KERNEL_OBJECT, *Changed(*objects[i], keys[i]));
        const Validation differs = Validate(plugins);
        EXPECT_FALSE(differs.valid);
        for (size_t i = 0; i < objects.size(); ++i) {
            const std::string id = LirraCheck::IdOf(*objects[i]);
            // All fields of one object that differ share a single line, so the count stays 1
            // however many were changed. Each changed key must then appear in that line followed
            // by " = ", which shows that the comparison doesn't stop at the first difference.
            const std::vector<std::string> named = LinesWith(differs.lines, {" " + id + " "});
            ASSERT_EQ(named.size(), 1u) << id << "\n" << Joined(differs.lines);
            EXPECT_NE(named[0].find(" " + id + " には "), std::string::npos) << named[0];
            for (const std::string& key : keys[i])
                EXPECT_NE(named[0].find(key + " = "), std::string::npos) << key << "\n" << named[0];
        }
        // An update with the original undoes all changed fields at once. The validation after it
        // shows that the complaints came from the edits alone and that no phase left anything
        // behind in the kernel.
        for (const Object& object : objects)
            ToKernel(plugins, REQ_UPDATE_KERNEL_OBJECT, *object);
        const Validation restored = Validate(plugins);
        EXPECT_TRUE(restored.valid) << Joined(restored.lines);
    }
}

// The comparison takes two objects for the same only when every field is:
// each key an object stores, changed alone (an attribute too), tells them
// apart; objects of two kinds are never the same; only the stack's kinds are
// copied.
TEST(StackKernelObjects, ObjectsAreTheSameOnlyWithEveryStoredKeyEqual) {
    for (const int kind : {CZoltTask::kKind, CZoltSemaphore::kKind, CZoltEventFlag::kKind, CZoltMailbox::kKind,
                           CZoltFixedMemPool::kKind, CZoltIsr::kKind}) {
        // A newly made object with its default values is enough here, since only the comparison is
        // tested and neither plug-ins nor a project are involved.
        const Object base = NewObject(kind);
        const auto copy = LirraCheck::CopyOf(*base);
        ASSERT_NE(copy, nullptr) << kind;
        EXPECT_TRUE(LirraCheck::SameFields(*base, *copy)) << kind;
        // The other object must be of another kind: a task is compared with an interrupt service
        // routine, and each of the other kinds with a task.
        EXPECT_EQ(LirraCheck::SameFields(*base, *NewObject(kind == CZoltTask::kKind ? CZoltIsr::kKind
                                                                                    : CZoltTask::kKind)),
                  false)
            << kind;
        boost::property_tree::ptree node;
        base->Save(node, false);
        std::vector<std::string> paths;
        // Collects the path of each stored value. Attributes sit one level deeper, so they get the
        // prefix "<xmlattr>." with the dot that Boost's property tree uses to separate the levels
        // of a path.
        for (const auto& child : node) {
            if (child.first != "<xmlattr>")
                paths.push_back(child.first);
            else
                for (const auto& attribute : child.second)
                    paths.push_back("<xmlattr>." + attribute.first);
        }
        // If an object saved few keys or none, the loop below would prove next to nothing and
        // still pass.
        ASSERT_GT(paths.size(), 4u) << kind;
        for (const std::string& path : paths) {
            // A new copy of the saved node for each path keeps the changes apart. With earlier
            // changes still in it, a key the comparison ignores would go unnoticed, because the
            // objects would differ anyway.
            boost::property_tree::ptree edited = node;
            edited.put(path, ChangedText(node.get<std::string>(path)));
            const Object changed = NewObject(kind);
            changed->Load(edited, false);
            EXPECT_FALSE(LirraCheck::SameFields(*base, *changed)) << kind << " " << path;
        }
    }
    // A cyclic handler is a kernel object of a kind the stack doesn't make. The answer is a null
    // pointer, so code that calls CopyOf has to check for it.
    EXPECT_EQ(LirraCheck::CopyOf(CZoltCyclicHandler()), nullptr);
}

namespace {

// Fields of derived objects edited by hand in the kernel section, and the lines they give.
struct FieldCase {
    const char* name;
    // Must name the class that edit casts to. The cast is a static_cast and checks nothing, and
    // the object handed to it is made from this kind.
    int kind;
    const char* id;
    std::function<void(Kernel::CZoltKernelObjBase&)> edit;
    // The complete line, which must be the only one validation writes. It gives the setting the
    // object is derived from, the values needed, and then the values the kernel has.
    const char* line;
};

} // namespace

TEST(StackKernelObjects, HandEditedFieldsAreNamedWithTheSettingThatDerivesThem) {
    const FieldCase cases[] = {
        {"the stack's semaphore counting from 0", CZoltSemaphore::kKind, "ID_LIRRA_SEM",
         [](auto& o) { static_cast<CZoltSemaphore&>(o).set_isemcnt(0); },
         "[Middle-Lirra] General: CFG_LIRRA_USE = \"true\": セマフォ ID_LIRRA_SEM には CFG_ISEMCNT = \"1\" "
         "が必要ですが、カーネルでは CFG_ISEMCNT = \"0\" です。"},
        {"the stack's semaphore up to 5", CZoltSemaphore::kKind, "ID_LIRRA_SEM",
         [](auto& o) { static_cast<CZoltSemaphore&>(o).set_maxsem(5); },
         "[Middle-Lirra] General: CFG_LIRRA_USE = \"true\": セマフォ ID_LIRRA_SEM には CFG_MAXSEM = \"1\" "
         "が必要ですが、カーネルでは CFG_MAXSEM = \"5\" です。"},
        {"the PPP link's mailbox by message priority", CZoltMailbox::kKind, "ID_LIRRA_PPP0_SND_MBX",
         [](auto& o) { static_cast<CZoltMailbox&>(o).set_mbxatr(2); },
         "[Middle-Lirra] NetIf ID_NETIF_DEV2: CFG_LIRRA_IFDEV = \"PPP0\": メールボックス "
         "ID_LIRRA_PPP0_SND_MBX "
         "には CFG_MBXATR = \"0\" が必要ですが、カーネルでは CFG_MBXATR = \"2\" です。"},
        {"an HTTP session's task at another priority and stack", CZoltTask::kKind, "ID_HTTPD_TSK2",
         [](auto& o) {
             // Two fields are changed in this case to fix how they are listed: both needed values
             // come first (6 and 4096), then both of the kernel's (3 and 512), in the same order.
             static_cast<CZoltTask&>(o).set_itskpri(3);
             static_cast<CZoltTask&>(o).set_stksz(512);
         },
         "[Middle-Lirra] NetApplication HTTPd: CFG_LIRRA_HTTPD_SESSION = \"2\": タスク ID_HTTPD_TSK2 には "
         "CFG_ITSKPRI = \"6\", CFG_STKSZ = \"4096\" が必要ですが、カーネルでは CFG_ITSKPRI = \"3\", "
         "CFG_STKSZ = "
         "\"512\" です。"},
        {"the network buffers fewer", CZoltFixedMemPool::kKind, "ID_LIRRA_NETBUF_MPF",
         [](auto& o) { static_cast<CZoltFixedMemPool&>(o).set_blkcnt(8); },
         // The sample's buffers are the standard mode's.
         "[Middle-Lirra] General: CFG_LIRRA_PARAM_MODE = \"Params/LirraParamsStandard.xml\", "
         "CFG_PERIPH_ETHER_RXBUFFER = \"8\", "
         "CFG_LIRRA_IFMTU = \"1500\": 固定長メモリプール ID_LIRRA_NETBUF_MPF には CFG_BLKCNT = \"16\" "
         "が必要ですが、カーネルでは CFG_BLKCNT = \"8\" です。"},
        {"an MQTT pool's blocks sized otherwise", CZoltFixedMemPool::kKind, "ID_MQTTC_RCV_MPF0",
         [](auto& o) { static_cast<CZoltFixedMemPool&>(o).set_expression("16 + 128"); },
         "[Middle-Lirra] NetApplication MQTTc: CFG_LIRRA_MQTTC_CLI_COUNT = \"1\", CFG_LIRRA_MQTTC_MSG_SIZE = "
         "\"256\", CFG_LIRRA_MQTTC_RCV_BUFFER_CNT = \"8\": 固定長メモリプール ID_MQTTC_RCV_MPF0 には "
         "CFG_MPFEXP = \"16 + 256\" が必要ですが、カーネルでは CFG_MPFEXP = \"16 + 128\" です。"},
        {"the SNMP trap task with another function", CZoltTask::kKind, "ID_SNMP_TSK_TRP",
         [](auto& o) { static_cast<CZoltTask&>(o).set_task("my_trap"); },
         "[Middle-Lirra] NetApplication SNMP: CFG_LIRRA_SNMP_MAX_TRP_CNT = \"12\", "
         "CFG_LIRRA_SNMP_VEN_TRP_CNT = "
         "\"8\": タスク ID_SNMP_TSK_TRP には CFG_TASK = \"snmp_trap_tsk\" が必要ですが、カーネルでは "
         "CFG_TASK = "
         "\"my_trap\" です。"},
    };
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    plugins.Open(kSample, true);
    // Read once, before any case runs. Each case takes its object from here and puts it back from
    // here, so this list must stay unedited.
    const std::vector<Object> kernel = KernelObjects(plugins);
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Looks for kind and ID together, since the kernel's objects of all six kinds are in one
        // list and the ID alone doesn't say which class the edit may cast to.
        const auto held = std::find_if(kernel.begin(), kernel.end(), [&](const Object& o) {
            return o->GetKind() == c.kind && LirraCheck::IdOf(*o) == c.id;
        });
        ASSERT_NE(held, kernel.end());
        // Saving and loading makes a separate copy. Editing the object found would change the very
        // one that is used to restore the kernel below.
        Object edited = NewObject(c.kind);
        boost::property_tree::ptree node;
        (*held)->Save(node, false);
        edited->Load(node, false);
        c.edit(*edited);
        ToKernel(plugins, REQ_UPDATE_KERNEL_OBJECT, *edited);
        const Validation result = Validate(plugins);
        EXPECT_FALSE(result.valid);
        EXPECT_EQ(result.lines, std::vector<std::string>{c.line});
        // Without this the next case would see two differing objects and two lines, and its
        // comparison with a single line would fail.
        ToKernel(plugins, REQ_UPDATE_KERNEL_OBJECT, **held);
    }
}

namespace {

// A setting changed as a hand edit of the stack's section would leave it,
// the kernel's section untouched.
struct LeftCase {
    const char* name;
    // Points at kSample or kApps itself. The test runs a case only when this address is the one of
    // the project it has open.
    const std::string* project;
    std::function<void(CLirraStdDocument&)> edit;
    // The lines of validation, all of them; or, with some, lines it holds.
    std::vector<std::string> lines;
    // For a case whose list is only a selection of the lines, such as the whole stack switched
    // off. As it defaults to false, the other cases leave it out and are compared in full.
    bool some = false;
};

// Gives the settings of an application as its own class. The dynamic_cast yields null when the
// model found is of another class, and the exception then ends the test with the name that was
// asked for, where a null pointer would crash it.
template <class M> M& App(CLirraStdDocument& document, const char* name) {
    M* model = dynamic_cast<M*>(document.GetLirraConfigs().apps.Find(name));
    if (!model)
        throw std::runtime_error(std::string("no model ") + name);
    return *model;
}

// Builds the line for an object that is no longer needed. The setting is given with its section,
// key and present value, and the object with the word for its kind before its ID, just as they
// stand in the log.
std::string Left(const std::string& setting, const std::string& object) {
    return "[Middle-Lirra] " + setting + ": " + object + " を必要としませんが、カーネルに残っています。";
}

// Used when no interface refers to a device any more. There is then no interface whose setting
// could be named, so the line names the device instead.
std::string Unused(const std::string& device, const std::string& object) {
    return "[Middle-Lirra] NetDevice " + device + ": どのインタフェースも使っていませんが、カーネルに " +
           object + " が残っています。";
}

// Built at the first call and shared by the later ones. Within each case the expected lines run by
// kind: tasks, semaphores, event flags, mailboxes, memory pools, interrupt service routines. The
// order counts, because the test compares the whole text of the log.
const std::vector<LeftCase>& LeftCases() {
    static const std::string snmpOff = "NetApplication SNMP: CFG_LIRRA_SNMP_USE = \"false\"";
    static const std::string mqttOff = "NetApplication MQTTc: CFG_LIRRA_MQTTC_USE = \"false\"";
    static const std::string sslOff = "SSL: CFG_LIRRA_SSL_USE = \"false\"";
    static const std::string stackOff = "General: CFG_LIRRA_USE = \"false\"";
    static const std::vector<LeftCase> cases = {
        {"HttpSessionsTwoToOne",
         &kSample,
         [](auto& d) { App<CLirraHttpd>(d, "HTTPd").sessions = 1; },
         {Left("NetApplication HTTPd: CFG_LIRRA_HTTPD_SESSION = \"1\"", "タスク ID_HTTPD_TSK2")}},
        {"HttpServerOff",
         &kSample,
         [](auto& d) { App<CLirraHttpd>(d, "HTTPd").set_enable(false); },
         {Left("NetApplication HTTPd: CFG_LIRRA_HTTPD_USE = \"false\"", "タスク ID_HTTPD_TSK1"),
          Left("NetApplication HTTPd: CFG_LIRRA_HTTPD_USE = \"false\"", "タスク ID_HTTPD_TSK2")}},
        {"SslOff",
         &kSample,
         [](auto& d) { d.GetLirraConfigs().ssl.enable = false; },
         {Left(sslOff, "セマフォ ID_LIRRA_SSL_CRYP_SEM"), Left(sslOff, "セマフォ ID_LIRRA_SSL_HASH_SEM"),
          Left(sslOff, "固定長メモリプール ID_LIRRA_SSL_MPF")}},
        {"SnmpOff",
         &kSample,
         [](auto& d) { App<CLirraSnmp>(d, "SNMP").set_enable(false); },
         {Left(snmpOff, "タスク ID_SNMP_TSK"), Left(snmpOff, "タスク ID_SNMP_TSK_TRP"),
          Left(snmpOff, "セマフォ ID_SNMP_SEM"), Left(snmpOff, "セマフォ ID_SNMP_SEM_TRP"),
          Left(snmpOff, "イベントフラグ ID_SNMP_FLG"), Left(snmpOff, "イベントフラグ ID_SNMP_FLG_TRP"),
          Left(snmpOff, "メールボックス ID_SNMP_MBX"), Left(snmpOff, "メールボックス ID_SNMP_MBX_TRP")}},
        {"SnmpTrapCountsZero",
         &kSample,
         [](auto& d) {
             // The sample's counts are 12 and 8, and both go to 0. Only the four objects ending in
             // _TRP are then left over. SNMP itself stays on, so its other task, semaphore, event
             // flag and mailbox are still needed and get no line.
             App<CLirraSnmp>(d, "SNMP").maxTraps = 0;
             App<CLirraSnmp>(d, "SNMP").vendorTraps = 0;
         },
         {Left("NetApplication SNMP: CFG_LIRRA_SNMP_MAX_TRP_CNT = \"0\", CFG_LIRRA_SNMP_VEN_TRP_CNT = \"0\"",
               "タスク ID_SNMP_TSK_TRP"),
          Left("NetApplication SNMP: CFG_LIRRA_SNMP_MAX_TRP_CNT = \"0\", CFG_LIRRA_SNMP_VEN_TRP_CNT = \"0\"",
               "セマフォ ID_SNMP_SEM_TRP"),
          Left("NetApplication SNMP: CFG_LIRRA_SNMP_MAX_TRP_CNT = \"0\", CFG_LIRRA_SNMP_VEN_TRP_CNT = \"0\"",
               "イベントフラグ ID_SNMP_FLG_TRP"),
          Left("NetApplication SNMP: CFG_LIRRA_SNMP_MAX_TRP_CNT = \"0\", CFG_LIRRA_SNMP_VEN_TRP_CNT = \"0\"",
               "メールボックス ID_SNMP_MBX_TRP")}},
        {"MqttOff",
         &kSample,
         [](auto& d) { App<CLirraMqttc>(d, "MQTTc").set_enable(false); },
         {Left(mqttOff, "タスク ID_MQTTC_SND_TSK0"), Left(mqttOff, "タスク ID_MQTTC_RCV_TSK0"),
          Left(mqttOff, "タスク ID_MQTTC_APPRCV_TSK0"), Left(mqttOff, "セマフォ ID_MQTTC_LOC_SEM0"),
          Left(mqttOff, "イベントフラグ ID_MQTTC_FLG0"),
          Left(mqttOff, "固定長メモリプール ID_MQTTC_SND_MPF0"),
          Left(mqttOff, "固定長メモリプール ID_MQTTC_RCV_MPF0")}},
        {"DhcpSampleOff",
         &kSample,
         [](auto& d) { App<CLirraDhcpCli>(d, "DHCPClient").sampleOutput = false; },
         {Left(
              "NetApplication DHCPClient: CFG_LIRRA_DHCPCLI_EXT_USE = \"true\", CFG_LIRRA_DHCPC_SAMPLE_OUT = "
              "\"false\"",
              "タスク ID_DHCPC_SMPL_TSK"),
          Left(
              "NetApplication DHCPClient: CFG_LIRRA_DHCPCLI_EXT_USE = \"true\", CFG_LIRRA_DHCPC_SAMPLE_OUT = "
              "\"false\"",
              "イベントフラグ ID_DHCPC_SMPL_FLG")}},
        {"PppInterfaceRemoved",
         &kSample,
         [](auto& d) {
             auto& interfaces = d.GetLirraConfigs().interfaces;
             // The stack's settings lose the interface while the kernel keeps the tasks,
             // semaphore, event flag and mailboxes of the device PPP0. remove_if only moves the
             // remaining entries forward, so erase is needed to shorten the list.
             interfaces.erase(
                 std::remove_if(interfaces.begin(), interfaces.end(),
                                [](const CZoltNetIf& netIf) { return netIf.devname() == "PPP0"; }),
                 interfaces.end());
         },
         {Unused("PPP0", "タスク ID_LIRRA_PPP0_TIM_TSK"), Unused("PPP0", "タスク ID_LIRRA_PPP0_RCV_TSK"),
          Unused("PPP0", "タスク ID_LIRRA_PPP0_SND_TSK"), Unused("PPP0", "タスク ID_LIRRA_PPP0_CTL_TSK"),
          Unused("PPP0", "セマフォ ID_LIRRA_PPP0_SEM"), Unused("PPP0", "イベントフラグ ID_LIRRA_PPP0_FLG"),
          Unused("PPP0", "メールボックス ID_LIRRA_PPP0_SND_MBX"),
          Unused("PPP0", "メールボックス ID_LIRRA_PPP0_RCV_MBX")}},
        {"StackOff",
         &kSample,
         [](auto& d) { d.GetLirraConfigs().use = false; },
         {Left(stackOff, "タスク ID_LIRRA_TMR_TSK"), Left(stackOff, "タスク ID_LIRRA_ETH0_RCV_TSK"),
          Left(stackOff, "タスク ID_HTTPD_TSK2"), Left(stackOff, "セマフォ ID_LIRRA_SEM"),
          Left(stackOff, "イベントフラグ ID_LIRRA_PPP0_FLG"),
          Left(stackOff, "メールボックス ID_TELNETD_MBX1"),
          Left(stackOff, "固定長メモリプール ID_LIRRA_NETBUF_MPF")},
         true},
        {"FtpSessionsTwoToOne",
         &kApps,
         [](auto& d) { App<CLirraFtpd>(d, "FTPd").sessions = 1; },
         {Left("NetApplication FTPd: CFG_LIRRA_FTPD_SESSION = \"1\"", "タスク ID_FTPD_TSK2")}},
        {"SntpMulticastOff",
         &kApps,
         [](auto& d) { App<CLirraSntpd>(d, "SNTPd").useMulticast = false; },
         {Left("NetApplication SNTPd: CFG_LIRRA_SNTPD_USE_MULTICAST = \"false\"", "タスク ID_SNTP_MC_TSK1")}},
        {"SntpServerOff",
         &kApps,
         [](auto& d) { App<CLirraSntpd>(d, "SNTPd").set_enable(false); },
         {Left("NetApplication SNTPd: CFG_LIRRA_SNTPD_USE = \"false\"", "タスク ID_SNTPD_TSK1"),
          Left("NetApplication SNTPd: CFG_LIRRA_SNTPD_USE = \"false\"", "タスク ID_SNTP_MC_TSK1"),
          Left("NetApplication SNTPd: CFG_LIRRA_SNTPD_USE = \"false\"", "イベントフラグ ID_SNTPD_FLG1"),
          Left("NetApplication SNTPd: CFG_LIRRA_SNTPD_USE = \"false\"",
               "割込みサービスルーチン ID_SNTPD_ISR")}},
        {"CustomHeadersOff",
         &kApps,
         [](auto& d) { App<CLirraHttpc>(d, "HTTPc").useCustomHeaders = false; },
         {Left(
             "NetApplication HTTPc: CFG_LIRRA_HTTPC_CHDR = \"false\", CFG_LIRRA_HTTPC_DRECORD_COUNT = \"0\", "
             "CFG_LIRRA_HTTPC_SRECORD_COUNT = \"2\"",
             "固定長メモリプール ID_HTTPC_CHDR_MPF")}},
        {"DhcpServerOff",
         &kApps,
         [](auto& d) { App<CLirraDhcpd>(d, "DHCPd").set_enable(false); },
         {Left("NetApplication DHCPd: CFG_LIRRA_DHCPD_USE = \"false\"", "タスク ID_DHCPS_TSK1"),
          Left("NetApplication DHCPd: CFG_LIRRA_DHCPD_USE = \"false\"", "タスク ID_DHCPS_RCV_TSK1"),
          Left("NetApplication DHCPd: CFG_LIRRA_DHCPD_USE = \"false\"", "メールボックス ID_DHCPS_MBX1"),
          Left("NetApplication DHCPd: CFG_LIRRA_DHCPD_USE = \"false\"", "固定長メモリプール ID_DHCPS_MPF1")}},
        {"TftpServerOff",
         &kApps,
         [](auto& d) { App<CLirraTftpd>(d, "TFTPd").set_enable(false); },
         {Left("NetApplication TFTPd: CFG_LIRRA_TFTPD_USE = \"false\"", "タスク ID_TFTPD_TSK1")}},
        {"BsdWrapperOff",
         &kApps,
         [](auto& d) { App<CLirraBSDwrp>(d, "BSDwrp").set_enable(false); },
         {Left("NetApplication BSDwrp: CFG_LIRRA_BSDWRP_USE = \"false\"", "タスク ID_BSDWRP_TSK"),
          Left("NetApplication BSDwrp: CFG_LIRRA_BSDWRP_USE = \"false\"", "メールボックス ID_BSDWRP_MBX"),
          Left("NetApplication BSDwrp: CFG_LIRRA_BSDWRP_USE = \"false\"",
               "固定長メモリプール ID_BSDWRP_MPF")}},
        {"RstpOff",
         &kApps,
         [](auto& d) { App<CLirraRSTP>(d, "RSTP").set_enable(false); },
         {Left("NetApplication RSTP: CFG_LIRRA_RSTP_USE = \"false\"", "タスク ID_RSTP_TSK"),
          Left("NetApplication RSTP: CFG_LIRRA_RSTP_USE = \"false\"", "セマフォ ID_RSTP_SEM"),
          Left("NetApplication RSTP: CFG_LIRRA_RSTP_USE = \"false\"", "イベントフラグ ID_RSTP_FLG"),
          Left("NetApplication RSTP: CFG_LIRRA_RSTP_USE = \"false\"", "メールボックス ID_RSTP_MBX")}},
    };
    return cases;
}

} // namespace

// Each feature switched off (or given fewer instances) in the stack's
// settings while the kernel keeps its objects: a line per object left.
TEST(StackKernelObjects, FeaturesSwitchedOffWithTheirObjectsLeftAreNamed) {
    for (const std::string* project : {&kSample, &kApps}) {
        CRealPlugins plugins;
        ASSERT_TRUE(plugins.Started());
        plugins.Open(*project, true);
        for (const LeftCase& c : LeftCases()) {
            // Compares addresses, which works because both the loop and the table point at the
            // same two strings.
            if (c.project != project)
                continue;
            SCOPED_TRACE(c.name);
            c.edit(*plugins.Document());
            const Validation result = Validate(plugins);
            EXPECT_FALSE(result.valid);
            if (c.some) {
                for (const std::string& line : c.lines)
                    EXPECT_NE(std::find(result.lines.begin(), result.lines.end(), line), result.lines.end())
                        << line << "\n---\n"
                        << Joined(result.lines);
            } else {
                // Compared as one text, so an extra line, a missing one or a different order fails
                // the case.
                EXPECT_EQ(Joined(result.lines), Joined(c.lines));
            }
            // Takes back the edit, which was made only to the settings in memory; the kernel was
            // not touched. If this failed, each later case would start from the settings of this
            // one, so the test stops here.
            ASSERT_EQ(plugins.Lirra()->OpenProject(project->c_str()), 0);
        }
    }
}

// With the stack switched off, every object the stack derived is named.
TEST(StackKernelObjects, WithTheStackOffEveryObjectOfItsIsNamed) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    plugins.Open(kApps, true);
    // Must come before the stack is switched off: StackObjects opens the project again and would
    // undo that edit.
    const std::vector<Object> objects = StackObjects(plugins, kApps);
    plugins.Document()->GetLirraConfigs().use = false;
    const Validation result = Validate(plugins);
    EXPECT_FALSE(result.valid);
    const std::vector<std::string> left =
        LinesWith(result.lines, {"[Middle-Lirra] General: CFG_LIRRA_USE = \"false\": "});
    // Equal numbers together with exactly one line for each object below mean that lines and
    // objects match one to one, with no line left for an object that isn't the stack's.
    EXPECT_EQ(left.size(), objects.size()) << Joined(result.lines);
    for (const Object& object : objects)
        EXPECT_EQ(LinesWith(left, {" " + LirraCheck::IdOf(*object) + " を必要としませんが"}).size(), 1u)
            << LirraCheck::IdOf(*object);
}

// Objects of the user's whose names only resemble the stack's are none of
// its own: nothing is said of them.
TEST(StackKernelObjects, ObjectsOnlyNamedLikeTheStacksAreLeftAlone) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    plugins.Open(kSample, true);
    std::vector<Object> added;
    // Each ID misses the stack's pattern in one way: no number, a letter before or after the
    // number, a number where the stack's ID has none, a minus sign, or a device that has a letter
    // where its number should be.
    for (const char* id : {"ID_HTTPD_TSK", "ID_HTTPD_TSKA1", "ID_HTTPD_TSK1X", "ID_LIRRA_TMR_TSK2",
                           "ID_SNMP_TSK1", "ID_MQTTC_SND_TSK-1", "ID_LIRRA_PPPX_TIM_TSK"}) {
        auto task = std::make_shared<CZoltTask>();
        task->set_tskid(id);
        task->set_task("user_task");
        added.push_back(task);
    }
    auto semaphore = std::make_shared<CZoltSemaphore>();
    semaphore->set_semid("ID_LIRRA_SEM1");
    added.push_back(semaphore);
    for (const Object& object : added)
        ToKernel(plugins, REQ_ADD_KERNEL_OBJECT, *object);
    const Validation result = Validate(plugins);
    EXPECT_TRUE(result.valid) << Joined(result.lines);
    // A task numbered as the HTTP server numbers its sessions is the server's.
    auto session = std::make_shared<CZoltTask>();
    // The form of the ID decides, not its range: 12 lies beyond both the project's two sessions
    // and the limit of eight, yet the task counts as the server's. The objects added above are
    // still in the kernel, and the single line expected shows that they still go unmentioned.
    session->set_tskid("ID_HTTPD_TSK12");
    ToKernel(plugins, REQ_ADD_KERNEL_OBJECT, *session);
    EXPECT_EQ(Validate(plugins).lines,
              std::vector<std::string>{
                  Left("NetApplication HTTPd: CFG_LIRRA_HTTPD_SESSION = \"2\"", "タスク ID_HTTPD_TSK12")});
}

namespace {

// A count objects are numbered by, set to a value out of its limits.
struct CountCase {
    const std::string* project;
    const char* key;
    // Takes 64 bits so that one list type can hold values for signed and unsigned counts alike.
    // Each setter narrows to the type of its model, so the values listed must fit that type:
    // 4294967295 is used only for the unsigned MQTT count.
    std::function<void(CLirraStdDocument&, int64_t)> set;
    std::vector<int64_t> values;
};

} // namespace

// A count out of its description's limits is one line naming it, and no
// object is derived from it (no line about the kernel), whatever it holds.
TEST(StackKernelObjects, CountsOutOfTheirLimitsAreOneLineAndDeriveNothing) {
    // Each list begins with 0 and the first value above the limit, for example 0 and 5 for a range
    // of 1 to 4. Larger and negative values follow, where deriving objects before checking the
    // count could loop for very long or wrap around.
    const std::vector<CountCase> cases = {
        {&kSample,
         "CFG_LIRRA_MQTTC_CLI_COUNT",
         [](CLirraStdDocument& d, int64_t v) { App<CLirraMqttc>(d, "MQTTc").clientCount = uint32_t(v); },
         {0, 5, 8192, 65536, 2147483648LL, 4294967295LL}},
        {&kSample,
         "CFG_LIRRA_HTTPD_SESSION",
         [](CLirraStdDocument& d, int64_t v) { App<CLirraHttpd>(d, "HTTPd").sessions = int32_t(v); },
         {0, 9, -1, INT32_MIN, INT32_MAX}},
        {&kSample,
         "CFG_LIRRA_TELNETD_SESSION",
         [](CLirraStdDocument& d, int64_t v) { App<CLirraTelnetd>(d, "Telnetd").sessions = int32_t(v); },
         {0, 5, INT32_MAX}},
        {&kApps,
         "CFG_LIRRA_FTPD_SESSION",
         [](CLirraStdDocument& d, int64_t v) { App<CLirraFtpd>(d, "FTPd").sessions = int32_t(v); },
         {0, 5, INT32_MIN, INT32_MAX}},
    };
    for (const std::string* project : {&kSample, &kApps}) {
        CRealPlugins plugins;
        ASSERT_TRUE(plugins.Started());
        plugins.Open(*project, true);
        for (const CountCase& c : cases) {
            if (c.project != project)
                continue;
            for (int64_t value : c.values) {
                SCOPED_TRACE(std::string(c.key) + " " + std::to_string(value));
                c.set(*plugins.Document(), value);
                const Validation result = Validate(plugins);
                EXPECT_FALSE(result.valid);
                EXPECT_EQ(LinesWith(result.lines, {c.key}).size(), 1u) << Joined(result.lines);
                // The lines about missing, differing and leftover objects all contain this word,
                // "kernel". Finding it nowhere shows that the bad count led to no comparison with
                // the kernel, not even for objects that are there.
                EXPECT_TRUE(LinesWith(result.lines, {"カーネル"}).empty()) << Joined(result.lines);
                // Brings back the project's own count before the next value is set. The other
                // settings must be good for exactly one line to name the key.
                ASSERT_EQ(plugins.Lirra()->OpenProject(project->c_str()), 0);
            }
        }
    }
    // More interfaces than the description allows.
    {
        CRealPlugins plugins;
        ASSERT_TRUE(plugins.Started());
        plugins.Open(kSample, true);
        auto& interfaces = plugins.Document()->GetLirraConfigs().interfaces;
        for (const char* id : {"ID_NETIF_DEV3", "ID_NETIF_DEV4", "ID_NETIF_DEV5"}) {
            // Three copies of the first interface are added to the sample's two, which makes five
            // where four are allowed.
            interfaces.push_back(interfaces.front());
            // The copy still carries the ID of the first interface. A separate one keeps repeated
            // IDs out of the check, so that the number of interfaces is what is tested.
            interfaces.back().set_id(id);
        }
        const Validation result = Validate(plugins);
        EXPECT_FALSE(result.valid);
        EXPECT_EQ(
            LinesWith(result.lines, {"[Middle-Lirra] NetIf: インタフェースが 5 個あります (最大 4 個)。"})
                .size(),
            1u)
            << Joined(result.lines);
        EXPECT_TRUE(LinesWith(result.lines, {"カーネル"}).empty()) << Joined(result.lines);
    }
    // The one line the MQTT client's count gives, its value as the model holds it.
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    plugins.Open(kSample, true);
    // 65536 has only zeros in its lower 16 bits, so a count cut to 16 bits on its way to the check
    // or the log would show up as 0 here.
    App<CLirraMqttc>(*plugins.Document(), "MQTTc").clientCount = 65536;
    EXPECT_EQ(Validate(plugins).lines, std::vector<std::string>{"[Middle-Lirra] NetApplication MQTTc: "
                                                                "CFG_LIRRA_MQTTC_CLI_COUNT = \"65536\": "
                                                                "範囲 1～4 の外です。"});
}

// Whatever count a model holds or a page passes, the objects are numbered
// within the description's limits: 4 MQTT clients, 8 HTTP sessions.
TEST(StackKernelObjects, AllocationNeverNumbersPastTheLimits) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    plugins.Open(kSample, true);
    CLirraStdDocument& document = *plugins.Document();
    // The limits are tried from both sides: the model holds the largest value its type allows, and
    // the calls below are also given INT_MAX as their count.
    App<CLirraMqttc>(document, "MQTTc").clientCount = 4294967295u;
    App<CLirraHttpd>(document, "HTTPd").sessions = INT32_MAX;
    CRecordingSink sink;
    {
        // The requests go to the sink and not to the kernel. What was added and what was removed
        // can then be compared separately, although the calls follow directly on each other.
        CKernelObjectSinkScope scope(document.Host(), &sink);
        document.Allocation().SetMQTTcClients(true, INT_MAX);
        document.Allocation().SetMQTTcClients(false, INT_MAX);
        document.Allocation().AddHTTPdSessions(INT_MAX);
        document.Allocation().RemoveHTTPdSessions(INT_MAX);
    }
    for (const std::set<std::string>* objects : {&sink.added, &sink.removed}) {
        // The sink also receives the other objects of each client, such as pools and semaphores.
        // One task name for each application is enough to read off the numbers that were used.
        std::set<std::string> mqtt;
        std::set<std::string> httpd;
        for (const std::string& object : *objects) {
            if (object.find("ID_MQTTC_SND_TSK") != std::string::npos)
                mqtt.insert(object);
            if (object.find("ID_HTTPD_TSK") != std::string::npos)
                httpd.insert(object);
        }
        // Clients are numbered from 0 and sessions from 1, so four clients end at TSK3 and eight
        // sessions at TSK8. The sets must be equal, which also fails if the numbering stops before
        // the limit.
        EXPECT_EQ(mqtt, (std::set<std::string>{"0 ID_MQTTC_SND_TSK0", "0 ID_MQTTC_SND_TSK1",
                                               "0 ID_MQTTC_SND_TSK2", "0 ID_MQTTC_SND_TSK3"}));
        EXPECT_EQ(httpd, (std::set<std::string>{"0 ID_HTTPD_TSK1", "0 ID_HTTPD_TSK2", "0 ID_HTTPD_TSK3",
                                                "0 ID_HTTPD_TSK4", "0 ID_HTTPD_TSK5", "0 ID_HTTPD_TSK6",
                                                "0 ID_HTTPD_TSK7", "0 ID_HTTPD_TSK8"}));
    }
}

// Each socket of the project the stack's applications and interfaces call
// for, deleted from its socket list: one line names it.
TEST(StackKernelObjects, EachSocketTheStackCallsForMissingIsNamed) {
    for (const std::string& project : {kSample, kApps}) {
        SCOPED_TRACE(project);
        CRealPlugins plugins;
        ASSERT_TRUE(plugins.Started());
        plugins.Open(project, true);
        std::vector<CZoltSocket>& sockets = plugins.Document()->GetLirraConfigs().sockets;
        // A copy to loop over and to restore from, since the list in the settings loses an entry
        // in each round.
        const std::vector<CZoltSocket> all = sockets;
        for (size_t i = 0; i < all.size(); ++i) {
            // Only sockets marked this way are tried. The others are skipped, so the test says
            // nothing about what happens when one of them is missing.
            if (!all[i].externaluse())
                continue;
            const std::string id = all[i].socid();
            SCOPED_TRACE(id);
            // The index fits because both lists are equal at the start of each round, which the
            // assignment at the end of the loop ensures.
            sockets.erase(sockets.begin() + long(i));
            const Validation result = Validate(plugins);
            EXPECT_FALSE(result.valid);
            const std::vector<std::string> named = LinesWith(result.lines, {" " + id + " "});
            ASSERT_EQ(named.size(), 1u) << Joined(result.lines);
            EXPECT_EQ(named[0].rfind("[Middle-Lirra] ", 0), 0u) << named[0];
            EXPECT_NE(named[0].find(": ソケット " + id + " が必要ですが、ソケットの一覧にありません。"),
                      std::string::npos)
                << named[0];
            // Puts the socket back in its old place, so that the next round misses only its own.
            // The assignment keeps the same vector, and the reference to it stays valid.
            sockets = all;
        }
    }
    // The socket of the HTTP server's second session, lost from the project.
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    plugins.Open(kSample, true);
    auto& sockets = plugins.Document()->GetLirraConfigs().sockets;
    sockets.erase(std::remove_if(sockets.begin(), sockets.end(),
                                 [](const CZoltSocket& s) { return s.socid() == "ID_SOC_HTTPD2"; }),
                  sockets.end());
    EXPECT_EQ(
        Validate(plugins).lines,
        std::vector<std::string>{"[Middle-Lirra] NetApplication HTTPd: CFG_LIRRA_HTTPD_SESSION = \"2\": "
                                 "ソケット ID_SOC_HTTPD2 が必要ですが、ソケットの一覧にありません。"});
}

// The lines in the other UI language.
TEST(StackKernelObjects, LinesInEnglish) {
    CRealPlugins plugins(1033);
    ASSERT_TRUE(plugins.Started());
    // Declared after the plug-ins, so it is destroyed before them. The library loaded into it has
    // the same number in its name, 1033, as the plug-ins are started with.
    CLanguageLibraryScope language;
    ASSERT_TRUE(language.Load(std::string(KUVO_LIRRA_PLUGIN_DIR) + "/LirraStd.1033.so")) << language.error;
    plugins.Open(kSample, true);
    CLirraStdDocument& document = *plugins.Document();
    // Read before the first edit; the steps below take objects from this list to put the kernel
    // back. Each step expects only its own lines, so it relies on the one before having been
    // undone.
    const std::vector<Object> kernel = KernelObjects(plugins);
    const auto held = [&](const std::string& id) {
        const auto found = std::find_if(kernel.begin(), kernel.end(),
                                        [&](const Object& o) { return LirraCheck::IdOf(*o) == id; });
        EXPECT_NE(found, kernel.end()) << id;
        return *found;
    };

    ToKernel(plugins, REQ_REMOVE_KERNEL_OBJECT, *held("ID_HTTPD_TSK2"));
    EXPECT_EQ(Validate(plugins).lines, std::vector<std::string>{"[Middle-Lirra] NetApplication HTTPd: "
                                                                "CFG_LIRRA_HTTPD_SESSION = \"2\": needs task "
                                                                "ID_HTTPD_TSK2; the kernel has none."});
    // The same task shows both directions: with two sessions it was missing, and now that it is
    // put back and only one session is set, it is left over. The count returns to 2 before the
    // next step.
    App<CLirraHttpd>(document, "HTTPd").sessions = 1;
    ToKernel(plugins, REQ_ADD_KERNEL_OBJECT, *held("ID_HTTPD_TSK2"));
    EXPECT_EQ(Validate(plugins).lines,
              std::vector<std::string>{"[Middle-Lirra] NetApplication HTTPd: "
                                       "CFG_LIRRA_HTTPD_SESSION = \"1\": needs no task "
                                       "ID_HTTPD_TSK2, but the kernel still holds it."});
    App<CLirraHttpd>(document, "HTTPd").sessions = 2;

    // A copy of its own, since the object in the list is needed unchanged to restore the semaphore
    // afterwards.
    auto semaphore =
        std::make_shared<CZoltSemaphore>(static_cast<const CZoltSemaphore&>(*held("ID_LIRRA_SEM")));
    semaphore->set_maxsem(5);
    ToKernel(plugins, REQ_UPDATE_KERNEL_OBJECT, *semaphore);
    EXPECT_EQ(
        Validate(plugins).lines,
        std::vector<std::string>{"[Middle-Lirra] General: CFG_LIRRA_USE = \"true\": needs semaphore "
                                 "ID_LIRRA_SEM with CFG_MAXSEM = \"1\"; the kernel has CFG_MAXSEM = \"5\"."});
    ToKernel(plugins, REQ_UPDATE_KERNEL_OBJECT, *held("ID_LIRRA_SEM"));

    auto& interfaces = document.GetLirraConfigs().interfaces;
    const std::vector<CZoltNetIf> allInterfaces = interfaces;
    // The second entry of the sample is the interface on PPP0. Only the first of the lines it
    // gives is compared, as the complete list is covered by the Japanese cases.
    interfaces.erase(interfaces.begin() + 1);
    const std::vector<std::string> unused = Validate(plugins).lines;
    ASSERT_FALSE(unused.empty());
    EXPECT_EQ(unused[0],
              "[Middle-Lirra] NetDevice PPP0: no interface uses it, but the kernel still holds task "
              "ID_LIRRA_PPP0_TIM_TSK.");
    interfaces = allInterfaces;

    auto& sockets = document.GetLirraConfigs().sockets;
    sockets.erase(std::remove_if(sockets.begin(), sockets.end(),
                                 [](const CZoltSocket& s) { return s.socid() == "ID_MQTTC_SOC0"; }),
                  sockets.end());
    EXPECT_EQ(Validate(plugins).lines,
              std::vector<std::string>{"[Middle-Lirra] NetApplication MQTTc: "
                                       "CFG_LIRRA_MQTTC_CLI_COUNT = \"1\": needs socket "
                                       "ID_MQTTC_SOC0; the socket list has none."});
    // The socket removed above is not put back, and still only one line is expected. With a count
    // out of its range, no socket is called for either, so the missing one goes unmentioned.
    App<CLirraMqttc>(document, "MQTTc").clientCount = 65536;
    const std::vector<std::string> count = Validate(plugins).lines;
    ASSERT_EQ(count.size(), 1u);
    // Only the beginning is compared. How the line goes on to describe the permitted range is left
    // open here.
    EXPECT_EQ(count[0].rfind(
                  "[Middle-Lirra] NetApplication MQTTc: CFG_LIRRA_MQTTC_CLI_COUNT = \"65536\": outside ", 0),
              0u)
        << count[0];
}
