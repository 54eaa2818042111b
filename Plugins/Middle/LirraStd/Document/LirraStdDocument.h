#pragma once

#include "LirraAllocation.h"
#include "LirraDerFiles.h"
#include "LirraDescription.h"
#include "LirraHost.h"
#include "LirraKernelResource.h"
#include "LirraLuaBinder.h"

#include "Plugins/Middle/LirraStd/Model/DhcpdServer.h"
#include "Plugins/Middle/LirraStd/Model/LirraConfigs.h"
#include "Plugins/Middle/LirraStd/Model/LirraNetAppRecords.h"
#include "Plugins/Middle/LirraStd/Model/LirraPPPSettings.h"
#include "Plugins/Middle/LirraStd/Model/LirraSSL.h"
#include "Plugins/Middle/LirraStd/Model/LirraSettings.h"

#include "PluginFramework/ZoltGenerationShared.h"
#include "PluginFramework/ZoltMemUsageList.h"
#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpDocument.h"

#include <map>
#include <string>
#include <vector>

// One CPU core as the CPU plug-in reports it.
struct CpuCoreInfo {
    int coreId = 0;
    std::string coreName;
    std::string coreFolder;
};

// The stack's part of a project: its descriptions, its project data, and
// what keeps the kernel and CPU plug-ins in step with it.
class CLirraStdDocument : public CZoltpDocument {
public:
    // Generate's answer when a file failed.
    static constexpr int kGenerateFailed = -1;

    CLirraStdDocument();
    ~CLirraStdDocument() override;

    CZoltConfigs* GetConfigs() override { return &m_configs; }
    DEXML::CZoltDexmlSettings* GetSettings() override { return &m_settings; }
    void Initialize() override {}
    // The core list asked anew of the CPU plug-in, the descriptions and the
    // configs cleared; not modified, no path.
    void Reset() override;
    // The stack section; false, with the path and flag unchanged, when the
    // file or its section cannot be read.
    bool Open(const char* projectFile, ZoltErrors& errors) override;
    // Open in the steps of a project's open, the file parsed once: ReadProject
    // parses it with the stack's section and the sections named in others
    // (false, with the reader's message in errors, when it cannot be read);
    // after the description is loaded, OpenRead takes the stack's section
    // from that reader as Open does.
    static bool ReadProject(CTalXmlReader& reader, const std::vector<std::string>& others, ZoltErrors& errors,
                            const std::vector<std::string>& othersLeftOut = {});
    bool OpenRead(CTalXmlReader& reader, ZoltErrors& errors);
    // "tvc" the project file, "xml" the export (exact comparison); else false.
    bool SaveAs(const char* path, ZoltErrors& errors) override;
    bool LoadDescription(const char* descriptionFile, ZoltErrors& errors) override;
    // The same for an open whose OpenRead comes next: that read builds the
    // description's applications, so they are not built here first;
    // BuildPendingApps builds them when the open read none.
    bool LoadDescriptionBeforeRead(const char* descriptionFile, ZoltErrors& errors);
    void BuildPendingApps() { m_configs.BuildPendingApps(); }
    // 0, or kGenerateFailed when a file failed (every file is still tried).
    int Generate(const char* outputDir, const char* compilerName, LogCallback cb) override;
    int OutputResource(const char*, LogCallback) override { return 0; }
    bool Check(int, LogCallback) override { return true; }
    bool Validate(LogCallback cb) override;
    // The providers' answer (CLirraParams, LirraParams.cpp); none to the
    // plug-in's own queries.
    int GetParam(const char* key, int valueType, int index, int mode, void* value,
                 CZoltpApp* requester) override;
    int HandleRequest(ZoltpControlRequest*) override { return 0; }
    // The C role of every key the stack answers to a generator (LirraParams.cpp).
    const ZoltCRole* RoleOf(const char* key) const override;

    virtual bool SaveProjectFile(const char* path, ZoltErrors& errors);
    // The section into the export, then the style sheet of the UI language
    // beside it under the sheet's own name.
    virtual bool ExportFile(const char* path, ZoltErrors& errors);
    // The stack's row of the RAM usage report ("TCP/IP"), made or updated.
    virtual void UpdateMemUsageList();

