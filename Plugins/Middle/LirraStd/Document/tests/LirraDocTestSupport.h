#pragma once

// What the stack document's tests share: a host frame that records every
// message and answers the kernel's and CPU's queries from tables, a fake of
// the host computer's network, fixture descriptions, and the plug-in object
// started as the host starts it.

#include "LirraParams.h"
#include "LirraStd.h"
#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/tests/LirraTestSupport.h"

#include "PluginFramework/ZoltKernelObjects.h"
#include "PluginFramework/ZoltpPluginExports.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include "Encoding/Babel.h"
#include "Platform/HostNetwork.h"
#include "Platform/MessageBox.h"
#include "Platform/Window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lirradoc {

namespace fs = std::filesystem;

inline std::string Cp932(const std::string& utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

inline std::string Hex(uintptr_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%lX", static_cast<unsigned long>(value));
    return text;
}

// A kernel object as "<kind> <identity> ext=<0|1>", pools with their counts.
inline std::string DescribeObject(WPARAM kindWord, LPARAM lParam) {
    using namespace Kernel::Standard;
    const auto* object = reinterpret_cast<const Kernel::CZoltKernelObjBase*>(lParam);
    const std::string ext = std::string(" ext=") + (object->externaluse() ? "1" : "0");
    switch (kindWord & 0xFFFF) {
    case 0:
        return "TSK " + static_cast<const CZoltTask*>(object)->tskid() + ext;
    case 1:
        return "SEM " + static_cast<const CZoltSemaphore*>(object)->semid() + ext;
    case 2:
        return "FLG " + static_cast<const CZoltEventFlag*>(object)->flgid() + ext;
    case 4:
        return "MBX " + static_cast<const CZoltMailbox*>(object)->mbxid() + ext;
    case 8: {
        const auto* pool = static_cast<const CZoltFixedMemPool*>(object);
        return "MPF " + pool->mpfid() + ext + " blkcnt=" + std::to_string(pool->blkcnt()) +
               " blksz=" + std::to_string(pool->blksz());
    }
    default:
        return "kind " + std::to_string(kindWord & 0xFFFF);
    }
}

// What the identity leaves out: a task's function and extended information,
// an ISR's function, a pool's block-size expression, each with its ID.
inline std::string DescribeDetails(WPARAM kindWord, LPARAM lParam) {
    using namespace Kernel::Standard;
    const auto* object = reinterpret_cast<const Kernel::CZoltKernelObjBase*>(lParam);
    switch (kindWord & 0xFFFF) {
    case 0: {
        const auto* task = static_cast<const CZoltTask*>(object);
        return task->tskid() + " " + task->task() + " exinf=" + task->exinf();
    }
    case 8: {
        const auto* pool = static_cast<const CZoltFixedMemPool*>(object);
        return pool->mpfid() + " expression=" + pool->expression();
    }
    case 14: {
        const auto* isr = static_cast<const CZoltIsr*>(object);
        return "ISR " + isr->isrid() + " " + isr->isr() + " ext=" + (object->externaluse() ? "1" : "0");
    }
    default:
        return DescribeObject(kindWord, lParam);
    }
}

// Answers of one plug-in kind: key -> index -> value; index -1 answers every index.
struct Answers {
    std::map<std::string, std::map<int, int>> ints;
    std::map<std::string, std::map<int, std::string>> texts;

    template <class T>
    static const T* Find(const std::map<std::string, std::map<int, T>>& table, const std::string& key,
                         int index) {
        auto row = table.find(key);
        if (row == table.end())
            return nullptr;
        auto cell = row->second.find(index);
        if (cell == row->second.end())
            cell = row->second.find(-1);
        return cell == row->second.end() ? nullptr : &cell->second;
    }
};

// The host frame: output lines, and every other message as one text:
//   "add|remove|update <kind word> <object>"      kernel objects
//   "ask <kind> <key> <index>"                     value queries (mode 0)
//   "set <kind> <key> <index> <value>"             set requests (mode 1)
//   "control <kind> <key> <name> <mode> <value>"   control requests
// Queries are answered from kernel and cpu; a set request is answered 1.
class CRecordingHost {
public:
    CRecordingHost()
        : m_window([this](UINT message, WPARAM wParam, LPARAM lParam) {
              return Handle(message, wParam, lParam);
          }) {}

    HWND Handle() const { return m_window.GetSafeHwnd(); }

    // The recorded messages that begin with prefix.
    std::vector<std::string> Recorded(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& message : messages)
            if (message.compare(0, prefix.size(), prefix) == 0)
                found.push_back(message);
        return found;
    }
    // The kernel-object messages.
    std::vector<std::string> Objects() const {
        std::vector<std::string> found;
        for (const std::string& message : messages)
            if (message.rfind("add ", 0) == 0 || message.rfind("remove ", 0) == 0 ||
                message.rfind("update ", 0) == 0)
                found.push_back(message);
        return found;
    }
    void Clear() {
        messages.clear();
        details.clear();
        askedAsPlugin.clear();
        lines.clear();
    }

    Answers kernel;
    Answers cpu;
    // The CPU's crypto units (control request CFG_PERIPH "cryp"); negative: not answered.
    int cryptoUnits = -1;
    std::vector<std::string> messages;
    // The keys of the queries that named a requester, and the integer each query carried in.
    std::vector<std::string> askedAsPlugin;
    std::map<std::string, int> carried;
    std::vector<std::pair<int, std::string>> lines;
    // Of every kernel-object message, what DescribeDetails tells.
    std::vector<std::string> details;

private:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case UM_OUTPUT_TEXT: {
            const auto* log = reinterpret_cast<const ZoltpLogMessage*>(lParam);
            lines.emplace_back(log->type, std::string(log->text, size_t(log->length)));
            return 1;
        }
        case UM_ADD_KERNEL_OBJECT:
        case UM_REMOVE_KERNEL_OBJECT:
        case UM_UPDATE_KERNEL_OBJECT: {
            const char* verb = message == UM_ADD_KERNEL_OBJECT      ? "add "
                               : message == UM_REMOVE_KERNEL_OBJECT ? "remove "
                                                                    : "update ";
            messages.push_back(verb + Hex(wParam) + " " + DescribeObject(wParam, lParam));
            details.push_back(verb + DescribeDetails(wParam, lParam));
            return 1;
        }
        case UM_GET_PLUGIN_VALUE:
            return Query(int(wParam), *reinterpret_cast<ZoltpParamRequest*>(lParam));
        case UM_PLUGIN_REQUEST: {
            const auto* request = reinterpret_cast<const ZoltpControlRequest*>(lParam);
            messages.push_back("control " + std::to_string(wParam) + " " + request->key + " " +
                               request->name + " " + std::to_string(request->mode) + " " +
                               (request->mode == ZOLTP_MODE_SET ? Hex(uintptr_t(request->value)) : "-"));
            if (std::strcmp(request->key, "CFG_PERIPH") == 0 && std::strcmp(request->name, "cryp") == 0 &&
                request->mode == ZOLTP_MODE_QUERY && cryptoUnits >= 0) {
                *static_cast<int*>(request->value) = cryptoUnits;
                return 1;
            }
            return 0;
        }
        default:
            messages.push_back("message " + Hex(message));
            return 0;
        }
    }

    LRESULT Query(int kind, ZoltpParamRequest& request) {
        if (request.mode == ZOLTP_MODE_SET) {
            messages.push_back("set " + std::to_string(kind) + " " + request.key + " " +
                               Hex(uint32_t(request.index)) + " " + std::to_string(uintptr_t(request.value)));
            return 1;
        }
        messages.push_back("ask " + std::to_string(kind) + " " + request.key + " " +
                           Hex(uint32_t(request.index)));
        if (request.requester)
            askedAsPlugin.push_back(request.key);
        if (request.valueType == ZOLTP_VALUE_INT && request.value)
            carried[request.key] = *static_cast<int*>(request.value);
        const Answers* answers = kind == ZOLTP_KIND_KERNEL ? &kernel
                                 : kind == ZOLTP_KIND_CPU  ? &cpu
                                                           : nullptr;
        if (!answers)
            return 0;
        if (request.valueType == ZOLTP_VALUE_TEXT) {
            const std::string* text = Answers::Find(answers->texts, request.key, request.index);
            if (!text)
                return 0;
            std::snprintf(static_cast<char*>(request.value), ZOLTP_PARAM_TEXT_SIZE, "%s", text->c_str());
            return 1;
        }
        const int* number = Answers::Find(answers->ints, request.key, request.index);
        if (!number)
            return 0;
        *static_cast<int*>(request.value) = *number;
        return 1;
    }

    Platform::CMessageWindow m_window;
};

