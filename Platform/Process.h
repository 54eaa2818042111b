#pragma once

#include "Platform/PlatformApi.h"
#include "Platform/Types.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

// Creation flag: run without the caller's console (no input, output discarded).
constexpr DWORD CREATE_NO_WINDOW = 0x08000000;

namespace Platform {

// Runs "/bin/sh -c <command>" in the folder (the current folder when empty)
// with the caller's environment and no other open files than the console's,
// and waits for it to end. Texts are code page 932. Gives the exit code,
// 128 + the signal number when a signal ended it, and -1 when it could not
// be started (missing folder, no shell).
// Without CREATE_NO_WINDOW the command shares the caller's standard input,
// output and error.
PLATFORM_API int RunShellCommand(const std::string& cp932Folder, const std::string& cp932Command,
                                 DWORD creationFlags);

// Starts a program without waiting for it (a viewer, a file manager): in the
// folder (the current folder when empty), with the caller's environment and
// no open files but the console's. A program name without "/" is looked for
// on PATH. False when it could not be started (missing program or folder),
// or, given checkMilliseconds, when it ended within that time with anything
// but status 0 (a launcher that found nothing to start). Texts are code page 932.
// Given failure, a false answer says there why (the system's reason, or the
// status and what the program wrote on standard error, which goes to a file
// of its own instead of the console).
PLATFORM_API bool StartProcess(const std::string& cp932Folder, const std::string& cp932Program,
                               const std::vector<std::string>& cp932Arguments, int checkMilliseconds = 0,
                               std::string* failure = nullptr);

// A program started by StartWatchedProcess, asked whether it has ended.
class PLATFORM_API CStartedProgram {
public:
    // Takes the child and the file its standard error goes to.
    CStartedProgram(pid_t child, std::FILE* errors);
    // One still running is reaped when it ends, by nobody waiting for it.
    ~CStartedProgram();
    CStartedProgram(const CStartedProgram&) = delete;
    CStartedProgram& operator=(const CStartedProgram&) = delete;

    // True once it has ended; failure is then empty for status 0, else the
    // status and what it wrote on standard error (code page 932).
    bool Ended(std::string& failure);

private:
    pid_t m_child;
    std::FILE* m_errors;
};

// Starts a program as StartProcess does, its standard error kept for the
// answer; null with the system's reason in failure when it cannot be started.
PLATFORM_API std::unique_ptr<CStartedProgram>
StartWatchedProcess(const std::string& cp932Folder, const std::string& cp932Program,
                    const std::vector<std::string>& cp932Arguments, std::string& failure);

} // namespace Platform
