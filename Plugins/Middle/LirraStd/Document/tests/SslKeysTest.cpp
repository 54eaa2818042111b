// The answers of SSL and IP forwarding: nothing without their extensions,
// the crypto choice, and certificates and keys handed to the scripts as DER
// files in a private folder that is gone after the script list.

#include "AppTestSupport.h"

#include "Platform/testsupport/TestCertificates.h"

#include <sys/stat.h>

using namespace lirraapp;

namespace {

const char* const kSslDescription = R"(<Settings><Configurations><Category name="SSL">
  <Semaphore name="c" CFG_SEMID="ID_SSL_CRYP_SEM"/><Semaphore name="h" CFG_SEMID="ID_SSL_HASH_SEM"/>
  <FixedMemPool name="p" CFG_MPFID="ID_SSL_MPF"/></Category></Configurations></Settings>)";

// One DER value (a SEQUENCE holding the INTEGER 0), as PEM and as Base64 alone.
const std::string kDer("0\x03\x02\x01\x00", 5);
const char* const kPem = "-----BEGIN CERTIFICATE-----\nMAMCAQA=\n-----END CERTIFICATE-----\n";

std::string Text(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A certificate and its RSA key, made once for the tests of this program.
struct MadeCertificate {
    MadeCertificate() : key(1024), certificate(Platform::Test::MakeTestCertificate(key, {{"CN", "evb"}})) {}
    Platform::Test::CTestKey key;
    Platform::Test::TestCertificate certificate;
};

const MadeCertificate& Made() {
    static const MadeCertificate made;
    return made;
}

unsigned Mode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0u;
}

// The stack with the SSL extension, its root certificates, client
// certificates and keys naming files of the test's folder.
struct SslFixture {
    SslFixture() {
        testsupport::WriteFile(lirra.folder + "/ssl/LirraSsl.dexml", kSslDescription);
        lirra.New();
        testsupport::WriteFile(lirra.folder + "/root.pem", Made().certificate.pem);
        testsupport::WriteFile(lirra.folder + "/client.der", Text(Made().certificate.der));
        testsupport::WriteFile(lirra.folder + "/key.pem", Made().key.Pkcs8Pem());
        CLirraSSL& ssl = lirra.Configs().ssl;
        ssl.rootCertificates = {{"root_ca", lirra.folder + "/root.pem", "", "", ""},
                                {"missing", lirra.folder + "/gone.pem", "", "", ""},
                                {"folder", lirra.folder, "", "", ""}};
        ssl.clientCertificates = {{"client", lirra.folder + "/client.der", "", "", ""},
                                  {"none", "", "", "", ""}};
        ssl.clientPrivateKeys = {{"client_key", lirra.folder + "/key.pem", "", ""}};
    }
    CLirraPlugin lirra;
};

} // namespace

TEST(SslKeys, NothingWithoutTheExtension) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().ssl.rootCertificates = {{"root_ca", lirra.folder + "/root.pem", "", "", ""}};
    for (const char* key : {"CFG_LIRRA_SSL_AVAILABLE", "CFG_LIRRA_SSL_USE", "CFG_LIRRA_SSL_GENERIC",
                            "CFG_SSL_RCERT_INFO_COUNT"})
        EXPECT_EQ(Int(lirra.Document(), key), "(none)") << key;
    EXPECT_EQ(Text(lirra.Document(), "CFG_SSL_RCERT_INFO_PATH"), "(none)");
}

