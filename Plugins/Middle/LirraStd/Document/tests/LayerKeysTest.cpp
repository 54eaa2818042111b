// Document/ and UI/ name each setting's key and description control through
// the model's entries (Model/LirraNetAppKeys.h), so that no key or control
// name is written in two layers: a "CFG_..." or "IDC_..." literal of a
// non-test source of Document/ or UI/ that a non-test source of Model/ also
// writes is a second place to change.

#include "Plugins/Middle/LirraStd/Model/DhcpdServer.h"
#include "Plugins/Middle/LirraStd/Model/HttpdContent.h"
#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraConfigs.h"
#include "Plugins/Middle/LirraStd/Model/LirraForwarding.h"
#include "Plugins/Middle/LirraStd/Model/LirraNetAppRecords.h"
#include "Plugins/Middle/LirraStd/Model/LirraSSL.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraSocketBasic.h"
#include "Plugins/Middle/LirraStd/Model/ZoltNetIf.h"
#include "Plugins/Middle/LirraStd/Model/ZoltNetObjBase.h"
#include "Plugins/Middle/LirraStd/Model/ZoltSocket.h"

#include "Platform/testsupport/LayerKeys.h"

#include <gtest/gtest-spi.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kPlugin = std::filesystem::path(KUVO_SOURCE_DIR) / "Plugins/Middle/LirraStd";

// Besides whole literals, the keys of the stack options' table, which it
// writes as names its macro makes literals of: F(INT, Basic, CFG_..., ...).
const std::vector<std::regex>& OptionKeys() {
    static const std::vector<std::regex> patterns{std::regex("\\bF\\((INT|BOOL), *\\w+, *(CFG_[A-Z0-9_]+) *,")};
    return patterns;
}

} // namespace

TEST(LayerKeys, WrittenNamesAreWholeKeyAndControlLiterals) {
    const struct {
        const char* text;
        std::set<std::string> names;
    } cases[] = {
        {"check.Flag(\"CFG_LIRRA_USE\");", {"CFG_LIRRA_USE"}},
        {"{\"CFG_LIRRA_PPP_AUTO_IP\", \"IDC_IP_AUTO\"}", {"CFG_LIRRA_PPP_AUTO_IP", "IDC_IP_AUTO"}},
        // A prefix written to be completed is written all the same.
        {"\"CFG_LIRRA_ETYPE_NO\" + std::to_string(n)", {"CFG_LIRRA_ETYPE_NO"}},
        {"// a key \"CFG_LIRRA_ETYPE_NO<n>\"", {}},
        {"\"<xmlattr>.CFG_LIRRA_IFID\" \"XCFG_A\" \"CFG_lower\" CFG_BARE IDC_BARE", {}},
        // A stack option's key, written bare in its table's line.
        {"F(INT, Basic, CFG_LIRRA_NETBUF_CNT, 4, 8, \"IDC_ED_NETBUF_CNT\", \\",
         {"CFG_LIRRA_NETBUF_CNT", "IDC_ED_NETBUF_CNT"}},
        {"options.CFG_LIRRA_NETBUF_CNT", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::WrittenKeyNames(c.text, OptionKeys()), c.names) << c.text;
}

TEST(LayerKeys, NoLayerWritesAKeyOrControlNameOfTheModel) {
    const size_t declared = testsupport::ExpectNoLayerWritesAModelKey(kPlugin, OptionKeys());
    EXPECT_GT(declared, 100u) << "the model's sources are not where the test looks: " << kPlugin;
}

TEST(LayerKeys, NoKeyOfAnotherPluginIsWrittenAsALiteral) {
    const size_t known = testsupport::ExpectNoKeyOfAnotherPlugin(KUVO_SOURCE_DIR, kPlugin);
    EXPECT_GT(known, 100u) << "the other plug-ins' keys are not where the test looks";
}

namespace {

// The entries of M's table that keep a value under a key.
template <class M> std::vector<const NetAppKey<M>*> KeyedEntries() {
    std::vector<const NetAppKey<M>*> entries;
    for (const NetAppKey<M>& entry : NetAppKeysOf<M>())
        if (entry.key && *entry.key)
            entries.push_back(&entry);
    return entries;
}

template <class... M> size_t ExpectEveryKeyedEntryStatesARole() {
    return (testsupport::ExpectEveryEntryStatesARole(KeyedEntries<M>()) + ...);
}

} // namespace

// Every entry with a key states what its value becomes in the C a generator
// writes: a number or a flag by its type, a text by its role flag, and a
// text no generator writes by NoC().
TEST(LayerKeys, EveryEntryStatesItsCRole) {
    using Login = LoginUser;
    const struct {
        const char* what;
        NetAppKey<Login> entry;
        bool stated;
        std::optional<ZoltCRole> role;
    } cases[] = {
        {"a text without a role flag", {"CFG_TEXT", &Login::name, ""}, false, std::nullopt},
        {"a text written nowhere", NetAppKey<Login>{"CFG_TEXT", &Login::name, ""}.NoC(), true, std::nullopt},
        {"a string literal", {"CFG_TEXT", &Login::name, "", {}, kKeyCString}, true, ZoltCRole::String()},
        {"a text with a role given", NetAppKey<Login>{"CFG_TEXT", &Login::name, ""}.WithRole(ZoltCRole::Name()),
         true, ZoltCRole::Name()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.entry.Stated(), c.stated);
        EXPECT_EQ(c.entry.CRole().has_value(), c.role.has_value());
        if (c.entry.CRole() && c.role) {
            EXPECT_EQ(c.entry.CRole()->kind, c.role->kind);
        }
    }
    const std::vector<const NetAppKey<Login>*> unstated{&cases[1].entry, &cases[0].entry};
    EXPECT_NONFATAL_FAILURE(testsupport::ExpectEveryEntryStatesARole(unstated), "CFG_TEXT states no C role");

    using namespace Lirra::Standard;
    const size_t entries = ExpectEveryKeyedEntryStatesARole<
        CLirraBootpc, CLirraBSDwrp, CLirraDnsc, CLirraPing, CLirraDhcpCli, CLirraFfsys, CLirraFtpc, CLirraHttpc,
        CLirraMqttc, CLirraPop3c, CLirraRSTP, CLirraSmtpua, CLirraSntpc, CLirraTftpc, CLirraDhcpd, CLirraFtpd,
        CLirraHttpd, CLirraSnmp, CLirraSntpd, CLirraTelnetd, CLirraTftpd, CLirraConfigs, CLirraForwarding,
        CLirraSSL, CLirraSocketBasic, CZoltNetIf, CZoltNetDeviceEther, CZoltNetDevicePPP, CZoltNetIpVer4,
        CZoltNetIpVer6, CZoltSocket, DhcpdServer, DhcpdOption, HttpdContent, CustomHeader, LoginUser,
        SnmpManager, SnmpCommunity, SnmpTrap, ShellCommand, SntpdServer, TftpdServer, ForwardingRoute,
        ForwardingFilter>();
    EXPECT_GT(entries, 250u) << "the tables are not where the test looks";
}
