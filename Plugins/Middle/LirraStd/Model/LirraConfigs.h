#pragma once

#include "LirraForwarding.h"
#include "LirraNetApp.h"
#include "LirraNetAppKeys.h"
#include "LirraSSL.h"
#include "LirraSettings.h"
#include "LirraSocketBasic.h"
#include "StackOptions.h"
#include "ZoltNetIf.h"
#include "ZoltSocket.h"

#include "PluginFramework/ZoltConfigs.h"
#include "PluginFramework/ZoltpDocument.h"

#include <boost/property_tree/ptree.hpp>

class CTalXmlReader;

#include <cstdint>
#include <string>
#include <vector>

// The stack's project data: the section `Middle-Lirra` of the project file.
// The views, queries and generation read and write the fields directly.
class CLirraConfigs : public CZoltConfigs {
public:
    static constexpr int kFileVersion = 300;
    static constexpr int kPluginVersion = 133;

    explicit CLirraConfigs(CLirraSettings* description);
    ~CLirraConfigs() override;

    // Reads the section; false, with the configs untouched, when the file
    // cannot be read or holds no usable section (a section without `General`
    // or `NetApplication` is reported in one line naming the file); the
    // reader's message goes to errors.
    bool Load(const char* projectFile, ConfigsVersionInfo* out, ZoltErrors& errors) override;
    // Load in two steps, for an open that reads other sections of the same
    // file from the one parse: ReadFile parses the file into reader with the
    // stack's section (its sockets and records left for Apply) and the
    // sections named in others whole but for their children named in
    // othersLeftOut; false, with the reader's message in errors, when the
    // file cannot be read. Apply then reads the stack's section from it as
    // Load does (reader stays alive until it returns). No name of
    // othersLeftOut may be one of a child of the stack's section.
    static bool ReadFile(CTalXmlReader& reader, const std::vector<std::string>& others, ZoltErrors& errors,
                         const std::vector<std::string>& othersLeftOut = {});
    bool Apply(CTalXmlReader& reader, ConfigsVersionInfo* out, ZoltErrors& errors);
    // Every list the section can hold, as paths below it: the interfaces,
    // the sockets, and each list of the models' tables with the lists inside
    // their records ("NetApplication/DHCPd/Server/DhcpdOptions").
    static std::vector<std::string> Lists();
    // The same reading of a section held as a tree (attributes under
    // "<xmlattr>", every socket and record in it).
    bool LoadSection(const boost::property_tree::ptree& section, ConfigsVersionInfo* out);
    // The section as a save writes it.
    boost::property_tree::ptree SavedSection(const ConfigsVersionInfo* in) const;
    // Reads the project file, puts the section in (replacing one it holds)
    // and writes the file back.
    bool Save(const char* projectFile, const ConfigsVersionInfo* in, ZoltErrors& errors) override;
    // The same for the XML export, which leaves secrets out.
    bool Export(const char* exportFile, const ConfigsVersionInfo* in, ZoltErrors& errors) override;
    // Every setting to its built-in default, every list emptied; the header
    // and PPP versions stay.
    void Reset() override;
    // Takes the description's defaults; the description becomes the one kept.
    virtual void ApplyDescription(DEXML::CZoltDexmlSettings* description);
    // The same for a project about to be read: the applications are left to
    // be built, since a read that takes the section clears them and builds
    // them anew from the description. BuildPendingApps builds them when no
    // read did (none came, or it stopped before the section).
    void ApplyDescriptionBeforeRead(DEXML::CZoltDexmlSettings* description);
    void BuildPendingApps();
    // The general settings (node `General`, in the order they are written;
    // the stack options follow), with the controls of the description's
    // category `General`.
    static const std::vector<NetAppKey<CLirraConfigs>>& Keys();

    // The device name of the first interface whose ID or device name is text; "" when none.
    std::string FindIfDevice(const std::string& text) const;
    // The same search, answering the interface's ID.
    std::string FindIfId(const std::string& text) const;

    // The options in force: the custom set when customize is set, else the preset set.
    const StackOptions& GetStackOptions() const { return customize ? customOptions : presetOptions; }
    CLirraSettings* GetDescription() const { return dynamic_cast<CLirraSettings*>(m_settings); }
    // Where the lines about unusable files go (the plug-in's output unless set).
    void SetLogCallback(LogCallback log) { m_log = log; }

    bool use = false;
    std::string initTask;
    // The data text of the easy-setting mode: the name of its parameter file.
    std::string paramMode;
    bool customize = false;
    int32_t coreId = 0;
    // Read from the description's version header by the description load.
    uint32_t headerVersion = 0;
    int32_t pppVersion = 0;
    StackOptions presetOptions;
    StackOptions customOptions;
    std::vector<Lirra::Standard::CZoltNetIf> interfaces;
    CLirraSocketBasic socketBasic;
    std::vector<Lirra::Standard::CZoltSocket> sockets;
    // The socket basics with the numbers of TCP and UDP sockets the list
    // holds as the static maximums: derived, never taken from the file.
    CLirraSocketBasic CountedSocketBasic() const;
    // The sockets of the list of the protocol (CZoltSocket::kProtoTcp, kProtoUdp).
    uint32_t CountSockets(int32_t protocol) const;
    CLirraSSL ssl;
    CLirraNetAppList apps;
    CLirraForwarding forwarding;

private:
    // Load's reading of the section; reader: the file's, which hands over the
    // sockets and records it left out of the tree (none: they are in it).
    bool ReadSection(const boost::property_tree::ptree& section, CTalXmlReader* reader,
                     const std::string& path, ConfigsVersionInfo* out, ZoltErrors& errors);
    bool WriteSection(const char* path, const ConfigsVersionInfo* in, bool exporting, ZoltErrors& errors);
    void FillSection(boost::property_tree::ptree& section, const ConfigsVersionInfo* in,
                     bool exporting) const;
    // The apps of the description's `NetApplication`; none, reported, without one.
    void BuildApps();
    // What ApplyDescription takes besides the applications.
    void TakeDescription(DEXML::CZoltDexmlSettings* description);
    // The preset of the easy-setting item whose data is the mode, if any.
    void TakePresetOfMode();
    void LogMissing(const std::string& file, const std::string& element) const;

    LogCallback m_log;
    // The applications are still to be built from the description (ApplyDescriptionBeforeRead).
    bool m_appsPending = false;
};
