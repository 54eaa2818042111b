// The files the project names, checked before anything is generated: every
// SSL certificate and key file is what its slot says (from the PEM label and
// the DER structure), the certificates fit the sizes and the count of the
// SSL settings, and every path the project stores is one code page 932
// holds. Keys and certificates are made by OpenSSL while the test runs.

#include "AppTestSupport.h"

#include "Platform/testsupport/TestCertificates.h"

using namespace lirraapp;
using Platform::Test::CTestKey;
using Platform::Test::MakeTestCertificate;
using Platform::Test::TestCertificate;

namespace {

const char* const kSslDescription = R"(<Settings><Configurations><Category name="SSL">
  <Semaphore name="c" CFG_SEMID="ID_SSL_CRYP_SEM"/><Semaphore name="h" CFG_SEMID="ID_SSL_HASH_SEM"/>
  <FixedMemPool name="p" CFG_MPFID="ID_SSL_MPF"/></Category></Configurations></Settings>)";

std::string Text(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The Base64 lines of a PEM block.
std::string Body(const std::string& pem) {
    const size_t body = pem.find('\n') + 1;
    return pem.substr(body, pem.find("-----END") - body);
}

// The Base64 lines of a PEM block under another label.
std::string Relabelled(const std::string& pem, const std::string& label) {
    return "-----BEGIN " + label + "-----\n" + Body(pem) + "-----END " + label + "-----\n";
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Keys and certificates of every kind, made once.
struct Keys {
    CTestKey rsa{1024};
    CTestKey ec{"P-256"};
    TestCertificate certificate = MakeTestCertificate(rsa, {{"CN", "evb"}});
    TestCertificate other = MakeTestCertificate(ec, {{"CN", "other"}});
};

const Keys& Made() {
    static const Keys keys;
    return keys;
}

// The stack in use with SSL on, and the three lists emptied.
class CertificateChecks : public ::testing::Test {
protected:
    CertificateChecks() {
        testsupport::WriteFile(lirra.folder + "/ssl/LirraSsl.dexml", kSslDescription);
        NewWithApps(lirra);
        lirra.Configs().use = true;
        lirra.Configs().ssl.enable = true;
    }

    CLirraSSL& Ssl() { return lirra.Configs().ssl; }

    std::vector<std::string> Check() {
        std::vector<std::string> lines;
        lirra.Document()->CheckProjectFiles(lines);
        return lines;
    }

    std::string File(const std::string& name) const { return lirra.folder + "/" + name; }

    CLirraPlugin lirra{AppsDescription()};
};

const std::string kNoCertificateHere = "ここにはX.509 証明書が必要です。";
const std::string kNoKeyHere = "ここにはRSA 秘密鍵が必要です。";

// Every slot with a file of every kind: what the target gets, or the line
// naming the entry, the path and what is wrong.
TEST_F(CertificateChecks, EverySlotTakesOnlyItsKind) {
    const Keys& k = Made();
    const std::string cert = k.certificate.pem;
    const std::string rsa1 = k.rsa.Pkcs1Pem();
    const std::string several = "つだけ入れてください。";
    const struct {
        const char* name;
        std::string contents;
        // What a certificate slot and the key slot say: "" when they take
        // the file, else the problem the line ends with.
        std::string asCertificate;
        std::string asKey;
    } files[] = {
        {"cert.pem", cert, "", "X.509 証明書が入っています。" + kNoKeyHere},
        {"cert.der", Text(k.certificate.der), "", "X.509 証明書が入っています。" + kNoKeyHere},
        {"cert.b64", Body(cert), "", "X.509 証明書が入っています。" + kNoKeyHere},
        {"rsa1.pem", rsa1, "RSA 秘密鍵 (PKCS#1)が入っています。" + kNoCertificateHere, ""},
        {"rsa1.der", Text(k.rsa.Pkcs1Der()), "RSA 秘密鍵 (PKCS#1)が入っています。" + kNoCertificateHere, ""},
        {"rsa8.pem", k.rsa.Pkcs8Pem(), "RSA 秘密鍵 (PKCS#8)が入っています。" + kNoCertificateHere, ""},
        {"rsa8.der", Text(k.rsa.Pkcs8Der()), "RSA 秘密鍵 (PKCS#8)が入っています。" + kNoCertificateHere, ""},
        {"ec8.pem", k.ec.Pkcs8Pem(), "EC の秘密鍵が入っています。" + kNoCertificateHere,
         "EC の秘密鍵が入っています。" + kNoKeyHere},
        {"ec1.pem", k.ec.Pkcs1Pem(), "EC の秘密鍵が入っています。" + kNoCertificateHere,
         "EC の秘密鍵が入っています。" + kNoKeyHere},
        {"encrypted.pem", k.rsa.EncryptedPem(),
         "暗号化された鍵です。ターゲットには暗号化されていない鍵が必要です。",
         "暗号化された鍵です。ターゲットには暗号化されていない鍵が必要です。"},
        {"encrypted.der", Text(k.rsa.EncryptedDer()),
         "暗号化された鍵です。ターゲットには暗号化されていない鍵が必要です。",
         "暗号化された鍵です。ターゲットには暗号化されていない鍵が必要です。"},
        {"public.pem", k.rsa.PublicPem(), "公開鍵が入っています。" + kNoCertificateHere,
         "公開鍵が入っています。" + kNoKeyHere},
        {"two.pem", cert + k.other.pem,
         "PEM ブロックが 2 個あります (CERTIFICATE, CERTIFICATE)。1 つのファイルには証明書か鍵を 1 " +
             several,
         "PEM ブロックが 2 個あります (CERTIFICATE, CERTIFICATE)。1 つのファイルには証明書か鍵を 1 " +
             several},
        {"key-cert.pem", rsa1 + cert,
         "PEM ブロックが 2 個あります (RSA PRIVATE KEY, CERTIFICATE)。1 つのファイルには証明書か鍵を 1 " +
             several,
         "PEM ブロックが 2 個あります (RSA PRIVATE KEY, CERTIFICATE)。1 つのファイルには証明書か鍵を 1 " +
             several},
        {"cert-labelled-key.pem", Relabelled(cert, "RSA PRIVATE KEY"),
         "PEM ブロック \"RSA PRIVATE KEY\" にX.509 証明書が入っています。",
         "X.509 証明書が入っています。" + kNoKeyHere},
        {"key-labelled-cert.pem", Relabelled(rsa1, "CERTIFICATE"),
         "RSA 秘密鍵 (PKCS#1)が入っています。" + kNoCertificateHere,
         "PEM ブロック \"CERTIFICATE\" にRSA 秘密鍵 (PKCS#1)が入っています。"},
        {"pkcs8-labelled-pkcs1.pem", Relabelled(k.rsa.Pkcs8Pem(), "RSA PRIVATE KEY"),
         "RSA 秘密鍵 (PKCS#8)が入っています。" + kNoCertificateHere,
         "PEM ブロック \"RSA PRIVATE KEY\" にRSA 秘密鍵 (PKCS#8)が入っています。"},
        {"text.txt", "hello\n", "PEM でも DER でもありません。", "PEM でも DER でもありません。"},
    };
    for (const auto& file : files)
        testsupport::WriteFile(File(file.name), file.contents);

    struct Slot {
        const char* child;
        const char* pathKey;
        bool key;
    };
    const Slot slots[] = {{"RootCertificateInfo", "CFG_SSL_RCERT_INFO_PATH", false},
                          {"ClientCertificateInfo", "CFG_SSL_CCERT_INFO_PATH", false},
                          {"ClientPrivateKeyInfo", "CFG_SSL_PKEY_INFO_PATH", true}};
    const auto place = [&](const Slot& slot, const std::string& path) {
        Ssl().ClearLists();
        if (std::string(slot.child) == "RootCertificateInfo")
            Ssl().rootCertificates = {{"one", path, "", "", ""}};
        else if (std::string(slot.child) == "ClientCertificateInfo")
            Ssl().clientCertificates = {{"one", path, "", "", ""}};
        else
            Ssl().clientPrivateKeys = {{"one", path, "", ""}};
    };
    const auto line = [](const Slot& slot, const std::string& path, const std::string& problem) {
        return Cp932("[Middle-Lirra] SSL " + std::string(slot.child) + " 1: CFG_LIRRA_SSL_PATH = \"" + path +
                     "\": " + problem);
    };
    for (const Slot& slot : slots) {
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(slot.child) + " " + file.name);
            const std::string path = File(file.name);
            place(slot, path);
            const std::string& problem = slot.key ? file.asKey : file.asCertificate;
            if (!problem.empty()) {
                EXPECT_EQ(Check(), std::vector<std::string>{line(slot, path, problem)});
                continue;
            }
            EXPECT_EQ(Check(), std::vector<std::string>{});
            // The target gets the certificate, or the PKCS#1 key (a PKCS#8 one converted).
            const std::string der = Text(slot.key ? k.rsa.Pkcs1Der() : k.certificate.der);
            EXPECT_TRUE(testsupport::ReadFile(lirraapp::Text(lirra.Document(), slot.pathKey)) == der);
            EXPECT_TRUE(lirra.host.lines.empty());
        }
        for (const auto& missing : {std::pair<std::string, std::string>{"", "ファイルが指定されていません。"},
                                    {File("gone.pem"), "ファイルを読み込めません (no such file)。"},
                                    {lirra.folder, "ファイルを読み込めません (a folder, not a file)。"}}) {
            place(slot, missing.first);
            EXPECT_EQ(Check(), std::vector<std::string>{line(slot, missing.first, missing.second)});
        }
    }
}

