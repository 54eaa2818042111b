// A small mutation driver for the fuzz targets where libFuzzer is not used
// (a GCC build): it runs the seeds, then inputs made from them by byte
// flips, tokens (XML's, and a dictionary's), cut, copied, repeated and
// spliced ranges, numbers that matter to binary records, deep or wide runs of
// elements and attributes, and inputs grown up to the largest size allowed,
// until the run or time budget is spent. It knows no coverage; it finds what
// the seeds' neighbourhood holds. An input that makes the target fail, run
// too long or take too much memory is kept as a file.
//   <target> [-runs=N] [-max_total_time=S] [-seed=N] [-max_len=BYTES]
//            [-dict=FILE] [-rss_limit_mb=MB] [-timeout=S]
//            [-artifact=FILE | -artifact_prefix=PREFIX] SEEDS...
// SEEDS are files or folders of files. The options are libFuzzer's, so that
// one command line serves both.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// There only in a sanitizer's build.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

std::string g_current;
// Where the failing input goes: given with -artifact or -artifact_prefix,
// otherwise the temporary folder (never the folder the driver ran in).
std::string g_artifact;
std::string g_keptNote;

// Called as the process dies (a sanitizer's report, a signal, the time
// limit): plain system calls only.
void KeepCurrentInput() {
    const int fd = ::open(g_artifact.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        for (std::size_t done = 0; done < g_current.size();) {
            const ssize_t n = ::write(fd, g_current.data() + done, g_current.size() - done);
            if (n <= 0)
                break;
            done += std::size_t(n);
        }
        ::close(fd);
    }
    (void)!::write(2, g_keptNote.data(), g_keptNote.size());
}

void OnFatalSignal(int number) {
    KeepCurrentInput();
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void OnTimeout(int) {
    const char note[] = "fuzz: an input ran longer than the time limit\n";
    (void)!::write(2, note, sizeof note - 1);
    KeepCurrentInput();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

const char* const kXmlTokens[] = {
    "<",
    ">",
    "/>",
    "</",
    "<a>",
    "</a>",
    "<a/>",
    "=",
    "\"",
    "'",
    " x='1'",
    "&",
    "&amp;",
    "&lt;",
    "&#65;",
    "&#x41;",
    "&#",
    "&#x110000;",
    ";",
    "<!--",
    "-->",
    "<![CDATA[",
    "]]>",
    "<?",
    "?>",
    "<?xml version='1.0'?>",
    "<!DOCTYPE r [",
    "]>",
    "\n",
    "\r\n",
    "\xEF\xBB\xBF",
    "<Task CFG_TSKID=\"ID_T\">",
    "</Task>",
    "<Kernel fileversion=\"301\">",
    "</Kernel>",
    " fileversion=\"300\"",
    " version=\"2.1.0\"",
    "\x82\xA0",
    "-1",
    "4294967296",
    "2147483648",
    "0x",
};

// Numbers a binary record's fields go wrong with, as 32-bit little-endian values.
const uint32_t kNumbers[] = {0,      1,      0x7F,       0x80,       0xFF,      0x7FFF,
                             0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

// libFuzzer's dictionary format: one token a line, `"text"` or `name="text"`,
// with \\, \" and \xNN escapes; '#' starts a comment.
std::vector<std::string> ReadDictionary(const std::string& path) {
    std::vector<std::string> tokens;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open)
            continue;
        std::string token;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] == '\\' && i + 1 < close) {
                ++i;
                if (line[i] == 'x' && i + 2 < close) {
                    token += char(std::strtoul(line.substr(i + 1, 2).c_str(), nullptr, 16));
                    i += 2;
                    continue;
                }
            }
            token += line[i];
        }
        tokens.push_back(token);
    }
    return tokens;
}

class Mutator {
public:
    Mutator(std::vector<std::string> seeds, std::vector<std::string> tokens, std::size_t maxLength,
            uint32_t seed)
        : m_seeds(std::move(seeds)), m_tokens(std::move(tokens)), m_maxLength(maxLength), m_random(seed) {}

