// The checks of the values the generators write: strict address texts,
// the description controls' ranges and the C types' where there is none.

#include "LirraTestSupport.h"

#include "LirraClientApps.h"
#include "LirraServerApps.h"
#include "LirraStdResourceTable.h"
#include "LirraValueCheck.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ValueCheck, AddressTexts) {
    const struct {
        const char* text;
        bool ipv4;
        bool ipv6;
    } cases[] = {
        {"192.168.1.100", true, false},
        {"0.0.0.0", true, false},
        {"255.255.255.255", true, false},
        {"999.1.1.1", false, false},
        {"1.2.3", false, false},
        {"1.2.3.4.5", false, false},
        {"01.2.3.4", false, false},
        {" 1.2.3.4", false, false},
        {"1..3.4", false, false},
        {"", false, false},
        {"fe80::1", false, true},
        {"::", false, true},
        {"2001:db8:0:0:0:0:0:1", false, true},
        {"2001:db8::192.168.1.1", false, true},
        {"::ffff:1.2.3.4", false, true},
        {"1:2:3:4:5:6:7", false, false},
        {"1:2:3:4:5:6:7:8:9", false, false},
        {"1::2::3", false, false},
        {"12345::", false, false},
        {"g::1", false, false},
        {"1:2:3:4:5:6:7::8", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsIPv4Text(c.text), c.ipv4) << c.text;
        EXPECT_EQ(IsIPv6Text(c.text), c.ipv6) << c.text;
    }
}

// Every kind of line, one object at a time; a value in range adds none.
TEST(ValueCheck, OneLinePerValueOutOfItsRange) {
    std::vector<std::string> errors;
    CLirraValueCheck check(errors);
    check.SetObject("Socket ID_SOC1");
    check.Range("CFG_LIRRA_SOCPORT", 65535, 0, 65535);
    check.Range("CFG_LIRRA_SOCPORT", 70000, 0, 65535);
    check.Choice("CFG_LIRRA_SOC_IPVER", 2, {0, 1});
    check.PowerOfTwo("CFG_LIRRA_BSDWRP_SOC_SNDBUF", 1000, 8, 16);
    check.PowerOfTwo("CFG_LIRRA_BSDWRP_SOC_SNDBUF", 1024, 8, 16);
    check.Length("CFG_LIRRA_SOCID", std::string(255, 'a'));
    check.IPv4("CFG_LIRRA_IF_IPADDR", "1.2.3\n", false);
    check.Mac("CFG_LIRRA_IFMAC", "zz-90");
    check.Name("CFG_LIRRA_IFDEV", "Foo9", {"Ethernet0", "Loopback"}, IDS_LIRRA_VALUE_DEVICE);
    const std::vector<std::string> expected = {
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOCPORT の値 70000 が範囲 0～65535 の外です。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOC_IPVER の値 2 はどの選択肢 (0, 1) でもありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_BSDWRP_SOC_SNDBUF の値 1000 "
        "は2の8乗～16乗のどれでもありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOCID は 255 バイトです (最大 254 バイト)。",
        // A line end in the value stays out of the line.
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_IF_IPADDR の値 \"1.2.3?\" はIPv4アドレスではありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_IFMAC の値 \"zz-90\" はMACアドレス (XX-XX-XX-XX-XX-XX) "
        "ではありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_IFDEV の値 \"Foo9\" はこのスタックのデバイス (Ethernet0, "
        "Loopback) "
        "ではありません。",
    };
    ASSERT_EQ(errors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(errors[i], babel::utf8_to_sjis_cp932(expected[i]));
}

// An application's table: each number against its control in the element
// (a spin box's bounds, a combo box's data), a signed one without a control
// against what an unsigned C number holds, a narrower C type where the
// table names one, every text against the 254 bytes the queries answer,
// the records of its lists each an object of its own.
TEST(ValueCheck, ApplicationTablesAgainstTheirControls) {
    auto element = std::make_unique<DEXML::CZoltDexmlNetApp>();
    element->Read(lirratest::Node(R"(<Category name="HTTPd"><Parameter symbol="CFG_LIRRA_HTTPD_SESSION">
        <SpinBox name="IDC_ED_SESSIONMAX" lower="1" upper="8" pos="1"/></Parameter></Category>)"),
                  nullptr);
    CLirraHttpd httpd;
    httpd.sessions = 9;
    httpd.contents = {{"/index.html", std::string(300, 'x'), "text/html", -4}};
    std::vector<std::string> errors;
    CLirraValueCheck check(errors);
    check.SetObject("NetApplication HTTPd");
    httpd.CheckValues(element.get(), check);
    ASSERT_EQ(errors.size(), 2u) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(errors[0],
              babel::utf8_to_sjis_cp932("[Middle-Lirra] NetApplication HTTPd: CFG_LIRRA_HTTPD_SESSION "
                                        "の値 9 が範囲 1～8 の外です。"));
    // The content's extension is an INT, written with its sign: -4 is no fault.
    EXPECT_EQ(errors[1],
              babel::utf8_to_sjis_cp932("[Middle-Lirra] NetApplication HTTPd Content 1: "
                                        "CFG_LIRRA_HTTPD_CONTENT_RES は 300 バイトです (最大 254 バイト)。"));

    CLirraSnmp snmp;
    // The managers are the "Node" children of the project file.
    snmp.managers = {{70000, 0, "ID_NETIF_DEV1", "192.168.1.2"}};
    errors.clear();
    check.SetObject("NetApplication SNMP");
    snmp.CheckValues(nullptr, check);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0],
              babel::utf8_to_sjis_cp932("[Middle-Lirra] NetApplication SNMP Node 1: "
                                        "CFG_LIRRA_SNMP_MNGR_PORT の値 70000 が範囲 0～65535 の外です。"));
}

} // namespace
