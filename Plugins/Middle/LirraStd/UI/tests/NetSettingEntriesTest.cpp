// The socket and interface settings are declared once, in their models' key
// tables. These tests walk every entry: keys and description controls are
// unique in the node they are written to, what is written is read back into
// the same field, and every row of the socket and interface windows that
// names a description control names an entry of its model, whose field is
// the one the row loads and saves.

#include "InterfaceFixture.h"

#include "Plugins/Middle/LirraStd/Model/LirraNetAppKeys.h"
#include "Plugins/Middle/LirraStd/Model/LirraSocketBasic.h"
#include "Plugins/Middle/LirraStd/UI/Interface/PageAddr.h"

#include <boost/property_tree/ptree.hpp>

#include <set>

using namespace netui;
using Lirra::Standard::CZoltNetDeviceEther;
using Lirra::Standard::CZoltNetIpVer4;
using Lirra::Standard::CZoltNetIpVer6;

namespace {

std::string Text(const char* text) {
    return text ? text : "(none)";
}

// ---- the tables

// Keys written into one node, and the description controls of the tables
// read under one category, are each named by one entry.
struct KeyNames {
    std::set<std::string> keys;
    std::set<std::pair<std::string, std::string>> controls;
};

template <class M> void ExpectUniqueKeys(KeyNames& names, const char* what) {
    SCOPED_TRACE(what);
    for (const NetAppKey<M>& key : M::Keys()) {
        if (key.key) {
            EXPECT_TRUE(names.keys.insert(key.key).second) << key.key;
        }
        if (key.parameter) {
            EXPECT_TRUE(names.controls.insert({key.parameter, Text(key.control)}).second)
                << key.parameter << " " << Text(key.control);
        }
    }
}

TEST(NetSettingEntries, KeysAndControlsAreUniquePerNode) {
    // A socket's node, the socket limits' node.
    KeyNames socket, basic;
    ExpectUniqueKeys<CZoltSocket>(socket, "Socket");
    ExpectUniqueKeys<CLirraSocketBasic>(basic, "SocketBasicInfo");
    // An interface's node holds the device's keys too; its IPv4 and IPv6
    // nodes are their own.
    KeyNames netIf, ipv4, ipv6;
    ExpectUniqueKeys<CZoltNetIf>(netIf, "NetIf");
    ExpectUniqueKeys<CZoltNetDeviceEther>(netIf, "NetIf (Ethernet)");
    ExpectUniqueKeys<CZoltNetIpVer4>(ipv4, "IPv4");
    ExpectUniqueKeys<CZoltNetIpVer6>(ipv6, "IPv6");
    // The socket dialog and the socket view read one category.
    for (const auto& control : basic.controls)
        EXPECT_EQ(socket.controls.count(control), 0u) << control.first;
}

// Every stored field of a model set to a value of its own (none its
// default), in table order.
template <class M> void SetDistinctValues(M& model) {
    int n = 0;
    for (const NetAppKey<M>& key : M::Keys()) {
        if (!key.key)
            continue;
        ++n;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(model.*member)>;
                if constexpr (std::is_same_v<T, std::string>)
                    model.*member = "value" + std::to_string(n);
                else if constexpr (std::is_same_v<T, bool>)
                    model.*member = !std::get<bool>(key.whenMissing);
                else
                    model.*member = T(100 + n);
            },
            key.field);
    }
}

template <class M> void ExpectSameValues(const M& read, const M& written) {
    for (const NetAppKey<M>& key : M::Keys()) {
        if (!key.key)
            continue;
        SCOPED_TRACE(key.key);
        std::visit([&](auto member) { EXPECT_EQ(read.*member, written.*member); }, key.field);
    }
}

// Save then Load: each value back in its own field; a node without the keys
// gives each entry's default.
template <class M, class Save, class Load> void ExpectRoundTrip(const char* what, Save save, Load load) {
    SCOPED_TRACE(what);
    M written;
    SetDistinctValues(written);
    boost::property_tree::ptree node;
    save(written, node);
    M read;
    load(read, node);
    ExpectSameValues(read, written);

    M empty;
    SetDistinctValues(empty);
    load(empty, boost::property_tree::ptree());
    for (const NetAppKey<M>& key : M::Keys()) {
        if (!key.key)
            continue;
        SCOPED_TRACE(key.key);
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(empty.*member)>;
                EXPECT_EQ(empty.*member, std::get<T>(key.whenMissing));
            },
            key.field);
    }
}

TEST(NetSettingEntries, WhatIsWrittenIsReadBackIntoItsField) {
    ExpectRoundTrip<CZoltNetIf>(
        "NetIf", [](const CZoltNetIf& m, auto& node) { m.Save(node, false); },
        [](CZoltNetIf& m, const auto& node) { m.Load(node); });
    ExpectRoundTrip<CZoltNetIpVer4>(
        "IPv4", [](const CZoltNetIpVer4& m, auto& node) { m.Save(node); },
        [](CZoltNetIpVer4& m, const auto& node) { m.Load(node); });
    ExpectRoundTrip<CZoltNetIpVer6>(
        "IPv6", [](const CZoltNetIpVer6& m, auto& node) { m.Save(node); },
        [](CZoltNetIpVer6& m, const auto& node) { m.Load(node); });
    ExpectRoundTrip<CLirraSocketBasic>(
        "SocketBasicInfo", [](const CLirraSocketBasic& m, auto& node) { m.Save(node); },
        [](CLirraSocketBasic& m, const auto& node) { m.Load(node); });
    // The device is read from the interface's node.
    ExpectRoundTrip<CZoltNetDeviceEther>(
        "NetIf (Ethernet)", [](const CZoltNetDeviceEther& m, auto& node) { m.Save(node, false); },
        [](CZoltNetDeviceEther& m, const auto& node) { m.Load(node); });
}

