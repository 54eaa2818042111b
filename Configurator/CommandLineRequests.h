#pragma once

#include <string>
#include <vector>

class CTalCommandLineInfo;

// What a command line asks before anything else is done: the usage, the
// version, or nothing (run); or it names a switch the program does not know.
// --help or -h anywhere wins over everything else; then an unknown switch
// (the first one); then --version.
struct CommandLineRequest {
    enum Kind { Run, Help, Version, UnknownSwitch };
    Kind kind = Run;
    std::string unknownSwitch; // as typed, with its '-'
};
CommandLineRequest ReadCommandLineRequest(const CTalCommandLineInfo& commandLine);

// The first of the switches that take a value (-f, then -o) given without
// one: last, before another switch, or with an empty argument (a shell's
// unset variable). Empty when each has its value or is not given.
std::string SwitchWithoutValue(const CTalCommandLineInfo& commandLine);

// The lines of the usage, in the UI language.
std::vector<std::string> UsageLines();
// "Configurator <version>" of the program file's version block (the version
// the About box shows).
std::string VersionLine(const std::string& programPath);
// The last line of a failed run (status 1, 2 or 3), without the failure
// prefix: files written, files failed, the status.
std::string RunSummaryLine(int filesWritten, int filesFailed, int status);
