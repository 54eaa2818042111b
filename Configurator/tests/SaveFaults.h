#pragma once

// Faults a save must survive, made on purpose: a write that fails part way
// (as on a full disk) and a move that fails (as across file systems).

#include "Configurator/SafeFile.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

namespace SaveFaults {

inline int g_renameFailures = 0;
inline int g_renameError = 0;
inline std::string g_renameTarget;

inline int FailingRename(const char* from, const char* to) {
    if (g_renameFailures > 0 && (g_renameTarget.empty() || g_renameTarget == to)) {
        --g_renameFailures;
        errno = g_renameError;
        return -1;
    }
    return std::rename(from, to);
}

// The next count moves of the saves onto target (native; any when empty)
// fail with the error (EXDEV: as between two file systems), for as long as
// this lives.
class RenameFailures {
public:
    RenameFailures(int count, int error, const std::string& target = std::string()) {
        g_renameFailures = count;
        g_renameError = error;
        g_renameTarget = target;
        m_previous = SetRenameFunction(&FailingRename);
    }
    ~RenameFailures() {
        SetRenameFunction(m_previous);
        g_renameFailures = 0;
    }
    RenameFailures(const RenameFailures&) = delete;
    RenameFailures& operator=(const RenameFailures&) = delete;
    int Left() const { return g_renameFailures; }

private:
    RenameFunction m_previous;
};

// While it lives, no file of this process grows beyond the given size: a
// write past it fails (EFBIG) as on a full disk. Root is held to it too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

} // namespace SaveFaults
