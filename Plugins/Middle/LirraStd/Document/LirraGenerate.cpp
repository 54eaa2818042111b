// Generation of the stack's sources: the file lists and scripts of the
// description, the stack version, IPv6, the applications in use, the net
// devices, PPP and SSL, each file with its result line.

#include "LirraHost.h"
#include "LirraStd.h"
#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "PluginFramework/ZoltCpuKeys.h"
#include "PluginFramework/ZoltEmbeddedModules.h"
#include "PluginFramework/ZoltOutputFile.h"
#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>

// The scripts of data/Scripts as the build compiled them (CMakeLists.txt).
const ZoltEmbeddedModule* LirraStdBuiltScripts(std::size_t* count);

namespace fs = std::filesystem;
using namespace DEXML;
using namespace Lirra::Standard;

namespace {

// A plain list as a list for every compiler.
ZoltFileList FileList(const std::vector<std::string>& files) {
    // Each entry pairs a compiler name with a file. The empty name is what lets plain lists go
    // through the same functions as lists that differ by compiler.
    ZoltFileList list;
    for (const std::string& file : files)
        list.emplace(std::string(), file);
    return list;
}

ZoltpResultTexts LoadResultTexts() {
    return ZoltpLoadResultTexts(IDS_LIRRA_GENERATE_SUCCESS, IDS_LIRRA_GENERATE_FAILURE);
}

// A folder is copied with everything in it, made where it is missing; a file
// as CopyFileIfChanged copies it.
bool CopyOne(const std::string& source, const std::string& target, bool force, std::string& errorText) {
    // The error_code overloads report a failure through the value instead of throwing. A source
    // that cannot be examined does not count as a folder and goes on to CopyFileIfChanged. force
    // has no part in copying a folder, whose existing files are overwritten either way.
    std::error_code error;
    if (fs::is_directory(ToNativePath(source), error)) {
        fs::copy(ToNativePath(source), ToNativePath(target),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        // A copied folder is noted as written because Generate ends by removing the listed paths
        // that its run did not write.
        if (error)
            errorText = FromNativePath(error.message());
        else
            ZoltNoteWritten(ToNativePath(target));
        return !error;
    }
    return CopyFileIfChanged(source.c_str(), target.c_str(), errorText, force);
}

// The first file of an Install list that is not there ("" when all are),
// named as the document expands it.
std::string FirstMissing(const CZoltpDocument& document, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        // When the expansion comes out empty, the name as the list has it is returned, so that the
        // message still has something to show.
        const std::string path = document.ExpandPathMacros(file);
        if (path.empty() || !FileExists(path))
            return path.empty() ? file : path;
    }
    return std::string();
}

} // namespace

// Puts the paths these copies would have in outputDir on the list that Generate clears away at its
// end; nothing is removed here. The folders of the source are dropped: "src/a.c" for the folder
// "out" becomes a.c directly in "out". A path that the same run also writes stays, so a file
// shared by a used and an unused feature can be listed.
void CLirraStdDocument::NotOwed(const ZoltFileList& copies, const std::string& outputDir) {
    for (const auto& entry : copies)
        if (!entry.second.empty())
            m_notOwed.push_back(JoinPath(outputDir, GetFileName(this->ExpandPathMacros(entry.second))));
}

// Does for scripts what NotOwed does for copies. The name is that of the script's output, worked
// out from its path in the plug-in's folder, as the script itself is not what lies in outputDir.
void CLirraStdDocument::NotOwedScripts(const ZoltFileList& scripts, const std::string& outputDir) {
    for (const auto& entry : scripts)
        if (!entry.second.empty())
            m_notOwed.push_back(
                ZoltScriptOutputFile(outputDir, JoinPath(GetPluginFolderPath(), entry.second)));
}

// Versions are compared by address, so without an available version the files of all of them are
// listed. A file that the latest version shares with another is listed too, and stays because the
// run has written it.
void CLirraStdDocument::NotOwedOtherVersions(const std::string& dir) {
    const CZoltDexmlVersion* latest = GetLatestVersion();
    if (const CZoltDexmlVersionList* versions = m_settings.GetVersionList())
        for (const CZoltDexmlVersion* version : versions->GetItems())
            if (version != latest) {
                NotOwedScripts(FileList(version->GetScriptFiles()), dir);
                NotOwed(FileList(version->GetCopyFiles()), dir);
            }
}