TEST(SslKeys, SettingsKernelObjectsAndTheCryptoChoice) {
    SslFixture f;
    CLirraStdDocument* document = f.lirra.Document();
    f.lirra.Configs().ssl.cipherSpec[2] = false;
    f.lirra.Configs().ssl.maxConnection = 4;
    EXPECT_EQ(Int(document, "CFG_LIRRA_SSL_AVAILABLE"), "1");
    EXPECT_EQ(Int(document, "CFG_LIRRA_SSL_MAX_CONNECTION"), "4");
    EXPECT_EQ(Int(document, "CFG_LIRRA_SSL_NET_BUF_MPF_SZ"), "1576");
    EXPECT_EQ(Int(document, "CFG_LIRRA_SSL_CIPHER_SPEC", 2), "0");
    EXPECT_EQ(Int(document, "CFG_LIRRA_SSL_CIPHER_SPEC", 3), "1");
    EXPECT_EQ(Int(document, "CFG_LIRRA_SSL_CIPHER_SPEC", 7), "(none)");
    EXPECT_EQ(Text(document, "CFG_LIRRA_SSL_CRYP_SEMID"), "ID_SSL_CRYP_SEM");
    EXPECT_EQ(Text(document, "CFG_LIRRA_SSL_HASH_SEMID"), "ID_SSL_HASH_SEM");
    EXPECT_EQ(Text(document, "CFG_LIRRA_SSL_MPFID"), "ID_SSL_MPF");
    EXPECT_EQ(Int(document, "CFG_SSL_RCERT_INFO_COUNT"), "3");
    EXPECT_EQ(Text(document, "CFG_SSL_CCERT_INFO_VARIABLE_NAME", 1), "none");
    EXPECT_EQ(Text(document, "CFG_SSL_PKEY_INFO_VARIABLE_NAME", 1), "(none)");

    // The stack's own crypto code unless the CPU has exactly one crypto unit.
    const struct {
        int units;
        const char* generic;
    } crypto[] = {{-1, "1"}, {0, "1"}, {1, "0"}, {2, "1"}};
    for (const auto& c : crypto) {
        f.lirra.host.cryptoUnits = c.units;
        EXPECT_EQ(Int(document, "CFG_LIRRA_SSL_GENERIC"), c.generic) << c.units;
    }
}

// Each setting answers from its own field: every field holds a value no
// other holds; the use box is named by its parameter, not its attribute.
TEST(SslKeys, EverySettingAnswersItsOwnField) {
    SslFixture f;
    CLirraSSL& ssl = f.lirra.Configs().ssl;
    ssl.enable = true;
    ssl.version = 3;
    ssl.certSize = 4096;
    ssl.certDepth = 5;
    ssl.caCertMax = 6;
    ssl.maxSession = 7;
    ssl.maxConnection = 8;
    ssl.netBufMpfSize = 1600;
    ssl.netBufMpfBlocks = 20;
    ssl.crypTimeout = 300;
    ssl.hashTimeout = 400;
    ssl.allowMultiTask = true;
    ssl.versionMin = 2;
    const struct {
        const char* key;
        const char* answer;
    } answers[] = {
        {"CFG_LIRRA_SSL_USE", "1"},
        {"CFG_LIRRA_SSL_VERSION", "3"},
        {"CFG_LIRRA_SSL_CERT_SIZE", "4096"},
        {"CFG_LIRRA_SSL_CERT_DEPTH", "5"},
        {"CFG_LIRRA_SSL_CA_CERT_MAX", "6"},
        {"CFG_LIRRA_SSL_MAX_SESSION", "7"},
        {"CFG_LIRRA_SSL_MAX_CONNECTION", "8"},
        {"CFG_LIRRA_SSL_NET_BUF_MPF_SZ", "1600"},
        {"CFG_LIRRA_SSL_NET_BUF_MPF_BLK", "20"},
        {"CFG_LIRRA_SSL_CRYP_TMO", "300"},
        {"CFG_LIRRA_SSL_HASH_TMO", "400"},
        {"CFG_LIRRA_SSL_ALLOW_MULTSK", "1"},
        {"CFG_LIRRA_SSL_VERSION_MIN", "2"},
        {"<xmlattr>.enable", "(none)"},
        {"enable", "(none)"},
    };
    for (const auto& answer : answers)
        EXPECT_EQ(Int(f.lirra.Document(), answer.key), answer.answer) << answer.key;
}