// A certificate longer than CFG_LIRRA_SSL_CERT_SIZE, and more root
// certificates than CFG_LIRRA_SSL_CA_CERT_MAX; nothing while SSL is off.
TEST_F(CertificateChecks, SizesAndCounts) {
    const size_t size = Made().certificate.der.size();
    testsupport::WriteFile(File("cert.pem"), Made().certificate.pem);
    testsupport::WriteFile(File("key.pem"), Made().rsa.Pkcs1Pem());
    const std::string path = File("cert.pem");
    const auto tooLarge = [&](const char* child, int32_t limit) {
        return Cp932("[Middle-Lirra] SSL " + std::string(child) + " 1: CFG_LIRRA_SSL_PATH = \"" + path +
                     "\", CFG_LIRRA_SSL_CERT_SIZE = \"" + std::to_string(limit) + "\": 証明書は " +
                     std::to_string(size) + " バイトで、CFG_LIRRA_SSL_CERT_SIZE を超えています。");
    };
    const struct {
        size_t roots;
        int32_t caCertMax;
        int32_t certSize;
        bool sslOn;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 1, int32_t(size), true, {}},
        {1,
         1,
         int32_t(size) - 1,
         true,
         {tooLarge("RootCertificateInfo", int32_t(size) - 1),
          tooLarge("ClientCertificateInfo", int32_t(size) - 1)}},
        {2, 2, 2048, true, {}},
        {0, 0, 2048, true, {}},
        {2,
         1,
         2048,
         true,
         {Cp932("[Middle-Lirra] SSL: CFG_LIRRA_SSL_CA_CERT_MAX = \"1\": ルート証明書が 2 個あり、"
                "CFG_LIRRA_SSL_CA_CERT_MAX を超えています。")}},
        {3, 1, 100, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.roots) + " roots, at most " + std::to_string(c.caCertMax) + ", size " +
                     std::to_string(c.certSize));
        CLirraSSL& ssl = Ssl();
        ssl.enable = c.sslOn;
        ssl.caCertMax = c.caCertMax;
        ssl.certSize = c.certSize;
        ssl.rootCertificates.clear();
        for (size_t i = 0; i < c.roots; ++i)
            ssl.rootCertificates.push_back({"root" + std::to_string(i), path, "", "", ""});
        ssl.clientCertificates = {{"client", path, "", "", ""}};
        ssl.clientPrivateKeys = {{"key", File("key.pem"), "", ""}};
        EXPECT_EQ(Check(), c.lines);
    }
}

