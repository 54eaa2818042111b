#pragma once

#include "Plugins/Middle/LirraStd/Model/LirraPPPSettings.h"
#include "Plugins/Middle/LirraStd/Model/LirraSSL.h"
#include "Plugins/Middle/LirraStd/Model/LirraSettings.h"

#include "PluginFramework/ZoltErrors.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

class CLirraConfigs;
class CZoltpDocument;

// The stack's descriptions as the installation gives them, loaded into the
// description objects the document owns: the stack description, and its
// extensions, PPP (named by the stack description, in the plug-in's folder)
// and SSL (beside the stack description); which optional parts of the stack
// are installed; what of the installation a project cannot use.
class CLirraDescription {
public:
    CLirraDescription(const CZoltpDocument& owner, CLirraSettings& settings, CLirraPPPSettings& ppp,
                      CLirraSSLSettings& ssl)
        : m_owner(owner), m_settings(settings), m_ppp(ppp), m_ssl(ssl) {}
    CLirraDescription(const CLirraDescription&) = delete;
    CLirraDescription& operator=(const CLirraDescription&) = delete;

    // The stack description; false when there is none or it cannot be read.
    bool LoadStack(const char* descriptionFile);
    // The header version the stack's version element names (its header
    // searched with its pattern, HeaderVersionOf); 0 without one.
    uint32_t ReadHeaderVersion() const;
    // The extensions; one whose file does not read as XML keeps its problem.
    // A PPP driver definition that cannot be read puts the reader's message
    // into errors.
    void LoadExtensions(const std::string& pluginFolder, ZoltErrors& errors);
    // The descriptions emptied (a project's reset): the file and whether it was read stay.
    void Clear();

    // The file the last load was given, whether it was read, and whether the SSL extension was.
    const std::string& GetFile() const { return m_file; }
    bool IsLoaded() const { return m_loaded; }
    bool IsSslLoaded() const { return m_sslLoaded; }

    // The available version element with the highest number (a later one of
    // an equal number wins); null without one.
    DEXML::CZoltDexmlVersion* GetLatestVersion() const;
    // The larger of the latest version's number and headerVersion; 200 without a version.
    unsigned GetStackVersion(unsigned headerVersion) const;
    bool IsIPv6Available() const;
    bool IsSSLAvailable() const;
    // True when the description does not list the protocol.
    bool IsSocketProtocolAvailable(const std::string& protocol) const;
    bool IsForwardingAvailable() const;
    bool IsIGMPv3Available() const;

    // While one lives, each of the four answers above is found once and kept,
    // and so is whether each version and application is installed: a
    // generation or a validation asks them for every record, and the
    // installation is taken as it stands when they start. Outside one every
    // answer looks at the files again (they may be installed meanwhile).
    class AvailabilityHold {
    public:
        explicit AvailabilityHold(const CLirraDescription& description);
        ~AvailabilityHold();
        AvailabilityHold(const AvailabilityHold&) = delete;
        AvailabilityHold& operator=(const AvailabilityHold&) = delete;

    private:
        const CLirraDescription& m_description;
        DEXML::CInstalledFilesHold m_files;
    };

    // A file of the installation the project needs and cannot use: true with the file and the cause.
    bool FindInstallationProblem(const CLirraConfigs& configs, std::string& file, std::string& cause) const;

private:
    // The paths of the descriptions as the owner expands them.
    DEXML::PathExpander OwnerPaths() const;

    enum Feature { kFeatureIPv6, kFeatureSsl, kFeatureForwarding, kFeatureIGMPv3, kFeatureCount };
    // Whether the feature's install files are there: the kept answer while
    // an AvailabilityHold lives, else found.
    bool Available(Feature feature) const;
    bool FindAvailable(Feature feature) const;

    enum ExtensionKind { kExtensionPpp, kExtensionSsl };
    // Whether an extension's description file reads as XML (read into the
    // document, for the extension's settings to take); its problem kept when not.
    bool Readable(CTalXmlDocument& document, ExtensionKind kind);

    // The document whose plug-in object names the folders and the plug-in file.
    const CZoltpDocument& m_owner;
    CLirraSettings& m_settings;
    CLirraPPPSettings& m_ppp;
    CLirraSSLSettings& m_ssl;
    std::string m_file;
    bool m_loaded = false;
    bool m_sslLoaded = false;
    std::map<ExtensionKind, CLirraSettings::FileProblem> m_extensionProblems;
    // The holds living, and the answers kept under them (-1: not yet found).
    mutable int m_holds = 0;
    mutable std::array<signed char, kFeatureCount> m_available{};
};

// The numeric value of a description element's child without children of its
// own: hexadecimal after "0x", else decimal; false and out unchanged when the
// child is missing or has children.
bool GetDexmlIntegerItem(const char* key, const DEXML::CZoltDexmlElement& element, int& out);

// The first line of the file that the regular expression matches as a whole:
// its group 1; "" when the file cannot be read or no line matches.
std::string ExtractFirstRegexGroupFromFile(const std::string& pattern, std::string& output,
                                           const std::string& path);
// The version text of a version element: its header (CFG_LIRRA_VERHDR) searched
// with its pattern (CFG_LIRRA_VERSTR), its path's folder macros expanded by
// owner; "" without an element.
std::string ReadStackVersionString(const CZoltpDocument& owner, const char* patternKey,
                                   const DEXML::CZoltDexmlVersion* version, std::string& output,
                                   const char* headerKey);
// A header version text 0xMMmmpp?? as major * 100 + minor * 10 + patch; 0 when it is not hexadecimal.
uint32_t HeaderVersionOf(const std::string& text);