    // --- Description, stack version, features ---
    // The stack description's `General`, or null.
    DEXML::CZoltDexmlNetGeneral* GetGeneral() const;
    // The description's answers (CLirraDescription); the stack version counts the project's header version.
    DEXML::CZoltDexmlVersion* GetLatestVersion() const { return m_description.GetLatestVersion(); }
    unsigned GetStackVersion() const {
        return m_description.GetStackVersion(unsigned(m_configs.headerVersion));
    }
    bool IsIPv6Available() const { return m_description.IsIPv6Available(); }
    bool IsSSLAvailable() const { return m_description.IsSSLAvailable(); }
    bool IsSocketProtocolAvailable(const std::string& protocol) const {
        return m_description.IsSocketProtocolAvailable(protocol);
    }
    bool IsForwardingAvailable() const { return m_description.IsForwardingAvailable(); }
    bool IsIGMPv3Available() const { return m_description.IsIGMPv3Available(); }
    // The four answers above found once and kept while the hold lives (a
    // generation, a validation).
    CLirraDescription::AvailabilityHold HoldAvailability() const {
        return CLirraDescription::AvailabilityHold(m_description);
    }

    // --- Queries to the kernel and CPU plug-ins ---
    // The way to the host of the plug-in object that holds the document.
    CLirraHost& Host() { return m_host; }
    const CLirraHost& Host() const { return m_host; }
    int GetKernelTaskIdMax() const;
    int GetPeripheralCount(const std::string& peripheral) const;
    int GetUartCount() const;
    int GetCpuId() const;
    int GetCpuEtherNetHwOs() const;
    // The kernel's own tasks (not those other plug-ins added) on a core.
    void GetKernelTaskIds(std::vector<std::string>& ids, int core) const;
    void GetEtherDeviceNames(std::vector<std::string>& names) const;
    void GetUartIds(std::vector<std::string>& ids) const;
    LRESULT SetCpuEtherUse(bool use, int core, int etherIndex) const;
    void SetCpuCryptoUse(bool use) const;
    int GetCpuCryptoCount() const;
    int GetCpuEtherRxBufferCount() const;
    // The first core's name into a 256-byte buffer; the host's answer.
    LRESULT GetCpuCoreName(char* buffer) const;
    int GetNetBufferSize() const;
    uint32_t GetMaxInterfaceMtu() const;
    int FindEtherDeviceIndex(const Lirra::Standard::CZoltNetIf& netIf) const;
    void GetNetDeviceNames(std::vector<std::string>& names) const;
    int GetPPPDeviceMax() const;
    void GetPPPDeviceNames(std::vector<std::string>& names) const;
    void GetIPVersionNames(std::vector<std::string>& names) const;
    void LoadCpuCores();
    void LoadCpuCoresSkipFirst();

    // Validation of every value the generators write (LirraValueChecks.cpp):
    // one line per value outside its description control's limits or its C
    // type's, or no such value (an address, a device, an interface, a C
    // name); the reading's findings of the keys it checks are taken from
    // findings and reported with those limits. The kernel's objects are
    // taken from kernel, else asked of the kernel.
    void CheckValues(std::vector<std::string>& errors, CZoltReadLog& findings,
                     CLirraKernelFetch* kernel = nullptr);
    // Validation of the files the project names (LirraCertificateChecks.cpp):
    // every SSL certificate and key file decoded and checked for its slot's
    // kind, the certificates' sizes and count, and every stored path code
    // page 932 cannot hold; one line per problem naming the entry.
    void CheckProjectFiles(std::vector<std::string>& errors);