// The host computer's network while it lives: no adapter and no address unless set.
class CFakeNetwork : public Platform::IHostNetwork {
public:
    CFakeNetwork() : m_previous(Platform::SetHostNetwork(this)) {}
    ~CFakeNetwork() override { Platform::SetHostNetwork(m_previous == this ? nullptr : m_previous); }
    std::vector<Platform::HostAdapter> Adapters() override { return adapters; }
    std::vector<Platform::IPv4Bytes> LocalHostIPv4() override { return localHost; }

    std::vector<Platform::HostAdapter> adapters;
    std::vector<Platform::IPv4Bytes> localHost;

private:
    Platform::IHostNetwork* m_previous;
};

// The parts of a fixture stack description; each a piece of the
// `Configurations` element (empty: left out). Install lists name files
// under $(KUVO_CFG), the test's folder; InstallFile makes one.
struct Description {
    std::string general = R"(
    <Category name="General">
      <Parameter symbol="CFG_LIRRA_USE"><CheckBox name="IDC_CHK_USE" checked="false" data="1"/></Parameter>
      <Task name="t" CFG_TSKID="ID_LIRRA_TSK"><CFG_TASK>lirra_tsk</CFG_TASK></Task>
      <Semaphore name="s" CFG_SEMID="ID_LIRRA_SEM"/>
      <FixedMemPool name="p" CFG_MPFID="ID_LIRRA_MPF"><CFG_BLKCNT>1</CFG_BLKCNT><CFG_BLKSZ>1</CFG_BLKSZ></FixedMemPool>
    </Category>)";
    std::string ipv4 = R"(
    <Category name="IPv4">
      <Socket CFG_LIRRA_SOCID="ID_SOC_DHCP"><CFG_LIRRA_SOCPROTO>17</CFG_LIRRA_SOCPROTO><CFG_LIRRA_SOCPORT>68</CFG_LIRRA_SOCPORT></Socket>
    </Category>)";
    std::string ipv6;
    std::string interface = R"(
    <Category name="Interface">
      <Parameter symbol="CFG_LIRRA_IFDEV">
        <ComboBox name="IDC_CMB_IFDEV" selectedindex="0"><Item text="Loopback" data="Loopback.xml"/></ComboBox>
      </Parameter>
    </Category>)";
    std::string versions = R"(
    <Category name="Versions">
      <Category name="310">
        <Install><file>$(KUVO_CFG)/core.c</file></Install>
        <Semaphore name="v" CFG_SEMID="ID_LIRRA_STS_SEM"/>
      </Category>
    </Category>)";
    std::string others;
    std::string netapps = "<Category name=\"NetApplication\"/>";
    std::string generation;
};