// Used when the stack is off or cannot be generated. It goes through the lists without asking
// which feature the project uses, so that files left from earlier settings are found as well.
void CLirraStdDocument::NotOwedAll(const std::string& dir) {
    const auto both = [&](const ZoltFileList& scripts, const ZoltFileList& copies) {
        NotOwedScripts(scripts, dir);
        NotOwed(copies, dir);
    };
    const auto entries = [&](const CZoltDexmlSourceGenList& list) {
        for (const auto& entry : list.GetEntries())
            both(entry.second->GetScriptFiles(), entry.second->GetCopyFiles());
    };
    both(m_settings.GetScriptFiles(), m_settings.GetCopyFiles());
    entries(m_settings.GetSourceGenList());
    if (const CZoltDexmlVersionList* versions = m_settings.GetVersionList())
        for (const CZoltDexmlVersion* version : versions->GetItems())
            both(FileList(version->GetScriptFiles()), FileList(version->GetCopyFiles()));
    const auto applications = [&](const CZoltDexmlNetAppList* apps) {
        if (!apps)
            return;
        for (const CZoltDexmlNetApp* element : apps->GetItems()) {
            both(FileList(element->GetScriptFiles()), FileList(element->GetCopyFiles()));
            NotOwed(FileList(element->GetSampleFiles()), dir);
            entries(element->GetSourceGenList());
        }
    };
    applications(m_settings.GetNetAppList());
    // false stands for IPv4 and true for IPv6; an element the description lacks is passed over.
    for (const bool v6 : {false, true})
        if (const CZoltDexmlIPVer* ip = m_settings.GetIPVer(v6)) {
            NotOwed(FileList(ip->GetCopyFiles()), dir);
            applications(ip->GetNetAppList());
        }
    for (const CZoltNetDevice& device : m_settings.GetNetDevices())
        both(device.GetDriver().GetScriptFiles(), device.GetDriver().GetCopyFiles());
    if (m_ppp.IsAvailable()) {
        const CPU::CZoltDeviceDriver driver = m_ppp.GetDeviceDriver(0);
        both(driver.GetScriptFiles(), driver.GetCopyFiles());
        NotOwed(m_ppp.GetTarget(ChipTarget()).copyFiles, dir);
    }
    // Asks whether the SSL description was loaded, not whether SSL is installed, so that its
    // earlier output is still listed after its install files have gone.
    if (m_description.IsSslLoaded())
        entries(m_ssl.GetSourceGenList());
}

// True means that something is missing and its line has been logged; Generate then makes none of
// the stack's files.
bool CLirraStdDocument::ReportMissingFeature(LogCallback cb) const {
    const std::string file = MissingFeatureFile();
    if (file.empty())
        return false;
    LogLine(cb, InstallationProblemText(file, "no such file"), ZOLTP_LOG_ERROR);
    return true;
}

