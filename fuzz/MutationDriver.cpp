// A small mutation driver for the fuzz target where libFuzzer is not used
// (a GCC build, the sanitizer job): it runs the seeds, then inputs made from
// them by byte flips, XML tokens, cut, copied and spliced ranges, and deep
// or wide runs of elements and attributes, until the run or time budget is
// spent. It knows no coverage; it finds what the seeds' neighbourhood holds.
// An input that makes the target fail is kept as a file (see -artifact).
//   ReaderFuzz [-runs=N] [-max_total_time=S] [-seed=N] [-artifact=FILE] SEEDS...
// SEEDS are files or folders of files.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
std::string g_artifact = "reader-fuzz-failure.xml";

// Called as the process dies (a sanitizer's report, a signal): plain system
// calls only.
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
    const char note[] = "reader fuzz: the failing input is kept\n";
    (void)!::write(2, note, sizeof note - 1);
}

void OnFatalSignal(int number) {
    KeepCurrentInput();
    std::signal(number, SIG_DFL);
    std::raise(number);
}

const char* const kTokens[] = {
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
};

class Mutator {
public:
    Mutator(std::vector<std::string> seeds, uint32_t seed) : m_seeds(std::move(seeds)), m_random(seed) {}

    std::string Next() {
        std::string text = m_seeds[Below(m_seeds.size())];
        const std::size_t count = 1 + Below(4);
        for (std::size_t i = 0; i < count; ++i)
            Mutate(text);
        return text;
    }

private:
    std::size_t Below(std::size_t n) { return n ? std::size_t(m_random() % n) : 0; }

    void Mutate(std::string& text) {
        const std::size_t at = Below(text.size() + 1);
        switch (Below(9)) {
        case 0: // flip a bit
            if (!text.empty())
                text[Below(text.size())] ^= char(1u << Below(8));
            break;
        case 1: // a token
            text.insert(at, kTokens[Below(std::size(kTokens))]);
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
        default: // a byte XML cares about
            if (!text.empty())
                text[Below(text.size())] = "<>/=\"'&#;!?[]-\n\0"[Below(16)];
            break;
        }
    }

    std::vector<std::string> m_seeds;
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

void Run(const std::string& input) {
    g_current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(g_current.data()), g_current.size());
}

} // namespace

int main(int argc, char** argv) {
    long runs = -1;
    double seconds = 60;
    uint32_t seed = std::random_device()();
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        std::string value;
        if (Option(argument, "runs", value)) {
            runs = std::atol(value.c_str());
        } else if (Option(argument, "max_total_time", value)) {
            seconds = std::atof(value.c_str());
        } else if (Option(argument, "seed", value)) {
            seed = uint32_t(std::strtoul(value.c_str(), nullptr, 10));
        } else if (Option(argument, "artifact", value)) {
            g_artifact = value;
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
                     "usage: ReaderFuzz [-runs=N] [-max_total_time=S] [-seed=N] [-artifact=FILE] SEEDS...\n");
        return 2;
    }
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(KeepCurrentInput);
    for (int number : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(number, OnFatalSignal);
    LLVMFuzzerInitialize(&argc, &argv);
    for (const std::string& text : seeds)
        Run(text);

    Mutator mutator(seeds, seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long done = 0;
    while ((runs < 0 || done < runs) && (runs >= 0 || std::chrono::steady_clock::now() < end)) {
        Run(mutator.Next());
        ++done;
    }
    std::fprintf(stderr, "reader fuzz: %zu seeds and %ld inputs made from them (random seed %u)\n", seeds.size(),
                 done, seed);
    std::fprintf(stderr, "fuzz: %ld passed, 0 failed\n", long(seeds.size()) + done);
    return 0;
}