inline std::string DescriptionText(const Description& d) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings>\n  <Identity fileversion=\"310\"/>\n"
           "  <Configurations>" +
           d.general + d.ipv4 + d.ipv6 + d.interface + d.versions + d.others + d.netapps +
           "\n  </Configurations>\n" + d.generation + "</Settings>\n";
}

// A net-device file of the fixtures: Loopback without objects.
inline const char* LoopbackDevice() {
    return "<?xml version=\"1.0\"?>\n<NetDevice name=\"Loopback\"><Driver><init>lo_ini</init>"
           "<operation>lo_open</operation><operation>lo_send</operation></Driver></NetDevice>\n";
}

// The plug-in object of this test program, started as the host starts it in
// a folder of the test's own (the configuration folder, $(KUVO_CFG)), with
// the description written there; finished when the fixture goes.
class CLirraPlugin {
public:
    explicit CLirraPlugin(const Description& description = Description(), LANGID lang = 1041,
                          const std::string& cfgDir = std::string())
        : folder(cfgDir.empty() ? testsupport::TestWorkFolder("cfg") : cfgDir),
          m_root(fs::path(folder).parent_path().string()) {
        if (cfgDir.empty()) {
            testsupport::WriteFile(folder + "/LirraStd.dexml", DescriptionText(description));
            testsupport::WriteFile(folder + "/Loopback.xml", LoopbackDevice());
            testsupport::WriteFile(folder + "/core.c", "");
            testsupport::WriteFile(folder + "/LirraStd.xsl", "<sheet/>\n");
            testsupport::WriteFile(folder + "/LirraStd.1033.xsl", "<sheet lang=\"1033\"/>\n");
            testsupport::WriteFile(folder + "/LirraStd.plugin", PluginFileText("$(KUVO_CFG)"));
        }
        ZoltpHostInfo info{host.Handle(), lang, m_root.c_str(), folder.c_str()};
        ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
        const std::string pluginFile = folder + "/LirraStd.plugin";
        startResult = ZoltpEntry::Start(&ZoltpEntry::Create<CLirraStd>, &info, &chip, pluginFile.c_str());
        if (Document())
            Document()->SetPluginFolder(folder);
    }
    ~CLirraPlugin() { ZoltpEntry::Finish(); }

