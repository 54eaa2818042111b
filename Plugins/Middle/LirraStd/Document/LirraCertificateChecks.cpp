// Validation of the files the project names: the SSL certificates and keys
// are decoded here, before any file is generated, and must be what their
// slot says, fit the sizes and counts of the SSL settings and be named by a
// path code page 932 holds; the HTTP server's content paths must be such
// paths too. Each problem is one line naming the entry, its key and the path
// as the project holds it.

#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraNetAppKeys.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Common/NativePath.h"
#include "Platform/CertificateDecode.h"
#include "PluginFramework/ZoltProjectFile.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char kSection[] = "Middle-Lirra";

std::string Line(const std::string& object, const std::vector<ZoltKeyValue>& keys,
                 const std::string& problem) {
    return ZoltpSettingLine(kSection, object, keys, problem);
}

// The line of a stored path code page 932 cannot hold, the path as the read log shows it.
std::string UnheldPathLine(const std::string& object, const ZoltReadFinding& finding) {
    return Line(object, {{finding.key, finding.text}}, ZoltpProblemUnreadable(finding.limits));
}

} // namespace

void CLirraStdDocument::CheckProjectFiles(std::vector<std::string>& errors) {
    CZoltReadLog& log = m_configs.GetReadLog();
    const std::string contentKey = NetAppKeyNameOf(&HttpdContent::resource);
    const char* const pathKey = CLirraSSL::kPathKey;

    // Every HTTP content path the reading could not hold, named by its
    // content: the one whose resource is still the path as stored.
    const auto* httpd = dynamic_cast<const CLirraHttpd*>(m_configs.apps.Find("HTTPd"));
    std::vector<bool> unheld(httpd ? httpd->contents.size() : 0, false);
    for (const ZoltReadFinding& finding : std::vector<ZoltReadFinding>(log.GetFindings())) {
        if (finding.key != contentKey)
            continue;
        log.Take(finding.object, finding.key);
        std::string object = finding.object;
        for (size_t i = 0; httpd && i < httpd->contents.size(); ++i)
            if (DescribeNativePath(httpd->contents[i].resource) == finding.text) {
                object = "NetApplication HTTPd Content " + std::to_string(i + 1);
                unheld[i] = true;
            }
        errors.push_back(UnheldPathLine(object, finding));
    }
    // The file of every other content that is no CGI function, when the
    // server is used: its bytes go into the generated table.
    for (size_t i = 0; m_configs.use && httpd && httpd->enable() && i < httpd->contents.size(); ++i) {
        const HttpdContent& content = httpd->contents[i];
        if (unheld[i] || HttpdContent::GetTopLevelType(content) == "cgi")
            continue;
        const std::string object = "NetApplication HTTPd Content " + std::to_string(i + 1);
        if (content.resource.empty()) {
            errors.push_back(
                Line(object, {{contentKey, content.resource}}, LirraText(IDS_LIRRA_CERT_NO_FILE)));
            continue;
        }
        std::uint64_t size = 0;
        std::string cause;
        if (!ZoltTestProjectFile(ResolveProjectPath(content.resource), size, cause))
            errors.push_back(Line(object, {{contentKey, content.resource}},
                                  LirraText(IDS_LIRRA_CERT_READ_FAILED, {cause})));
    }

    // Every SSL path the reading could not hold; the others' files, when SSL is used.
    const CLirraSSL& ssl = m_configs.ssl;
    const bool used = m_configs.use && IsSSLAvailable() && ssl.enable;
    if (used && ssl.rootCertificates.size() > size_t(std::max(ssl.caCertMax, 0)))
        errors.push_back(
            Line("SSL", {{NetAppKeyNameOf(&CLirraSSL::caCertMax), std::to_string(ssl.caCertMax)}},
                 LirraText(IDS_LIRRA_CERT_TOO_MANY_ROOTS, {std::to_string(ssl.rootCertificates.size())})));
    auto records = [&](const char* child, const auto& list, CertificateSlot slot) {
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string object = std::string("SSL ") + child + " " + std::to_string(i + 1);
            const std::string& path = list[i].path;
            if (std::optional<ZoltReadFinding> finding = log.Take(object, pathKey)) {
                errors.push_back(UnheldPathLine(object, *finding));
                continue;
            }
            if (!used)
                continue;
            const auto fail = [&](const std::string& problem) {
                errors.push_back(Line(object, {{pathKey, path}}, problem));
            };
            if (path.empty()) {
                fail(LirraText(IDS_LIRRA_CERT_NO_FILE));
                continue;
            }
            std::string contents;
            std::string cause;
            if (!ZoltReadProjectFile(ResolveProjectPath(path), contents, cause)) {
                fail(LirraText(IDS_LIRRA_CERT_READ_FAILED, {cause}));
                continue;
            }
            SlotDer der;
            CertificateProblem problem;
            const bool decoded = DecodeSlotFile(contents, slot, der, problem);
            Platform::CleanseBytes(contents);
            const size_t size = der.der.size();
            Platform::CleanseBytes(der.der);
            if (!decoded) {
                // Without the certificate library the project is not at fault: generation says so.
                if (!problem.InInstallation())
                    fail(problem.Text());
            } else if (slot == CertificateSlot::Certificate && size > size_t(std::max(ssl.certSize, 0))) {
                errors.push_back(Line(
                    object,
                    {{pathKey, path}, {NetAppKeyNameOf(&CLirraSSL::certSize), std::to_string(ssl.certSize)}},
                    LirraText(IDS_LIRRA_CERT_TOO_LARGE, {std::to_string(size)})));
            }
        }
    };
    records("RootCertificateInfo", ssl.rootCertificates, CertificateSlot::Certificate);
    records("ClientCertificateInfo", ssl.clientCertificates, CertificateSlot::Certificate);
    records("ClientPrivateKeyInfo", ssl.clientPrivateKeys, CertificateSlot::PrivateKey);
}