std::string CLirraStdDocument::MissingFeatureFile() const {
    std::string file;
    // The stack itself: a version whose files are all there.
    const CZoltDexmlVersionList* versions = m_settings.GetVersionList();
    // The stack counts as missing when versions are described but none is available; the last one
    // described then supplies the file to name. A description without versions is not reported
    // here.
    if (versions && !versions->GetItems().empty() && !GetLatestVersion())
        file = FirstMissing(*this, versions->GetItems().back()->GetInstall());
    const bool pppLink =
        std::any_of(m_configs.interfaces.begin(), m_configs.interfaces.end(), [](const CZoltNetIf& netIf) {
            return GetNetDeviceType(netIf.devname()) == kNetDevicePPP;
        });
    // The checks run in the order stack, PPP, SSL, and each is made only while no file has been
    // found, so one message names one file.
    if (file.empty() && pppLink) {
        const CZoltDexmlElement* interface = m_settings.FindChild("Interface");
        const CZoltDexmlElement* named = interface ? interface->FindChild("CFG_EXTENSION_PPP") : nullptr;
        // Without a usable extension the file to name is the extension's own description, or the
        // stack description when that names none.
        if (!m_ppp.IsAvailable()) {
            file = named ? this->ExpandPathMacros(JoinPath(GetPluginFolderPath(), named->GetValue()))
                         : m_description.GetFile();
        } else if (!m_ppp.GetSelected()) {
            // No version of the extension whose files are all there: the first one's.
            if (const auto* first = dynamic_cast<const CZoltDexmlPPP*>(m_ppp.FindChild("PPP_v1")))
                file = FirstMissing(*this, first->GetInstall());
            // Reached when there is no PPP_v1 element or none of its files is missing. A name is
            // still needed, since an empty result would tell the caller that nothing is wrong.
            if (file.empty())
                file = named ? this->ExpandPathMacros(JoinPath(GetPluginFolderPath(), named->GetValue()))
                             : m_description.GetFile();
        }
    }
    if (file.empty() && m_configs.ssl.enable && !IsSSLAvailable()) {
        // With the SSL description loaded, the first of its install files that is not there is
        // named; without it, the description itself, at the place LoadExtensions looks for it.
        const CZoltDexmlSSL* ssl = m_description.IsSslLoaded() ? m_ssl.GetSSL() : nullptr;
        file = ssl ? FirstMissing(*this, ssl->GetInstall())
                   : JoinPath(GetDirectoryName(m_description.GetFile()), "ssl/LirraSsl.dexml");
    }
    return file;
}

// Runs the scripts of a feature that is off just as an ordinary list is run, with the same result
// lines; m_unusedRun, set for the length of this call, is the one difference.
bool CLirraStdDocument::RunUnusedScripts(const std::string& compiler, const ZoltFileList& scripts,
                                         const std::string& outputDir, LogCallback cb) {
    m_unusedRun = true;
    const bool allDone = RunSourceGenerationList(compiler, scripts, outputDir, cb);
    m_unusedRun = false;
    return allDone;
}

bool CLirraStdDocument::RunScriptFiles(const std::vector<std::string>& scripts, LogCallback cb,
                                       const std::string& outputDir) {
    return RunSourceGenerationList(std::string(), FileList(scripts), outputDir, cb);
}

bool CLirraStdDocument::RunSourceGenerationList(const std::string& compiler, const ZoltFileList& scripts,
                                                const std::string& outputDir, LogCallback cb) {
    // The scripts look the kernel's objects up in the copy fetched for this
    // list, or for the generation: an object a script keeps in a global
    // lives as long as the interpreter.
    const bool generation = m_generationEngine.InGeneration();
    // In a generation the first list fetches and sets the flag, and the later lists find it set
    // and share the copy. Outside one the flag goes back to false below, so each list fetches
    // afresh.
    if (!m_kernelFetched)
        m_kernelResource.FetchFromKernel(m_host);
    m_kernelFetched = generation;
    bool allDone = true;
    {
        // own belongs to the inner block so that an interpreter made for this list alone is gone
        // before m_kernelResource is cleared below; its scripts may still hold objects of that
        // copy.
        std::unique_ptr<CZoltScriptEngine> own;
        CZoltScriptEngine* engine = m_generationEngine.Use(own, [this] {
            auto made = std::make_unique<CZoltScriptEngine>(this);
            // A script installed as it was built runs without being compiled.
            made->SetBuiltScripts(&LirraStdBuiltScripts);
            made->Initialize(&m_luaBinder);
            return made;
        });
        allDone = ZoltpRunListedScripts(
            scripts, compiler, [&](const std::string& name) { return JoinPath(GetPluginFolderPath(), name); },
            outputDir, LoadResultTexts(), cb,
            [&](const std::string& script, const std::string& output, std::string& errorText) {
                return engine->RunScript(script.c_str(), output.c_str(), errorText);
            });
    }
    // In a generation the copy has to last for the lists still to come, and KernelCopy in Generate
    // clears it at the end.
    if (!generation)
        m_kernelResource.Clear();
    // The DER copies of keys the scripts asked for are not kept past their list.
    m_derFiles.Clear();
    return allDone;
}