// A socket's node is read element by element over the socket held: the
// values come back, a key written twice keeps its last value, and a key
// missing leaves the value held.
TEST(NetSettingEntries, ASocketIsReadBackElementByElement) {
    CZoltSocket written;
    SetDistinctValues(written);
    written.set_proto(CZoltSocket::kProtoTcp);
    boost::property_tree::ptree node;
    written.Save(node);
    CZoltSocket read;
    read.Load(node);
    ExpectSameValues(read, written);

    boost::property_tree::ptree twice;
    twice.put("<xmlattr>.CFG_LIRRA_SOCID", "ID_TWICE");
    twice.add("CFG_LIRRA_SOCPORT", "80");
    twice.add("CFG_LIRRA_SOCPORT", "8080");
    CZoltSocket held;
    held.set_sndtmo(250);
    held.Load(twice);
    EXPECT_EQ(held.socid(), "ID_TWICE");
    EXPECT_EQ(held.port(), 8080);
    EXPECT_EQ(held.sndtmo(), 250);
}

// ---- the windows' rows

// Whether a row's field (over the window's model, raw) reads and writes
// exactly the member of model, a part of it.
template <class M, class T> bool MovesField(const GUI::ZoltpField& field, void* raw, M& model, T M::*member) {
    const T saved = model.*member;
    bool moves = false;
    if constexpr (std::is_same_v<T, std::string>) {
        model.*member = "first";
        if (field.IsText() && field.getText(raw) == "first") {
            field.setText(raw, "second");
            moves = model.*member == "second";
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        for (bool value : {!saved, saved}) {
            model.*member = value;
            moves = field.IsNumber() && field.getNumber(raw) == int64_t(value);
            if (moves) {
                field.setNumber(raw, int64_t(!value));
                moves = model.*member == !value;
            }
            if (!moves)
                break;
        }
    } else {
        model.*member = T(77);
        if (field.IsNumber() && field.getNumber(raw) == 77) {
            field.setNumber(raw, 42);
            moves = model.*member == T(42);
        }
    }
    model.*member = saved;
    return moves;
}

// Rows of the windows that are no single stored value: the Ethernet types
// are a list, the IP version is shown by its name, the static counts are
// the list's, counted.
bool IsExempt(const GUI::ZoltpBinding& row) {
    return Text(row.name) == "IDC_CMB_ETYPE" || row.id == IDC_SOCKET_IPVER;
}
bool IsCounted(const GUI::ZoltpBinding& row) {
    return row.id == IDC_SOCKET_STATIC_TCP || row.id == IDC_SOCKET_STATIC_UDP;
}

// Every row that names a description control names one entry of M (its
// parameter and control); every row with a field moves the field of one
// entry of M, the one it names where it names one. The rows' model is
// window, of which model is a part.
template <class M>
void ExpectRowsNameEntries(const GUI::ZoltpBindingTable& rows, void* window, M& model,
                           const std::string& what) {
    size_t named = 0;
    for (const GUI::ZoltpBinding& row : rows) {
        if ((!row.key && !row.name && row.field.Empty()) || IsExempt(row))
            continue;
        SCOPED_TRACE(what + " row " + std::to_string(row.id) + ": " + Text(row.key) + " " + Text(row.name));
        std::vector<typename NetAppKey<M>::Field> candidates;
        for (const NetAppKey<M>& key : M::Keys()) {
            const bool same =
                Text(key.parameter) == Text(row.key) && Text(key.control) == Text(row.name);
            if ((row.key || row.name) && !same)
                continue;
            if (std::find(candidates.begin(), candidates.end(), key.field) == candidates.end())
                candidates.push_back(key.field);
        }
        if (row.key || row.name) {
            ASSERT_EQ(candidates.size(), 1u) << "no entry, or two";
            ++named;
        }
        if (row.field.Empty() || IsCounted(row))
            continue;
        size_t moved = 0;
        for (const auto& field : candidates)
            std::visit([&](auto member) { moved += MovesField(row.field, window, model, member); }, field);
        EXPECT_EQ(moved, 1u) << "the row's field is no entry's field";
    }
    EXPECT_GT(named, 0u) << what;
}

class NetSettingRows : public NetWindows {};

TEST_F(NetSettingRows, EverySocketRowNamesAnEntryOfItsModel) {
    StartOn();
    CSocketEdit dialog(*Document());
    ASSERT_NE(dialog.Engine(), nullptr);
    ExpectRowsNameEntries(dialog.Engine()->Rows(), &dialog.Object(), dialog.Object(), "socket dialog");
    // The view's rows reach the limits through the project's configuration.
    CSocketView& view = Sockets();
    ASSERT_NE(view.Engine(), nullptr);
    CLirraConfigs& configs = Document()->GetLirraConfigs();
    ExpectRowsNameEntries(view.Engine()->Rows(), &configs, configs.socketBasic, "socket view");
}

TEST_F(NetSettingRows, EveryInterfaceRowNamesAnEntryOfItsModel) {
    StartOn();
    CInterfaceEdit dialog(*Document());
    ASSERT_NE(dialog.Engine(), nullptr);
    CZoltNetIf& netIf = *dialog.GetInterface();
    ExpectRowsNameEntries(dialog.Engine()->Rows(), &netIf, netIf, "interface dialog");
    CPageAddrIPv4 ipv4(*Document());
    CZoltNetIpVer4 v4;
    ExpectRowsNameEntries(ipv4.Engine()->Rows(), &v4, v4, "IPv4 page");
    CPageAddrIPv6 ipv6;
    CZoltNetIpVer6 v6;
    ExpectRowsNameEntries(ipv6.Engine()->Rows(), &v6, v6, "IPv6 page");
}

} // namespace
