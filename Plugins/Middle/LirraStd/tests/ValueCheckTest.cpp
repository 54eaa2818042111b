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

// Every kind of line, one object at a time, in the one format of every
// plug-in; a value within its limits adds none.
TEST(ValueCheck, OneLinePerValueOutsideItsLimits) {
    std::vector<std::string> errors;
    CLirraValueCheck check(errors);
    check.SetObject("Socket ID_SOC1");
    check.Number("CFG_LIRRA_SOCPORT", 65535, ZoltSettingLimits::Range(0, 65535));
    check.Number("CFG_LIRRA_SOCPORT", 70000, ZoltSettingLimits::Range(0, 65535));
    check.Number("CFG_LIRRA_SOC_IPVER", 2, ZoltSettingLimits::Choices({0, 1}));
    check.Length("CFG_LIRRA_SOCID", std::string(255, 'a'));
    check.IPv4("CFG_LIRRA_IF_IPADDR", "1.2.3\n", false);
    check.Mac("CFG_LIRRA_IFMAC", "zz-90");
    check.Name("CFG_LIRRA_IFDEV", "Foo9", {"Ethernet0", "Loopback"}, IDS_LIRRA_VALUE_DEVICE);
    check.TextChoice("CFG_LIRRA_FTPD_DRV", "Z", {"C", "D", "E"});
    // A function's name: a C identifier, no keyword; empty where the generator writes NULL.
    check.Identifier("CFG_LIRRA_SNMP_CBK", "", true);
    check.Identifier("CFG_LIRRA_SNMP_CBK", "snmp_callback", true);
    check.Identifier("CFG_LIRRA_SNMP_CBK", "2nd", true);
    check.Identifier("CFG_LIRRA_SNMP_CBK", "int", true);
    check.Identifier("CFG_LIRRA_IFID", "", false);
    const std::vector<std::string> expected = {
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOCPORT = \"70000\": 範囲 0～65535 の外です。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOC_IPVER = \"2\": どの選択肢 (0, 1) でもありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOCID = \"" + std::string(255, 'a') +
            "\": 255 バイトです (最大 254 バイト)。",
        // A line end in the value stays out of the line.
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_IF_IPADDR = \"1.2.3\\n\": IPv4アドレスではありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_IFMAC = \"zz-90\": MACアドレス (XX-XX-XX-XX-XX-XX) "
        "ではありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_IFDEV = \"Foo9\": このスタックのデバイス (Ethernet0, "
        "Loopback) "
        "ではありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_FTPD_DRV = \"Z\": どの選択肢 (C, D, E) でもありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SNMP_CBK = \"2nd\": C の識別子ではありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SNMP_CBK = \"int\": C の識別子ではありません。",
        "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_IFID = \"\": C の識別子ではありません。",
    };
    ASSERT_EQ(errors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(errors[i], babel::utf8_to_sjis_cp932(expected[i]));
}

// A value the reading could not take is reported by the check of its key,
// as the project holds it and with the key's own limits (not the C type's
// the reader knew), once; the default the model holds meanwhile is not
// checked. Findings of other objects stay for the catch-all.
TEST(ValueCheck, AFindingIsReportedByTheCheckOfItsKey) {
    CZoltReadLog log;
    log.Add({"NetIf ID_NETIF_DEV2", "CFG_LIRRA_PPP_MODEM_BAUD", "abc", ZoltSettingLimits::Of<int32_t>()});
    log.Add({"NetApplication HTTPd", "enable", "TRUE", ZoltSettingLimits::Boolean()});
    log.Add({"Socket ID_SOC1", "CFG_LIRRA_SOCPORT", "80abc", ZoltSettingLimits::Of<int32_t>()});
    std::vector<std::string> errors;
    CLirraValueCheck check(errors, &log);
    check.SetObject("NetIf ID_NETIF_DEV2");
    check.Number("CFG_LIRRA_PPP_MODEM_BAUD", 0, ZoltSettingLimits::Choices({9600, 38400, 57600, 115200}));
    check.Number("CFG_LIRRA_PPP_MODEM_BAUD", 0, ZoltSettingLimits::Choices({9600, 38400, 57600, 115200}));
    check.SetObject("NetApplication HTTPd");
    check.Flag("<xmlattr>.enable");
    const std::vector<std::string> expected = {
        "[Middle-Lirra] NetIf ID_NETIF_DEV2: CFG_LIRRA_PPP_MODEM_BAUD = \"abc\": どの選択肢 (9600, 38400, "
        "57600, "
        "115200) の数値でもありません。",
        // The second check sees the model's 0, which is no choice either.
        "[Middle-Lirra] NetIf ID_NETIF_DEV2: CFG_LIRRA_PPP_MODEM_BAUD = \"0\": どの選択肢 (9600, 38400, "
        "57600, "
        "115200) でもありません。",
        "[Middle-Lirra] NetApplication HTTPd: enable = \"TRUE\": true か false ではありません。",
    };
    ASSERT_EQ(errors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(errors[i], babel::utf8_to_sjis_cp932(expected[i]));
    ASSERT_EQ(log.GetFindings().size(), 1u);
    EXPECT_EQ(log.GetFindings()[0].object, "Socket ID_SOC1");
}

// What a description control allows: a spin box's bounds (or the powers of
// 2 of its bounds), a combo box's item data (or any OR of them), the data
// of a parameter's radio buttons; nothing for a text box or no control.
TEST(ValueCheck, ControlLimits) {
    auto element = std::make_unique<DEXML::CZoltDexmlNetApp>();
    element->Read(lirratest::Element(R"(<Category name="X">
        <Parameter symbol="SPIN"><SpinBox name="IDC_SPIN" lower="8" upper="10" pos="9"/></Parameter>
        <Parameter symbol="COMBO"><ComboBox name="IDC_COMBO"><Item text="a" data="0x01"/>
          <Item text="b" data="4"/></ComboBox></Parameter>
        <Parameter symbol="RADIO"><RadioButton name="IDC_R1" data="2"/><RadioButton name="IDC_R2" data="1"/>
        </Parameter>
        <Parameter symbol="TEXT"><TextBox name="IDC_TEXT" text="5"/></Parameter></Category>)"),
                  nullptr);
    using Rule = CLirraValueCheck::Rule;
    const struct {
        const char* parameter;
        const char* control;
        Rule rule;
        const char* allows; // Describe(), "" for none
    } cases[] = {
        {"SPIN", "IDC_SPIN", Rule::kPlain, "8～10"},
        {"SPIN", "IDC_SPIN", Rule::kPowerOfTwo, "256, 512, 1024"},
        {"COMBO", "IDC_COMBO", Rule::kPlain, "1, 4"},
        {"COMBO", "IDC_COMBO", Rule::kFlags, "0, 1, 4, 5"},
        {"RADIO", "IDC_R2", Rule::kPlain, "1, 2"},
        {"TEXT", "IDC_TEXT", Rule::kPlain, ""},
        {"SPIN", "IDC_NONE", Rule::kPlain, ""},
    };
    for (const auto& c : cases) {
        const auto limits = CLirraValueCheck::ControlLimits(element.get(), c.parameter, c.control, c.rule);
        EXPECT_EQ(limits ? babel::sjis_cp932_to_utf8(limits->Describe()) : std::string(), c.allows)
            << c.parameter << " " << c.control;
    }
}

// An application's table: each number against its control in the element
// (a spin box's bounds, a combo box's data, any OR of a list of flags), else
// against the C type it is written as; every text against the 254 bytes the
// queries answer; a function's name as a C identifier; the records of its
// lists each an object of its own.
TEST(ValueCheck, ApplicationTablesAgainstTheirControls) {
    auto element = std::make_unique<DEXML::CZoltDexmlNetApp>();
    element->Read(lirratest::Element(R"(<Category name="HTTPd"><Parameter symbol="CFG_LIRRA_HTTPD_SESSION">
        <SpinBox name="IDC_ED_SESSIONMAX" lower="1" upper="8" pos="1"/></Parameter>
        <Parameter symbol="CFG_LIRRA_HTTPD_CONTENT_EXT"><ComboBox name="IDC_EXT_LIST">
          <Item text="a" data="0x01"/><Item text="b" data="0x02"/></ComboBox></Parameter></Category>)"),
                  nullptr);
    CLirraHttpd httpd;
    httpd.sessions = 9;
    httpd.contents = {{"/index.html", std::string(300, 'x'), "text/html", 3},
                      {"/b.html", "b.html", "text/html", 4}};
    std::vector<std::string> errors;
    CLirraValueCheck check(errors);
    check.SetObject("NetApplication HTTPd");
    httpd.CheckValues(element.get(), check);
    const std::vector<std::string> expected = {
        "[Middle-Lirra] NetApplication HTTPd: CFG_LIRRA_HTTPD_SESSION = \"9\": 範囲 1～8 の外です。",
        "[Middle-Lirra] NetApplication HTTPd Content 1: CFG_LIRRA_HTTPD_CONTENT_RES = \"" +
            std::string(300, 'x') + "\": 300 バイトです (最大 254 バイト)。",
        "[Middle-Lirra] NetApplication HTTPd Content 2: CFG_LIRRA_HTTPD_CONTENT_EXT = \"4\": どの選択肢 (0, "
        "1, 2, "
        "3) でもありません。",
    };
    ASSERT_EQ(errors.size(), expected.size()) << (errors.empty() ? "" : errors[0]);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(errors[i], babel::utf8_to_sjis_cp932(expected[i]));

    // Without its element a number is held to the C type it is written as.
    CLirraSnmp snmp;
    snmp.callback = "snmp callback";
    // The managers are the "Node" children of the project file.
    snmp.managers = {{70000, 0, "ID_NETIF_DEV1", "192.168.1.2"}};
    errors.clear();
    check.SetObject("NetApplication SNMP");
    snmp.CheckValues(nullptr, check);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              babel::utf8_to_sjis_cp932("[Middle-Lirra] NetApplication SNMP Node 1: "
                                        "CFG_LIRRA_SNMP_MNGR_PORT = \"70000\": 範囲 0～65535 の外です。"));
    EXPECT_EQ(errors[1], babel::utf8_to_sjis_cp932("[Middle-Lirra] NetApplication SNMP: CFG_LIRRA_SNMP_CBK = "
                                                   "\"snmp callback\": C の識別子ではありません。"));
}

} // namespace