bool CLirraStdDocument::CopyFileList(LogCallback cb, const std::vector<std::string>& files,
                                     const std::string& outputDir) {
    // Plain lists are copied with force on; callers that want it off use CopySourceGenerationFiles
    // directly.
    return CopySourceGenerationFiles(std::string(), cb, outputDir, FileList(files), true);
}

bool CLirraStdDocument::CopySourceGenerationFiles(const std::string& compiler, LogCallback cb,
                                                  const std::string& outputDir, const ZoltFileList& files,
                                                  bool force) {
    // force reaches single files through CopyOne; a folder in the list is copied over its target
    // whatever it says.
    return CopyListedFiles(
        files, compiler, outputDir, LoadResultTexts(), cb,
        [force](const std::string& source, const std::string& target, std::string& errorText) {
            return CopyOne(source, target, force, errorText);
        });
}

bool CLirraStdDocument::RunSourceGenEntry(const CZoltDexmlSourceGen* entry, const std::string& compiler,
                                          const std::string& outputDir, LogCallback cb, bool forceCopies) {
    // A null entry counts as success, so callers can pass the result of FindEntry straight in: a
    // description that has nothing for this chip is no failure.
    if (!entry)
        return true;
    // Both results are taken before they are combined, so that a failed script does not keep the
    // copies from being made.
    const bool scripts = RunSourceGenerationList(compiler, entry->GetScriptFiles(), outputDir, cb);
    const bool copies =
        CopySourceGenerationFiles(compiler, cb, outputDir, entry->GetCopyFiles(), forceCopies);
    return scripts && copies;
}

bool CLirraStdDocument::GenerateNetDevices(const std::string& compiler, const std::string& outputDir,
                                           LogCallback cb) {
    bool allDone = true;
    for (const CZoltNetDevice& device : m_settings.GetNetDevices()) {
        // The call stands to the left of allDone here and throughout this file: the other way
        // round, one failure would skip the lists after it.
        if (m_allocation.IsNetDeviceUsed(device))
            allDone = CopySourceGenerationFiles(compiler, cb, outputDir, device.GetDriver().GetCopyFiles(),
                                                false) &&
                      allDone;
        else
            NotOwed(device.GetDriver().GetCopyFiles(), outputDir);
    }
    return allDone;
}

bool CLirraStdDocument::GenerateSingleCore(const std::string& compiler, const std::string& outputDir,
                                           unsigned version, LogCallback cb) {
    // The description's common files come first, then those for the CPU core, the latest version,
    // IPv6, the applications and the net devices. A failure is remembered in allDone and the rest
    // still runs, so each file gets its own result line.
    bool allDone = RunSourceGenerationList(compiler, m_settings.GetScriptFiles(), outputDir, cb);
    allDone = CopySourceGenerationFiles(compiler, cb, outputDir, m_settings.GetCopyFiles(), true) && allDone;

    char coreName[ZOLTP_PARAM_TEXT_SIZE] = {};
    GetCpuCoreName(coreName);
    // The entry is looked up by a joined key: a core named ABC asks for "GenericABC".
    allDone = RunSourceGenEntry(m_settings.GetSourceGenList().FindEntry(std::string("Generic") + coreName),
                                compiler, outputDir, cb, false) &&
              allDone;

    if (const CZoltDexmlVersion* latest = GetLatestVersion()) {
        allDone = RunScriptFiles(latest->GetScriptFiles(), cb, outputDir) && allDone;
        allDone = CopyFileList(cb, latest->GetCopyFiles(), outputDir) && allDone;
    }
    NotOwedOtherVersions(outputDir);
    // IsIPv6Available is true only when the IPv6 element was found, which is why GetIPVer is used
    // without a test for null.
    if (IsIPv6Available())
        allDone = CopyFileList(cb, m_settings.GetIPVer(true)->GetCopyFiles(), outputDir) && allDone;
    if (const CZoltDexmlNetAppList* apps = m_settings.GetNetAppList()) {
        for (const CZoltDexmlNetApp* element : apps->GetItems()) {
            const CLirraNetApp* model = m_configs.apps.Find(element->GetName());
            if (!model) {
                // Not installed: nothing of it is owed.
                NotOwedScripts(FileList(element->GetScriptFiles()), outputDir);
                NotOwed(FileList(element->GetCopyFiles()), outputDir);
                continue;
            }
            // Copies and scripts are decided apart, as the model may need one and not the other.
            if (model->NeedsCopyFiles(version, element))
                allDone = CopyFileList(cb, element->GetCopyFiles(), outputDir) && allDone;
            else
                NotOwed(FileList(element->GetCopyFiles()), outputDir);
            // There are three cases: needed scripts are run, those of an application switched off
            // are run as unused, and an application that is on without needing them gets neither.
            if (model->NeedsScriptFiles(version, element))
                allDone = RunScriptFiles(element->GetScriptFiles(), cb, outputDir) && allDone;
            else if (!model->enable())
                allDone =
                    RunUnusedScripts(std::string(), FileList(element->GetScriptFiles()), outputDir, cb) &&
                    allDone;
        }
    }
    return GenerateNetDevices(compiler, outputDir, cb) && allDone;
}

