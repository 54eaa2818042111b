// Loading the stack's descriptions, its version, and which optional parts
// of the stack are installed.

#include "LirraDescription.h"

#include "Plugins/Middle/LirraStd/Model/DescriptionFile.h"
#include "Plugins/Middle/LirraStd/Model/LirraConfigs.h"
#include "Plugins/Middle/LirraStd/Model/LirraNetAppKeys.h"
#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"
#include "Plugins/Middle/LirraStd/Model/NetNumbers.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Platform/MessageBox.h"
#include "Platform/NumberReader.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"

// pcre2.h needs this macro before it is included: it makes the generic names such as pcre2_match
// stand for the 8-bit functions, which take the bytes of a std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fstream>
#include <memory>

using namespace DEXML;

namespace {

// A plain value of the element: none when it is missing or holds controls.
const CZoltDexmlElement* PlainChild(const CZoltDexmlElement* element, const char* name) {
    // A null element counts as one without the child, so a lookup can be chained, as
    // LoadExtensions does with the Interface category, without a test at each step.
    const CZoltDexmlElement* child = element ? element->FindChild(name) : nullptr;
    return child && child->GetChildren().empty() ? child : nullptr;
}

// A missing child and an empty one both give "" here; a caller that must tell them apart asks
// PlainChild too, as LoadExtensions does for the name of the PPP file.
std::string PlainValue(const CZoltDexmlElement* element, const char* name) {
    const CZoltDexmlElement* child = PlainChild(element, name);
    return child ? child->GetValue() : std::string();
}

} // namespace

bool GetDexmlIntegerItem(const char* key, const CZoltDexmlElement& element, int& out) {
    const CZoltDexmlElement* child = key ? PlainChild(&element, key) : nullptr;
    if (!child)
        return false;
    out = int(ZoltParseDataNumber(child->GetValue()));
    return true;
}

std::string ExtractFirstRegexGroupFromFile(const std::string& pattern, std::string& output,
                                           const std::string& path) {
    // output is emptied first, so the early returns below hand back "" and not what the caller had
    // in it. pattern and path must therefore not be the same string as output.
    output.clear();
    // A perl pattern the whole line must match.
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    // The two anchor options tie the match to both ends of the line: v(\d+) takes "v12", with "12"
    // as group 1, but not "v12 beta".
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> expression(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                      PCRE2_ANCHORED | PCRE2_ENDANCHORED, &error, &errorOffset, nullptr),
        &pcre2_code_free);
    if (!expression) // a pattern that does not compile matches no line
        return output;
    // The match data is sized from the pattern, so it has room for all its groups.
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(expression.get(), nullptr), &pcre2_match_data_free);
    if (!match)
        return output;
    std::ifstream file(ToNativePath(path));
    if (!file)
        return output;
    std::string line;
    while (std::getline(file, line)) {
        // A file with CR LF line ends can leave the CR in the line, and the anchored end of the
        // pattern would then fail on it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Below 0: no match, or a line too complex for the match limit, which
        // does not match either.
        const int groups = pcre2_match(expression.get(), reinterpret_cast<PCRE2_SPTR>(line.data()),
                                       line.size(), 0, 0, match.get(), nullptr);
        if (groups <= 0)
            continue;
        // The offsets come in pairs: 0 and 1 bound the whole match, 2 and 3 bound group 1. The
        // count is one more than the highest group set, so it can exceed 1 while group 1 is unset:
        // (a)|(b) on "b" gives 3.
        const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
        if (groups > 1 && bounds[2] != PCRE2_UNSET && bounds[3] >= bounds[2])
            output.assign(line, bounds[2], bounds[3] - bounds[2]);
        // The first matching line ends the search, even when its group 1 is unset and output stays
        // empty.
        break;
    }
    return output;
}

std::string ReadStackVersionString(const CZoltpDocument& owner, const char* patternKey,
                                   const CZoltDexmlVersion* version, std::string& output,
                                   const char* headerKey) {
    output.clear();
    if (!version)
        return output;
    const std::string header = owner.ExpandPathMacros(PlainValue(version, headerKey));
    // The pattern goes to the regular expression as written; macros are expanded in the header's
    // path alone.
    const std::string pattern = PlainValue(version, patternKey);
    return ExtractFirstRegexGroupFromFile(pattern, output, header);
}

uint32_t HeaderVersionOf(const std::string& text) {
    int64_t read = 0;
    if (Platform::ParseLeadingInteger(text, 0, UINT32_MAX, read, Platform::NumberSyntax::kHex) !=
        Platform::LeadingNumber::kRead)
        return 0;
    const uint32_t v = uint32_t(read);
    // The lowest byte is dropped: 0x02010300 gives 3 + 10 * 1 + 100 * 2 = 213.
    return ((v >> 8) & 0xFF) + 10 * ((v >> 16) & 0xFF) + 100 * (v >> 24);
}

