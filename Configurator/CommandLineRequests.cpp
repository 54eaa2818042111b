/*
 * Turns the parsed switches into one request and builds the text lines for usage, version and run
 * summary. The request is settled in a single pass over the switches, in the order they were
 * given.
 */
#include "Configurator/CommandLineRequests.h"

#include "Common/PathUtils.h"
#include "Common/TalCommandLineInfo.h"
#include "Common/TalFileVersion.h"
#include "Configurator/HostStrings.h"

#include <algorithm>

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
            // An unknown switch may have come earlier: "-x --help" must give Help with no switch
            // named.
            request.unknownSwitch.clear();
            return request;
        }
        // The empty test keeps the first unknown switch, so "-x -y" reports "-x".
        if (!IsKnownSwitch(name) && request.unknownSwitch.empty()) {
            request.kind = CommandLineRequest::UnknownSwitch;
            request.unknownSwitch = "-" + name;
        }
        version = version || name == "-version";
    }
    // Applied after the loop, so "--version -x" still reports the unknown switch.
    if (request.kind == CommandLineRequest::Run && version)
        request.kind = CommandLineRequest::Version;
    return request;
}

std::string SwitchWithoutValue(const CTalCommandLineInfo& commandLine) {
    for (const char* name : {"f", "o"}) {
        std::string value;
        if (commandLine.Lookup(name, value) && (!commandLine.HasValue(name) || value.empty()))
            return name;
    }
    return std::string();
}

std::vector<std::string> UsageLines() {
    std::vector<std::string> lines;
    const std::string text = LoadHostString(IDS_USAGE);
    std::size_t begin = 0;
    while (begin <= text.size()) {
        // When no newline is left, find gives npos, the largest value, and min turns it into the
        // text's end.
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        lines.push_back(text.substr(begin, end - begin));
        // Steps over the newline. After the last line this passes the text's size and ends the
        // loop; an empty text gives one empty line.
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
    // Only a count of exactly one takes the singular text; 0 uses the general one.
    return FormatHostString(
        filesWritten == 1 ? IDS_RUN_SUMMARY_ONE_WRITTEN : IDS_RUN_SUMMARY,
        {std::to_string(filesWritten), std::to_string(filesFailed), std::to_string(status)});
}
