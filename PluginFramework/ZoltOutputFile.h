#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
    // Closes the temporary and renames it over the target, which keeps the
    // permissions an existing target had. False (temporary removed) with the code.
    bool Commit(int& error);
    // Removes the temporary; nothing after a commit.
    void Discard();

    int Descriptor() const { return m_fd; }
    const std::string& TemporaryPath() const { return m_temporary; }

private:
    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    int m_cleanup = -1;
};

// True when both paths (code page 932) name one existing file.
bool ZoltIsSameFile(const std::string& a, const std::string& b);

// The file at path (code page 932) made of text, through a CZoltOutputFile;
// false with "<path>: <cause>" in errorText.
bool ZoltWriteOutputFile(const std::string& path, std::string_view text, std::string& errorText);