TEST(SslKeys, CertificatesAndKeysAsDerFilesInAPrivateFolder) {
    SslFixture f;
    CLirraStdDocument* document = f.lirra.Document();
    const std::string first = Text(document, "CFG_SSL_RCERT_INFO_PATH", 0);
    const std::string second = Text(document, "CFG_SSL_RCERT_INFO_PATH", 0);
    const std::string key = Text(document, "CFG_SSL_PKEY_INFO_PATH", 0);
    // Every query of a PEM file gives a new file with the decoded bytes; the
    // PKCS#8 key gives the PKCS#1 key it wraps, which the target reads.
    EXPECT_NE(first, second);
    EXPECT_EQ(testsupport::ReadFile(first), Text(Made().certificate.der));
    EXPECT_EQ(testsupport::ReadFile(key), Text(Made().key.Pkcs1Der()));
    for (const std::string& der : {first, second, key}) {
        EXPECT_EQ(Mode(der), 0600u) << der;
        EXPECT_EQ(fs::path(der).parent_path().string(), document->GetDerFiles().GetFolder());
    }
    const std::string folder = document->GetDerFiles().GetFolder();
    EXPECT_EQ(Mode(folder), 0700u);
    // A DER file is answered as itself, an empty path as "".
    EXPECT_EQ(Text(document, "CFG_SSL_CCERT_INFO_PATH", 0), f.lirra.folder + "/client.der");
    EXPECT_EQ(Text(document, "CFG_SSL_CCERT_INFO_PATH", 1), "");
    EXPECT_EQ(Text(document, "CFG_SSL_CCERT_INFO_PATH", 2), "(none)");
    EXPECT_TRUE(f.lirra.host.lines.empty());

    // Closing the document takes the files with it.
    document->Reset();
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(document->GetDerFiles().GetFolder(), "");
}

// A file that cannot be read answers "" and, in a run without windows,
// becomes a line of the output: no box waits for anyone.
TEST(SslKeys, AFileThatCannotBeReadIsALineNotABox) {
    SslFixture f;
    CLirraStdDocument* document = f.lirra.Document();
    for (int record : {1, 2}) {
        f.lirra.host.lines.clear();
        EXPECT_EQ(Text(document, "CFG_SSL_RCERT_INFO_PATH", record), "") << record;
        ASSERT_EQ(f.lirra.host.lines.size(), 1u) << record;
        EXPECT_EQ(f.lirra.host.lines[0].first, ZOLTP_LOG_ERROR);
        const std::string path = f.lirra.Configs().ssl.rootCertificates[size_t(record)].path;
        EXPECT_NE(f.lirra.host.lines[0].second.find("\"" + path + "\""), std::string::npos)
            << f.lirra.host.lines[0].second;
    }
    EXPECT_TRUE(f.lirra.boxes.texts.empty());
    EXPECT_EQ(document->GetDerFiles().GetFolder(), "");
}

// The document tells the sink its plug-in object hands it: someone at a
// window gets the text as an error to acknowledge, and nothing else opens a
// box or writes a line.
TEST(SslKeys, AFileThatCannotBeReadIsReportedToTheDocumentsSink) {
    SslFixture f;
    Platform::CMessageRecorder sink;
    f.lirra.Plugin()->SetMessageSink(sink);
    CLirraStdDocument* document = f.lirra.Document();
    f.lirra.host.lines.clear();
    EXPECT_EQ(Text(document, "CFG_SSL_RCERT_INFO_PATH", 1), "");
    // A file that reads is said nothing of.
    EXPECT_NE(Text(document, "CFG_SSL_RCERT_INFO_PATH", 0), "");
    ASSERT_EQ(sink.requests.size(), 1u);
    const std::string path = f.lirra.Configs().ssl.rootCertificates[1].path;
    EXPECT_NE(sink.requests[0].text.find("\"" + path + "\""), std::string::npos) << sink.requests[0].text;
    EXPECT_EQ(sink.requests[0].type, MB_TOPMOST | MB_ICONERROR);
    EXPECT_TRUE(sink.requests[0].defaultCaption);
    EXPECT_TRUE(f.lirra.boxes.texts.empty());
    EXPECT_TRUE(f.lirra.host.lines.empty());
    f.lirra.Plugin()->SetMessageSink(Platform::ProcessMessageSink());
}

