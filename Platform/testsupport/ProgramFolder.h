#pragma once

// The build's program folder as a test runs the program of it: a copy made
// of hard links (quick, the same files) beside the test's own files, less
// the options file. A run of the program makes its options file beside it
// when there is none: the run's own then goes into the copy, and running
// the tests leaves the build's options as they were.

#include <filesystem>
#include <string>

namespace Platform {
namespace Test {

// Links the program folder's files under at (made afresh; on the same file
// system as the folder) and gives at.
inline std::string LinkedProgramFolder(const std::string& programFolder, const std::string& at) {
    namespace fs = std::filesystem;
    fs::remove_all(at);
    fs::create_directories(fs::path(at).parent_path());
    fs::copy(programFolder, at, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    fs::remove(fs::path(at) / "KuvoConfigurator.settings");
    return at;
}

} // namespace Test
} // namespace Platform