    std::string Next() {
        std::string text = m_seeds[Below(m_seeds.size())];
        const std::size_t count = 1 + Below(4);
        for (std::size_t i = 0; i < count; ++i)
            Mutate(text);
        if (text.size() > m_maxLength)
            text.resize(m_maxLength);
        return text;
    }

private:
    std::size_t Below(std::size_t n) { return n ? std::size_t(m_random() % n) : 0; }

    void Mutate(std::string& text) {
        const std::size_t at = Below(text.size() + 1);
        switch (Below(12)) {
        case 0: // flip a bit
            if (!text.empty())
                text[Below(text.size())] ^= char(1u << Below(8));
            break;
        case 1: // a token
            text.insert(at, m_tokens[Below(m_tokens.size())]);
            break;
        case 2: // cut a range
            text.erase(at, Below(64));
            break;
        case 3: { // copy a range elsewhere
            const std::size_t from = Below(text.size() + 1);
            text.insert(at, text.substr(from, Below(256)));
            break;
        }
        case 4: { // splice in a part of another seed
            const std::string& other = m_seeds[Below(m_seeds.size())];
            text.insert(at, other.substr(Below(other.size() + 1), Below(512)));
            break;
        }
        case 5: { // deep: around the limit, or far beyond it
            const std::size_t levels = Below(2) ? 250 + Below(12) : Below(5000);
            std::string open, close;
            for (std::size_t i = 0; i < levels; ++i) {
                open += "<d>";
                close += "</d>";
            }
            text.insert(at, open + (Below(2) ? close : ""));
            break;
        }
        case 6: { // wide: around the limit, or far beyond it
            const std::size_t count = Below(2) ? 250 + Below(12) : Below(5000);
            std::string attributes;
            for (std::size_t i = 0; i < count; ++i)
                attributes += " a" + std::to_string(Below(2) ? i : Below(count + 1)) + "=''";
            text.insert(at, "<w" + attributes + "/>");
            break;
        }
        case 7: // cut the end
            text.resize(at);
            break;
        case 8: { // a number a record's field goes wrong with, at a multiple of 4
            const uint32_t number = kNumbers[Below(std::size(kNumbers))];
            const std::size_t place = text.size() < 4 ? 0 : Below(text.size() / 4) * 4;
            if (text.size() < place + 4)
                text.resize(place + 4);
            std::memcpy(&text[place], &number, 4);
            break;
        }
        case 9: { // grow: a range repeated up to a size between this and the largest allowed
            if (text.empty() || Below(4) != 0)
                break;
            const std::size_t from = Below(text.size());
            const std::string range = text.substr(from, 1 + Below(4096));
            const std::size_t target =
                text.size() + Below(m_maxLength - std::min(m_maxLength, text.size()) + 1);
            std::string grown;
            grown.reserve(target);
            while (grown.size() + range.size() <= target - std::min(target, text.size()))
                grown += range;
            text.insert(at, grown);
            break;
        }
        default: // a byte XML cares about
            if (!text.empty())
                text[Below(text.size())] = "<>/=\"'&#;!?[]-\n\0"[Below(16)];
            break;
        }
    }