    // --- Interfaces and sockets ---
    Lirra::Standard::CZoltNetIf* MakeDefaultInterface(Lirra::Standard::CZoltNetIf* out) const;
    Lirra::Standard::CZoltNetDevicePPP* MakeDefaultPPPDevice(Lirra::Standard::CZoltNetDevicePPP* out) const;
    // An Ethernet device with the description's MAC rule and the host computer's network.
    void MakeDefaultEtherDevice(Lirra::Standard::CZoltNetDeviceEther& device) const;
    bool AddInterface(const Lirra::Standard::CZoltNetIf& netIf);
    void ReplaceInterface(const Lirra::Standard::CZoltNetIf& netIf, int index);
    void RemoveInterface(int index);
    void AddDefaultInterface();
    int CountDhcpInterfaces() const;
    std::vector<std::string> GetEtherDriverOps(int index) const;
    bool IsDeviceUsedByOtherInterface(const std::string& device, const std::string& id) const;
    // A socket with the reset values and the first free default ID.
    Lirra::Standard::CZoltSocket MakeDefaultSocket() const;
    bool AddSocket(const Lirra::Standard::CZoltSocket& socket);
    // Erases the first socket of that ID; nothing when there is none.
    void RemoveSocket(const std::string& socid);
    int CountUdpSockets() const;
    std::string GetInitTaskName() const;

    // --- Members ---
    CLirraConfigs& GetLirraConfigs() { return m_configs; }
    const CLirraConfigs& GetLirraConfigs() const { return m_configs; }
    CLirraSettings& GetLirraSettings() { return m_settings; }
    const CLirraSettings& GetLirraSettings() const { return m_settings; }
    CLirraPPPSettings& GetPPPSettings() { return m_ppp; }
    const CLirraPPPSettings& GetPPPSettings() const { return m_ppp; }
    CLirraSSLSettings& GetSSLSettings() { return m_ssl; }
    const CLirraSSLSettings& GetSSLSettings() const { return m_ssl; }
    const std::vector<CpuCoreInfo>& GetCpuCores() const { return m_cores; }
    CLirraKernelResource& GetKernelResource() { return m_kernelResource; }
    // The stack's kernel objects and template sockets kept in step with the project.
    CLirraAllocation& Allocation() { return m_allocation; }
    const CZoltMemUsageList& GetMemUsageList() const { return m_memUsage; }
    CLirraLuaBinder& GetLuaBinder() { return m_luaBinder; }
    // A DER file of a certificate or key file for the generator (DerFileOf);
    // what cannot be used is reported into the document's message sink when
    // someone at a window reads it, else logged as an error line.
    std::string GetDerFile(const std::string& path, CertificateSlot slot);
    const CLirraDerFiles& GetDerFiles() const { return m_derFiles; }
    // While the scripts of a feature the project does not use run (CFG_LIRRA_FEATURE_UNUSED).
    bool RunsUnusedScripts() const { return m_unusedRun; }

    // A file of the installation this project needs and cannot use (the
    // stack description, or the parameter, net-device, PPP or SSL file the
    // project's settings call for): true with the file and the cause. Such a
    // project validates (its settings are not at fault) and fails generation
    // with one line naming the file.
    bool FindInstallationProblem(std::string& file, std::string& cause) const {
        return m_description.FindInstallationProblem(m_configs, file, cause);
    }
    static std::string InstallationProblemText(const std::string& file, const std::string& cause);
    // The first installation file a feature the project uses lacks ("" when none).
    std::string MissingFeatureFile() const;

    // A path of the project's (an HTTP content, a certificate) as the
    // generators get it: a relative one is the project file's folder's (the
    // configuration folder's while the project has no file).
    std::string ResolveProjectPath(const std::string& path) const;

    // The folder the PPP extension, the presets, the net devices and the
    // scripts are named from: the plug-in library's unless set.
    void SetPluginFolder(const std::string& folder);
    std::string GetPluginFolderPath() const;

protected:
    // LoadDescription's work; the applications built, or left pending for the read that follows.
    bool LoadStackDescription(const char* descriptionFile, ZoltErrors& errors, bool buildApps);
    // The version record every save writes.
    ConfigsVersionInfo VersionRecord() const;
    // What follows every change of the interface list.
    void AfterInterfaceChange(const Lirra::Standard::CZoltNetIf& netIf);

