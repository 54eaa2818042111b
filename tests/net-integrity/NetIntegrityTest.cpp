// The network sample run headless after an edit of its project file or a
// damage to the installation: either the generated sources match the
// project and compile for the Cortex-A9, or the run says what is wrong with
// a status other than 0 and no generated file claims what the project does
// not say. A run the project stops leaves the older files of its output
// folder as they were.

#include "OlderFiles.h"

#include "Encoding/Babel.h"

#include <functional>
#include <optional>
#include <regex>

namespace {

// Runs the generator on edited copies of the network sample and checks its exit status, the lines
// it reports and what it leaves in the output folder. A table pairs text edits of the project, or
// a change made on disk, with the expected outcome, and one parameterised test body takes a case
// through copy and edit, damage, run and compare. Two further tests cover Japanese paths,
// comparing generated arrays byte by byte with their sources, and a second run into a folder
// already filled. The edits are plain text substitutions, so they depend on the exact spelling and
// layout of the sample.
const std::string kLirraFolder = "Standard/Middle/LirraStd";

// An edit of the project file: the first occurrence of from becomes to.
struct Edit {
    // Must occur in the text as the earlier edits of the list have left it, or Sample reports a
    // test failure. Keeping the neighbouring "<" or ">" in it pins a whole value: ">80<" does not
    // match inside ">8080<".
    std::string from;
    // An empty string deletes what from matched.
    std::string to;
};

// The block of an element that holds marker, opening tag to closing tag.
Edit Without(const std::string& text, const std::string& marker, const std::string& tag) {
    // The marker is an attribute of the opening tag, or the start of that tag itself, so the
    // searches for both ends of the element set out from here.
    const size_t at = text.find(marker);
    // An edit of the marker to itself lets Sample report the missing marker by its text, instead
    // of a substr with a bad position throwing here.
    if (at == std::string::npos)
        return {marker, marker};
    // The backward search also accepts a match at the marker's own position, which a marker such
    // as "<NetIf CFG_LIRRA_IFID=..." relies on.
    const size_t begin = text.rfind("<" + tag, at);
    // The 3 counts "</" and ">": for Task, "</Task>" is 4 + 3 = 7 characters. The first closing
    // tag after the marker ends the block, so an element that nests another of its own tag would
    // be cut short.
    const size_t end = text.find("</" + tag + ">", at) + tag.size() + 3;
    // The whole block becomes from, as it stands in the text given. An earlier edit in the same
    // list must not change anything inside the block, or it will no longer be found.
    return {text.substr(begin, end - begin), ""};
}

// Picks the names that begin with "lirra_". Searching backwards from position 0 can match at the
// very start alone, so a name with the prefix further in does not count.
std::vector<std::string> StackFiles(const std::string& folder) {
    std::vector<std::string> stack;
    for (const std::string& name : FileNames(folder))
        if (name.rfind("lirra_", 0) == 0)
            stack.push_back(name);
    return stack;
}

// The bytes of a C array of the generated file, as the generator wrote them.
std::string ArrayBytes(const std::string& source, const std::string& name) {
    // The space before and the bracket after make the match a whole name: looking for client_key
    // does not stop at an array whose name merely starts or ends that way.
    const size_t start = source.find(" " + name + "[");
    // The text returned for a missing array differs from the expected bytes, so the comparison
    // fails and, where the values are printed, names the array.
    if (start == std::string::npos)
        return "(no array " + name + ")";
    // The first "};" after the name closes the array, which keeps the bytes of later arrays out of
    // the result.
    const size_t end = source.find("};", start);
    std::string bytes;
    // Two upper-case hex digits after 0x are what counts as a byte. A value written in lower case
    // would be skipped without notice and show up as a difference in the comparison.
    const std::regex hex("0x([0-9A-F]{2})");
    // Starting at the brace leaves out the declaration before it, so a number in the brackets is
    // not taken for data.
    const std::string body = source.substr(source.find('{', start), end - source.find('{', start));
    // Turns "0x3C, 0x68" into the two characters "<h". Values from 0x80 up pass through char as
    // the same byte that reading the source file gives, so UTF-8 text and DER data compare
    // correctly.
    for (std::sregex_iterator it(body.begin(), body.end(), hex), last; it != last; ++it)
        bytes += char(std::stoi((*it)[1].str(), nullptr, 16));
    return bytes;
}

// The helpers are public because the damage functions of the table are free lambdas that get the
// fixture by reference and call Lirra and OpenSsl on it.
class NetIntegrity : public ProgramFolderTest {
public:
    // The network sample with its page and certificate in folder, edited.
    std::string Sample(const std::string& folder, const std::vector<Edit>& edits = {}) {
        // Reads from the source tree and writes to folder, so neither the edits nor a later damage
        // to the page or certificate reaches the sample itself.
        const std::string source = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net";
        fs::create_directories(folder + "/certs");
        // Overwriting matters when a test calls Sample twice on one folder, as the test of the
        // switched-off features does; without it the second copy would throw.
        fs::copy_file(source + "/index.html", folder + "/index.html", fs::copy_options::overwrite_existing);
        fs::copy_file(source + "/certs/root-ca.pem", folder + "/certs/root-ca.pem",
                      fs::copy_options::overwrite_existing);
        std::string text = ReadFile(source + "/KuvoProject.tvc");
        // Edits apply one after the other to the same text, so a later one sees the result of
        // those before it and their order can matter.
        for (const Edit& edit : edits) {
            const size_t at = text.find(edit.from);
            // An edit that no longer matches the sample is a failure of the test, not a silent run
            // of the unedited project. The check does not stop the function, because the ASSERT
            // macros cannot be used where a value is returned.
            EXPECT_NE(at, std::string::npos) << edit.from;
            if (at != std::string::npos)
                text.replace(at, edit.from.size(), edit.to);
        }
        WriteFile(folder + "/KuvoProject.tvc", text);
        return folder + "/KuvoProject.tvc";
    }

