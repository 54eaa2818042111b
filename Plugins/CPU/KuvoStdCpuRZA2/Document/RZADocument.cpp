/*
 * Reads the RZ/A2 chip description, makes the project's source files and checks the project's
 * values. Initialize creates the description and the project data, and LoadDescription must
 * succeed before Validate has anything to check against. Generate and the clean-up after a damaged
 * description walk the same file lists, so both agree on which files belong to a run. Validate
 * passes one set of reported settings from check to check, so that a later check can leave out
 * what an earlier one has said. Values held by the kernel plug-in are asked for through
 * SendToHost.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuPaths.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAValueChecks.h"

#include "PluginFramework/ZoltKernelKeys.h"
#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

namespace {

// The format must hold exactly one int conversion: "UART%d" with 2 gives "UART2". Text beyond 63
// characters is cut off.
std::string Numbered(const char* format, int number) {
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Both bounds are allowed values. With bounds 1 and 30, level 30 passes, while 31 and -1
// (4294967295 as unsigned) are outside.
bool OutsideRange(int value, int lower, int upper) {
    // Compared as unsigned numbers: a negative level lies above every range.
    return uint32_t(value) < uint32_t(lower) || uint32_t(value) > uint32_t(upper);
}

} // namespace

CRZADocument::~CRZADocument() {
    DeleteModels();
}

void CRZADocument::Initialize() {
    // A second call keeps the existing objects, and with them the pointers others hold to them.
    if (m_description)
        return;
    auto description = std::make_unique<CRZASettings>();
    // The chip the description is read for and the project names is the
    // plug-in object's that holds this document.
    description->SetPlugin(dynamic_cast<const CZoltpProductPlugin<CZoltpCpuPlugin>*>(GetApp()));
    // The project data keeps working with this pointer after the move below, because moving the
    // unique_ptr changes the owner and not the object's address.
    m_configs = std::make_unique<CRZAConfigs>(description.get());
    m_description = std::move(description);
}

// After a reset no description counts as loaded, so Validate answers true without checking until
// LoadDescription has succeeded again.
void CRZADocument::Reset() {
    CCortexARDocument::Reset();
    m_descriptionError.clear();
    m_descriptionLoaded = false;
}

bool CRZADocument::LoadDescription(const char* chipDescriptionPath, ZoltErrors& errors) {
    CRZASettings* settings = GetRZASettings();
    // The state of the last load is cleared before anything can fail, so an early return leaves
    // the document marked as having no description.
    m_descriptionError.clear();
    m_descriptionLoaded = false;
    m_descriptionPath = chipDescriptionPath ? chipDescriptionPath : "";
    if (!settings)
        return false;
    DEXML::DescriptionFault fault;
    if (!DEXML::LoadDescriptionFile(*settings, chipDescriptionPath ? chipDescriptionPath : "", fault)) {
        ZoltAddError(errors, fault.message);
        // Said in the plug-in's language when it is shown: the strings are loaded then.
        m_descriptionError = fault.readerError;
        return false;
    }
    settings->LoadPeripheralDescriptions(chipDescriptionPath);
    // A peripheral file that cannot be read is added to the errors but does not fail the load. It
    // stays in the unreadable list, which makes Generate refuse and Validate hold back.
    for (const CRZASettings::UnreadableFile& file : settings->unreadable)
        ZoltAddError(errors, file.fault.message);
    // The project data gets the description only once the chip file and the peripheral files have
    // been gone through.
    if (CRZAConfigs* configs = GetRZAConfigs())
        configs->ApplyDescription(settings);
    m_modified = false;
    m_descriptionLoaded = true;
    return true;
}

std::string CRZADocument::GetDescriptionError() const {
    // An empty stored error stands for two cases, a reader that gave no text and a document that
    // never loaded a description; both get the general text. ZoltpLoadString needs the plug-in's
    // strings loaded by the caller.
    if (m_descriptionLoaded)
        return "";
    return m_descriptionError.empty() ? ZoltpLoadString(IDS_RZA_NO_SETTINGS_ELEMENT) : m_descriptionError;
}

// Collects what one generation makes, in the order Generate works through it: cores, drivers,
// common files, extra files, then the board's. RemoveListedFiles uses the same result, so an entry
// added here is also cleaned up.
std::vector<CRZADocument::FileList> CRZADocument::GenerationLists(const std::string& outDir) const {
    std::vector<FileList> lists;
    const CRZASettings* settings = GetRZASettings();
    if (!settings)
        return lists;
    const auto add = [&](const std::string& folder, const DEXML::ZoltFileList& scripts,
                         const DEXML::ZoltFileList& copies) {
        lists.push_back({folder, scripts, copies});
    };
    const auto addDriver = [&](const CPU::CZoltDeviceDriver& driver) {
        add(outDir, driver.GetScriptFiles(), driver.GetCopyFiles());
    };

    // Without a multi-core element the condition fails at once and no core lists are added.
    for (int i = 0; settings->GetMPCore() && i < settings->GetCoreCount(); ++i) {
        const std::string name = settings->GetCoreName(i);
        const std::string dir = settings->GetCoreDir(i);
        // A core without a directory of its own writes straight into the output folder, beside the
        // drivers' files.
        const std::string folder = dir.empty() ? outDir : UnderFolder(outDir, dir);
        // Every core gets its folder, also one without files.
        const CCortexARSettings::SourceList* list = settings->FindCoreSources(name);
        add(folder, list ? list->scriptFiles : DEXML::ZoltFileList(),
            list ? list->copyFiles : DEXML::ZoltFileList());
        // A core the chip element knows as well gets a second entry for the same folder, handled
        // after the one from its source list.
        if (const DEXML::CZoltDexmlChipDual::Core* core = settings->GetChip().FindCore(name))
            add(folder, core->scriptFiles, core->copyFiles);
    }
    // Every driver's files, used or not: a file of a driver switched off says
    // so, and no file of an earlier generation is left to say otherwise.
    if (const DEXML::CZoltDexmlStdINTC* intc = settings->GetINTC())
        addDriver(intc->driver);
    if (const DEXML::CZoltDexmlStdTimer* timer = settings->GetTimer())
        addDriver(timer->driver);
    if (const DEXML::CZoltDexmlStdUart* uart = settings->GetUART())
        addDriver(uart->driver);
    for (int j = 0; j < settings->GetPeripheralCount("ether"); ++j)
        addDriver(settings->ether.GetDriver(j));

    const CCortexARSettings::SourceList& common = settings->GetCommonSources();
    add(outDir, common.scriptFiles, common.copyFiles);
    const CCortexARSettings::SourceList& extra = settings->GetExtraSources();
    add(extra.dir.empty() ? outDir : UnderFolder(outDir, extra.dir), extra.scriptFiles, extra.copyFiles);

    // The target is known only to the plug-in object. A document without one gets an empty target
    // and so no board files.
    const auto* plugin = dynamic_cast<const CKuvoStdCpuBase*>(m_app);
    const std::string target = plugin ? plugin->GetTarget() : std::string();
    // A target of "-" means no board. A board contributes copies only, so its script list is
    // passed empty.
    if (!target.empty() && target != "-")
        add(outDir, {}, settings->GetChip().GetTarget(target).copyFiles);
    return lists;
}

void CRZADocument::RemoveListedFiles(const std::vector<FileList>& lists,
                                     const std::string& compilerName) const {
    // Errors are dropped on purpose: a file that was never made or cannot be deleted must not keep
    // the remaining ones from being removed.
    const auto remove = [](const std::string& file) {
        std::error_code ignored;
        std::filesystem::remove(ToNativePath(file), ignored);
    };
    // Picks the entries a run for this compiler would use. For compiler "A", entries marked "" or
    // "A" are taken and one marked "B" is left, so another compiler's output stays.
    const auto inUse = [&](const DEXML::ZoltFileList::value_type& entry) {
        return !entry.second.empty() && (entry.first.empty() || entry.first == compilerName);
    };
    for (const FileList& list : lists) {
        // A script's output name is derived from the script's path, so the path is built from the
        // plug-in folder just as RunScripts builds it.
        for (const auto& entry : list.scripts)
            if (inUse(entry))
                remove(ZoltScriptOutputFile(list.folder, UnderFolder(GetPluginFolder(), entry.second)));
        // A copy lies directly in the list's folder under its bare file name: an entry ending in
        // "sub/a.c" is removed as "a.c" there. Macros are expanded before the name is taken.
        for (const auto& entry : list.copies)
            if (inUse(entry))
                remove(JoinPath(list.folder, GetFileName(this->ExpandPathMacros(entry.second))));
    }
}

int CRZADocument::Generate(const char* outputDir, const char* compilerName, LogCallback cb) {
    CRZASettings* settings = GetRZASettings();
    CRZAConfigs* configs = GetRZAConfigs();
    if (!settings || !configs)
        return kGenerateFailed;
    const std::string outDir = outputDir ? outputDir : "";
    const std::string compiler = compilerName ? compilerName : "";
    // Built before the description is judged, because the refusal below needs the lists to find
    // the files of an earlier run.
    const std::vector<FileList> lists = GenerationLists(outDir);

    std::vector<std::string> lines;
    {
        // The strings are loaded while this object lives, so finished lines are collected in this
        // block and logged after it.
        CZoltpStaticModuleResource resources;
        for (const CRZASettings::UnreadableFile& file : settings->unreadable)
            lines.push_back(ZoltpFormatText(ZoltpLoadString(IDS_RZA_DESCRIPTION_UNREADABLE),
                                            {file.path, file.fault.readerError.empty()
                                                            ? ZoltpLoadString(IDS_RZA_NO_SETTINGS_ELEMENT)
                                                            : file.fault.readerError}));
        for (std::string& line : DescriptionValueFaults())
            lines.push_back(std::move(line));
    }
    if (!lines.empty()) {
        // A damaged installation: no file of the chip can be trusted to match
        // the project, so none is made and none of an earlier run is left.
        for (const std::string& line : lines)
            LogLine(cb, line, ZOLTP_LOG_ERROR);
        RemoveListedFiles(lists, compiler);
        return kGenerateFailed;
    }

    // The scripts read the clocks the project's inputs give, not what a page last computed.
    configs->clock.Compute();
    // The cores' exception handlers are kept in the kernel, which holds them
    // only once a core's page has handed them over: the scripts read them there.
    for (int i = 0; settings->GetMPCore() && i < settings->GetCoreCount(); ++i)
        SyncExceptionObjects(i);

    bool allDone = true;
    // Both scopes are named objects that live until the function returns, so every list below
    // shares one interpreter and one folder lookup. As unnamed temporaries they would end at once
    // and each list would set up its own.
    const GenerationScripts scripts(m_generationRunner);
    const GenerationFolder scriptFolder(m_generationFolder);
    for (const FileList& list : lists) {
        // Only folders other than the output folder are created here, and this also covers a core
        // whose lists are empty.
        if (list.folder != outDir) {
            // A folder that cannot be made shows as the failure lines of its files.
            std::error_code ignored;
            std::filesystem::create_directories(ToNativePath(list.folder), ignored);
        }
        // Scripts and copies are run into separate results before they are combined, so a failed
        // script does not keep the copies of the same list from being made.
        const bool scriptsDone = RunScripts(compilerName, cb, list.folder.c_str(), list.scripts);
        const bool copiesDone = CopyFiles(compilerName, cb, list.folder.c_str(), list.copies);
        // One failure sticks: once allDone is false no later list can set it back, yet the loop
        // goes on, so the log shows every file's outcome.
        allDone = scriptsDone && copiesDone && allDone;
    }
    return allDone ? 0 : kGenerateFailed;
}

int CRZADocument::OutputResource(const char*, LogCallback) {
    return 0; // the CPU plug-in writes no resource files
}

// Has nothing to find here; the checks of the project's values are in Validate.
bool CRZADocument::Check(int, LogCallback) {
    return true;
}

bool CRZADocument::Validate(LogCallback cb) {
    const CRZAConfigs* configs = GetRZAConfigs();
    const CRZASettings* settings = GetRZASettings();
    if (!configs)
        return true;
    // What the description allows is known only when it was read; without
    // it (or a description beside it) the generation says what is wrong with
    // the installation, and the project is not blamed.
    if (!settings || !m_descriptionLoaded || !settings->unreadable.empty())
        return true;
    std::vector<std::string> messages;
    {
        CZoltpStaticModuleResource resources;
        // Generate refuses on these same faults and logs them, so the project passes here with no
        // message of its own.
        if (!DescriptionValueFaults().empty())
            return true;
        // Holds the object and key of each setting already complained about. It is filled as the
        // checks go on, so their order decides which message a setting gets.
        RZAReported reported;
        // The findings of the reading: those of the keys checked below are
        // reported with what their settings allow, the rest as read. Taken
        // from a copy: validation may run again.
        CZoltReadLog log = configs->GetReadLog();
        // Every line made here also notes its keys as reported, which is what stops the later
        // checks from repeating them.
        const auto add = [&](const std::string& object, const std::vector<ZoltKeyValue>& keys,
                             const std::string& problem) {
            messages.push_back(ZoltpSettingLine("CPU", object, keys, problem));
            RZANoteReported(reported, object, keys);
        };
        // Without a core there is no interrupt-level range to check against.
        const CPU::Standard::CZoltCpuCortexA* core =
            configs->cores.empty() ? nullptr : &configs->cores.front();
        // The text is made once from the first core's range, since the timer, UART and Ethernet
        // levels are all checked against that core.
        std::string levelMessage;
        if (core)
            levelMessage = ZoltpFormatText(ZoltpLoadString(IDS_RZA_IPL_RANGE),
                                           {std::to_string(core->imaskMin), std::to_string(core->imaskMax),
                                            std::to_string(core->imaskInc)});
        const auto checkLevel = [&](const std::string& object, const char* key, int level) {
            if (!core)
                return;
            // A value that could not be read is reported with the text found in the project, and
            // its number is not checked. Taking the finding out of the copy keeps it from being
            // listed again with the remaining ones below.
            if (const auto finding = log.Take(object, key))
                add(object, {{key, finding->text}},
                    ZoltpProblemUnreadable(ZoltSettingLimits::Range(core->imaskMin, core->imaskMax)));
            else if (OutsideRange(level, core->imaskMin, core->imaskMax))
                add(object, {{key, std::to_string(level)}}, levelMessage);
        };
        // Levels are checked only for drivers that are switched on; the UART and Ethernet loops
        // below follow the same rule.
        if (configs->timer.enable)
            checkLevel("Timer", RZAKeys::kTimerLevel.key, configs->timer.ipl);
        for (size_t i = 0; i < configs->uarts.size(); ++i) {
            const CUart& uart = configs->uarts[i];
            if (!uart.enable)
                continue;
            // The index makes the object name, so the first channel is "UART0". The read log is
            // searched with this name, so it must be spelled as the log has it.
            const std::string object = Numbered("UART%d", int(i));
            checkLevel(object, RZAKeys::kUartLevel.key, uart.ipl);
            if (uart.devid.empty())
                add(object, {{RZAKeys::kUartDeviceId, ""}}, ZoltpLoadString(IDS_RZA_DEVICE_ID_EMPTY));
            // The three sizes must fall strictly: 256, 192 and 64 pass, while 256, 64 and 64 fail
            // because the two levels are equal. The line names all three keys, as changing one of
            // several can mend it.
            if (!(uart.rxbufsz > uart.xoff && uart.xoff > uart.xon))
                add(object,
                    {{RZAKeys::kUartRxBuffer.key, std::to_string(uart.rxbufsz)},
                     {RZAKeys::kUartXoff.key, std::to_string(uart.xoff)},
                     {RZAKeys::kUartXon.key, std::to_string(uart.xon)}},
                    ZoltpLoadString(IDS_RZA_FLOW_LEVELS));
        }
        for (size_t i = 0; i < configs->ethers.size(); ++i)
            if (configs->ethers[i].enable)
                checkLevel(Numbered("Ethernet%d", int(i)), RZAKeys::kEtherLevel.key,
                           configs->ethers[i].intlvl);
        // Brings the task priorities and stack sizes up to date before RZACheckValues reads them.
        // It writes into the same object that configs points to.
        CopyEtherTasksFromKernel();
        for (std::string& line : RZACheckValues(*settings, *configs, settings->gpioRead, log, &reported))
            messages.push_back(std::move(line));
        // What is left in the copy are the findings no check above has taken.
        for (const ZoltReadFinding& finding : log.GetFindings()) {
            messages.push_back(ZoltpReadFindingLine("CPU", finding));
            // This line is not made by add, so its key has to be noted by hand for the role and
            // kernel checks that follow.
            reported.insert({finding.object, finding.key});
        }
        const CRZADriverObjects objects = RZADriverObjects(*settings, *configs);
        std::vector<RZAKernelObject> kernel;
        // The comparison is made only when the kernel's objects could be read; otherwise nothing
        // is said about them.
        if (ReadKernelDriverObjects(objects, kernel))
            for (std::string& line : RZACompareDriverObjects(objects, kernel, &reported))
                messages.push_back(std::move(line));
        // What the generators make of the values, after everything above.
        for (std::string& line : RZACheckRoles(*settings, *configs, reported))
            messages.push_back(std::move(line));
        // Comes last because it consults the reported set and adds nothing to it.
        for (std::string& line : KernelDependentChecks(reported))
            messages.push_back(std::move(line));
    }
    for (const std::string& message : messages)
        LogLine(cb, message, ZOLTP_LOG_ERROR);
    // The project passes exactly when no line was logged, so any new check has to add its text to
    // messages to count.
    return messages.empty();
}

// Loads strings for its lines, so a caller must have the plug-in's resources open, as Generate and
// Validate do. An empty result means no fault was found, also when there is no UART description.
std::vector<std::string> CRZADocument::DescriptionValueFaults() const {
    std::vector<std::string> lines;
    const CRZASettings* settings = GetRZASettings();
    const DEXML::CZoltDexmlStdUart* uart = settings ? settings->GetUART() : nullptr;
    // The loop ends at the first index without a channel, so channels are expected to be numbered
    // from 0 without gaps.
    for (int i = 0; uart && uart->GetChannel(i); ++i) {
        // The registers are written as an unsigned long constant, every channel's.
        const std::string registers = uart->GetChannel(i)->GetRegister();
        const std::string problem = ZoltCRoleProblem(ZoltCRole::OptionalAddress(), registers);
        if (!problem.empty())
            lines.push_back(ZoltpFormatText(ZoltpLoadString(IDS_RZA_DESCRIPTION_VALUE),
                                            {m_descriptionPath, Numbered("UART%d", i), RZAKeys::kUartRegister,
                                             ZoltpShownValue(registers), problem}));
    }
    return lines;
}

std::string CRZADocument::AskKernelText(const char* key, int index, bool& answered) const {
    char text[ZOLTP_PARAM_TEXT_SIZE] = {};
    // The request points at the local buffer, which the host fills during the call; the answer is
    // copied into the returned string before the buffer goes.
    ZoltpParamRequest request{key, ZOLTP_VALUE_TEXT, index, 0, text, nullptr};
    answered = SendToHost(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request)) == 1;
    // Ends the text even if the host filled the buffer to its last character. Callers look at
    // answered, since an empty string alone does not tell a refusal from an empty value.
    text[ZOLTP_PARAM_TEXT_SIZE - 1] = '\0';
    return text;
}

bool CRZADocument::AskKernelInteger(const char* key, int index, int& value) const {
    // The host writes straight into value, so it means something only when the result is true.
    ZoltpParamRequest request{key, ZOLTP_VALUE_INT, index, 0, &value, nullptr};
    return SendToHost(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request)) == 1;
}

std::vector<std::string> CRZADocument::KernelDependentChecks(const RZAReported& reported) const {
    std::vector<std::string> lines;
    const CRZAConfigs* configs = GetRZAConfigs();
    if (!configs)
        return lines;
    const auto add = [&](const std::string& object, const std::vector<ZoltKeyValue>& keys,
                         const std::string& problem) {
        lines.push_back(ZoltpSettingLine("CPU", object, keys, problem));
    };

    // The OS timer counts one tick of the kernel at the P1 clock in 32 bits.
    int tick = 0;
    // The host is asked last: with the timer off, another clock mode or a P1 clock already
    // reported, no request is sent. Without an answer the check is skipped.
    if (configs->timer.enable && (configs->clock.mode == 0 || configs->clock.mode == 1) &&
        !reported.count({"Clock", RZAKeys::kP1Clock}) && AskKernelInteger(RZAKeys::kKernelTick, 0, tick)) {
        // Computed on a copy, so that validating does not change the clock values of the project.
        CClock clock = configs->clock;
        clock.Compute();
        // As the generator counts it: in double precision, written rounded.
        const double counts = double(clock.p1clk) / 1000 * tick;
        // The half is there because the count is written rounded: 4294967295.5 would become
        // 4294967296, one more than 32 bits hold. With a P1 clock of 66000000 a tick of 65075
        // gives 4294950000 and fits, while 65076 gives 4295016000 and is reported.
        if (counts >= double(std::numeric_limits<uint32_t>::max()) + 0.5) {
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.0f", counts);
            add("Timer",
                {{RZAKeys::kP1Clock, std::to_string(clock.p1clk)},
                 {RZAKeys::kKernelTick, std::to_string(tick)}},
                ZoltpFormatText(ZoltpLoadString(IDS_RZA_TICK_TOO_LONG), {shown}));
        }
    }

    // A routine the exception table declares as void (void) that the
    // kernel's configuration declares with another type is one function of
    // two types.
    std::vector<std::pair<std::string, const Kernel::Standard::CZoltExc*>> routines;
    for (size_t c = 0; c < configs->cores.size(); ++c) {
        const std::string& name = configs->cores[c].name;
        // A core without a name is called by its index, which gives objects such as "Core0
        // Exception 3".
        const std::string core = name.empty() ? Numbered("Core%d", int(c)) : name;
        for (const auto& exception : configs->cores[c].exceptions) {
            const std::string object = core + Numbered(" Exception %d", int(exception.excno()));
            // Handlers already reported or not a plain routine name are passed over. The stored
            // pointers lead into the project data, which must not change until the last loop is
            // done.
            if (!reported.count({object, "hdr"}) && RZAIsRoutineName(exception.exchdr()))
                routines.push_back({object, &exception});
        }
    }
    // With no handler to compare, the kernel is not asked for its objects at all.
    if (routines.empty())
        return lines;
    namespace kk = ZoltKernelKeys;
    // Each row gives the key of a count, of an ID and of a routine. The device keys appear twice
    // because two of their settings can name a routine, and the last row has no ID key.
    const struct {
        const char* count;
        const char* id;
        const char* routine;
    } kinds[] = {
        {kk::kTskCount.key, kk::kTskid.key, kk::kTask.key},
        {kk::kCycCount.key, kk::kCycid.key, kk::kCychdr.key},
        {kk::kAlmCount.key, kk::kAlmid.key, kk::kAlmhdr.key},
        {kk::kIsrCount.key, kk::kIsrid.key, kk::kIsr.key},
        {kk::kDevCount.key, kk::kDevid.key, kk::kDevhdr.key},
        {kk::kDevCount.key, kk::kDevid.key, kk::kCtrblk.key},
        {kk::kOvrCount.key, nullptr, kk::kOvrhdr.key},
    };
    // The routines the kernel's objects name; the object's ID is asked only
    // for one an exception handler names too, the only ones a line shows.
    struct Use {
        std::string routine;
        const char* id; // the kind's ID key, or null
        const char* key;
        int index;
    };
    std::vector<Use> taken;
    for (const auto& kind : kinds) {
        int count = 0;
        // A kind whose count the host does not answer is skipped and the others are still
        // compared.
        if (!AskKernelInteger(kind.count, 0, count))
            continue;
        for (int i = 0; i < count; ++i) {
            bool answered = false;
            std::string routine = AskKernelText(kind.routine, i, answered);
            if (!answered || routine.empty())
                continue;
            taken.push_back({std::move(routine), kind.id, kind.routine, i});
        }
    }
    for (const auto& routine : routines) {
        const std::string name = RZATrimmedRoutine(routine.second->exchdr());
        // The handler's name is trimmed before this comparison, but the line shows it as the
        // project has it.
        for (const Use& use : taken)
            if (use.routine == name) {
                bool answered = false;
                // The ID is put before the key when there is one: ID "ID_A" with key "k" shows as
                // "ID_A k". Without an ID the key stands alone.
                const std::string id = use.id ? AskKernelText(use.id, use.index, answered) : std::string();
                add(routine.first, {{"hdr", routine.second->exchdr()}},
                    ZoltpFormatText(ZoltpLoadString(IDS_RZA_NAME_OF_KERNEL),
                                    {(id.empty() ? std::string() : id + " ") + use.key}));
                // The first match is enough, so a handler gets at most one line even if several
                // kernel objects name it.
                break;
            }
    }
    return lines;
}

void CRZADocument::CopyEtherTasksFromKernel() {
    CRZAConfigs* configs = GetRZAConfigs();
    // Takes in every channel, switched on or not.
    if (configs)
        CopyEtherTasks(0, configs->ethers.size());
}

void CRZADocument::ReadEtherDriverTasks(int channel) {
    CRZAConfigs* configs = GetRZAConfigs();
    // CopyEtherTasks does not check its range, so the channel is tested here before it is turned
    // into an unsigned index.
    if (configs && configs->GetEther(channel))
        CopyEtherTasks(size_t(channel), size_t(channel) + 1);
}

void CRZADocument::CopyEtherTasks(size_t first, size_t end) {
    CRZAConfigs* configs = GetRZAConfigs();
    // The range leaves out end: 0 and 2 cover channels 0 and 1. Callers have made sure that the
    // project data exists.
    for (size_t c = first; c < end; ++c) {
        CEther& ether = configs->ethers[c];
        // Channels count from 0 but the task IDs from 1, so channel 0 belongs to ID_ETH_CTL_TSK1.
        const int number = int(c) + 1;
        // The priority and stack members are references, so writing to them in the loop below
        // changes the channel's own fields even though the table is const.
        const struct {
            std::string id;
            int& priority;
            int& stack;
        } tasks[] = {
            {Numbered("ID_ETH_CTL_TSK%d", number), ether.ctltaskpri, ether.ctltaskstk},
            {Numbered("ID_ETH_SND_TSK%d", number), ether.sndtaskpri, ether.sndtaskstk},
            {Numbered("ID_ETH_RCV_TSK%d", number), ether.rcvtaskpri, ether.rcvtaskstk},
        };
        // Each task asked by its ID; one the kernel lacks leaves its fields.
        for (const auto& wanted : tasks) {
            // The task object is both question and answer: its ID says which task is wanted, and
            // the host fills in the rest. A fresh one for each request keeps values of the
            // previous task out.
            Kernel::Standard::CZoltTask task;
            task.set_tskid(wanted.id);
            ZoltpParamRequest request{ZoltKernelKeys::kTskObject.key,
                                      ZOLTP_VALUE_INT,
                                      Kernel::kZoltObjectByIdentity,
                                      0,
                                      &task,
                                      nullptr};
            if (SendToHost(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request)) != 1)
                continue;
            wanted.priority = int(task.itskpri());
            wanted.stack = int(task.stksz());
        }
    }
}