bool CLirraStdDocument::GenerateMultiCore(const std::string& compiler, const std::string& outputDir,
                                          unsigned version, LogCallback cb) {
    // Needs at least one core in m_cores, which Generate checks before it calls this. The first
    // core stands in when none has the project's coreId.
    const CpuCoreInfo* selected = &m_cores.front();
    for (const CpuCoreInfo& core : m_cores)
        if (core.coreId == m_configs.coreId) {
            selected = &core;
            break;
        }
    const std::string coreDir = StackOutputDir(outputDir);
    bool allDone = RunSourceGenerationList(compiler, m_settings.GetScriptFiles(), coreDir, cb);
    allDone = CopySourceGenerationFiles(compiler, cb, coreDir, m_settings.GetCopyFiles(), true) && allDone;

    std::string coreName;
    m_host.AskText(ZOLTP_KIND_CPU, ZoltCpuKeys::kCoreName.key, 0, coreName);
    // The key joins the CPU's core name with that of the selected core: ABC and M1 ask for
    // "GenericABC_M1".
    const std::string key = "Generic" + coreName + "_" + selected->coreName;
    allDone = RunSourceGenEntry(m_settings.GetSourceGenList().FindEntry(key), compiler, coreDir, cb, true) &&
              allDone;

    if (const CZoltDexmlVersion* latest = GetLatestVersion()) {
        allDone = RunScriptFiles(latest->GetScriptFiles(), cb, coreDir) && allDone;
        allDone = CopyFileList(cb, latest->GetCopyFiles(), coreDir) && allDone;
    }
    NotOwedOtherVersions(coreDir);
    // The applications of an element list, those installed whose model exists.
    auto applications = [&](const CZoltDexmlNetAppList* list, bool withScripts) {
        // The description may have no application list, for IPv6 or at all; that adds nothing and
        // fails nothing.
        if (!list)
            return;
        for (const CZoltDexmlNetApp* element : list->GetItems()) {
            const CLirraNetApp* model = m_configs.apps.Find(element->GetName());
            if (!model || !element->IsAvailable()) {
                // Not installed: nothing of it is owed.
                NotOwedScripts(FileList(element->GetScriptFiles()), coreDir);
                NotOwed(FileList(element->GetCopyFiles()), coreDir);
                NotOwed(FileList(element->GetSampleFiles()), coreDir);
                // Entries for all cores are listed, not just the one under key, so that output
                // made for another core selection goes as well.
                for (const auto& entry : element->GetSourceGenList().GetEntries()) {
                    NotOwedScripts(entry.second->GetScriptFiles(), coreDir);
                    NotOwed(entry.second->GetCopyFiles(), coreDir);
                }
                continue;
            }
            // Null when the application has nothing special for this core; its plain lists are
            // still handled, and each use of entry below tests for it.
            const CZoltDexmlSourceGen* entry = element->GetSourceGenList().FindEntry(key);
            if (model->NeedsCopyFiles(version, element)) {
                allDone = CopyFileList(cb, element->GetCopyFiles(), coreDir) && allDone;
                if (entry)
                    allDone = CopySourceGenerationFiles(compiler, cb, coreDir, entry->GetCopyFiles(), true) &&
                              allDone;
            } else {
                NotOwed(FileList(element->GetCopyFiles()), coreDir);
                if (entry)
                    NotOwed(entry->GetCopyFiles(), coreDir);
            }
            // The IPv6 list stops here: its applications get their copies, but neither scripts nor
            // sample files.
            if (!withScripts)
                continue;
            if (model->NeedsScriptFiles(version, element)) {
                allDone = RunScriptFiles(element->GetScriptFiles(), cb, coreDir) && allDone;
                if (entry)
                    allDone =
                        RunSourceGenerationList(compiler, entry->GetScriptFiles(), coreDir, cb) && allDone;
            } else if (!model->enable()) {
                // The element's own scripts are a plain list for every compiler, while those of
                // the entry are listed by compiler, hence the different first arguments.
                allDone = RunUnusedScripts(std::string(), FileList(element->GetScriptFiles()), coreDir, cb) &&
                          allDone;
                if (entry)
                    allDone = RunUnusedScripts(compiler, entry->GetScriptFiles(), coreDir, cb) && allDone;
            }
            if (model->NeedsSampleFiles(version, element))
                allDone = CopyFileList(cb, element->GetSampleFiles(), coreDir) && allDone;
            else
                NotOwed(FileList(element->GetSampleFiles()), coreDir);
        }
    };
    if (IsIPv6Available()) {
        // Not null here, for the same reason as in GenerateSingleCore.
        const CZoltDexmlIPVer* ipv6 = m_settings.GetIPVer(true);
        allDone = CopyFileList(cb, ipv6->GetCopyFiles(), coreDir) && allDone;
        applications(ipv6->GetNetAppList(), false);
    }
    applications(m_settings.GetNetAppList(), true);
    return GenerateNetDevices(compiler, coreDir, cb) && allDone;
}