    // The unedited project, from which Without cuts the exact blocks that Sample later has to find
    // again.
    std::string SampleText() const {
        return ReadFile(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc");
    }

    // Runs the openssl tool in the work folder (arguments in UTF-8); whether it succeeded.
    bool OpenSsl(const std::string& arguments) {
        // The arguments are converted to code page 932 for the command runner. Relative names
        // resolve against the work folder, and the redirection overwrites openssl.log at each
        // call, so the log shows the last command alone.
        return Platform::RunShellCommand(
                   work, babel::utf8_to_sjis_cp932("openssl " + arguments + " > openssl.log 2>&1"), 0) == 0;
    }

    // The stack's folder inside this test's installation, the place where the damage functions
    // remove or replace files.
    std::string Lirra() const { return bin + "/" + kLirraFolder; }
};

// One case of the table: an edit of the project or of the installation, and
// what the run must end with.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits and underscores only, as GoogleTest demands.
    const char* name;
    // The project's edits (the sample's text in, the edits out).
    std::function<std::vector<Edit>(const std::string& sample)> edits;
    // A change of the installation or of the files the project names (the
    // test's fixture, the project's folder).
    std::function<void(NetIntegrity& test, const std::string& folder)> damage;
    // Also selects the checks after the run: 1 compares the output folder with its older files, 0
    // compiles the sources, and 3, used here for a damaged installation, looks at the absent list.
    int status;
    // Lines the console must hold (UTF-8).
    std::vector<std::string> lines;
    // Files a failed run must not have written; with status 0, the sources compile.
    std::vector<std::string> absent;
};

// The list of one edit, for cases that change a single place of the project.
std::vector<Edit> Replace(const std::string& from, const std::string& to) {
    return {{from, to}};
}

// The line of the network buffers' pool when the kernel holds it with 16
// blocks of 1576 bytes; the sample's buffers are those of the mode it names.
std::string Pool(const std::string& mode, const std::string& mtu, const std::string& field,
                 const std::string& needed, const std::string& held) {
    // The line ends with needed against held. The Large preset gives CFG_BLKCNT = "40" against
    // "16"; an MTU of 9000 gives CFG_BLKSZ = "9072" against "1576". The receive buffer count is
    // fixed at 8, so an edit of that setting would need another parameter here.
    return "[Middle-Lirra] General: CFG_LIRRA_PARAM_MODE = \"Params/LirraParams" + mode +
           ".xml\", CFG_PERIPH_ETHER_RXBUFFER = \"8\", "
           "CFG_LIRRA_IFMTU = \"" +
           mtu + "\": 固定長メモリプール ID_LIRRA_NETBUF_MPF には " + field + " = \"" + needed +
           "\" が必要ですが、カーネルでは " + field + " = \"" + held + "\" です。";
}

// The line for a value outside its limits, with the value as the project writes it. A port of
// 70000 on ID_SOC1 gives CFG_LIRRA_SOCPORT = "70000" and the range 0～65535. The limits are passed
// as text, so they must be spelled as the program prints them.
std::string Range(const std::string& object, const std::string& key, const std::string& value,
                  const std::string& lowest, const std::string& highest) {
    return "[Middle-Lirra] " + object + ": " + key + " = \"" + value + "\": 範囲 " + lowest + "～" + highest +
           " の外です。";
}

// Order and spacing belong to the expected line, since the test looks for the text as a whole.
const std::string kDevices = "(Ethernet0, Ethernet1, Loopback, PPP0, PPP1)";

// The line for a device the stack does not have. An empty name is reported the same way, with ""
// as the value.
std::string Device(const std::string& name) {
    return "[Middle-Lirra] NetIf ID_NETIF_DEV1: CFG_LIRRA_IFDEV = \"" + name + "\": このスタックのデバイス " +
           kDevices + " ではありません。";
}

// Removing the name first makes the write create a new file. If the installed entry is a link, its
// target therefore keeps its content and other users of that file see no damage.
void Damage(const std::string& file, const std::string& text) {
    fs::remove(file);
    WriteFile(file, text);
}

const std::vector<std::string> kNothing = {"kernel_cfg.c", "lirra_cfg.h", "lirra_cfg.c"};

// The table is built at the first call and handed out by reference afterwards. A case with neither
// edits nor damage runs the sample as it is; that is the first row, whose status 0 shows that the
// failures below come from their changes.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"TheSample", nullptr, nullptr, 0, {}, {}},
        // Kernel objects that do not match the stack's settings.
        {"TheLargePresetNeedsMoreBuffers",
         [](const std::string&) {
             // The preset changes while the kernel's pool stays at 16 blocks, so the stack's need
             // of 40 is no longer met.
             return Replace("Params/LirraParamsStandard.xml", "Params/LirraParamsLarge.xml");
         },
         nullptr,
         1,
         {Pool("Large", "1500", "CFG_BLKCNT", "40", "16")},
         kNothing},
        {"AnMtuOf9000NeedsLargerBuffers",
         [](const std::string&) { return Replace("<CFG_LIRRA_IFMTU>1500<", "<CFG_LIRRA_IFMTU>9000<"); },
         nullptr,
         1,
         {Range("NetIf ID_NETIF_DEV1", "CFG_LIRRA_IFMTU", "9000", "576", "1500"),
          Pool("Standard", "9000", "CFG_BLKSZ", "9072", "1576")},
         kNothing},
        {"ASessionTaskTheKernelLacks",
         [](const std::string& sample) {
             // The session count stays at 2 while the second session's task disappears, so the
             // line has to name both the setting and the task it calls for.
             return std::vector<Edit>{Without(sample, "CFG_TSKID=\"ID_HTTPD_TSK2\"", "Task")};
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication HTTPd: CFG_LIRRA_HTTPD_SESSION = \"2\": タスク ID_HTTPD_TSK2 "
          "が必要ですが、カーネルにありません。"},
         kNothing},
        {"APppTaskAndTheSslPoolTheKernelLacks",
         [](const std::string& sample) {
             // Two unrelated gaps in one project: the run has to report both, not stop at the
             // first.
             return std::vector<Edit>{Without(sample, "CFG_TSKID=\"ID_LIRRA_PPP0_TIM_TSK\"", "Task"),
                                      Without(sample, "CFG_MPFID=\"ID_LIRRA_SSL_MPF\"", "FixedMemPool")};
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetIf ID_NETIF_DEV2: CFG_LIRRA_IFDEV = \"PPP0\": タスク ID_LIRRA_PPP0_TIM_TSK "
          "が必要ですが、カーネルにありません。",
          "[Middle-Lirra] SSL: CFG_LIRRA_SSL_NET_BUF_MPF_SZ = \"1576\", CFG_LIRRA_SSL_NET_BUF_MPF_BLK = "
          "\"12\": "
          "固定長メモリプール ID_LIRRA_SSL_MPF が必要ですが、カーネルにありません。"},
         kNothing},
        {"AStackTaskWithAnotherFunction",
         [](const std::string&) { return Replace("<CFG_TASK>lirra_tmr_tsk<", "<CFG_TASK>my_timer<"); },
         nullptr,
         1,
         {"[Middle-Lirra] General: CFG_LIRRA_USE = \"true\": タスク ID_LIRRA_TMR_TSK には CFG_TASK = "
          "\"lirra_tmr_tsk\" が必要ですが、カーネルでは CFG_TASK = \"my_timer\" です。"},
         kNothing},
        // Objects the settings no longer call for, left in the kernel.
        {"AnHttpSessionFewerWithItsTaskLeft",
         [](const std::string&) {
             // The reverse of the missing task: with one session ID_HTTPD_TSK2 has no use any
             // more, and an object left over is refused just as a missing one is.
             return Replace("<CFG_LIRRA_HTTPD_SESSION>2<", "<CFG_LIRRA_HTTPD_SESSION>1<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication HTTPd: CFG_LIRRA_HTTPD_SESSION = \"1\": タスク ID_HTTPD_TSK2 "
          "を必要としませんが、カーネルに残っています。"},
         kNothing},
        {"TheStackOffWithItsObjectsLeft",
         [](const std::string&) { return Replace("<CFG_LIRRA_USE>true<", "<CFG_LIRRA_USE>false<"); },
         nullptr,
         1,
         {"[Middle-Lirra] General: CFG_LIRRA_USE = \"false\": セマフォ ID_LIRRA_SEM "
          "を必要としませんが、カーネルに残っています。",
          "[Middle-Lirra] General: CFG_LIRRA_USE = \"false\": タスク ID_MQTTC_SND_TSK0 "
          "を必要としませんが、カーネルに残っています。"},
         kNothing},
        {"ThePppLinksMailboxByMessagePriority",
         [](const std::string& sample) {
             // CFG_MBXATR by itself does not say which mailbox it belongs to, so the match starts
             // at the mailbox's id and runs over the line break and the six spaces of indentation
             // to the value.
             const std::string mailbox = "CFG_MBXID=\"ID_LIRRA_PPP0_SND_MBX\">\n      <CFG_MBXATR>0<";
             EXPECT_NE(sample.find(mailbox), std::string::npos);
             return Replace(mailbox, "CFG_MBXID=\"ID_LIRRA_PPP0_SND_MBX\">\n      <CFG_MBXATR>2<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetIf ID_NETIF_DEV2: CFG_LIRRA_IFDEV = \"PPP0\": メールボックス "
          "ID_LIRRA_PPP0_SND_MBX "
          "には CFG_MBXATR = \"0\" が必要ですが、カーネルでは CFG_MBXATR = \"2\" です。"},
         kNothing},
        {"AMissingApplicationSocket",
         [](const std::string& sample) {
             // Taken from the project's socket list and not from the kernel, hence the different
             // ending of the expected line.
             return std::vector<Edit>{Without(sample, "CFG_LIRRA_SOCID=\"ID_SOC_HTTPD2\"", "Socket")};
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication HTTPd: CFG_LIRRA_HTTPD_SESSION = \"2\": ソケット ID_SOC_HTTPD2 "
          "が必要ですが、ソケットの一覧にありません。"},
         kNothing},
        // A count objects are numbered by, out of its limits: one line, at once.
        {"MqttClients65536",
         [](const std::string&) {
             // 65536 is 2 to the power of 16 and would become 0 in a 16-bit type, so the line must
             // show the number in full and refuse it against 1～4.
             return Replace("<CFG_LIRRA_MQTTC_CLI_COUNT>1<", "<CFG_LIRRA_MQTTC_CLI_COUNT>65536<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication MQTTc: CFG_LIRRA_MQTTC_CLI_COUNT = \"65536\": 範囲 1～4 の外です。"},
         kNothing},
        {"MqttClients2147483648",
         [](const std::string&) {
             // One more than the largest signed 32-bit value, 2147483647. The line must repeat
             // these digits and not a negative or clipped number.
             return Replace("<CFG_LIRRA_MQTTC_CLI_COUNT>1<", "<CFG_LIRRA_MQTTC_CLI_COUNT>2147483648<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication MQTTc: CFG_LIRRA_MQTTC_CLI_COUNT = \"2147483648\": 範囲 1～4 "
          "の外です。"},
         kNothing},
        {"NoMqttClient",
         [](const std::string&) {
             // The lower edge: 0 is the first value below the range of 1～4.
             return Replace("<CFG_LIRRA_MQTTC_CLI_COUNT>1<", "<CFG_LIRRA_MQTTC_CLI_COUNT>0<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication MQTTc: CFG_LIRRA_MQTTC_CLI_COUNT = \"0\": 範囲 1～4 の外です。"},
         kNothing},
        // Values outside what their C types or the description hold.
        {"APortAbove65535",
         [](const std::string&) { return Replace("<CFG_LIRRA_SOCPORT>80<", "<CFG_LIRRA_SOCPORT>70000<"); },
         nullptr,
         1,
         {Range("Socket ID_SOC1", "CFG_LIRRA_SOCPORT", "70000", "0", "65535")},
         kNothing},
        {"ANegativePort",
         [](const std::string&) { return Replace("<CFG_LIRRA_SOCPORT>5000<", "<CFG_LIRRA_SOCPORT>-5<"); },
         nullptr,
         1,
         {Range("Socket ID_SOC2", "CFG_LIRRA_SOCPORT", "-5", "0", "65535")},
         kNothing},
        {"AnAddressOfNoIPv4",
         [](const std::string&) {
             // Four numbers with dots, yet 999 does not fit the 0 to 255 of an octet, so the form
             // alone must not be enough.
             return Replace("<CFG_LIRRA_IF_IPADDR>192.168.1.100<", "<CFG_LIRRA_IF_IPADDR>999.1.1.1<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetIf ID_NETIF_DEV1: CFG_LIRRA_IF_IPADDR = \"999.1.1.1\": "
          "IPv4アドレスではありません。"},
         kNothing},
        {"AMacOfNoMac",
         [](const std::string&) {
             return Replace("<CFG_LIRRA_IFMAC>74-90-50-00-79-02<", "<CFG_LIRRA_IFMAC>zz-90<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetIf ID_NETIF_DEV1: CFG_LIRRA_IFMAC = \"zz-90\": MACアドレス (XX-XX-XX-XX-XX-XX) "
          "ではありません。"},
         kNothing},
        // Forwarding edited by hand: an address no dotted quad and a
        // translation table beyond the description's limits.
        {"ForwardingOutOfRange",
         [](const std::string&) {
             // Switches forwarding on, raises the table size from 10 to 2000 against a limit of
             // 1024, and adds one route. The count's closing tag is part of the match so that the
             // RTE element lands after it as a sibling, and the count of 1 agrees with that single
             // route.
             return std::vector<Edit>{
                 {"<FORWARDING enable=\"false\">", "<FORWARDING enable=\"true\">"},
                 {"<CFG_LIRRA_FORWARDING_NATTBL_SIZE>10<", "<CFG_LIRRA_FORWARDING_NATTBL_SIZE>2000<"},
                 {"<CFG_LIRRA_FORWARDING_RTE_COUNT>0</CFG_LIRRA_FORWARDING_RTE_COUNT>",
                  "<CFG_LIRRA_FORWARDING_RTE_COUNT>1</CFG_LIRRA_FORWARDING_RTE_COUNT><RTE>"
                  "<CFG_LIRRA_FORWARDING_RTE_IPADDR>999.1.1.1</CFG_LIRRA_FORWARDING_RTE_IPADDR>"
                  "<CFG_LIRRA_FORWARDING_RTE_SUBNET>255.255.255.0</CFG_LIRRA_FORWARDING_RTE_SUBNET>"
                  "<CFG_LIRRA_FORWARDING_RTE_GATEWAY>192.168.1.1</CFG_LIRRA_FORWARDING_RTE_GATEWAY>"
                  "<CFG_LIRRA_FORWARDING_RTE_DEVICE>ID_NETIF_DEV1</CFG_LIRRA_FORWARDING_RTE_DEVICE></RTE>"}};
         },
         nullptr,
         1,
         {Range("Forwarding", "CFG_LIRRA_FORWARDING_NATTBL_SIZE", "2000", "1", "1024"),
          "[Middle-Lirra] Forwarding Route 1: CFG_LIRRA_FORWARDING_RTE_IPADDR = \"999.1.1.1\": "
          "IPv4アドレスではありません。"},
         kNothing},
        {"AnMtuNo16BitsHold",
         [](const std::string&) { return Replace("<CFG_LIRRA_IFMTU>1500<", "<CFG_LIRRA_IFMTU>4294967295<"); },
         nullptr,
         1,
         {Range("NetIf ID_NETIF_DEV1", "CFG_LIRRA_IFMTU", "4294967295", "576", "1500")},
         kNothing},
        {"ANegativeBufferCount",
         [](const std::string&) {
             // The count is changed together with the customize switch. A value of -8 has to be
             // reported with its sign against 1～256, not as a large unsigned number.
             return std::vector<Edit>{
                 {"<CFG_LIRRA_PARAM_CUSTOMIZE>false<", "<CFG_LIRRA_PARAM_CUSTOMIZE>true<"},
                 {"<CFG_LIRRA_NETBUF_CNT>8<", "<CFG_LIRRA_NETBUF_CNT>-8<"}};
         },
         nullptr,
         1,
         {Range("General", "CFG_LIRRA_NETBUF_CNT", "-8", "1", "256")},
         kNothing},
        {"AnUnknownDevice",
         [](const std::string&) { return Replace("<CFG_LIRRA_IFDEV>Ethernet0<", "<CFG_LIRRA_IFDEV>Foo9<"); },
         nullptr,
         1,
         {Device("Foo9")},
         kNothing},
        {"AnEthernetChannelTheChipLacks",
         [](const std::string&) {
             // Has the form of a real device name, unlike Foo9, so a check of the prefix alone
             // would let it through. The expected line is the same.
             return Replace("<CFG_LIRRA_IFDEV>Ethernet0<", "<CFG_LIRRA_IFDEV>Ethernet7<");
         },
         nullptr,
         1,
         {Device("Ethernet7")},
         kNothing},
        {"NoDevice",
         [](const std::string&) { return Replace("<CFG_LIRRA_IFDEV>Ethernet0<", "<CFG_LIRRA_IFDEV><"); },
         nullptr,
         1,
         {Device("")},
         kNothing},
        {"AServerAddressTheQueriesWouldCut",
         [](const std::string&) { return Replace("ntp.example.com", std::string(255, 'a')); },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication SNTPc: CFG_LIRRA_SNTPC_ST_SVRIPA = \"" + std::string(255, 'a') +
          "\": 255 バイトです (最大 254 バイト)。"},
         kNothing},
        {"ASessionCountTheDescriptionRefuses",
         [](const std::string&) {
             // The first value above the upper edge of 1～8.
             return Replace("<CFG_LIRRA_HTTPD_SESSION>2<", "<CFG_LIRRA_HTTPD_SESSION>9<");
         },
         nullptr,
         1,
         {Range("NetApplication HTTPd", "CFG_LIRRA_HTTPD_SESSION", "9", "1", "8")},
         kNothing},
        {"ABaudRateNoModemChoice",
         [](const std::string&) {
             // A proper number that is none of the four choices. The case with "abc" further down
             // expects another wording, for a value that is no number at all.
             return Replace("<CFG_LIRRA_PPP_MODEM_BAUD>115200<", "<CFG_LIRRA_PPP_MODEM_BAUD>12345<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetIf ID_NETIF_DEV2: CFG_LIRRA_PPP_MODEM_BAUD = \"12345\": どの選択肢 (9600, "
          "38400, "
          "57600, 115200) でもありません。"},
         kNothing},
        {"AnSslVersionNoChoice",
         [](const std::string&) { return Replace("<CFG_LIRRA_SSL_VERSION>3<", "<CFG_LIRRA_SSL_VERSION>7<"); },
         nullptr,
         1,
         {"[Middle-Lirra] SSL: CFG_LIRRA_SSL_VERSION = \"7\": どの選択肢 (0, 1, 2, 3) でもありません。"},
         kNothing},
        {"ASocketBoundToNoInterface",
         [](const std::string&) {
             // Ethernet1 is among the devices of the stack, but the sample's two interfaces use
             // Ethernet0 and PPP0. The binding must therefore be checked against the project's
             // interfaces, not against the device list.
             return Replace("<CFG_LIRRA_SOC_BINDIF>Ethernet0<", "<CFG_LIRRA_SOC_BINDIF>Ethernet1<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOC_BINDIF = \"Ethernet1\": どのインタフェース "
          "(ID_NETIF_DEV1, "
          "ID_NETIF_DEV2) でもありません。"},
         kNothing},
        // Names the generators write as C identifiers are checked before any file is written.
        {"AnInterfaceIdNoIdentifier",
         [](const std::string&) {
             // The broken id also names the interface in the line, so the message begins with
             // "NetIf ID NETIF".
             return Replace("CFG_LIRRA_IFID=\"ID_NETIF_DEV1\"", "CFG_LIRRA_IFID=\"ID NETIF\"");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetIf ID NETIF: CFG_LIRRA_IFID = \"ID NETIF\": C の識別子ではありません。"},
         kNothing},
        {"ACertificateNameNoIdentifier",
         [](const std::string&) {
             // Breaks the identifier rule twice, by the leading digit and by the space; one line
             // covers both.
             return Replace("<CFG_LIRRA_SSL_VARIABLE_NAME>sample_root_ca<",
                            "<CFG_LIRRA_SSL_VARIABLE_NAME>2nd ca<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] SSL RootCertificateInfo 1: CFG_LIRRA_SSL_VARIABLE_NAME = \"2nd ca\": C "
          "の識別子ではありません。"},
         kNothing},
        {"ASocketIdTheKernelDefines",
         [](const std::string&) {
             // A valid identifier, but the kernel's semaphore already has it. Names must be unique
             // across sockets and kernel objects, not just within the socket list.
             return Replace("CFG_LIRRA_SOCID=\"ID_SOC2\"", "CFG_LIRRA_SOCID=\"ID_LIRRA_SEM\"");
         },
         nullptr,
         1,
         {"[Middle-Lirra] Socket ID_LIRRA_SEM: CFG_LIRRA_SOCID = \"ID_LIRRA_SEM\": カーネルのセマフォ "
          "ID_LIRRA_SEM (CFG_SEMID) と同じ名前です。"},
         kNothing},
        {"ACertificateNameAnInterfaceHas",
         [](const std::string&) {
             // The same rule between two parts of the stack's own settings: a certificate's
             // variable may not take the name of an interface.
             return Replace("<CFG_LIRRA_SSL_VARIABLE_NAME>sample_root_ca<",
                            "<CFG_LIRRA_SSL_VARIABLE_NAME>ID_NETIF_DEV1<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] SSL RootCertificateInfo 1: CFG_LIRRA_SSL_VARIABLE_NAME = \"ID_NETIF_DEV1\": NetIf "
          "ID_NETIF_DEV1 と同じ名前です。"},
         kNothing},
        // A buffer of 2 GiB is beyond what the socket dialog allows.
        {"ABufferOf2GiB",
         [](const std::string&) {
             // The largest signed 32-bit value, so it can be read without overflow, and the limit
             // of 65535 is what has to refuse it.
             return Replace("<CFG_LIRRA_SOC_SNDBUF>2048<", "<CFG_LIRRA_SOC_SNDBUF>2147483647<");
         },
         nullptr,
         1,
         {Range("Socket ID_SOC1", "CFG_LIRRA_SOC_SNDBUF", "2147483647", "64", "65535")},
         kNothing},
        // Values the reading cannot take, shown as the project holds them,
        // and values beyond the controls of the description.
        {"TheStackOnWrittenAsTRUE",
         [](const std::string&) { return Replace("<CFG_LIRRA_USE>true<", "<CFG_LIRRA_USE>TRUE<"); },
         nullptr,
         1,
         {"[Middle-Lirra] General: CFG_LIRRA_USE = \"TRUE\": true か false ではありません。"},
         kNothing},
        {"AFullWidthPort",
         [](const std::string&) { return Replace("<CFG_LIRRA_SOCPORT>80<", "<CFG_LIRRA_SOCPORT>８０<"); },
         nullptr,
         1,
         {"[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOCPORT = \"８０\": 0～65535 の整数ではありません。"},
         kNothing},
        {"AFullWidthAddress",
         [](const std::string&) {
             return Replace("<CFG_LIRRA_IF_IPADDR>192.168.1.100<", "<CFG_LIRRA_IF_IPADDR>１.２.３.４<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetIf ID_NETIF_DEV1: CFG_LIRRA_IF_IPADDR = \"１.２.３.４\": "
          "IPv4アドレスではありません。"},
         kNothing},
        {"AnAddressOverTwoLines",
         [](const std::string&) {
             // The value holds a real line break, while the expected line holds a backslash and an
             // n, so that a message stays on one line of the console.
             return Replace("<CFG_LIRRA_IF_IPADDR>192.168.1.100<", "<CFG_LIRRA_IF_IPADDR>192.168\n1.100<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetIf ID_NETIF_DEV1: CFG_LIRRA_IF_IPADDR = \"192.168\\n1.100\": "
          "IPv4アドレスではありません。"},
         kNothing},
        {"ABaudRateOfNoNumber",
         [](const std::string&) {
             // Expected to end with the wording for a value that is not the number of any choice,
             // unlike 12345 above, which is a number but not a listed one.
             return Replace("<CFG_LIRRA_PPP_MODEM_BAUD>115200<", "<CFG_LIRRA_PPP_MODEM_BAUD>abc<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetIf ID_NETIF_DEV2: CFG_LIRRA_PPP_MODEM_BAUD = \"abc\": どの選択肢 (9600, 38400, "
          "57600, 115200) の数値でもありません。"},
         kNothing},
        {"ATrapCountBelowZero",
         [](const std::string&) {
             // Expects the wording "not an integer of 0～64" instead of the Range line that the
             // port of -5 gets, so the two kinds of setting refuse a negative value differently.
             return Replace("<CFG_LIRRA_SNMP_MAX_TRP_CNT>12<", "<CFG_LIRRA_SNMP_MAX_TRP_CNT>-1<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication SNMP: CFG_LIRRA_SNMP_MAX_TRP_CNT = \"-1\": 0～64 "
          "の整数ではありません。"},
         kNothing},
        {"AnArgumentCountBeyondTheDescription",
         [](const std::string&) {
             // The limit is 0～16 and the line has to point to the command by its place in the
             // list, Command 1.
             return Replace("<CFG_LIRRA_TELNETD_CMD_ARGNUM>0<", "<CFG_LIRRA_TELNETD_CMD_ARGNUM>9999<");
         },
         nullptr,
         1,
         {Range("NetApplication Telnetd Command 1", "CFG_LIRRA_TELNETD_CMD_ARGNUM", "9999", "0", "16")},
         kNothing},
        {"AShellFunctionNoIdentifier",
         [](const std::string&) {
             // The space makes the function's name unusable as a C identifier; the command is
             // again named by its place in the list.
             return Replace("<CFG_LIRRA_TELNETD_CMD_FUNC>shell_cmd_ip<",
                            "<CFG_LIRRA_TELNETD_CMD_FUNC>shell cmd<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication Telnetd Command 1: CFG_LIRRA_TELNETD_CMD_FUNC = \"shell cmd\": C "
          "の識別子ではありません。"},
         kNothing},
        {"APppLinkWithGivenAddressesAndNone",
         [](const std::string&) { return Replace("<CFG_LIRRA_PPP_AUTO_IP>0<", "<CFG_LIRRA_PPP_AUTO_IP>1<"); },
         nullptr,
         1,
         {"[Middle-Lirra] NetIf ID_NETIF_DEV2: CFG_LIRRA_PPP_IP_LOCAL = \"\": "
          "指定したアドレスを使う設定ですが、アドレスがありません。"},
         kNothing},
        // A damaged installation.
        {"NoDescription",
         nullptr,
         [](NetIntegrity& t, const std::string&) { fs::remove(t.Lirra() + "/LirraStd.dexml"); },
         3,
         {"LirraStd.dexml\" を使えません。(cannot open file)"},
         {"lirra_cfg.h"}},
        {"AnEmptyDescription",
         nullptr,
         [](NetIntegrity& t, const std::string&) { Damage(t.Lirra() + "/LirraStd.dexml", ""); },
         3,
         {"LirraStd.dexml\" を使えません。("},
         {"lirra_cfg.h"}},
        {"ATruncatedDescription",
         nullptr,
         [](NetIntegrity& t, const std::string&) {
             // Cut after the element that ends on line 56, the easy setting's choices before it.
             const std::string text = ReadFile(t.Lirra() + "/LirraStd.dexml");
             Damage(t.Lirra() + "/LirraStd.dexml", text.substr(0, text.find("</Parameter>\n", 3000) + 13));
         },
         3,
         {"LirraStd.dexml\" を使えません。(line 57: unexpected end of data)"},
         {"lirra_cfg.h"}},
        {"ADescriptionWithoutApplications",
         nullptr,
         [](NetIntegrity& t, const std::string&) {
             const std::string file = t.Lirra() + "/LirraStd.dexml";
             std::string text = ReadFile(file);
             // Starts at the indentation of the opening tag, so that the whole line goes with the
             // block.
             const size_t begin = text.find("    <Category name=\"NetApplication\">");
             // The closing tag of Configurations is part of the search to find the end of the last
             // category. The NetApplication category has to stay the last one for the cut to
             // remove just that.
             const size_t end = text.find("\n    </Category>\n  </Configurations>");
             // The 16 is the length of the line break, four spaces and "</Category>" (1 + 4 + 11).
             // What is left is still well-formed, so the run must miss the category itself and not
             // stumble over the syntax.
             text.erase(begin, end + 16 - begin);
             Damage(file, text);
         },
         3,
         {"LirraStd.dexml\" を使えません。(no NetApplication category)"},
         {"lirra_cfg.h"}},
        {"ABrokenParameterFile",
         nullptr,
         [](NetIntegrity& t, const std::string&) {
             // The element is never closed, so the file can be opened but not parsed.
             Damage(t.Lirra() + "/Params/LirraParamsStandard.xml", "<LirraParams>");
         },
         3,
         {"LirraParamsStandard.xml\" を使えません。("},
         {"lirra_cfg.h"}},
        {"ABrokenSslDescription",
         nullptr,
         [](NetIntegrity& t, const std::string&) { Damage(t.Lirra() + "/ssl/LirraSsl.dexml", "<Settings>"); },
         3,
         {"LirraSsl.dexml\" を使えません。("},
         {"lirra_cfg.h"}},
        // Files the project names.
        {"AContentFileThatIsAPipe",
         [](const std::string&) {
             // Names a pipe that does not exist yet; the damage function creates it in the
             // project's folder, where the relative name is looked up.
             return Replace("<CFG_LIRRA_HTTPD_CONTENT_RES>index.html<",
                            "<CFG_LIRRA_HTTPD_CONTENT_RES>page.fifo<");
         },
         [](NetIntegrity&, const std::string& folder) {
             // Opening a pipe for reading normally waits for a writer, and none ever comes here. A
             // run that did not look at the kind of file first would hang instead of failing. The
             // ASSERT leaves this lambda, not the test.
             ASSERT_EQ(Platform::RunShellCommand(folder, "mkfifo page.fifo", 0), 0);
         },
         1,
         {"[Middle-Lirra] NetApplication HTTPd Content 1: CFG_LIRRA_HTTPD_CONTENT_RES = \"page.fifo\": "
          "ファイルを読み込めません (not a regular file (a pipe, a socket or a device))。"},
         kNothing},
        {"AContentFileThatIsADevice",
         [](const std::string&) {
             // An absolute path to a device without an end: reading it to the end would never
             // finish, so it has to be refused by its kind.
             return Replace("<CFG_LIRRA_HTTPD_CONTENT_RES>index.html<",
                            "<CFG_LIRRA_HTTPD_CONTENT_RES>/dev/zero<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication HTTPd Content 1: CFG_LIRRA_HTTPD_CONTENT_RES = \"/dev/zero\": "
          "ファイルを読み込めません (not a regular file (a pipe, a socket or a device))。"},
         kNothing},
        {"AContentFileThatIsAFolder",
         [](const std::string&) {
             // The certificate folder that Sample creates serves as the name, so the path exists
             // and is refused for being a folder, not for being missing.
             return Replace("<CFG_LIRRA_HTTPD_CONTENT_RES>index.html<",
                            "<CFG_LIRRA_HTTPD_CONTENT_RES>certs<");
         },
         nullptr,
         1,
         {"[Middle-Lirra] NetApplication HTTPd Content 1: CFG_LIRRA_HTTPD_CONTENT_RES = \"certs\": "
          "ファイルを読み込めません (a folder, not a file)。"},
         kNothing},
        {"APemWithoutItsEnd",
         nullptr,
         [](NetIntegrity&, const std::string& folder) {
             // Keeps the BEGIN line and the data and drops everything from the END line on. The
             // copy in the project's folder is changed, after Sample has written it.
             std::string pem = ReadFile(folder + "/certs/root-ca.pem");
             WriteFile(folder + "/certs/root-ca.pem", pem.substr(0, pem.find("-----END")));
         },
         1,
         {"[Middle-Lirra] SSL RootCertificateInfo 1: CFG_LIRRA_SSL_PATH = \"certs/root-ca.pem\": PEM "
          "ブロック "
          "\"-----BEGIN CERTIFICATE-----\" に \"-----END CERTIFICATE-----\" の行がありません。"},
         kNothing},
        {"APemWithABadCharacter",
         nullptr,
         [](NetIntegrity&, const std::string& folder) {
             std::string pem = ReadFile(folder + "/certs/root-ca.pem");
             // Replaces the fifth character of the second line with one outside the Base64
             // alphabet; length and frame lines stay intact, so the decoding is what has to
             // notice.
             pem[pem.find('\n') + 5] = '*';
             WriteFile(folder + "/certs/root-ca.pem", pem);
         },
         1,
         {"[Middle-Lirra] SSL RootCertificateInfo 1: CFG_LIRRA_SSL_PATH = \"certs/root-ca.pem\": PEM "
          "ブロックが "
          "Base64 ではありません"},
         kNothing},
        {"AnEncryptedKey",
         [](const std::string&) {
             // Adds a client key entry right behind the root certificate. Its file is not part of
             // the sample and is made by the damage function below.
             return Replace("      </RootCertificateInfo>\n",
                            "      </RootCertificateInfo>\n      <ClientPrivateKeyInfo>\n"
                            "        <CFG_LIRRA_SSL_VARIABLE_NAME>client_key</CFG_LIRRA_SSL_VARIABLE_NAME>\n"
                            "        <CFG_LIRRA_SSL_PATH>certs/key.pem</CFG_LIRRA_SSL_PATH>\n"
                            "      </ClientPrivateKeyInfo>\n");
         },
         [](NetIntegrity& t, const std::string& folder) {
             // Writes a key protected by a pass phrase. The certs folder exists by now because
             // Sample runs before the damage, and a failure of the tool is reported here and not
             // as a puzzling message of the run.
             ASSERT_TRUE(t.OpenSsl("genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024 -aes-128-cbc -pass "
                                   "pass:secret -out '" +
                                   folder + "/certs/key.pem'"));
         },
         1,
         {"[Middle-Lirra] SSL ClientPrivateKeyInfo 1: CFG_LIRRA_SSL_PATH = \"certs/key.pem\": "
          "暗号化された鍵です。ターゲットには暗号化されていない鍵が必要です。"},
         kNothing},
    };
    // The same vector at each call, so references to its cases stay valid for the whole test
    // program.
    return cases;
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Case. Without it a
// failure would show the parameter as raw bytes instead of its name.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Adds the table's parameter to the fixture in a class of its own, so the two tests below can go
// on using NetIntegrity without a parameter.
class NetIntegrityCases : public NetIntegrity, public ::testing::WithParamInterface<Case> {};

// The steps depend on their order: the damage needs the folder Sample fills, and the older files
// have to be in place before the run that must not touch them.
TEST_P(NetIntegrityCases, StatusLineAndFiles) {
    const Case& c = GetParam();
    const std::string folder = work + "/project";
    // A case without edits gets an empty list, because calling an empty std::function would throw.
    const std::string project = Sample(folder, c.edits ? c.edits(SampleText()) : std::vector<Edit>{});
    if (c.damage)
        c.damage(*this, folder);
    // A run the project stops writes nothing: the older files of the output folder stay.
    std::optional<COlderFiles> older;
    // Held in an optional since the object is wanted for status 1 alone; the other cases run into
    // the output folder without older files from here.
    if (c.status == 1)
        older.emplace(bin, out);
    // Does not end the test on a wrong status, so the comparison of the lines below still tells
    // what was or was not reported.
    EXPECT_EQ(Run(project, out), c.status) << console << errors;
    // The progress lines, and the failure lines as written and without their prefix.
    std::string printed = console + errors;
    // Takes "Error: " as a prefix only at the start of a line. With "Error: abc\n" at position 0
    // the break is at 10, and 10 - 0 - 7 + 1 = 4 characters, "abc\n", are added. If the last line
    // has no break, the length becomes huge and substr takes the rest.
    for (std::size_t at = errors.find("Error: "); at != std::string::npos;
         at = errors.find("Error: ", at + 1))
        if (at == 0 || errors[at - 1] == '\n')
            printed += errors.substr(at + 7, errors.find('\n', at) - at - 7 + 1);
    // Looks for each text anywhere in the output, so further lines and their order do not matter.
    for (const std::string& line : c.lines)
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n---\n" << console << errors;
    // The return ends a case of status 1 here: its output folder is judged by the older files, not
    // by the absent list.
    if (older) {
        older->ExpectUntouched();
        return;
    }
    for (const std::string& file : c.absent)
        EXPECT_FALSE(fs::exists(out + "/" + file)) << file;
    if (c.status == 0) {
        // Shows that files of the stack were really generated; otherwise compiling a folder
        // without them could pass.
        EXPECT_FALSE(StackFiles(out).empty());
        ExpectSourcesCompileEverywhere(work, out);
    }
}

// Makes one test of each row. The function passed last supplies the row's name in place of a
// running number, so a single case can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Table, NetIntegrityCases, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// A project in a folder of a Japanese name, with its page and its
// certificate and key under Japanese names: the bytes of every file are in
// the generated tables, and the sources compile for the target.
TEST_F(NetIntegrity, JapaneseFoldersAndNamesAreRead) {
    const std::string folder = work + "/プロジェクト";
    // The non-ASCII text makes the page contain bytes above 0x7F, which the generated array must
    // reproduce unchanged.
    const std::string page = "<html><body>ページ</body></html>\n";
    // Points the page and the root certificate to Japanese names and adds a client certificate in
    // DER and a key in PEM, so that both file forms go through the reading.
    const std::vector<Edit> edits = {
        {"<CFG_LIRRA_HTTPD_CONTENT_RES>index.html<", "<CFG_LIRRA_HTTPD_CONTENT_RES>ページ.html<"},
        {"<CFG_LIRRA_SSL_PATH>certs/root-ca.pem<", "<CFG_LIRRA_SSL_PATH>証明書/ルート.pem<"},
        {"      </RootCertificateInfo>\n",
         "      </RootCertificateInfo>\n      <ClientCertificateInfo>\n"
         "        <CFG_LIRRA_SSL_VARIABLE_NAME>client_cert</CFG_LIRRA_SSL_VARIABLE_NAME>\n"
         "        <CFG_LIRRA_SSL_PATH>証明書/クライアント.der</CFG_LIRRA_SSL_PATH>\n"
         "      </ClientCertificateInfo>\n      <ClientPrivateKeyInfo>\n"
         "        <CFG_LIRRA_SSL_VARIABLE_NAME>client_key</CFG_LIRRA_SSL_VARIABLE_NAME>\n"
         "        <CFG_LIRRA_SSL_PATH>証明書/鍵.pem</CFG_LIRRA_SSL_PATH>\n"
         "      </ClientPrivateKeyInfo>\n"}};
    // The project file holds code page 932 text; these paths are UTF-8 in the file.
    const std::string project = Sample(folder, edits);
    // Written after Sample, which creates the project's folder.
    WriteFile(folder + "/ページ.html", page);
    fs::create_directories(folder + "/証明書");
    const std::string certs = folder + "/証明書/";
    // Creates a self-signed certificate and its key in one step. The -nodes option leaves the key
    // unencrypted; an encrypted one would be refused, as the case AnEncryptedKey shows. Nothing
    // below can work without these files, hence the ASSERT.
    ASSERT_TRUE(OpenSsl("req -x509 -newkey rsa:2048 -nodes -subj /CN=evb -days 1 -keyout '" + certs +
                        "鍵.pem' -out '" + certs + "ルート.pem'"));
    // The same certificate in binary form. Both certificate arrays are therefore expected to hold
    // the same bytes, whichever form they were read from.
    ASSERT_TRUE(
        OpenSsl("x509 -in '" + certs + "ルート.pem' -outform DER -out '" + certs + "クライアント.der'"));
    // The key its PEM file holds as PKCS #8, as the target reads it: PKCS #1.
    ASSERT_TRUE(
        OpenSsl("rsa -in '" + certs + "鍵.pem' -traditional -outform DER -out '" + work + "/key.der'"));

    // The shell command is code page 932, as the program holds its texts.
    ASSERT_EQ(Run(babel::utf8_to_sjis_cp932(project), out), 0) << console << errors;
    const std::string httpd = ReadFile(out + "/lirra_httpd_cfg.c");
    // Compares the whole array, so an added terminator or a converted character would be noticed
    // as well as a missing byte.
    EXPECT_EQ(ArrayBytes(httpd, "lirra_httpd_data0"), page);
    const std::string ssl = ReadFile(out + "/lirra_ssl_cfg.c");
    const std::string der = ReadFile(certs + "クライアント.der");
    // Guards the comparisons that follow: an empty file and an empty array would otherwise count
    // as equal.
    ASSERT_GT(der.size(), 100u);
    // Compared inside EXPECT_TRUE so that a failure prints the short text and not the binary
    // content of both sides.
    EXPECT_TRUE(ArrayBytes(ssl, "sample_root_ca") == der) << "the PEM certificate, decoded";
    EXPECT_TRUE(ArrayBytes(ssl, "client_cert") == der) << "the DER certificate, as it is";
    // The expected bytes come from the openssl conversion above and not from the PEM file's own
    // Base64, since the generated key has to be in the other form.
    EXPECT_TRUE(ArrayBytes(ssl, "client_key") == ReadFile(work + "/key.der")) << "the PEM key, decoded";
    ExpectSourcesCompileEverywhere(work, out);
}

// Switching features off and generating into the same folder leaves no file
// that still claims them: each of their files says it is not used, and what
// was copied for them, like the resource files no longer asked for, is gone.
TEST_F(NetIntegrity, FeaturesSwitchedOffLeaveNoStaleFiles) {
    const std::string folder = work + "/project";
    // The first run fills the folder with the files of the enabled features; the second run then
    // has to deal with them.
    ASSERT_EQ(Run(Sample(folder), out), 0) << console << errors;
    // The features' files must not say this while they are on. Without the check, a generator that
    // wrote the notice every time would pass the end of the test.
    for (const char* file : {"lirra_httpd_cfg.c", "lirra_ppp_cfg.c", "lirra_ssl_cfg.c"})
        EXPECT_EQ(ReadFile(out + "/" + file).find("is not used"), std::string::npos) << file;

    // Copies of what is switched off below, and resource files.
    std::vector<std::string> copies = {"dhcpc_sample.c",
                                       "sntpc_sample.c",
                                       "lirra_ssl_types.h",
                                       "lirra_ssl_crypto_sw.h",
                                       "lirra_ssl_port_cortexa9.h",
                                       "lirra_ppp_types.h",
                                       "lirra_ppp_modem.h"};
    // Completes the list with the resource files: "tasks" becomes "tasksinfo.json", and so on for
    // the other kinds.
    for (const char* kind : {"tasks", "sems", "flgs", "dtqs", "mbxs", "mtxs", "mbfs", "pors", "mpfs", "mpls",
                             "cycs", "alms", "inhs", "isrs", "devs"})
        copies.push_back(std::string(kind) + "info.json");
    // Each file must exist now, or its absence after the second run would prove nothing.
    for (const std::string& file : copies)
        ASSERT_TRUE(fs::exists(out + "/" + file)) << file;

    // Without cuts its blocks from this unedited text, while Sample applies the edits in sequence.
    // The edits in the list must therefore not reach into each other's blocks.
    const std::string sample = SampleText();
    std::vector<Edit> edits = {{"<HTTPd enable=\"true\">", "<HTTPd enable=\"false\">"},
                               {"<SSL enable=\"true\">", "<SSL enable=\"false\">"},
                               Without(sample, "<NetIf CFG_LIRRA_IFID=\"ID_NETIF_DEV2\"", "NetIf"),
                               {"<OutputResource>true<", "<OutputResource>false<"},
                               {"<CFG_LIRRA_DHCPC_SAMPLE_OUT>true<", "<CFG_LIRRA_DHCPC_SAMPLE_OUT>false<"},
                               {"<CFG_LIRRA_SNTPC_SAMPLE_OUT>true<", "<CFG_LIRRA_SNTPC_SAMPLE_OUT>false<"}};
    // Their kernel objects go with them, as switching them off takes them.
    const struct {
        // The id attribute with its quotes, which keeps an id from matching a longer one that
        // starts the same way.
        const char* id;
        // The element's tag, which Without needs to find both ends of the block.
        const char* tag;
    } objects[] = {
        {"CFG_TSKID=\"ID_HTTPD_TSK1\"", "Task"},
        {"CFG_TSKID=\"ID_HTTPD_TSK2\"", "Task"},
        {"CFG_SEMID=\"ID_LIRRA_SSL_CRYP_SEM\"", "Semaphore"},
        {"CFG_SEMID=\"ID_LIRRA_SSL_HASH_SEM\"", "Semaphore"},
        {"CFG_MPFID=\"ID_LIRRA_SSL_MPF\"", "FixedMemPool"},
        {"CFG_TSKID=\"ID_LIRRA_PPP0_TIM_TSK\"", "Task"},
        {"CFG_TSKID=\"ID_LIRRA_PPP0_RCV_TSK\"", "Task"},
        {"CFG_TSKID=\"ID_LIRRA_PPP0_SND_TSK\"", "Task"},
        {"CFG_TSKID=\"ID_LIRRA_PPP0_CTL_TSK\"", "Task"},
        {"CFG_SEMID=\"ID_LIRRA_PPP0_SEM\"", "Semaphore"},
        {"CFG_FLGID=\"ID_LIRRA_PPP0_FLG\"", "EventFlag"},
        {"CFG_MBXID=\"ID_LIRRA_PPP0_SND_MBX\"", "Mailbox"},
        {"CFG_MBXID=\"ID_LIRRA_PPP0_RCV_MBX\"", "Mailbox"},
        {"CFG_TSKID=\"ID_DHCPC_SMPL_TSK\"", "Task"},
        {"CFG_TSKID=\"ID_SNTPC_SMPL_TSK\"", "Task"},
        {"CFG_FLGID=\"ID_DHCPC_SMPL_FLG\"", "EventFlag"},
        {"CFG_FLGID=\"ID_SNTPC_SMPL_FLG\"", "EventFlag"},
    };
    // Leaving these objects in would stop the run with status 1, as the cases of objects left in
    // the kernel show, and the cleaning of the folder would never be reached.
    for (const auto& object : objects)
        edits.push_back(Without(sample, object.id, object.tag));
    // Uses the same project folder again and overwrites the first project file; the output folder
    // is also the same, which is the point of the test.
    const std::string project = Sample(folder, edits);
    ASSERT_EQ(Run(project, out), 0) << console << errors;
    // What is copied for what is off, and the resource files no longer asked for, are gone.
    for (const std::string& file : copies)
        EXPECT_FALSE(fs::exists(out + "/" + file)) << file;
    const struct {
        // These files stay in the folder, unlike the copies above, and are expected to be
        // rewritten.
        const char* file;
        // The complete comment the file must hold, compared letter by letter.
        const char* says;
    } unused[] = {
        {"lirra_httpd_cfg.c", "/* The HTTP server is not used: this file configures nothing. */"},
        {"lirra_ppp_cfg.c", "/* PPP is not used: this file configures nothing. */"},
        {"lirra_ssl_cfg.c", "/* SSL is not used: this file configures nothing. */"},
    };
    for (const auto& u : unused) {
        // Read once for both checks and printed in full if the notice is missing.
        const std::string text = ReadFile(out + "/" + u.file);
        EXPECT_NE(text.find(u.says), std::string::npos) << u.file << "\n" << text;
        // A file that configures nothing must not include anything: headers such as
        // lirra_ssl_types.h have just been removed, and an include of one would break the build.
        EXPECT_EQ(text.find("#include"), std::string::npos) << u.file;
    }
    // The removed PPP interface must leave no definition of its id behind for the application to
    // use by mistake.
    EXPECT_EQ(ReadFile(out + "/lirra_cfg.h").find("ID_NETIF_DEV2"), std::string::npos);
    // The reduced set has to compile too, which would fail if a remaining source still needed
    // something that was removed.
    ExpectSourcesCompileEverywhere(work, out);
}

} // namespace
