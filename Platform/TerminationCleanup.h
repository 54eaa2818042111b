#pragma once

#include "Platform/PlatformApi.h"

#include <csignal>
#include <string>

// Files and folders the process removes when SIGINT, SIGTERM or SIGHUP end
// it: the temporaries a generation writes before moving them into place,
// and the folder of decoded private keys. The registry is process-wide (the
// program and every plug-in share it) and the signal path only makes
// async-signal-safe calls.
namespace Platform {

enum class CleanupKind {
    File,
    Folder, // removed with everything in it
};

// A registration's handle; kNoCleanup when the path could not be registered
// (too long, or every slot taken), which unregisters nothing.
constexpr int kNoCleanup = -1;

// Registers a path in its native form.
PLATFORM_API int RegisterCleanup(const std::string& nativePath, CleanupKind kind);
PLATFORM_API void UnregisterCleanup(int handle);

// Removes every registered path now, as the signal path does (without
// ending the process), and forgets them.
PLATFORM_API void RunCleanup();

// SIGINT, SIGTERM and SIGHUP remove the registered paths, then end the
// process with 128 + the signal's number.
PLATFORM_API void InstallTerminationCleanup();

// Holds the three signals back for its lifetime, so that making a file and
// registering it happen as one step: a signal in between is taken when the
// last holder goes, with the file registered. No system call: the handler
// notes a signal that comes while one is held and returns (system calls it
// interrupts are restarted), and the last holder to go takes it.
class PLATFORM_API TerminationSignalsHeld {
public:
    TerminationSignalsHeld();
    ~TerminationSignalsHeld();
    TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
    TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;
};

} // namespace Platform