// A path the project file holds with a character code page 932 cannot hold
// is refused, shown with <U+XXXX>, never read with '?' in its place: not
// even a folder literally named "caf?" beside the project is taken for it.
TEST_F(CertificateChecks, StoredPathsCodePage932CannotHold) {
    fs::create_directories(File("caf?"));
    testsupport::WriteFile(File("caf?/root.pem"), Made().certificate.pem);
    testsupport::WriteFile(File("ルート.pem"), Made().certificate.pem);
    Ssl().rootCertificates = {{"root", "ROOT_PATH", "", "", ""}};
    Ssl().clientCertificates = {{"client", "CLIENT_PATH", "", "", ""}};
    Ssl().clientPrivateKeys = {{"key", "KEY_PATH", "", ""}};
    auto& httpd = Model<CLirraHttpd>(lirra, "HTTPd");
    httpd.contents = {{"/index.html", "CONTENT_PATH", "text/html", 0}};
    const std::string project = File("p.tvc");
    testsupport::WriteFile(project, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject/>\n");
    ASSERT_TRUE(lirra.Plugin()->SaveProject(project.c_str()));
    const std::string saved = testsupport::ReadFile(project);

    const struct {
        const char* stored; // as the project file holds it
        const char* shown;  // "" when code page 932 holds it
    } paths[] = {
        {"caf&#233;/root.pem", "caf<U+00E9>/root.pem"},
        {"caf\xC3\xA9/root.pem", "caf<U+00E9>/root.pem"},
        {"&#x1F600;.pem", "<U+1F600>.pem"},
        {"snow&#x2603;/&#x263A;.pem", "snow<U+2603>/<U+263A>.pem"},
        {"&#x30EB;&#x30FC;&#x30C8;.pem", ""},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.stored);
        std::string text = saved;
        for (const char* placeholder : {"ROOT_PATH", "CLIENT_PATH", "KEY_PATH", "CONTENT_PATH"})
            ReplaceAll(text, placeholder, path.stored);
        testsupport::WriteFile(project, text);
        ASSERT_EQ(lirra.Plugin()->OpenProject(project.c_str()), 0);
        const std::vector<std::string> lines = Check();
        if (*path.shown == 0) {
            // Held: checked as a file of its slot (the key slot takes no certificate).
            EXPECT_EQ(lines.size(), 1u);
            EXPECT_NE(lines.at(0).find("ClientPrivateKeyInfo"), std::string::npos) << lines.at(0);
            continue;
        }
        EXPECT_EQ(
            lines,
            (std::vector<std::string>{
                Cp932("[Middle-Lirra] NetApplication HTTPd Content 1: CFG_LIRRA_HTTPD_CONTENT_RES = \"" +
                      std::string(path.shown) + "\": コードページ932で表せない文字を含みます。"),
                Cp932("[Middle-Lirra] SSL RootCertificateInfo 1: CFG_LIRRA_SSL_PATH = \"" +
                      std::string(path.shown) + "\": コードページ932で表せない文字を含みます。"),
                Cp932("[Middle-Lirra] SSL ClientCertificateInfo 1: CFG_LIRRA_SSL_PATH = \"" +
                      std::string(path.shown) + "\": コードページ932で表せない文字を含みます。"),
                Cp932("[Middle-Lirra] SSL ClientPrivateKeyInfo 1: CFG_LIRRA_SSL_PATH = \"" +
                      std::string(path.shown) + "\": コードページ932で表せない文字を含みます。"),
            }));
        // The generation gets no file for it either: the "caf?" certificate is never taken.
        const std::string der = lirraapp::Text(lirra.Document(), "CFG_SSL_RCERT_INFO_PATH");
        EXPECT_TRUE(der.empty() || testsupport::ReadFile(der) != Text(Made().certificate.der)) << der;
    }
}

} // namespace
