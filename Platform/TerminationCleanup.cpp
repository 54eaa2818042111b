#include "Platform/TerminationCleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>

namespace Platform {
namespace {

// A slot is written only while it is Claimed and read by the signal path
// only when Ready: the path is whole whenever the handler looks at it.
enum SlotState : int { Free = 0, Claimed = 1, Ready = 2 };

struct Slot {
    CleanupKind kind = CleanupKind::File;
    char path[PATH_MAX] = {};
};

// A generation holds one temporary at a time and the stack's document one
// key folder; the rest is room for plug-ins that keep more.
constexpr int kSlots = 64;
// Constant-initialised (all zero): no start-up code touches the slots' pages.
// The states lie together, apart from the paths, so that a walk over them
// (at each registration and at exit) touches one page, not one per slot.
std::atomic<int> g_states[kSlots];
Slot g_slots[kSlots];

static_assert(std::atomic<int>::is_always_lock_free, "the signal path reads the slots");

const int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The folder's entries, then the folder; deeper folders the same way, up to
// a depth no folder of ours reaches. Only system calls: this runs in a
// signal handler. getdents64 is read again after each pass, because removing
// entries while reading leaves the position unspecified.
void RemoveTree(int parent, const char* name, int depth) {
    if (depth > 8)
        return;
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ::unlinkat(parent, name, 0);
        return;
    }
    alignas(8) char buffer[2048];
    for (int pass = 0; pass < 64; ++pass) {
        ::lseek(fd, 0, SEEK_SET);
        bool removed = false;
        for (;;) {
            const long got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (long at = 0; at < got;) {
                // struct linux_dirent64: ino (8), off (8), reclen (2), type (1), name.
                unsigned short length = 0;
                std::memcpy(&length, buffer + at + 16, sizeof length);
                const unsigned char type = static_cast<unsigned char>(buffer[at + 18]);
                const char* entry = buffer + at + 19;
                at += length;
                if (std::strcmp(entry, ".") == 0 || std::strcmp(entry, "..") == 0)
                    continue;
                if (type == DT_DIR) {
                    RemoveTree(fd, entry, depth + 1);
                    removed = true;
                } else if (::unlinkat(fd, entry, 0) == 0) {
                    removed = true;
                } else if (type == DT_UNKNOWN && errno == EISDIR) {
                    RemoveTree(fd, entry, depth + 1);
                    removed = true;
                }
            }
        }
        if (!removed)
            break;
    }
    ::close(fd);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

void RemoveRegistered() {
    for (int i = 0; i < kSlots; ++i) {
        if (g_states[i].load(std::memory_order_acquire) != Ready)
            continue;
        const Slot& slot = g_slots[i];
        if (slot.kind == CleanupKind::Folder)
            RemoveTree(AT_FDCWD, slot.path, 0);
        else
            ::unlink(slot.path);
    }
}

// Holders alive in the process, and the signal that came while one was.
std::atomic<int> g_held{0};
std::atomic<int> g_pending{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal path notes a held signal");

[[noreturn]] void EndWithCleanup(int number) {
    RemoveRegistered();
    ::_exit(128 + number);
}

extern "C" void OnTerminationSignal(int number) {
    // Taken by the last holder as it goes (any thread's signal alike).
    if (g_held.load(std::memory_order_acquire) > 0) {
        g_pending.store(number, std::memory_order_release);
        return;
    }
    EndWithCleanup(number);
}

} // namespace

int RegisterCleanup(const std::string& nativePath, CleanupKind kind) {
    if (nativePath.empty() || nativePath.size() >= PATH_MAX || nativePath.find('\0') != std::string::npos)
        return kNoCleanup;
    for (int i = 0; i < kSlots; ++i) {
        int expected = Free;
        if (!g_states[i].compare_exchange_strong(expected, Claimed, std::memory_order_acq_rel))
            continue;
        g_slots[i].kind = kind;
        std::memcpy(g_slots[i].path, nativePath.c_str(), nativePath.size() + 1);
        g_states[i].store(Ready, std::memory_order_release);
        return i;
    }
    return kNoCleanup;
}

void UnregisterCleanup(int handle) {
    if (handle >= 0 && handle < kSlots)
        g_states[handle].store(Free, std::memory_order_release);
}

void RunCleanup() {
    TerminationSignalsHeld held;
    RemoveRegistered();
    for (std::atomic<int>& state : g_states)
        state.store(Free, std::memory_order_release);
}

void InstallTerminationCleanup() {
    struct sigaction action {};
    action.sa_handler = &OnTerminationSignal;
    // The handler returns only for a signal that waits for a holder: what it
    // interrupted then carries on.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    // One clean-up at a time: a second signal waits for the first to end the process.
    for (int number : kSignals)
        sigaddset(&action.sa_mask, number);
    for (int number : kSignals) {
        // A signal the process was started to ignore (nohup, a background job) stays ignored.
        struct sigaction current {};
        if (::sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        ::sigaction(number, &action, nullptr);
    }
}

// Two system calls (block, then restore the mask) for every file a
// generation makes were most of the cost of holding; a count and a note of
// the signal do the same without any.
TerminationSignalsHeld::TerminationSignalsHeld() {
    g_held.fetch_add(1, std::memory_order_acq_rel);
}

TerminationSignalsHeld::~TerminationSignalsHeld() {
    if (g_held.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // A signal that came between the last look and the count's fall finds
    // no holder and ends the process itself.
    if (const int number = g_pending.exchange(0, std::memory_order_acq_rel))
        EndWithCleanup(number);
}

} // namespace Platform