    static std::string PluginFileText(const std::string& dir) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoPlugin class=\"cfgMiddlePlugin\">\n"
               "  <DllFile>" +
               dir + "/LirraStd.so</DllFile>\n  <DexmlFile>" + dir +
               "/LirraStd.dexml</DexmlFile>\n  <StyleSheet>" + dir +
               "/LirraStd.xsl</StyleSheet>\n</KuvoPlugin>\n";
    }

    CLirraStd* Plugin() const { return dynamic_cast<CLirraStd*>(ZoltpEntry::Instance()); }
    CLirraStdDocument* Document() const { return Plugin() ? Plugin()->GetLirraDocument() : nullptr; }
    CLirraConfigs& Configs() const { return Document()->GetLirraConfigs(); }
    // A new project on the description.
    void New() {
        Plugin()->NewProject(nullptr);
        host.Clear();
    }
    void InstallFile(const std::string& name) { testsupport::WriteFile(folder + "/" + name, ""); }

    CFakeNetwork network;
    lirratest::MessageBoxes boxes;
    CRecordingHost host;
    std::string folder;
    int startResult = -2;

private:
    std::string m_root;
};

// An interface of that ID on that device, with the device's defaults.
inline Lirra::Standard::CZoltNetIf MakeInterface(const std::string& id, const std::string& device) {
    Lirra::Standard::CZoltNetIf netIf;
    netIf.set_id(id);
    netIf.set_devname(device);
    netIf.RecreateDevice();
    return netIf;
}

// A text answer of the document, "(none)" when it does not answer.
inline std::string TextParam(CLirraStdDocument* document, const char* key, int index = 0) {
    char text[ZOLTP_PARAM_TEXT_SIZE];
    std::memset(text, 'x', sizeof text);
    if (!document->GetParam(key, ZOLTP_VALUE_TEXT, index, 0, text, nullptr))
        return "(none)";
    return text;
}

// An integer answer, or -9999 when there is none.
inline int IntParam(CLirraStdDocument* document, const char* key, int index = 0) {
    int value = -9999;
    return document->GetParam(key, ZOLTP_VALUE_INT, index, 0, &value, nullptr) ? value : -9999;
}

// Each key the stack's dispatch looks up, some it does not know and
// positions around the lists' are answered as trying every provider in turn
// answers them: the same result and the same bytes written. The keys two
// providers answer get the first one's answer, an unknown key none.
inline void ExpectAnsweredAsTryingEveryProvider(CLirraStdDocument& document) {
    std::vector<std::string> keys;
    CLirraParams::ForEachIndexedKey([&](const char* key) { keys.push_back(key); });
    ASSERT_GT(keys.size(), 500u);
    for (const char* key : {"", "CFG_LIRRA_UNKNOWN", "CFG_LIRRA_ETYPE_NO", "CFG_LIRRA_ETYPE_NO0",
                            "CFG_LIRRA_ETYPE_NO1", "CFG_LIRRA_ETYPE_NO02", "CFG_LIRRA_ETYPE_NO3",
                            "CFG_LIRRA_IFMAC_6", "CFG_LIRRA_IF_IP6_ADDR_4", "CFG_LIRRA_PPP_", "CFG_LIRRA_IF"})
        keys.push_back(key);
    CLirraParams params(document);
    size_t answered = 0;
    for (const std::string& key : keys) {
        for (int index : {-1, 0, 1, 2, 0x10000}) {
            char dispatched[ZOLTP_PARAM_TEXT_SIZE];
            char tried[ZOLTP_PARAM_TEXT_SIZE];
            char again[ZOLTP_PARAM_TEXT_SIZE];
            std::memset(dispatched, 'x', sizeof dispatched);
            std::memset(tried, 'x', sizeof tried);
            std::memset(again, 'x', sizeof again);
            const int expected = params.AnswerTryingEvery(key.c_str(), index, ZOLTP_MODE_QUERY, tried);
            ASSERT_EQ(params.Answer(key.c_str(), index, ZOLTP_MODE_QUERY, dispatched), expected)
                << key << " at " << index;
            // A file written for the answer has a new name each time.
            params.AnswerTryingEvery(key.c_str(), index, ZOLTP_MODE_QUERY, again);
            if (std::memcmp(tried, again, sizeof again) == 0) {
                ASSERT_EQ(std::memcmp(dispatched, tried, sizeof tried), 0) << key << " at " << index;
            }
            answered += expected != 0;
        }
    }
    EXPECT_GT(answered, keys.size());
}

} // namespace lirradoc
