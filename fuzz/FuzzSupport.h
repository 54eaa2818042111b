#pragma once

// What the fuzz targets share: the input as a file of the run's own (the
// readers read files), a failed expectation that ends the run with its
// reason, and a quiet process (message boxes answered at once, no output
// lines).

#include "Common/PathUtils.h"
#include "Platform/MessageBox.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzz {

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

inline void Expect(bool condition, const char* what) {
    if (!condition)
        Fail(what);
}

// A file in the temporary folder named for the process and the target.
inline std::string InputPath(const std::string& name) {
    return JoinPath(GetTempFolder(), "fuzz-" + name + "." + std::to_string(getpid()));
}

inline void WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!out)
        Fail("cannot write the input file");
}

// The readers' boxes and the plug-ins' output lines would only slow the run.
inline void Quiet() {
    Platform::SetMessageBoxHandler([](const Platform::MessageBoxRequest& request) {
        return Platform::DefaultMessageBoxAnswer(request.type);
    });
    if (!std::freopen("/dev/null", "w", stdout))
        Fail("cannot silence the standard output");
}

} // namespace fuzz