bool CLirraStdDocument::GeneratePPP(const std::string& compiler, const std::string& outputDir,
                                    LogCallback cb) {
    // A project with a PPP link does not get this far without the extension: MissingFeatureFile
    // has named a file by then, and Generate has stopped.
    if (!m_ppp.IsAvailable())
        return true;
    // One driver serves every PPP link.
    const auto link =
        std::find_if(m_configs.interfaces.begin(), m_configs.interfaces.end(), [](const CZoltNetIf& netIf) {
            return GetNetDeviceType(netIf.devname()) == kNetDevicePPP;
        });
    const CPU::CZoltDeviceDriver driver = m_ppp.GetDeviceDriver(0);
    const PppTargetRecord target = m_ppp.GetTarget(ChipTarget());
    // Without a PPP link the copies are listed for removal, but the driver's scripts still run, as
    // unused ones.
    if (link == m_configs.interfaces.end()) {
        NotOwed(driver.GetCopyFiles(), outputDir);
        NotOwed(target.copyFiles, outputDir);
        return RunUnusedScripts(compiler, driver.GetScriptFiles(), outputDir, cb);
    }
    bool allDone = RunSourceGenerationList(compiler, driver.GetScriptFiles(), outputDir, cb);
    allDone = CopySourceGenerationFiles(compiler, cb, outputDir, driver.GetCopyFiles(), false) && allDone;
    // The copies that depend on the chip come on top of the driver's own; target was looked up by
    // the name ChipTarget gives.
    return CopySourceGenerationFiles(compiler, cb, outputDir, target.copyFiles, false) && allDone;
}

