// The network sample run headless with files its SSL settings name that are
// not what their slot says, with certificates beyond the sizes and the
// count those settings give, and with paths the project stores that code
// page 932 cannot hold: each run ends with status 1 and a line naming the
// entry before any file is written. Keys are made by the openssl tool.

#include "GenerationSupport.h"

#include "Encoding/Babel.h"

#include <functional>

namespace {

// The network sample's root certificate entry, and one of the same form.
const std::string kRoot = "<CFG_LIRRA_SSL_PATH>certs/root-ca.pem<";
const std::string kEndOfRoot = "      </RootCertificateInfo>\n";

std::string Entry(const char* element, const std::string& name, const std::string& path) {
    return "      <" + std::string(element) + ">\n        <CFG_LIRRA_SSL_VARIABLE_NAME>" + name +
           "</CFG_LIRRA_SSL_VARIABLE_NAME>\n        <CFG_LIRRA_SSL_PATH>" + path +
           "</CFG_LIRRA_SSL_PATH>\n      </" + element + ">\n";
}

struct Case {
    const char* name;
    // The edits of the sample's text: each first occurrence of from becomes to.
    std::vector<std::pair<std::string, std::string>> edits;
    // Files made in the project's folder: a command of the openssl tool, or
    // another step (null when none).
    std::function<bool(const std::string& folder)> files;
    // The line the run must print (UTF-8).
    std::string line;
};

bool OpenSsl(const std::string& folder, const std::string& arguments) {
    return Platform::RunShellCommand(folder, "openssl " + arguments + " > openssl.log 2>&1", 0) == 0;
}

const std::string kNoCertificate = "ここにはX.509 証明書が必要です。";

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"ARootCertificateThatIsAPemKey",
         {{kRoot, "<CFG_LIRRA_SSL_PATH>certs/key.pem<"}},
         [](const std::string& folder) {
             return OpenSsl(folder,
                            "genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024 -out certs/key.pem");
         },
         "[Middle-Lirra] SSL RootCertificateInfo 1: CFG_LIRRA_SSL_PATH = \"certs/key.pem\": RSA 秘密鍵 "
         "(PKCS#8)が入っています。" +
             kNoCertificate},
        {"ARootCertificateThatIsADerKey",
         {{kRoot, "<CFG_LIRRA_SSL_PATH>certs/key.der<"}},
         [](const std::string& folder) {
             return OpenSsl(folder, "genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024 -out key.pem") &&
                    OpenSsl(folder, "rsa -in key.pem -traditional -outform DER -out certs/key.der");
         },
         "[Middle-Lirra] SSL RootCertificateInfo 1: CFG_LIRRA_SSL_PATH = \"certs/key.der\": RSA 秘密鍵 "
         "(PKCS#1)が入っています。" +
             kNoCertificate},
        {"AKeyThatIsACertificate",
         {{kEndOfRoot, kEndOfRoot + Entry("ClientPrivateKeyInfo", "client_key", "certs/root-ca.pem")}},
         nullptr,
         "[Middle-Lirra] SSL ClientPrivateKeyInfo 1: CFG_LIRRA_SSL_PATH = \"certs/root-ca.pem\": X.509 "
         "証明書が入っています。ここにはRSA 秘密鍵が必要です。"},
        {"AnEcKey",
         {{kEndOfRoot, kEndOfRoot + Entry("ClientPrivateKeyInfo", "client_key", "certs/ec.pem")}},
         [](const std::string& folder) {
             return OpenSsl(folder,
                            "genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out certs/ec.pem");
         },
         "[Middle-Lirra] SSL ClientPrivateKeyInfo 1: CFG_LIRRA_SSL_PATH = \"certs/ec.pem\": EC "
         "の秘密鍵が入っています。ここにはRSA 秘密鍵が必要です。"},
        {"TwoCertificatesInOneFile",
         {{kRoot, "<CFG_LIRRA_SSL_PATH>certs/two.pem<"}},
         [](const std::string& folder) {
             const std::string pem = ReadFile(folder + "/certs/root-ca.pem");
             WriteFile(folder + "/certs/two.pem", pem + pem);
             return true;
         },
         "[Middle-Lirra] SSL RootCertificateInfo 1: CFG_LIRRA_SSL_PATH = \"certs/two.pem\": PEM ブロックが 2 "
         "個あります (CERTIFICATE, CERTIFICATE)。"},
        {"ACertificateLargerThanItsSize",
         {{"<CFG_LIRRA_SSL_CERT_SIZE>2048<", "<CFG_LIRRA_SSL_CERT_SIZE>512<"}},
         nullptr,
         "[Middle-Lirra] SSL RootCertificateInfo 1: CFG_LIRRA_SSL_PATH = \"certs/root-ca.pem\", "
         "CFG_LIRRA_SSL_CERT_SIZE = \"512\": 証明書は "},
        {"MoreRootCertificatesThanAllowed",
         {{kEndOfRoot, kEndOfRoot + Entry("RootCertificateInfo", "second_root_ca", "certs/root-ca.pem")}},
         nullptr,
         "[Middle-Lirra] SSL: CFG_LIRRA_SSL_CA_CERT_MAX = \"1\": ルート証明書が 2 個あり、"
         "CFG_LIRRA_SSL_CA_CERT_MAX を超えています。"},
        // Beside the project a folder is literally named "caf?": it is never taken for it.
        {"ACertificatePathCodePage932CannotHold",
         {{kRoot, "<CFG_LIRRA_SSL_PATH>caf&#233;/root.pem<"}},
         [](const std::string& folder) {
             fs::create_directories(folder + "/caf?");
             fs::copy_file(folder + "/certs/root-ca.pem", folder + "/caf?/root.pem");
             return true;
         },
         "[Middle-Lirra] SSL RootCertificateInfo 1: CFG_LIRRA_SSL_PATH = \"caf<U+00E9>/root.pem\": "
         "コードページ932で表せない文字を含みます。"},
        {"AContentPathCodePage932CannotHold",
         {{"<CFG_LIRRA_HTTPD_CONTENT_RES>index.html<", "<CFG_LIRRA_HTTPD_CONTENT_RES>&#x263A;.html<"}},
         nullptr,
         "[Middle-Lirra] NetApplication HTTPd Content 1: CFG_LIRRA_HTTPD_CONTENT_RES = \"<U+263A>.html\": "
         "コードページ932で表せない文字を含みます。"},
    };
    return cases;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ProjectFilesRun : public ProgramFolderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ProjectFilesRun, StatusOneAndALineNamingTheEntry) {
    const Case& c = GetParam();
    const std::string source = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net";
    const std::string folder = work + "/project";
    fs::create_directories(folder + "/certs");
    fs::copy_file(source + "/index.html", folder + "/index.html");
    fs::copy_file(source + "/certs/root-ca.pem", folder + "/certs/root-ca.pem");
    std::string text = ReadFile(source + "/KuvoProject.tvc");
    for (const auto& edit : c.edits) {
        const size_t at = text.find(edit.first);
        ASSERT_NE(at, std::string::npos) << edit.first;
        text.replace(at, edit.first.size(), edit.second);
    }
    WriteFile(folder + "/KuvoProject.tvc", text);
    if (c.files) {
        ASSERT_TRUE(c.files(folder)) << ReadFile(folder + "/openssl.log");
    }

    EXPECT_EQ(Run(folder + "/KuvoProject.tvc", out), 1) << console << errors;
    // Validation's findings are failure lines: standard error.
    EXPECT_NE(errors.find("Error: " + c.line), std::string::npos) << c.line << "\n---\n" << errors;
    EXPECT_TRUE(FileNames(out).empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ProjectFilesRun, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
