// The floor of a headless run: the least work that yields the bytes a real
// run wrote. It reads the project file with one read, scans it once without
// building a tree (every element, attribute and text seen in passing),
// formats each field it meets (an attribute's or a leaf element's value; a
// number is read and written again as a number) into one buffer, and writes
// every file of a real run's output folder into a scratch folder with one
// write each. No script engine, no model, no checks: what a generator that
// knew the output by heart would still have to do.
//   ReferenceBench PROJECT OUTPUT-OF-A-RUN SCRATCH
// It prints the number of fields it formatted and the bytes it wrote.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool ReadAll(const char* path, std::string& bytes) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0;
    bytes.resize(ok ? size_t(status.st_size) : 0);
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::read(fd, &bytes[done], bytes.size() - done);
        ok = n > 0;
        done += ok ? size_t(n) : 0;
    }
    ::close(fd);
    return ok;
}

bool WriteAll(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        done += ok ? size_t(n) : 0;
    }
    return ::close(fd) == 0 && ok;
}

// One field as a generator writes it: "name = value," with a number formatted as a number.
void Format(std::string& out, std::string_view name, std::string_view value) {
    out.append("  ").append(name).append(" = ");
    long number = 0;
    const char* end = value.data() + value.size();
    const auto parsed = std::from_chars(value.data(), end, number);
    if (!value.empty() && parsed.ec == std::errc() && parsed.ptr == end) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    } else {
        out.append(value);
    }
    out.append(",\n");
}

bool IsNameChar(char c) {
    return c != '>' && c != '/' && c != '=' && c != ' ' && c != '\t' && c != '\r' && c != '\n';
}

// Scans the document once: every attribute, and the text of every element
// that holds text only, is formatted. Returns the number of fields.
size_t Scan(std::string_view text, std::string& out) {
    size_t fields = 0;
    size_t i = 0;
    std::string_view open; // the element whose start tag was the last thing seen
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const char kind = i + 1 < text.size() ? text[i + 1] : '\0';
        if (kind == '?' || kind == '!') { // declaration or comment
            const size_t end = text.find(kind == '!' && text.compare(i, 4, "<!--") == 0 ? "-->" : ">", i);
            i = end == std::string_view::npos ? text.size() : end + 1;
            continue;
        }
        if (kind == '/') { // end tag: the text since the start tag of the same element is its value
            size_t nameEnd = i + 2;
            while (nameEnd < text.size() && IsNameChar(text[nameEnd]))
                ++nameEnd;
            if (!open.empty() && text.substr(i + 2, nameEnd - i - 2) == open) {
                const size_t valueStart = size_t(open.data() + open.size() - text.data());
                const size_t gt = text.find('>', valueStart);
                Format(out, open, text.substr(gt + 1, i - gt - 1));
                ++fields;
            }
            open = {};
            i = text.find('>', nameEnd);
            continue;
        }
        size_t p = i + 1;
        while (p < text.size() && IsNameChar(text[p]))
            ++p;
        const std::string_view name = text.substr(i + 1, p - i - 1);
        // Attributes: name="value" pairs up to the end of the tag.
        for (;;) {
            while (p < text.size() &&
                   (text[p] == ' ' || text[p] == '\t' || text[p] == '\r' || text[p] == '\n'))
                ++p;
            if (p >= text.size() || text[p] == '>' || text[p] == '/')
                break;
            const size_t attributeStart = p;
            while (p < text.size() && IsNameChar(text[p]))
                ++p;
            const std::string_view attribute = text.substr(attributeStart, p - attributeStart);
            const size_t quote = text.find_first_of("\"'", p);
            if (quote == std::string_view::npos)
                return fields;
            const size_t close = text.find(text[quote], quote + 1);
            if (close == std::string_view::npos)
                return fields;
            Format(out, attribute, text.substr(quote + 1, close - quote - 1));
            ++fields;
            p = close + 1;
        }
        const bool empty = p < text.size() && text[p] == '/';
        open = empty ? std::string_view() : name;
        if (empty) {
            Format(out, name, {});
            ++fields;
        }
        i = p;
    }
    return fields;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: ReferenceBench PROJECT OUTPUT-OF-A-RUN SCRATCH\n");
        return 2;
    }
    std::string project;
    if (!ReadAll(argv[1], project)) {
        std::fprintf(stderr, "bench: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string formatted;
    formatted.reserve(project.size());
    const size_t fields = Scan(project, formatted);

    fs::create_directories(argv[3]);
    size_t written = 0;
    std::string bytes;
    for (const auto& entry : fs::directory_iterator(argv[2])) {
        if (!entry.is_regular_file())
            continue;
        if (!ReadAll(entry.path().c_str(), bytes) ||
            !WriteAll((fs::path(argv[3]) / entry.path().filename()).string(), bytes)) {
            std::fprintf(stderr, "bench: cannot copy %s\n", entry.path().c_str());
            return 1;
        }
        written += bytes.size();
    }
    std::printf("%zu fields formatted (%zu bytes), %zu bytes written\n", fields, formatted.size(), written);
    return 0;
}
