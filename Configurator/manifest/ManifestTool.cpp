// KuvoManifest [PROGRAM_FOLDER]: writes the manifest of the installation
// whose program folder is PROGRAM_FOLDER (Common/InstallationManifest.h), by
// default the tool's own folder: in the program folder of the build tree, in
// the data folder of an installation under a prefix. The
// build and the installation run it; a maker who changes a file of the
// installation on purpose (a template, a script) runs it again, so that the
// program takes the changed file for the installation's.

#include "Common/InstallationManifest.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr,
                     "usage: KuvoManifest [PROGRAM_FOLDER]\n"
                     "Writes %s of the installation whose program is in PROGRAM_FOLDER\n"
                     "(default: the folder of KuvoManifest): in that folder, or, installed\n"
                     "under a prefix, in PREFIX/share/kuvo-configurator.\n",
                     kInstallationManifestName);
        return 2;
    }
    std::error_code ec;
    const std::string folder =
        argc == 2 ? std::string(argv[1])
                  : std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
    if (folder.empty() || ec) {
        std::fprintf(stderr, "KuvoManifest: cannot find its own folder: %s\n", ec.message().c_str());
        return 1;
    }
    const InstallationLayout layout = InstallationLayoutOf(folder);
    std::string errorText;
    if (!WriteInstallationManifest(layout, errorText)) {
        std::fprintf(stderr, "KuvoManifest: %s\n", errorText.c_str());
        return 1;
    }
    std::printf("%s written\n", layout.manifest.c_str());
    return 0;
}