bool CLirraStdDocument::GenerateSSL(const std::string& compiler, const std::string& outputDir,
                                    LogCallback cb) {
    // Not installed means nothing to do here; for a project with SSL on, MissingFeatureFile has
    // already looked for the missing file.
    if (!IsSSLAvailable())
        return true;
    const CZoltDexmlSourceGenList& entries = m_ssl.GetSourceGenList();
    if (!m_configs.ssl.enable) {
        // With SSL off the copies of all entries are listed, while of the scripts only those of
        // "Common" are run, as unused ones.
        for (const auto& entry : entries.GetEntries())
            NotOwed(entry.second->GetCopyFiles(), outputDir);
        const CZoltDexmlSourceGen* common = entries.FindEntry("Common");
        return !common || RunUnusedScripts(compiler, common->GetScriptFiles(), outputDir, cb);
    }
    const int crypto = GetCpuCryptoCount();
    std::string core;
    m_host.AskText(ZOLTP_KIND_CPU, ZoltCpuKeys::kCore.key, 0, core, true);
    bool allDone = RunSourceGenEntry(entries.FindEntry("Common"), compiler, outputDir, cb, false);
    // A CPU without crypto units takes "Common", "Common_Generic" and the generic entry of its
    // core. One with such units takes "Common" and a single entry chosen by family, count and
    // core.
    if (crypto == 0) {
        allDone =
            RunSourceGenEntry(entries.FindEntry("Common_Generic"), compiler, outputDir, cb, false) && allDone;
        return RunSourceGenEntry(entries.FindEntry("Generic" + core), compiler, outputDir, cb, false) &&
               allDone;
    }
    // One unit adds nothing to the key and two add "_2": family F with two units and core C asks
    // for "F_2C", and failing that for "Dependent_2C".
    const std::string count = crypto > 1 ? "_" + std::to_string(crypto) : std::string();
    std::string family;
    if (m_host.AskText(ZOLTP_KIND_CPU, ZoltCpuKeys::kFamily.key, 0, family, true)) {
        // An entry for the CPU's own family goes before the "Dependent" one. When neither exists,
        // RunSourceGenEntry gets null and the result is that of "Common".
        if (const CZoltDexmlSourceGen* entry = entries.FindEntry(family + count + core))
            return RunSourceGenEntry(entry, compiler, outputDir, cb, false) && allDone;
    }
    return RunSourceGenEntry(entries.FindEntry("Dependent" + count + core), compiler, outputDir, cb, false) &&
           allDone;
}

std::string CLirraStdDocument::ChipTarget() const {
    const auto* plugin = dynamic_cast<const CLirraStd*>(m_app);
    // An application object of another type, or none, gives an empty target name.
    return plugin ? plugin->GetTarget() : std::string();
}

std::string CLirraStdDocument::StackOutputDir(const std::string& outputDir) const {
    // With a core folder "cm0" the result is that folder inside outputDir. A core without a
    // folder, a coreId that no core has and an empty m_cores all give outputDir itself, so callers
    // need not ask whether the CPU has several cores.
    for (const CpuCoreInfo& core : m_cores)
        if (core.coreId == m_configs.coreId)
            return core.coreFolder.empty() ? outputDir : JoinPath(outputDir, core.coreFolder);
    return outputDir;
}

bool CLirraStdDocument::GenerateStackUnused(const std::string& compiler, const std::string& outputDir,
                                            LogCallback cb) {
    const std::string dir = StackOutputDir(outputDir);
    // Only the files an earlier run left: a project that never used the
    // stack gets none.
    const auto left = [&](const ZoltFileList& scripts) {
        // Keeps the entries whose output file exists, together with their compiler names, so that
        // RunSourceGenerationList can still choose by compiler.
        ZoltFileList found;
        for (const auto& entry : scripts)
            if (fs::exists(
                    ToNativePath(ZoltScriptOutputFile(dir, JoinPath(GetPluginFolderPath(), entry.second)))))
                found.insert(entry);
        return found;
    };
    // A script that runs here writes its file anew, so that file stays although NotOwedAll lists
    // it below; listed files that no script has written are removed by Generate.
    bool allDone = RunUnusedScripts(compiler, left(m_settings.GetScriptFiles()), dir, cb);
    if (const CZoltDexmlNetAppList* apps = m_settings.GetNetAppList())
        for (const CZoltDexmlNetApp* element : apps->GetItems())
            allDone =
                RunUnusedScripts(compiler, left(FileList(element->GetScriptFiles())), dir, cb) && allDone;
    if (m_ppp.IsAvailable())
        allDone =
            RunUnusedScripts(compiler, left(m_ppp.GetDeviceDriver(0).GetScriptFiles()), dir, cb) && allDone;
    if (IsSSLAvailable())
        if (const CZoltDexmlSourceGen* common = m_ssl.GetSourceGenList().FindEntry("Common"))
            allDone = RunUnusedScripts(compiler, left(common->GetScriptFiles()), dir, cb) && allDone;
    // Every other file of the stack's lists goes: none of them is owed.
    NotOwedAll(dir);
    return allDone;
}

