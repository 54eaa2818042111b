// Every text of the project that a generator writes as a C string, holding
// what C reads otherwise (trigraphs, quotes, a backslash, a line break):
// the generated files compile with every warning an error for the host and
// the Cortex-A9, and the compiled strings hold the project's bytes.

#include "GenerationSupport.h"

namespace {

// A text element of the project: its key and which of the elements of that
// key (1 the first).
struct Field {
    const char* key;
    int nth;
};

const Field kFields[] = {
    {"CFG_LIRRA_PPP_USERNAME", 1},
    {"CFG_LIRRA_PPP_PASSWORD", 1},
    {"CFG_LIRRA_PPP_DIAL", 1},
    {"CFG_LIRRA_FTPD_SYSTCMD", 1},
    {"CFG_LIRRA_LOGINUSER_USER_NAME", 1}, // the FTP server's
    {"CFG_LIRRA_LOGINUSER_USER_PASS", 1},
    {"CFG_LIRRA_LOGINUSER_USER_NAME", 2}, // the Telnet server's
    {"CFG_LIRRA_LOGINUSER_USER_PASS", 2},
    {"CFG_LIRRA_HTTPC_HEADER_NAME", 1},
    {"CFG_LIRRA_HTTPC_VALUE", 1},
    {"CFG_LIRRA_HTTPD_CONTENT_URL", 1},
    {"CFG_LIRRA_HTTPD_CONTENT_TYPE", 1},
    {"CFG_LIRRA_HTTPD_CONTENT_URL", 2},
    {"CFG_LIRRA_MQTTC_CLI_ID", 1},
    {"CFG_LIRRA_SMTPUA_MIME_BND_HEAD", 1},
    {"CFG_LIRRA_TELNETD_MSG_TC_AYT", 1},
    {"CFG_LIRRA_SH_MSG_WELCOME", 1},
    {"CFG_LIRRA_SH_MSG_USR_PRMPT", 1},
    {"CFG_LIRRA_SH_MSG_PWD_PRMPT", 1},
    {"CFG_LIRRA_SH_MSG_LOGIN_OK", 1},
    {"CFG_LIRRA_SH_MSG_LOGIN_NG", 1},
    {"CFG_LIRRA_SH_MSG_CMD_PRMPT", 1},
    {"CFG_LIRRA_SH_MSG_CMD_LONG", 1},
    {"CFG_LIRRA_TELNETD_CMD_NAME", 1},
    {"CFG_LIRRA_TELNETD_CMD_DESCR", 1},
    {"CFG_LIRRA_TELNETD_CMD_USAGE", 1},
    {"CFG_LIRRA_SNMP_COM_NAME", 1},
    {"CFG_LIRRA_SNMP_MIB_SYS_DESCR", 1},
    {"CFG_LIRRA_SNMP_MIB_SYS_OBJECTID", 1},
    {"CFG_LIRRA_SNMP_MIB_SYS_CONTACT", 1},
    {"CFG_LIRRA_SNMP_MIB_SYS_NAME", 1},
    {"CFG_LIRRA_SNMP_MIB_SYS_LOCATION", 1},
    {"CFG_LIRRA_DHCPD_OPT_DATA", 2}, // the text option's (the first holds an address)
};

// The text field n gets: its number, trigraphs, a quote, a backslash and a
// line break, within the 32 bytes the shortest field holds (the writer's
// own test has every trigraph).
std::string Hostile(size_t n) {
    // "?\?" is how C++ writes "??" without its being read as a trigraph.
    return "f" + std::to_string(n) + " ?\?/?\?=?\?<\"\\\n?\?\?/";
}

// The text of element n of key replaced; what the element held before.
std::string Replace(std::string& project, const Field& field, const std::string& text) {
    const std::string open = "<" + std::string(field.key) + ">";
    const std::string empty = "<" + std::string(field.key) + "/>";
    size_t at = 0;
    for (int i = 0; i < field.nth; ++i) {
        const size_t full = project.find(open, i ? at + 1 : 0);
        const size_t none = project.find(empty, i ? at + 1 : 0);
        at = std::min(full, none);
        if (at == std::string::npos)
            return "(missing)";
    }
    const bool wasEmpty = project.compare(at, empty.size(), empty) == 0;
    const size_t end = wasEmpty ? at + empty.size()
                                : project.find("</" + std::string(field.key) + ">", at) + open.size() + 1;
    const std::string held = wasEmpty ? "" : project.substr(at + open.size(), end - at - 2 * open.size() - 1);
    project.replace(at, end - at, open + text + "</" + std::string(field.key) + ">");
    return held;
}

class QuotedTexts : public ProgramFolderTest {};

TEST_F(QuotedTexts, EveryQuotedFieldKeepsItsBytes) {
    std::string project = ReadFile(std::string(KUVO_TEST_DATA_DIR) + "/apps/KuvoProject.tvc");
    ReplaceAll(project, "../../../../samples/", std::string(KUVO_SOURCE_DIR) + "/samples/");
    for (size_t n = 0; n < std::size(kFields); ++n) {
        const Field& field = kFields[n];
        // The shell's messages are stored between quotes; the content's type keeps its top-level type.
        const std::string held = Replace(project, field, "(held)");
        ASSERT_NE(held, "(missing)") << field.key << " " << field.nth;
        std::string text = Hostile(n);
        ReplaceAll(text, "<", "&lt;");
        ReplaceAll(text, ">", "&gt;");
        if (held.rfind("&quot;", 0) == 0)
            text = "&quot;" + text + "&quot;";
        if (std::string(field.key) == "CFG_LIRRA_HTTPD_CONTENT_TYPE")
            text = "text/" + text;
        Replace(project, field, text);
    }
    const std::string file = work + "/KuvoProject.tvc";
    WriteFile(file, project);
    ASSERT_EQ(Run(file, out), 0) << console << errors;

    // The files that hold the texts compile with every warning an error for
    // the Cortex-A9, and for the host into the bytes the strings become.
    std::string objects;
    for (const std::string& name : FileNames(out)) {
        if (name.size() < 2 || name.compare(name.size() - 2, 2, ".c") != 0 ||
            ReadFile(out + "/" + name).find("?\\?") == std::string::npos)
            continue;
        const std::string log = work + "/" + name + ".log";
        for (const std::string& compiler : Compilers()) {
            if (compiler == "gcc")
                continue;
            EXPECT_EQ(Platform::RunShellCommand(
                          out,
                          compiler + " -fsyntax-only -std=c99 -pedantic -Wall -Wextra -Werror -I. '" + name +
                              "' > '" + log + "' 2>&1",
                          0),
                      0)
                << compiler << " " << name << "\n"
                << ReadFile(log);
        }
        const std::string object = work + "/" + name + ".o";
        EXPECT_EQ(Platform::RunShellCommand(out,
                                            "gcc -std=c99 -pedantic -Wall -Wextra -Werror -O0 -I. -c '" +
                                                name + "' -o '" + object + "' > '" + log + "' 2>&1",
                                            0),
                  0)
            << name << "\n"
            << ReadFile(log);
        objects += ReadFile(object);
    }
    for (size_t n = 0; n < std::size(kFields); ++n)
        EXPECT_NE(objects.find(Hostile(n) + '\0'), std::string::npos)
            << kFields[n].key << " " << kFields[n].nth;
}

} // namespace
