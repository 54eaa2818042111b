/*
 * Starts child processes with posix_spawn from code page 932 texts, turned to UTF-8 on the way in.
 * Each start fills a SpawnSetup and tests it before spawning. RunShellCommand waits for its shell
 * and gives a status number. StartWatchedProcess hands back a CStartedProgram, which owns the
 * child's pid and the temporary file behind its standard error. StartProcess polls that object for
 * a while and then drops it, leaving a child that still runs to be reaped in the background.
 */
#include "Platform/Process.h"

#include "Encoding/Babel.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Platform {
namespace {

// Owns the spawn attributes and file actions for one start.
class SpawnSetup {
public:
    SpawnSetup() {
        m_actionsReady = posix_spawn_file_actions_init(&m_actions) == 0;
        m_attrReady = posix_spawnattr_init(&m_attr) == 0;
        // The two flags are kept apart from m_ok so that the destructor destroys just what was
        // initialised, even after a later step has failed.
        m_ok = m_actionsReady && m_attrReady;
    }
    ~SpawnSetup() {
        if (m_actionsReady)
            posix_spawn_file_actions_destroy(&m_actions);
        if (m_attrReady)
            posix_spawnattr_destroy(&m_attr);
    }
    // A copy would have the same attribute objects destroyed twice.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // One failure sticks: a row of calls can be made and ok() asked once at the end.
    void check(int result) {
        if (result != 0)
            m_ok = false;
    }
    bool ok() const { return m_ok; }

    // The child starts in the folder (none: the caller's), with only the
    // console handed down (as with uninherited handles) and no blocked or
    // ignored signals, whatever the host did to its own.
    void prepare(const std::string& folder, short extraFlags) {
        if (!folder.empty())
            check(posix_spawn_file_actions_addchdir_np(&m_actions, folder.c_str()));
        // File actions run in the order they were added, so a descriptor above 2 that the child
        // needs must be duplicated onto 0 to 2 before this one is added.
        check(posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1));
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        // The system lets nobody change what these two signals do, so they are left out of the set
        // to reset.
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        check(posix_spawnattr_setsigmask(&m_attr, &none));
        check(posix_spawnattr_setsigdefault(&m_attr, &all));
        // The mask and the default set count only with their flags, and this call replaces all
        // flags at once; a caller's own flag therefore has to come in through extraFlags.
        check(posix_spawnattr_setflags(&m_attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | extraFlags));
    }
    posix_spawn_file_actions_t* actions() { return &m_actions; }
    posix_spawnattr_t* attr() { return &m_attr; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attr;
    bool m_actionsReady;
    bool m_attrReady;
    bool m_ok;
};

} // namespace