    std::vector<std::string> m_seeds;
    std::vector<std::string> m_tokens;
    std::size_t m_maxLength;
    std::mt19937 m_random;
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Option(const std::string& argument, const char* name, std::string& value) {
    const std::string prefix = std::string("-") + name + "=";
    if (argument.compare(0, prefix.size(), prefix) != 0)
        return false;
    value = argument.substr(prefix.size());
    return true;
}

long PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

long g_rssLimit = 0;
unsigned g_timeout = 0;
std::size_t g_largest = 0;

void Run(const std::string& input) {
    g_current = input;
    g_largest = std::max(g_largest, input.size());
    if (g_timeout)
        ::alarm(g_timeout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(g_current.data()), g_current.size());
    if (g_timeout)
        ::alarm(0);
    if (g_rssLimit && PeakMegabytes() > g_rssLimit) {
        std::fprintf(stderr, "fuzz: an input of %zu bytes took the process past %ld MB (peak %ld MB)\n",
                     input.size(), g_rssLimit, PeakMegabytes());
        KeepCurrentInput();
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    long runs = -1;
    double seconds = 60;
    uint32_t seed = std::random_device()();
    std::size_t maxLength = 0;
    std::vector<std::string> seeds;
    std::vector<std::string> tokens(std::begin(kXmlTokens), std::end(kXmlTokens));
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        std::string value;
        if (Option(argument, "runs", value)) {
            runs = std::atol(value.c_str());
        } else if (Option(argument, "max_total_time", value)) {
            seconds = std::atof(value.c_str());
        } else if (Option(argument, "seed", value)) {
            seed = uint32_t(std::strtoul(value.c_str(), nullptr, 10));
        } else if (Option(argument, "max_len", value)) {
            maxLength = std::size_t(std::strtoull(value.c_str(), nullptr, 10));
        } else if (Option(argument, "dict", value)) {
            const std::vector<std::string> more = ReadDictionary(value);
            tokens.insert(tokens.end(), more.begin(), more.end());
        } else if (Option(argument, "rss_limit_mb", value)) {
            g_rssLimit = std::atol(value.c_str());
        } else if (Option(argument, "timeout", value)) {
            g_timeout = unsigned(std::atoi(value.c_str()));
        } else if (Option(argument, "artifact", value)) {
            g_artifact = value;
        } else if (Option(argument, "artifact_prefix", value)) {
            g_artifact = value + "failure";
        } else if (argument.size() > 1 && argument[0] == '-') {
            std::fprintf(stderr, "fuzz: option %s is not known here; passed over\n", argument.c_str());
        } else if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument))
                if (entry.is_regular_file())
                    seeds.push_back(ReadAll(entry.path()));
        } else {
            seeds.push_back(ReadAll(argument));
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr,
                     "usage: %s [-runs=N] [-max_total_time=S] [-seed=N] [-max_len=BYTES] [-dict=FILE] "
                     "[-rss_limit_mb=MB] [-timeout=S] [-artifact=FILE] SEEDS...\n",
                     argv[0]);
        return 2;
    }
    // As libFuzzer: without a length, the inputs may grow past the largest seed.
    if (maxLength == 0) {
        for (const std::string& text : seeds)
            maxLength = std::max(maxLength, text.size());
        maxLength = std::max<std::size_t>(4096, 2 * maxLength);
    }
    if (g_artifact.empty()) {
        const char* temp = std::getenv("TMPDIR");
        g_artifact =
            std::string(temp && *temp ? temp : "/tmp") + "/fuzz-failure-" + std::to_string(::getpid());
    }
    g_keptNote = "fuzz: the failing input is kept in " + g_artifact + "\n";
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(KeepCurrentInput);
    for (int number : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(number, OnFatalSignal);
    std::signal(SIGALRM, OnTimeout);
    LLVMFuzzerInitialize(&argc, &argv);
    for (const std::string& text : seeds)
        Run(text);

    Mutator mutator(seeds, tokens, maxLength, seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long done = 0;
    while ((runs < 0 || done < runs) && (runs >= 0 || std::chrono::steady_clock::now() < end)) {
        Run(mutator.Next());
        ++done;
    }
    std::fprintf(stderr,
                 "fuzz: %zu seeds and %ld inputs made from them (random seed %u), the largest %zu bytes; "
                 "peak %ld MB\n",
                 seeds.size(), done, seed, g_largest, PeakMegabytes());
    std::fprintf(stderr, "fuzz: %ld passed, 0 failed\n", long(seeds.size()) + done);
    return 0;
}