CZoltDexmlVersion* CLirraDescription::GetLatestVersion() const {
    const CZoltDexmlVersionList* list = m_settings.GetVersionList();
    if (!list)
        return nullptr;
    CZoltDexmlVersion* latest = nullptr;
    for (CZoltDexmlVersion* version : list->GetItems()) {
        if (!version->IsAvailable())
            continue;
        if (!latest || version->GetVersionNumber() >= latest->GetVersionNumber())
            latest = version;
    }
    return latest;
}

unsigned CLirraDescription::GetStackVersion(unsigned headerVersion) const {
    const CZoltDexmlVersion* latest = GetLatestVersion();
    // Without an available version headerVersion is not looked at, however large it is.
    if (!latest)
        return 200;
    return std::max(latest->GetVersionNumber(), headerVersion);
}

bool CLirraDescription::LoadStack(const char* descriptionFile) {
    // The name is kept even when the load fails, so that FindInstallationProblem can tell a
    // missing name from a file that cannot be read. LoadExtensions has to run after this: it takes
    // the PPP name from the settings and the SSL folder from m_file, and the problems it records
    // are emptied here.
    m_file = descriptionFile ? descriptionFile : "";
    m_loaded = false;
    m_extensionProblems.clear();
    if (m_file.empty() || !m_settings.Load(descriptionFile))
        return false;
    m_loaded = true;
    return true;
}

uint32_t CLirraDescription::ReadHeaderVersion() const {
    // The version element is looked up by the decimal name of the stack version.
    const CZoltDexmlVersionList* versions = m_settings.GetVersionList();
    // With 0 the stack version is the latest version's own number, so 213 looks for the child
    // "213"; without an available version it looks for "200". A null version gives an empty text
    // below and so the result 0.
    const CZoltDexmlVersion* version =
        versions
            ? dynamic_cast<const CZoltDexmlVersion*>(versions->FindChild(std::to_string(GetStackVersion(0))))
            : nullptr;
    std::string text;
    ReadStackVersionString(m_owner, "CFG_LIRRA_VERSTR", version, text, "CFG_LIRRA_VERHDR");
    return text.empty() ? 0 : HeaderVersionOf(text);
}

void CLirraDescription::LoadExtensions(const std::string& pluginFolder, ZoltErrors& errors) {
    bool pppLoaded = false;
    const std::string ppp = PlainValue(m_settings.FindChild("Interface"), "CFG_EXTENSION_PPP");
    // No name, or a name whose file is not there, leaves PPP unavailable and records no problem. A
    // file that is there but does not read as XML is recorded by Readable.
    if (PlainChild(m_settings.FindChild("Interface"), "CFG_EXTENSION_PPP")) {
        const std::string path = m_owner.ExpandPathMacros(pluginFolder + "/" + ppp);
        if (FileExists(path)) {
            CTalXmlDocument document(path);
            if (Readable(document, kExtensionPpp)) {
                pppLoaded = m_ppp.LoadRead(document);
                ZoltAddError(errors, m_ppp.GetDefinitionError());
            }
        }
    }
    // Set on each path through the code above, so that a second load does not keep the
    // availability the first one found.
    m_ppp.SetAvailable(pppLoaded);

    const std::string ssl = JoinPath(GetDirectoryName(m_file), "ssl/LirraSsl.dexml");
    m_sslLoaded = false;
    if (FileExists(ssl)) {
        CTalXmlDocument document(ssl);
        // The order of the two operands matters: LoadRead takes what Readable has just read into
        // the document.
        m_sslLoaded = Readable(document, kExtensionSsl) && m_ssl.LoadRead(document);
    }
}

void CLirraDescription::Clear() {
    m_settings.Clear();
    m_ppp.Clear();
    m_ppp.SetAvailable(false);
    m_ssl.Clear();
    m_sslLoaded = false;
}

bool CLirraDescription::Readable(CTalXmlDocument& document, ExtensionKind kind) {
    TalXml::Node root;
    std::string cause;
    if (ReadInstalledXml(document, nullptr, root, cause))
        return true;
    m_extensionProblems[kind] = {document.GetFileName(), cause};
    return false;
}

