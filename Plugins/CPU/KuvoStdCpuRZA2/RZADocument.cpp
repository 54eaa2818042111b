/*
 * Loads the chip description, runs the script and copy lists that generate the chip's files, and
 * validates the project's CPU settings. Initialize comes first: without its two objects loading
 * and generating report failure, while Validate has nothing to check and passes. The description
 * says which files and channels exist, the project data says which of them are in use, and
 * Generate combines both. Ethernet task values live in the kernel and are copied from there into
 * the project data through the host.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/RZADocument.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/CpuPaths.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/KuvoStdCpuBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/PluginResourceTable.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// A sub-folder of the output folder, made with its missing parents; the
// output folder itself for an empty name. A folder that cannot be made shows
// as the failure lines of its files.
std::string MakeSubFolder(const std::string& outDir, const std::string& dir) {
    if (dir.empty())
        return outDir;
    const std::string folder = UnderFolder(outDir, dir);
    std::error_code ignored;
    // The overload with an error code does not throw for a file system error, so generation goes
    // on to the remaining lists.
    std::filesystem::create_directories(ToNativePath(folder), ignored);
    return folder;
}

// The format must take exactly one int; text beyond 63 characters is cut off. "SCIF%d : " with 0
// gives "SCIF0 : ".
std::string Numbered(const char* format, int number) {
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Both bounds count as inside. With a range of 0 to 30, 30 passes and 31 does not; -1 becomes
// 4294967295 and is outside too.
bool OutsideRange(int value, int lower, int upper) {
    // Compared as unsigned numbers: a negative level lies above every range.
    return uint32_t(value) < uint32_t(lower) || uint32_t(value) > uint32_t(upper);
}

} // namespace

CRZADocument::~CRZADocument() {
    DeleteModels();
}

void CRZADocument::Initialize() {
    if (m_description)
        return;
    // The project data keeps working with this raw pointer after the move below, because moving a
    // unique_ptr changes the owner and not the object's address.
    auto description = std::make_unique<CRZASettings>();
    m_configs = std::make_unique<CRZAConfigs>(description.get());
    m_description = std::move(description);
}

bool CRZADocument::LoadDescription(const char* chipDescriptionPath) {
    CRZASettings* settings = GetRZASettings();
    // A failed load returns before the project data is touched. The peripheral descriptions follow
    // only after the chip description, and the project data is adapted once both steps are
    // through.
    if (!settings || !settings->Load(chipDescriptionPath))
        return false;
    settings->LoadPeripheralDescriptions(chipDescriptionPath);
    if (CRZAConfigs* configs = GetRZAConfigs())
        configs->ApplyDescription(settings);
    // Cleared last, so that a document whose description was just applied counts as unmodified.
    m_modified = false;
    return true;
}

bool CRZADocument::RunList(const char* compilerName, LogCallback cb, const std::string& folder,
                           const DEXML::ZoltFileList& scripts, const DEXML::ZoltFileList& copies) {
    // Both results are stored before they are combined: joining the calls directly with && would
    // skip the copies after a failed script.
    const bool scriptsDone = RunScripts(compilerName, cb, folder.c_str(), scripts);
    const bool copiesDone = CopyFiles(compilerName, cb, folder.c_str(), copies);
    return scriptsDone && copiesDone;
}

int CRZADocument::Generate(const char* outputDir, const char* compilerName, LogCallback cb) {
    CRZASettings* settings = GetRZASettings();
    CRZAConfigs* configs = GetRZAConfigs();
    if (!settings || !configs)
        return kGenerateFailed;
    const std::string outDir = outputDir ? outputDir : "";
    bool allDone = true;
    auto run = [&](const std::string& folder, const DEXML::ZoltFileList& scripts,
                   const DEXML::ZoltFileList& copies) {
        // RunList stands left of && so that it still runs when an earlier list has failed; allDone
        // only remembers that failure.
        allDone = RunList(compilerName, cb, folder, scripts, copies) && allDone;
    };
    // Driver files go straight into the output folder, not into a core's sub-folder.
    auto runDriver = [&](const CPU::CZoltDeviceDriver& driver) {
        run(outDir, driver.GetScriptFiles(), driver.GetCopyFiles());
    };

    // The scripts read the clocks the project's inputs give, not what a page last computed.
    configs->clock.Compute();
    // The cores' exception handlers are kept in the kernel, which holds them
    // only once a core's page has handed them over: the scripts read them there.
    for (int i = 0; settings->GetMPCore() && i < settings->GetCoreCount(); ++i)
        SyncExceptionObjects(i);

    // Each core may have two lists under its name, one from the description's sources and one from
    // the chip's core record. Both go into the core's folder, the chip's second, and a missing one
    // is skipped.
    for (int i = 0; settings->GetMPCore() && i < settings->GetCoreCount(); ++i) {
        const std::string name = settings->GetCoreName(i);
        const std::string folder = MakeSubFolder(outDir, settings->GetCoreDir(i));
        if (const CCortexARSettings::SourceList* list = settings->FindCoreSources(name))
            run(folder, list->scriptFiles, list->copyFiles);
        if (const DEXML::CZoltDexmlChipDual::Core* core = settings->GetChip().FindCore(name))
            run(folder, core->scriptFiles, core->copyFiles);
    }

    if (const DEXML::CZoltDexmlStdINTC* intc = settings->GetINTC())
        runDriver(intc->driver);
    if (const DEXML::CZoltDexmlStdTimer* timer = settings->GetTimer(); timer && configs->timer.enable)
        runDriver(timer->driver);
    // The UART driver is shared by the channels, so it runs once as soon as one channel is
    // enabled.
    bool uartInUse = false;
    for (const CUart& uart : configs->uarts)
        uartInUse = uartInUse || uart.enable;
    if (const DEXML::CZoltDexmlStdUart* uart = settings->GetUART(); uart && uartInUse)
        runDriver(uart->driver);
    bool etherInUse = false;
    for (const CEther& ether : configs->ethers)
        etherInUse = etherInUse || ether.enable;
    // Ethernet has a driver per channel. One enabled channel is enough to run the drivers of all
    // channels the project holds.
    if (etherInUse)
        for (size_t j = 0; j < configs->ethers.size(); ++j)
            runDriver(settings->ether.GetDriver(int(j)));

    const CCortexARSettings::SourceList& common = settings->GetCommonSources();
    run(outDir, common.scriptFiles, common.copyFiles);
    const CCortexARSettings::SourceList& extra = settings->GetExtraSources();
    run(MakeSubFolder(outDir, extra.dir), extra.scriptFiles, extra.copyFiles);

    const auto* plugin = dynamic_cast<const CKuvoStdCpuBase*>(GetPluginApp());
    const std::string target = plugin ? plugin->GetTarget() : std::string();
    // An empty target, also the result when the application is not a CKuvoStdCpuBase, and "-" both
    // mean that no target files are copied. For a name the chip does not list, GetTarget returns
    // an empty target, so its copy list is empty.
    if (!target.empty() && target != "-") {
        const DEXML::ZoltFileList copies = settings->GetChip().GetTarget(target).copyFiles;
        allDone = CopyFiles(compilerName, cb, outDir.c_str(), copies) && allDone;
    }
    return allDone ? 0 : kGenerateFailed;
}

int CRZADocument::OutputResource(const char*, LogCallback) {
    return 0; // the CPU plug-in writes no resource files
}

bool CRZADocument::Check(int, LogCallback) {
    return true;
}

bool CRZADocument::Validate(LogCallback cb) {
    const CRZAConfigs* configs = GetRZAConfigs();
    if (!configs)
        return true;
    // Messages are gathered while the resource guard is alive, as the texts are loaded by id, and
    // logged after it has ended.
    std::vector<std::string> messages;
    {
        CZoltpStaticModuleResource resources;
        // Without a core there is no interrupt-level range to check against.
        const CPU::Standard::CZoltCpuCortexA* core =
            configs->cores.empty() ? nullptr : &configs->cores.front();
        std::string levelMessage;
        if (core)
            levelMessage = ZoltpFormatText(ZoltpLoadString(IDS_RZA_IPL_RANGE),
                                           {std::to_string(core->imaskMin), std::to_string(core->imaskMax),
                                            std::to_string(core->imaskInc)});
        if (core && configs->timer.enable && OutsideRange(configs->timer.ipl, core->imaskMin, core->imaskMax))
            messages.push_back("Timer : " + levelMessage);
        for (size_t i = 0; i < configs->uarts.size(); ++i) {
            const CUart& uart = configs->uarts[i];
            if (!uart.enable)
                continue;
            const std::string prefix = Numbered("SCIF%d : ", int(i));
            if (core && OutsideRange(uart.ipl, core->imaskMin, core->imaskMax))
                messages.push_back(prefix + levelMessage);
            if (uart.devid.empty())
                messages.push_back(prefix + ZoltpLoadString(IDS_RZA_DEVICE_ID_EMPTY));
            // Both comparisons are strict. A buffer of 1024 with XOFF 768 and XON 256 passes; XOFF
            // equal to either neighbour is reported.
            if (!(uart.rxbufsz > uart.xoff && uart.xoff > uart.xon))
                messages.push_back(prefix + ZoltpLoadString(IDS_RZA_FLOW_LEVELS));
        }
        // Validation also refreshes the Ethernet task values in the project data; this adds no
        // message and does not affect the result.
        CopyEtherTasksFromKernel();
    }
    for (const std::string& message : messages)
        LogLine(cb, message, ZOLTP_LOG_ERROR);
    return messages.empty();
}

void CRZADocument::CopyEtherTasksFromKernel() {
    CRZAConfigs* configs = GetRZAConfigs();
    if (configs)
        CopyEtherTasks(0, configs->ethers.size());
}

void CRZADocument::ReadEtherDriverTasks(int channel) {
    CRZAConfigs* configs = GetRZAConfigs();
    // GetEther has to accept the channel before it is converted to size_t and used as an index.
    if (configs && configs->GetEther(channel))
        CopyEtherTasks(size_t(channel), size_t(channel) + 1);
}

// Works on channels first up to but not including end. Callers make sure that the project data
// exists and that end does not exceed the number of channels.
void CRZADocument::CopyEtherTasks(size_t first, size_t end) {
    CRZAConfigs* configs = GetRZAConfigs();
    // Starts at 0, so if the host writes no count, no task is requested and the settings stay as
    // they are.
    int count = 0;
    ZoltpParamRequest countRequest{"CFG_TSK_COUNT", ZOLTP_VALUE_INT, 0, 0, &count, nullptr};
    SendToHost(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&countRequest));
    for (size_t c = first; c < end; ++c) {
        CEther& ether = configs->ethers[c];
        // Task names count from 1 and channels from 0: channel 0 looks for ID_ETH_CTL_TSK1,
        // ID_ETH_SND_TSK1 and ID_ETH_RCV_TSK1.
        const int number = int(c) + 1;
        const std::string control = Numbered("ID_ETH_CTL_TSK%d", number);
        const std::string send = Numbered("ID_ETH_SND_TSK%d", number);
        const std::string receive = Numbered("ID_ETH_RCV_TSK%d", number);
        for (int t = 0; t < count; ++t) {
            Kernel::Standard::CZoltTask task;
            ZoltpParamRequest taskRequest{"CFG_TSK_OBJECT", ZOLTP_VALUE_INT, t, 0, &task, nullptr};
            // Only the answer 1 means that the task was filled in; other indexes are skipped.
            if (SendToHost(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&taskRequest)) !=
                1)
                continue;
            const int priority = int(task.itskpri());
            const int stack = int(task.stksz());
            // A role without a matching task keeps its previous priority and stack size. If
            // several tasks carry the same name, the last one read wins.
            if (task.tskid() == control) {
                ether.ctltaskpri = priority;
                ether.ctltaskstk = stack;
            } else if (task.tskid() == send) {
                ether.sndtaskpri = priority;
                ether.sndtaskstk = stack;
            } else if (task.tskid() == receive) {
                ether.rcvtaskpri = priority;
                ether.rcvtaskstk = stack;
            }
        }
    }
}
