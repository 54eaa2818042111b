#include "Common/TalXmlFile.h"

#include "Common/NativePath.h"
#include "Common/TalXmlScanner.h"
#include "Platform/FileCache.h"
#include "Platform/NumberReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

const char* const kNotRegularFileMessage = "not a regular file";

namespace {

// An open regular file, read in parts.
class RegularFile {
public:
    ~RegularFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool Open(const std::string& cp932Path, std::string& message) {
        // Not blocking: opening a pipe without a writer would wait for one.
        m_fd = ::open(ToNativePath(cp932Path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat st {};
        if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            message = "cannot open file";
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            message = kNotRegularFileMessage;
            return false;
        }
        m_size = st.st_size > 0 ? std::size_t(st.st_size) : 0;
        return true;
    }

    std::size_t Size() const { return m_size; }

    // Reads up to `count` bytes; 0 at the end of the file, -1 on an error.
    long Read(char* buffer, std::size_t count) {
        ssize_t n;
        do
            n = ::read(m_fd, buffer, count);
        while (n < 0 && errno == EINTR);
        return long(n);
    }

    // Appends up to `count` bytes, as Read.
    long Append(std::string& bytes, std::size_t count) {
        const std::size_t old = bytes.size();
        bytes.resize(old + count);
        const long n = Read(&bytes[old], count);
        bytes.resize(old + (n > 0 ? std::size_t(n) : 0));
        return n;
    }

private:
    int m_fd = -1;
    std::size_t m_size = 0;
};

// A version is read from the front of its text; past the range of an int it
// is the limit it passes.
int LeadingInteger(const std::string& text) {
    int64_t value = 0;
    Platform::ParseLeadingInteger(text, INT_MIN, INT_MAX, value);
    return int(value);
}

} // namespace

bool ReadRegularFile(const std::string& cp932Path, Platform::SharedFileBytes& bytes, std::string& message) {
    switch (Platform::ReadWholeFile(ToNativePath(cp932Path), bytes)) {
    case Platform::FileReadResult::Read:
        return true;
    case Platform::FileReadResult::NotRegular:
        message = kNotRegularFileMessage;
        return false;
    case Platform::FileReadResult::ReadError:
        message = "read error";
        return false;
    case Platform::FileReadResult::CannotOpen:
        break;
    }
    message = "cannot open file";
    return false;
}

bool ReadRegularFile(const std::string& cp932Path, std::string& bytes, std::string& message) {
    Platform::SharedFileBytes shared;
    if (!ReadRegularFile(cp932Path, shared, message)) {
        bytes.clear();
        return false;
    }
    bytes.assign(shared->data(), shared->size());
    return true;
}

namespace {

// The note the version probe leaves on a file's kept bytes: the version it read.
constexpr std::string_view kVersionNote = "xml-file-version";

// The version the first start tag's attributes give, or -1.
int VersionOfAttributes(const std::vector<TalXml::Attribute>& attributes) {
    for (const TalXml::Attribute& attribute : attributes)
        if (attribute.name == "version")
            return LeadingInteger(attribute.value.substr(0, 3));
    for (const TalXml::Attribute& attribute : attributes)
        if (attribute.name == "fileversion")
            return LeadingInteger(attribute.value);
    return -1;
}

} // namespace

int ReadXmlFileVersion(const std::string& cp932Path) {
    std::string name;
    std::vector<TalXml::Attribute> attributes;
    // While the store keeps files (a project being opened), the file is read
    // whole through it: the readers of the project that follow take the same
    // bytes, and the file is read from disk once.
    Platform::SharedFileBytes kept = Platform::FindCachedFile(ToNativePath(cp932Path));
    if (!kept && Platform::FileCacheIsOpen()) {
        std::string message;
        if (!ReadRegularFile(cp932Path, kept, message))
            return -1;
    }
    if (kept) {
        // The host probes the version before it opens a project and the
        // kernel plug-in probes it again when it reads its part: the first
        // reader of these bytes leaves the answer for the others.
        std::vector<std::uint64_t> note;
        if (kept->Note(kVersionNote, note) && note.size() == 1)
            return int(std::int64_t(note[0]));
        const int version =
            TalXml::ReadFirstStartTag(TalXml::TextRef(kept->data(), kept->size()), name, attributes) > 0
                ? VersionOfAttributes(attributes)
                : -1;
        kept->SetNote(kVersionNote, {std::uint64_t(std::int64_t(version))});
        return version;
    }
    RegularFile file;
    std::string message;
    if (!file.Open(cp932Path, message))
        return -1;
    std::string head;
    // The start tag is near the front; read more only while it has not ended.
    for (std::size_t part = 4096;; part *= 2) {
        const long n = file.Append(head, part);
        if (n < 0)
            return -1;
        const int found = TalXml::ReadFirstStartTag(head, name, attributes);
        if (found < 0)
            return -1;
        // A NUL ends the text for every reader.
        if (found > 0 || n == 0 || head.find('\0') != std::string::npos) {
            if (found == 0)
                return -1;
            break;
        }
    }
    return VersionOfAttributes(attributes);
}