bool CLirraDescription::FindInstallationProblem(const CLirraConfigs& configs, std::string& file,
                                                std::string& cause) const {
    file.clear();
    cause.clear();
    // The checks go from the installation as a whole to what this project uses, and the first
    // problem found is the one returned. The later ones rest on the earlier: categories are looked
    // up only in a description that was loaded.
    if (m_file.empty()) {
        const CZoltpApp* app = m_owner.GetApp();
        file = app && app->GetPluginFile() ? app->GetPluginFile()->GetPath() : std::string("LirraStd.plugin");
        cause = "it names no description file (DexmlFile)";
        return true;
    }
    // Set ahead of the checks that blame the stack description itself; the problem lambda replaces
    // it when another file is at fault, and it is emptied again when nothing is found.
    file = m_file;
    if (!m_loaded) {
        cause = m_settings.GetLoadError();
        return true;
    }
    for (const char* required : {"General", "NetApplication"}) {
        if (!m_settings.FindChild(required)) {
            cause = std::string("no ") + required + " category";
            return true;
        }
    }
    auto problem = [&](const CLirraSettings::FileProblem* found) {
        if (found) {
            file = found->file;
            cause = found->cause;
        }
        return found != nullptr;
    };
    // The files this project needs: its easy-setting mode's parameters, its
    // interfaces' devices, PPP for a PPP link, SSL when it is on.
    if (!configs.customize) {
        const DEXML::CZoltDexmlElement* general = m_settings.FindChild("General");
        const NetAppControl mode = NetAppControlOf(&CLirraConfigs::paramMode);
        DEXML::CZoltDexmlElement* control =
            general ? general->FindParameterControl(mode.parameter, mode.control) : nullptr;
        const DEXML::CZoltDexmlComboBox* modes = control ? control->ToComboBox() : nullptr;
        // The preset is asked for by the item's position, not by its data: when the third item
        // holds the project's paramMode, preset 2 is checked.
        for (size_t i = 0; modes && i < modes->GetItems().size(); ++i)
            if (modes->GetItems()[i].data == configs.paramMode &&
                problem(m_settings.GetPresetProblem(int(i))))
                return true;
    }
    bool pppLink = false;
    for (const Lirra::Standard::CZoltNetIf& netIf : configs.interfaces) {
        if (problem(m_settings.GetNetDeviceProblem(netIf.devname())))
            return true;
        // The loop does not stop at the first PPP link, since the device file of each later
        // interface has to be checked as well.
        pppLink =
            pppLink || Lirra::Standard::GetNetDeviceType(netIf.devname()) == Lirra::Standard::kNetDevicePPP;
    }
    for (const auto& extension : m_extensionProblems) {
        if ((extension.first == kExtensionPpp && pppLink) ||
            (extension.first == kExtensionSsl && configs.ssl.enable)) {
            file = extension.second.file;
            cause = extension.second.cause;
            return true;
        }
    }
    file.clear();
    return false;
}

DEXML::PathExpander CLirraDescription::OwnerPaths() const {
    // The expander keeps a pointer to this object, so it must not outlive it.
    return [this](const std::string& path) { return m_owner.ExpandPathMacros(path); };
}

bool CLirraDescription::FindAvailable(Feature feature) const {
    // Stays null when the description has no element for the feature, and that counts as not
    // installed.
    const FileNames* install = nullptr;
    switch (feature) {
    case kFeatureIPv6:
        if (const CZoltDexmlIPVer* ipv6 = m_settings.GetIPVer(true))
            install = &ipv6->GetInstall();
        break;
    case kFeatureSsl:
        if (const CZoltDexmlSSL* ssl = m_sslLoaded ? m_ssl.GetSSL() : nullptr)
            install = &ssl->GetInstall();
        break;
    case kFeatureForwarding:
        if (const auto* forwarding =
                dynamic_cast<const CZoltDexmlForwarding*>(m_settings.FindChild("Forwarding")))
            install = &forwarding->GetInstall();
        break;
    case kFeatureIGMPv3:
        if (const auto* igmp = dynamic_cast<const CZoltDexmlIGMPv3*>(m_settings.FindChild("IGMPv3")))
            install = &igmp->GetInstall();
        break;
    case kFeatureCount:
        break;
    }
    return install && AllFilesExist(*install, true, OwnerPaths());
}

bool CLirraDescription::Available(Feature feature) const {
    if (m_holds == 0)
        return FindAvailable(feature);
    // -1 means not yet found under the present hold, so the files are looked at on the first
    // question and the 0 or 1 kept serves the later ones.
    signed char& kept = m_available[feature];
    if (kept < 0)
        kept = FindAvailable(feature) ? 1 : 0;
    return kept != 0;
}

CLirraDescription::AvailabilityHold::AvailabilityHold(const CLirraDescription& description)
    : m_description(description) {
    // Holds can nest: the outermost empties the kept answers, and an inner one goes on with those
    // already found.
    if (m_description.m_holds++ == 0)
        m_description.m_available.fill(-1);
}

CLirraDescription::AvailabilityHold::~AvailabilityHold() {
    // The answers need no emptying here: without a hold Available ignores them, and the next
    // outermost hold resets them.
    --m_description.m_holds;
}

bool CLirraDescription::IsIPv6Available() const {
    return Available(kFeatureIPv6);
}

bool CLirraDescription::IsSSLAvailable() const {
    return Available(kFeatureSsl);
}

bool CLirraDescription::IsSocketProtocolAvailable(const std::string& protocol) const {
    const CZoltDexmlSocketList* list = m_settings.GetExSocketList();
    const CZoltDexmlElement* element = list ? list->FindChild(protocol) : nullptr;
    const auto* socket = dynamic_cast<const CZoltDexmlSocket*>(element);
    // A missing list, an unlisted protocol and an element of another type all arrive here as null.
    if (!socket)
        return true;
    return socket->IsAvailable();
}

bool CLirraDescription::IsForwardingAvailable() const {
    return Available(kFeatureForwarding);
}

bool CLirraDescription::IsIGMPv3Available() const {
    return Available(kFeatureIGMPv3);
}