int RunShellCommand(const std::string& cp932Folder, const std::string& cp932Command, DWORD creationFlags) {
    const std::string folder = babel::sjis_cp932_to_utf8(cp932Folder);
    const std::string command = babel::sjis_cp932_to_utf8(cp932Command);

    SpawnSetup setup;
    if (!setup.ok())
        return -1;
    setup.prepare(folder, 0);
    if (creationFlags & CREATE_NO_WINDOW) {
        setup.check(
            posix_spawn_file_actions_addopen(setup.actions(), STDIN_FILENO, "/dev/null", O_RDONLY, 0));
        setup.check(
            posix_spawn_file_actions_addopen(setup.actions(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0));
        // Standard error follows standard output to /dev/null, so this must come after the open
        // above.
        setup.check(posix_spawn_file_actions_adddup2(setup.actions(), STDOUT_FILENO, STDERR_FILENO));
    }
    if (!setup.ok())
        return -1;

    char shell[] = "/bin/sh";
    char option[] = "-c";
    char* argv[] = {shell, option, const_cast<char*>(command.c_str()), nullptr};
    pid_t child = 0;
    // Fails, without running anything, when the folder or the shell is missing.
    if (posix_spawn(&child, shell, setup.actions(), setup.attr(), argv, environ) != 0)
        return -1;

    int status = 0;
    pid_t waited;
    do {
        // A signal caught by the caller can interrupt the wait while the child still runs, hence
        // the repeat on EINTR.
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited != child)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // The shell's own convention: SIGKILL, number 9, gives 137.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

namespace {

// Why a started program failed: its status, then its last words on standard error.
std::string EndedWith(int status, std::FILE* errors) {
    std::string why = WIFEXITED(status)     ? "exit status " + std::to_string(WEXITSTATUS(status))
                      : WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                            : "ended";
    std::string written;
    if (errors) {
        // The child wrote through a duplicate of this descriptor, which shares its file position,
        // so reading has to go back to the start. At most 4096 bytes are taken, in pieces of 512.
        std::rewind(errors);
        char buffer[512];
        size_t got = 0;
        while (written.size() < 4096 && (got = std::fread(buffer, 1, sizeof buffer, errors)) > 0)
            written.append(buffer, got);
    }
    while (!written.empty() && std::isspace(static_cast<unsigned char>(written.back())))
        written.pop_back();
    // For example "exit status 3: cannot open file", or "exit status 3" alone when nothing was
    // written.
    return written.empty() ? why : why + ": " + written;
}

} // namespace

CStartedProgram::CStartedProgram(pid_t child, std::FILE* errors) : m_child(child), m_errors(errors) {}

CStartedProgram::~CStartedProgram() {
    if (m_errors)
        std::fclose(m_errors);
    if (m_child <= 0)
        return;
    // Nobody waits for it on the UI thread; it is reaped when it ends.
    std::thread([child = m_child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

bool CStartedProgram::Ended(std::string& failure) {
    // The end was reported before: failure stays as the caller passed it.
    if (m_child <= 0)
        return true;
    int status = 0;
    // With WNOHANG the call returns at once, giving 0 while the child runs.
    const pid_t ended = waitpid(m_child, &status, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR))
        return false;
    // The child is collected and its pid may go to another process, so neither a later call nor
    // the destructor may wait for it again.
    m_child = 0;
    if (ended < 0)
        failure = babel::utf8_to_sjis_cp932(std::strerror(errno));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failure = babel::utf8_to_sjis_cp932(EndedWith(status, m_errors));
    else
        failure.clear();
    return true;
}

std::unique_ptr<CStartedProgram> StartWatchedProcess(const std::string& cp932Folder,
                                                     const std::string& cp932Program,
                                                     const std::vector<std::string>& cp932Arguments,
                                                     std::string& failure) {
    const auto fail = [&failure](const std::string& why) {
        failure = babel::utf8_to_sjis_cp932(why);
        return nullptr;
    };
    const std::string folder = babel::sjis_cp932_to_utf8(cp932Folder);
    std::vector<std::string> texts{babel::sjis_cp932_to_utf8(cp932Program)};
    for (const std::string& argument : cp932Arguments)
        texts.push_back(babel::sjis_cp932_to_utf8(argument));
    if (texts.front().empty())
        return fail("no program named");

    SpawnSetup setup;
    if (!setup.ok())
        return fail(std::strerror(errno));
    // What it says before it gives up is kept for the caller that asks why.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors(
        std::tmpfile(), [](std::FILE* f) { return f ? std::fclose(f) : 0; });
    // Added before prepare(), whose closing of descriptors from 3 up would otherwise take the file
    // away first. Without a temporary file the child keeps the caller's standard error and a
    // failure names the status alone.
    if (errors)
        setup.check(posix_spawn_file_actions_adddup2(setup.actions(), fileno(errors.get()), STDERR_FILENO));
    // Its own process group: a terminal's Ctrl+C for the host leaves it alone.
    setup.check(posix_spawnattr_setpgroup(setup.attr(), 0));
    setup.prepare(folder, POSIX_SPAWN_SETPGROUP);
    if (!setup.ok())
        return fail("the start could not be prepared");

    // The pointers lead into the strings of texts, which must not change from here until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // The loader reports a program or folder it cannot use before returning.
    if (const int error =
            posix_spawnp(&child, argv.front(), setup.actions(), setup.attr(), argv.data(), environ))
        return fail(texts.front() + ": " + std::strerror(error));
    // From here the CStartedProgram owns the file and closes it.
    failure.clear();
    return std::make_unique<CStartedProgram>(child, errors.release());
}

bool StartProcess(const std::string& cp932Folder, const std::string& cp932Program,
                  const std::vector<std::string>& cp932Arguments, int checkMilliseconds,
                  std::string* failure) {
    std::string why;
    std::unique_ptr<CStartedProgram> program =
        StartWatchedProcess(cp932Folder, cp932Program, cp932Arguments, why);
    // Asked to: a program that gives up at once says so by its status.
    for (int waited = 0; program && waited < checkMilliseconds; waited += 20) {
        if (program->Ended(why))
            break;
        // The pause sets the pace of the checks: 50 milliseconds allow three, at about 0, 20 and
        // 40.
        usleep(20 * 1000);
    }
    if (failure)
        *failure = why;
    // An empty why is the sign of success: the start clears it, and Ended fills it only for a
    // failure. A program still running when the checks stop counts as started.
    return why.empty();
}

} // namespace Platform
