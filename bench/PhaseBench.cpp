// Times the kernel plug-in's part of a headless run phase by phase, in this
// process, with the installed description and scripts: the kernel section
// read into the model, the validation, the generator scripts and the JSON
// resource files. Prints the median of the runs (after one warm-up) in
// milliseconds. With ONLY, only the phases whose names hold that text run
// after the project is read (for a profiler).
//   PhaseBench PROJECT PLUGIN-FOLDER OUTPUT-FOLDER [RUNS [ONLY]]

#include "BenchTiming.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "Common/PathUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// A failed phase says why: its error lines go to standard error.
void PrintLogErrors(const ZoltpLogMessage* message) {
    if (message && message->type == ZOLTP_LOG_ERROR)
        std::fprintf(stderr, "bench: %.*s\n", message->length, message->text);
}

// The messages of a failed read, one to a line on standard error.
void PrintErrors(const ZoltErrors& errors) {
    for (const std::string& text : errors)
        std::fprintf(stderr, "bench: %s\n", text.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: PhaseBench PROJECT PLUGIN-FOLDER OUTPUT-FOLDER [RUNS [ONLY]]\n");
        return 2;
    }
    const std::string project = argv[1];
    const std::string folder = argv[2];
    const std::string output = argv[3];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 5;
    const std::string only = argc > 5 ? argv[5] : "";

    CKernelStdDocument document;
    document.Initialize();
    ZoltErrors errors;
    if (!document.LoadDescription(JoinPath(folder, "KuvoStdKnlCortexA.dexml").c_str(), errors)) {
        PrintErrors(errors);
        std::fprintf(stderr, "bench: no kernel description in %s\n", folder.c_str());
        return 1;
    }
    document.SetScriptFolder(folder);
    if (!document.Open(project.c_str(), errors)) {
        PrintErrors(errors);
        std::fprintf(stderr, "bench: %s cannot be read\n", project.c_str());
        return 1;
    }

    const std::pair<const char*, std::function<bool()>> phases[] = {
        {"kernel section into the model",
         [&] {
             errors.clear();
             const bool opened = document.Open(project.c_str(), errors);
             PrintErrors(errors);
             return opened;
         }},
        {"validation", [&] { return document.Validate(nullptr); }},
        {"generator scripts",
         [&] {
             return document.RunScriptFiles("GCC", document.GetSettings()->GetScriptFiles(), output,
                                            &PrintLogErrors);
         }},
        {"resource files", [&] { return document.OutputResource(output.c_str(), &PrintLogErrors) == 0; }},
    };
    for (const auto& phase : phases)
        if (std::string(phase.first).find(only) != std::string::npos)
            std::printf("%-32s %9.1f ms\n", phase.first, MedianMilliseconds(runs, phase.second));
    return 0;
}
