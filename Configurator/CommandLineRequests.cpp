#include "Configurator/CommandLineRequests.h"

#include "Common/PathUtils.h"
#include "Common/TalCommandLineInfo.h"
#include "Common/TalFileVersion.h"
#include "Configurator/ConfiguratorApp.h"
#include "Configurator/HeadlessFrame.h"
#include "Configurator/HostStrings.h"
#include "Platform/Console.h"
#include "Platform/ModulePath.h"

#include <algorithm>
#include <csignal>

namespace {

// The switches the program reads, without their leading '-' ("-help" is
// --help). -nologo is the start-up picture's.
bool IsKnownSwitch(const std::string& name) {
    for (const char* known : {"f", "o", "nologo", "h", "-help", "-version"}) {
        if (name == known)
            return true;
    }
    return false;
}

} // namespace

CommandLineRequest ReadCommandLineRequest(const CTalCommandLineInfo& commandLine) {
    CommandLineRequest request;
    bool version = false;
    for (const std::string& name : commandLine.GetSwitchOrder()) {
        if (name == "h" || name == "-help") {
            request.kind = CommandLineRequest::Help;
            request.unknownSwitch.clear();
            return request;
        }
        if (!IsKnownSwitch(name) && request.unknownSwitch.empty()) {
            request.kind = CommandLineRequest::UnknownSwitch;
            request.unknownSwitch = "-" + name;
        }
        version = version || name == "-version";
    }
    if (request.kind == CommandLineRequest::Run && version)
        request.kind = CommandLineRequest::Version;
    return request;
}

std::vector<std::string> UsageLines() {
    std::vector<std::string> lines;
    const std::string text = LoadHostString(IDS_USAGE);
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

std::string VersionLine(const std::string& programPath) {
    const CTalFileVersion version = CTalFileVersion::FromFile(programPath);
    std::string line = "Configurator " + version.GetFileVersion();
    if (!version.GetSpecialBuild().empty())
        line += " - " + version.GetSpecialBuild();
    return line;
}

std::string RunSummaryLine(int filesWritten, int filesFailed, int status) {
    return FormatHostString(
        filesWritten == 1 ? IDS_RUN_SUMMARY_ONE_WRITTEN : IDS_RUN_SUMMARY,
        {std::to_string(filesWritten), std::to_string(filesFailed), std::to_string(status)});
}

int CConfiguratorApp::AnswerCommandLineRequest(const CommandLineRequest& request) {
    // The answer in the user's language, which the options name; nothing
    // else is read (no installation check, no plug-in, no project).
    if (ProgramPathHeld()) {
        LoadOptions();
        ChooseLanguage();
    }
    // A reader that stops early (| head) only loses lines.
    std::signal(SIGPIPE, SIG_IGN);
    int status = kExitDone;
    switch (request.kind) {
    case CommandLineRequest::Run:
        break;
    case CommandLineRequest::Help:
        for (const std::string& line : UsageLines())
            Platform::ConsoleWriteLine(line);
        break;
    case CommandLineRequest::Version:
        Platform::ConsoleWriteLine(VersionLine(GetModulePath()));
        break;
    case CommandLineRequest::UnknownSwitch:
        Platform::ConsoleWriteFailureLine(FormatHostString(IDS_UNKNOWN_SWITCH, {request.unknownSwitch}));
        status = kExitStartFailed;
        break;
    }
    ExitInstance();
    return status;
}

int CConfiguratorApp::EndHeadlessRun(int status) {
    // A failed run ends with what it made, where a reader (or a script) finds
    // it: the last line. Only a generation writes files.
    if (status >= kExitValidationFailed && status <= kExitGenerationFailed) {
        const bool generated = status == kExitGenerationFailed && m_headlessFrame;
        Platform::ConsoleWriteFailureLine(RunSummaryLine(generated ? m_headlessFrame->FilesWritten() : 0,
                                                         generated ? m_headlessFrame->FilesFailed() : 0,
                                                         status));
    }
    ExitInstance();
    return status;
}