    // File functions of generation; each answers whether no file failed.
    // The scripts' lists fetch the kernel's objects first and clear them
    // after; within a Generate, the first list fetches them and they stay
    // until it ends, with the one interpreter every list runs in.
    bool RunScriptFiles(const std::vector<std::string>& scripts, LogCallback cb,
                        const std::string& outputDir);
    bool RunSourceGenerationList(const std::string& compiler, const DEXML::ZoltFileList& scripts,
                                 const std::string& outputDir, LogCallback cb);
    // The scripts of a feature the project does not use: each writes its
    // file saying so (CFG_LIRRA_FEATURE_UNUSED is 1 meanwhile), so that no
    // older file of the name stays behind claiming the feature.
    bool RunUnusedScripts(const std::string& compiler, const DEXML::ZoltFileList& scripts,
                          const std::string& outputDir, LogCallback cb);
    bool CopyFileList(LogCallback cb, const std::vector<std::string>& files, const std::string& outputDir);
    bool CopySourceGenerationFiles(const std::string& compiler, LogCallback cb, const std::string& outputDir,
                                   const DEXML::ZoltFileList& files, bool force);
    // The entry's scripts, then its copies; false when one failed.
    bool RunSourceGenEntry(const DEXML::CZoltDexmlSourceGen* entry, const std::string& compiler,
                           const std::string& outputDir, LogCallback cb, bool forceCopies);
    bool GenerateSingleCore(const std::string& compiler, const std::string& outputDir, unsigned version,
                            LogCallback cb);
    bool GenerateMultiCore(const std::string& compiler, const std::string& outputDir, unsigned version,
                           LogCallback cb);
    bool GenerateNetDevices(const std::string& compiler, const std::string& outputDir, LogCallback cb);
    bool GeneratePPP(const std::string& compiler, const std::string& outputDir, LogCallback cb);
    bool GenerateSSL(const std::string& compiler, const std::string& outputDir, LogCallback cb);
    // With the stack off: the script files of the lists that an earlier run
    // left in the folder, in their "not used" form, so that none of them
    // claims a stack the project has not.
    bool GenerateStackUnused(const std::string& compiler, const std::string& outputDir, LogCallback cb);
    // The project's chip target as the plug-in object holding the document
    // read it; "" for a document on its own.
    std::string ChipTarget() const;
    // The folder the stack's files go to: the chosen core's on a chip with
    // a core list, else the output folder.
    std::string StackOutputDir(const std::string& outputDir) const;
    // The copies, or the scripts' outputs, of what the project does not use,
    // under their names in outputDir: removed when the generation ends
    // unless it wrote them.
    void NotOwed(const DEXML::ZoltFileList& copies, const std::string& outputDir);
    void NotOwedScripts(const DEXML::ZoltFileList& scripts, const std::string& outputDir);
    // Every file the stack's lists name; those of the versions not in force.
    void NotOwedAll(const std::string& outputDir);
    void NotOwedOtherVersions(const std::string& outputDir);
    // A feature the project uses whose installation is not whole: a line
    // naming the missing file, and true.
    bool ReportMissingFeature(LogCallback cb) const;

    // The installation's problem, if any, into the message sink when someone
    // at a window reads it (a headless run has the generation's line alone).
    void TellInstallationProblem() const;

    CLirraHost m_host{*this};
    std::vector<CpuCoreInfo> m_cores;
    CZoltMemUsageList m_memUsage;
    CLirraSettings m_settings;
    CLirraPPPSettings m_ppp;
    CLirraSSLSettings m_ssl;
    CLirraConfigs m_configs;
    CLirraLuaBinder m_luaBinder{*this};
    CLirraKernelResource m_kernelResource;
    CLirraDerFiles m_derFiles;
    CLirraDescription m_description{*this, m_settings, m_ppp, m_ssl};
    CLirraAllocation m_allocation{*this, m_configs, m_settings, m_ppp, m_ssl, m_kernelResource};
    std::string m_pluginFolder;
    // While RunUnusedScripts runs.
    bool m_unusedRun = false;
    // The interpreter of Generate's lists, and whether they fetched the kernel's objects.
    CZoltGenerationShared<CZoltScriptEngine> m_generationEngine;
    bool m_kernelFetched = false;
    // During Generate: the files NotOwed named.
    std::vector<std::string> m_notOwed;
};

// The plug-in's text of that id (from its language library when one is
// loaded) with its places filled.
std::string LirraText(UINT id, const std::vector<std::string>& values = {});
