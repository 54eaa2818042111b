// The lines of the value checks come in the order of the generated files'
// records, whatever order the model's tables declare the settings in.

#include "LirraDocTestSupport.h"

#include <regex>

using namespace lirradoc;

namespace {

// Gives the SSL category two semaphores and one fixed memory pool, with their configuration IDs;
// the test puts it into the plugin's folder before New() makes the document.
const char* const kSslDescription = R"(<Settings><Configurations><Category name="SSL">
  <Semaphore name="c" CFG_SEMID="ID_SSL_CRYP_SEM"/><Semaphore name="h" CFG_SEMID="ID_SSL_HASH_SEM"/>
  <FixedMemPool name="p" CFG_MPFID="ID_SSL_MPF"/></Category></Configurations></Settings>)";

// The object and the first key of each line.
std::vector<std::string> ObjectsAndKeys(const std::vector<std::string>& lines) {
    // The object is all text up to the first colon, so it may hold blanks and a number, as
    // "Forwarding Route 1" does. The anchor at the line's start keeps later keys of the same line
    // out of the match.
    static const std::regex named("^\\[Middle-Lirra\\] ([^:]+): ([A-Za-z0-9_]+) = ");
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        std::smatch match;
        // A line of another form is kept with its text instead of being dropped, so the comparison
        // fails and shows it.
        found.push_back(std::regex_search(line, match, named) ? match[1].str() + " " + match[2].str()
                                                              : "(unnamed) " + line);
    }
    return found;
}

} // namespace

TEST(ValueCheckOrder, SslAndForwardingInTheirRecordsOrder) {
    Description description;
    // Every forwarding number above its highest.
    description.others = "<Category name=\"Forwarding\">";
    // A highest value of 0 makes 1 already too large, which is why filterTableSize is set to 1
    // below.
    for (const char* name : {"NATTBL", "LTMTCP", "LTMUDP", "LTMICMP", "FLTTBL"})
        description.others +=
            std::string("<Parameter symbol=\"CFG_LIRRA_FORWARDING_") + name + "_MAX\">0</Parameter>";
    description.others += "</Category>";
    CLirraPlugin lirra(description);
    testsupport::WriteFile(lirra.folder + "/ssl/LirraSsl.dexml", kSslDescription);
    lirra.New();
    CLirraConfigs& configs = lirra.Configs();
    configs.use = true;
    // Every SSL number below what the C type takes.
    CLirraSSL& ssl = configs.ssl;
    ssl.enable = true;
    // versionMin stands last here but its line is expected second, right after the version's, so
    // the order of assignment plainly does not matter.
    for (int32_t CLirraSSL::*field :
         {&CLirraSSL::version, &CLirraSSL::certSize, &CLirraSSL::certDepth, &CLirraSSL::caCertMax,
          &CLirraSSL::maxSession, &CLirraSSL::maxConnection, &CLirraSSL::netBufMpfSize,
          &CLirraSSL::netBufMpfBlocks, &CLirraSSL::crypTimeout, &CLirraSSL::hashTimeout,
          &CLirraSSL::versionMin})
        ssl.*field = -1;
    // A route and a filter with every address and number out of its range.
    configs.forwarding.enable = true;
    configs.forwarding.filterTableSize = 1;
    configs.forwarding.routes = {{false, "a", "b", "c", ""}};
    // Five of the fields are wrong, giving five lines: 256 is one above a byte, 65536 one above 16
    // bits, and "d" is no address. The two flags give none.
    configs.forwarding.filters = {{"256", false, false, "65536", "256", "d", "65536"}};

    std::vector<std::string> lines;
    CZoltReadLog findings;
    // Only the lines are compared; the findings are not looked at.
    lirra.Document()->CheckValues(lines, findings);
    // Eleven SSL lines, five forwarding numbers, three for the route and five for the filter.
    // Routes and filters are counted from 1.
    const std::vector<std::string> expected = {
        "SSL CFG_LIRRA_SSL_VERSION",
        "SSL CFG_LIRRA_SSL_VERSION_MIN",
        "SSL CFG_LIRRA_SSL_CERT_SIZE",
        "SSL CFG_LIRRA_SSL_CERT_DEPTH",
        "SSL CFG_LIRRA_SSL_CA_CERT_MAX",
        "SSL CFG_LIRRA_SSL_MAX_SESSION",
        "SSL CFG_LIRRA_SSL_MAX_CONNECTION",
        "SSL CFG_LIRRA_SSL_NET_BUF_MPF_SZ",
        "SSL CFG_LIRRA_SSL_NET_BUF_MPF_BLK",
        "SSL CFG_LIRRA_SSL_CRYP_TMO",
        "SSL CFG_LIRRA_SSL_HASH_TMO",
        "Forwarding CFG_LIRRA_FORWARDING_NATTBL_SIZE",
        "Forwarding CFG_LIRRA_FORWARDING_LTIME_TCP",
        "Forwarding CFG_LIRRA_FORWARDING_LTIME_UDP",
        "Forwarding CFG_LIRRA_FORWARDING_LTIME_ICMP",
        "Forwarding CFG_LIRRA_FORWARDING_FLTTBL_SIZE",
        "Forwarding Route 1 CFG_LIRRA_FORWARDING_RTE_IPADDR",
        "Forwarding Route 1 CFG_LIRRA_FORWARDING_RTE_SUBNET",
        "Forwarding Route 1 CFG_LIRRA_FORWARDING_RTE_GATEWAY",
        "Forwarding Filter 1 CFG_LIRRA_FORWARDING_FLT_PROTO",
        "Forwarding Filter 1 CFG_LIRRA_FORWARDING_FLT_TYPE",
        "Forwarding Filter 1 CFG_LIRRA_FORWARDING_FLT_DSTPORT",
        "Forwarding Filter 1 CFG_LIRRA_FORWARDING_FLT_FWPORT",
        "Forwarding Filter 1 CFG_LIRRA_FORWARDING_FLT_FWIP",
    };
    // Whole lists are compared, so a missing, extra or doubled line fails as well as a swapped
    // one.
    EXPECT_EQ(ObjectsAndKeys(lines), expected);
}
