#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct iovec;

// A generated file is written under a temporary name in its own folder and
// moved over its final name only when whole, so that a failed or interrupted
// generation never leaves a truncated file under that name. The temporary is
// registered with the platform's clean-up, which removes it when a signal
// ends the process, and is removed when the file is not committed.
class CZoltOutputFile {
public:
    CZoltOutputFile() = default;
    CZoltOutputFile(const CZoltOutputFile&) = delete;
    CZoltOutputFile& operator=(const CZoltOutputFile&) = delete;
    // Discards what was not committed.
    ~CZoltOutputFile();

    // Creates the temporary for nativeTarget (a link is written through: the
    // file it leads to is replaced). False with errno's code in error.
    bool Create(const std::string& nativeTarget, int& error);
    bool Write(const void* data, std::size_t size, int& error);
    bool WritePieces(struct iovec* pieces, int count, int& error);
    // Closes the temporary and renames it over the target, which keeps the
    // permissions an existing target had. False (temporary removed) with the code.
    bool Commit(int& error);
    // Removes the temporary; nothing after a commit.
    void Discard();

    int Descriptor() const { return m_fd; }
    const std::string& TemporaryPath() const { return m_temporary; }

    // What Create found at the target's path, when that path was no link:
    // whether a regular file was there, and its permissions. Commit gives
    // those to the temporary without asking again.
    struct KnownTarget {
        bool known = false;
        bool regular = false;
        std::uint32_t mode = 0;
    };

private:
    std::string m_target;
    KnownTarget m_known;
    std::string m_temporary;
    int m_fd = -1;
    int m_cleanup = -1;
    // The temporary's identity, which the target takes at the rename.
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
};

// A file about to be written compared with the one already at its target,
// piece by piece, so that a generation that makes the same bytes again does
// not replace the file: it gets the time a write gives it and counts as
// written, and no temporary is made, renamed or listed for.
class CZoltUnchangedCheck {
public:
    // Opens nativeTarget (a link followed) when it is a regular file of
    // exactly size bytes; otherwise every piece differs.
    CZoltUnchangedCheck(const std::string& nativeTarget, std::uint64_t size);
    CZoltUnchangedCheck(const CZoltUnchangedCheck&) = delete;
    CZoltUnchangedCheck& operator=(const CZoltUnchangedCheck&) = delete;
    ~CZoltUnchangedCheck();

    // Whether the target's next bytes are these; false from the first
    // difference (or failed read) on.
    bool Same(const void* data, std::size_t size);
    // Whether every byte was found the same: the target's times are then set
    // to now and it is noted as written. False, with nothing changed, when
    // the bytes differ or the times cannot be set (a file of another owner):
    // the file is then written as usual.
    bool Keep();

private:
    bool Differs();

    std::string m_target;
    std::uint64_t m_size = 0;
    std::uint64_t m_offset = 0; // the bytes found the same
    int m_fd = -1;
    std::uint64_t m_device = 0; // the target's identity, once opened
    std::uint64_t m_inode = 0;
    // The target's bytes read ahead: m_read of them, from m_offset - m_used.
    // Made on the stack where it is used, as the pieces are compared.
    char m_block[1 << 14];
    std::size_t m_read = 0;
    std::size_t m_used = 0;
};

// A run of writes begins (a generation, the resource files, a backup): the
// first file each folder is then given clears it of the temporaries killed
// runs left there; later files of the same run leave it be.
void ZoltBeginWriting();

// What this plug-in wrote: every file a CZoltOutputFile committed and every
// file noted (a copy found whole, a file a script opened for writing), known
// by its identity (device and inode, whatever path names it) and numbered in
// the order written, so that the generation driver can ask whether a step's
// file was written by that step and not left by an earlier run.
std::uint64_t ZoltWrittenCount();
// Notes the file at nativePath as written now; nothing when there is none.
void ZoltNoteWritten(const std::string& nativePath) noexcept;
// Notes the file of this identity (st_dev, st_ino) as written now.
void ZoltNoteWrittenFile(std::uint64_t device, std::uint64_t inode) noexcept;
// True when the file at path (code page 932) was written or noted after the
// count was taken.
bool ZoltWrittenSince(const std::string& path, std::uint64_t count);
// The same for the file of this identity (st_dev, st_ino), found already.
bool ZoltWrittenFileSince(std::uint64_t device, std::uint64_t inode, std::uint64_t count);

// True when both paths (code page 932) name one existing file.
bool ZoltIsSameFile(const std::string& a, const std::string& b);

// All of size bytes to the open descriptor, through short writes and
// interruptions; false with errno's code in error.
bool ZoltWriteAll(int fd, const void* data, std::size_t size, int& error);
// The pieces in order, as many to a system call as it takes (writev); the
// array is used up as they are written.
bool ZoltWriteAllPieces(int fd, struct iovec* pieces, int count, int& error);

// The file at path (code page 932) made of text, through a CZoltOutputFile;
// false with "<path>: <cause>" in errorText.
bool ZoltWriteOutputFile(const std::string& path, std::string_view text, std::string& errorText);
// The same for a file written as it is made: write is handed the created
// file and writes it in pieces; its false (errno's code in error) fails it.
bool ZoltWriteOutputFile(const std::string& path,
                         const std::function<bool(CZoltOutputFile& file, int& error)>& write,
                         std::string& errorText);