// A file is PEM, DER or Base64 of DER, or it is reported: never passed on
// as if it were DER.
TEST(SslKeys, CertificateFilesThatCannotBeDecoded) {
    CLirraPlugin lirra; // the texts of the plug-in
    const std::string begin = "-----BEGIN CERTIFICATE-----\n";
    const std::string end = "-----END CERTIFICATE-----\n";
    const struct {
        const char* name;
        std::string contents;
        CertificateFileKind kind;
        std::string problem;
    } cases[] = {
        {"PEM", kPem, CertificateFileKind::Decoded, ""},
        {"PEM with CRLF and text around it", "subject=x\r\n" + begin + "MAMC\r\nAQA=\r\n" + end + "\n",
         CertificateFileKind::Decoded, ""},
        {"DER", kDer, CertificateFileKind::Der, ""},
        {"Base64 alone", "MAMCAQA=\n", CertificateFileKind::Decoded, ""},
        {"BEGIN without END", begin + "MAMCAQA=\n", CertificateFileKind::Unusable,
         "PEM ブロック \"-----BEGIN CERTIFICATE-----\" に \"-----END CERTIFICATE-----\" の行がありません。"},
        {"another END", begin + "MAMCAQA=\n-----END PRIVATE KEY-----\n", CertificateFileKind::Unusable,
         "PEM ブロック \"-----BEGIN CERTIFICATE-----\" に \"-----END CERTIFICATE-----\" の行がありません。"},
        {"two blocks", std::string(kPem) + kPem, CertificateFileKind::Unusable,
         "PEM ブロックが 2 個あります (CERTIFICATE, CERTIFICATE)。1 つのファイルには証明書か鍵を 1 "
         "つだけ入れてください。"},
        {"a bad Base64 character", begin + "MAMC*QA=\n" + end, CertificateFileKind::Unusable,
         "PEM ブロックが Base64 ではありません (Base64 以外の文字か、4 の倍数でない長さ)。"},
        {"a bad length", begin + "MAMCAQA\n" + end, CertificateFileKind::Unusable,
         "PEM ブロックが Base64 ではありません (Base64 以外の文字か、4 の倍数でない長さ)。"},
        {"an encrypted key (PKCS #8)",
         "-----BEGIN ENCRYPTED PRIVATE KEY-----\nMAMCAQA=\n-----END ENCRYPTED PRIVATE KEY-----\n",
         CertificateFileKind::Unusable, "暗号化された鍵です。ターゲットには暗号化されていない鍵が必要です。"},
        {"an encrypted key (PEM headers)",
         "-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\nDEK-Info: AES-128-CBC,00\n\nMAMCAQA=\n"
         "-----END RSA PRIVATE KEY-----\n",
         CertificateFileKind::Unusable, "暗号化された鍵です。ターゲットには暗号化されていない鍵が必要です。"},
        {"Base64 of no DER", begin + "AAAA\n" + end, CertificateFileKind::Unusable,
         "PEM ブロックに DER の証明書も鍵もありません。"},
        {"truncated DER", kDer.substr(0, 4), CertificateFileKind::Unusable, "PEM でも DER でもありません。"},
        {"text", "hello\n", CertificateFileKind::Unusable, "PEM でも DER でもありません。"},
        {"empty", "", CertificateFileKind::Unusable, "PEM でも DER でもありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string der;
        CertificateProblem problem;
        EXPECT_EQ(DecodeCertificateFile(c.contents, der, problem), c.kind);
        EXPECT_EQ(problem ? problem.Text() : "", Cp932(c.problem));
        EXPECT_EQ(der, c.kind == CertificateFileKind::Decoded ? kDer : "");
    }
}

// A script asks for a key: the file is there while its list runs and gone after.
TEST(SslKeys, DerFilesLastAsLongAsTheScriptListThatAskedForThem) {
    Description d;
    d.generation =
        "<SourceGeneration><ScriptFiles><file>Scripts/key.c.lua</file></ScriptFiles></SourceGeneration>";
    CLirraPlugin lirra(d);
    testsupport::WriteFile(lirra.folder + "/ssl/LirraSsl.dexml", kSslDescription);
    testsupport::WriteFile(lirra.folder + "/Scripts/key.c.lua", R"(
local path = ZoltGetParamString("CFG_SSL_PKEY_INFO_PATH", 0)
local der = io.open(path, "rb")
local bytes = der:read("*a")
der:close()
local out = io.open(ZoltGetOutputFile(), "wb")
out:write(path, "\n", #bytes, "\n")
out:close()
)");
    testsupport::WriteFile(lirra.folder + "/key.pem", Made().key.Pkcs1Pem());
    lirra.New();
    lirra.Configs().use = true;
    lirra.Configs().ssl.clientPrivateKeys = {{"client_key", lirra.folder + "/key.pem", "", ""}};
    const std::string out = testsupport::TestWorkFolder("out");
    ASSERT_EQ(lirra.Plugin()->GenerateSource(out.c_str(), "GCC"), 0);
    const std::string written = testsupport::ReadFile(out + "/key.c");
    const std::string path = written.substr(0, written.find('\n'));
    EXPECT_EQ(written.substr(written.find('\n') + 1), std::to_string(Made().key.Pkcs1Der().size()) + "\n");
    EXPECT_FALSE(path.empty());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(fs::path(path).parent_path()));
}

TEST(SslKeys, ForwardingRoutesAndFilters) {
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        Description d;
        if (installed)
            d.others = "<Category name=\"Forwarding\"/>";
        CLirraPlugin lirra(d);
        lirra.New();
        CLirraForwarding& forwarding = lirra.Configs().forwarding;
        forwarding.enable = true;
        forwarding.routes = {{false, "192.168.0.0", "255.255.255.0", "", "ID_NETIF_DEV1"}};
        forwarding.filters = {{"TCP", true, false, "80", "1", "", "8080"}};
        CLirraStdDocument* document = lirra.Document();
        if (!installed) {
            EXPECT_EQ(Int(document, "CFG_LIRRA_FORWARDING_USE"), "(none)");
            continue;
        }
        EXPECT_EQ(Int(document, "CFG_LIRRA_FORWARDING_USE"), "1");
        EXPECT_EQ(Int(document, "CFG_LIRRA_FORWARDING_NATTBL_SIZE"), "10");
        EXPECT_EQ(Int(document, "CFG_LIRRA_FORWARDING_RTE_COUNT"), "1");
        EXPECT_EQ(Text(document, "CFG_LIRRA_FORWARDING_RTE_IPADDR", 0), "0xC0A80000");
        EXPECT_EQ(Text(document, "CFG_LIRRA_FORWARDING_RTE_SUBNET", 0), "0xFFFFFF00");
        // An empty address is 0.0.0.0, not "0x0".
        EXPECT_EQ(Text(document, "CFG_LIRRA_FORWARDING_RTE_GATEWAY", 0), "0x00000000");
        EXPECT_EQ(Text(document, "CFG_LIRRA_FORWARDING_RTE_DEVICE", 0), "ID_NETIF_DEV1");
        EXPECT_EQ(Text(document, "CFG_LIRRA_FORWARDING_RTE_DEVICE", 1), "(none)");
        EXPECT_EQ(Text(document, "CFG_LIRRA_FORWARDING_FLT_PROTO", 0), "TCP");
        EXPECT_EQ(Int(document, "CFG_LIRRA_FORWARDING_FLT_UNSET", 0), "1");
        EXPECT_EQ(Text(document, "CFG_LIRRA_FORWARDING_FLT_FWIP", 0), "0x00000000");
        EXPECT_EQ(Text(document, "CFG_LIRRA_FORWARDING_FLT_FWPORT", 0), "8080");
    }
}