int CLirraStdDocument::Generate(const char* outputDir, const char* compilerName, LogCallback cb) {
    const std::string dir = outputDir ? outputDir : "";
    // Has to be taken before anything is written: the removal at the end compares with this count
    // to tell this run's files from older ones.
    const std::uint64_t start = ZoltWrittenCount();
    m_notOwed.clear();
    // Every list of this generation runs in one interpreter over one copy of
    // the kernel's objects; both go when it ends, the interpreter first.
    struct KernelCopy {
        CLirraStdDocument& document;
        ~KernelCopy() {
            // While a generation is still open around this one, its later lists need the copy, so
            // it is left to the outer one to clear.
            if (document.m_generationEngine.InGeneration())
                return;
            document.m_kernelResource.Clear();
            document.m_kernelFetched = false;
        }
    };
    struct GenerationLists {
        // The order of these two members matters. engine is built from kernel, and as members are
        // destroyed in reverse, the engine's scope closes first; by then InGeneration can answer
        // for the outer generation and the kernel copy can go.
        KernelCopy kernel;
        CZoltGenerationShared<CZoltScriptEngine>::Scope engine{kernel.document.m_generationEngine};
    };
    const GenerationLists lists{{*this}};
    // Which optional parts are installed is found once for the whole run.
    const auto installed = HoldAvailability();
    // What the lists of features off name and this run did not write goes.
    const auto removeNotOwed = [&](bool allDone) {
        // Runs after a failure too, and a failed removal makes the whole generation fail.
        allDone = ZoltpRemoveUnwritten(m_notOwed, start, cb) && allDone;
        m_notOwed.clear();
        return allDone ? 0 : kGenerateFailed;
    };
    // The installation is not checked on this path, so a project that does not use the stack can
    // be generated with an incomplete one.
    if (!m_configs.use) {
        // A project without the stack needs nothing of the installation but
        // the file lists; without them there is nothing to write.
        if (!m_description.IsLoaded())
            return 0;
        return removeNotOwed(GenerateStackUnused(compilerName ? compilerName : "", dir, cb));
    }
    // A project that uses the stack never generates as if a broken installation were whole.
    std::string file;
    std::string cause;
    // The description files are checked before the installed files, and a problem found here keeps
    // ReportMissingFeature from being asked, so one problem is logged and not two.
    const bool broken = FindInstallationProblem(file, cause);
    if (broken)
        LogLine(cb, InstallationProblemText(file, cause), ZOLTP_LOG_ERROR);
    if (broken || ReportMissingFeature(cb)) {
        // None of the stack's files can be made: none of an earlier run stays
        // to be taken for this one's.
        if (m_description.IsLoaded())
            NotOwedAll(StackOutputDir(dir));
        // false makes the result kGenerateFailed whatever the removal does.
        return removeNotOwed(false);
    }
    const std::string compiler = compilerName ? compilerName : "";
    const unsigned version = GetStackVersion();
    // m_cores is empty for a CPU whose cores are not told apart; a filled one leads to the variant
    // that writes into the folder of the selected core.
    bool allDone = m_cores.empty() ? GenerateSingleCore(compiler, dir, version, cb)
                                   : GenerateMultiCore(compiler, dir, version, cb);
    allDone = GeneratePPP(compiler, dir, cb) && allDone;
    allDone = GenerateSSL(compiler, dir, cb) && allDone;
    // A failed file is the host's to know, so that a headless run ends with a failure.
    return removeNotOwed(allDone);
}
