// Times the readers of a project file one by one, in this process, after one
// warm-up each: the version probe, the form check alone, the host's header
// (root attributes and the plug-in list), the kernel's section (its objects
// one at a time, into the kernel model) and, for comparison, the whole file
// as one tree (ours, and the library's reader on the same bytes). Prints the
// median of the runs in milliseconds. With ONLY, only the readers whose
// names hold that text run (for a profiler).
//   ReaderBench PROJECT [RUNS [ONLY]]

#include "BenchTiming.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdConfigs.h"

#include "Common/TalXmlFile.h"
#include "Common/TalXmlReader.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ReaderBench PROJECT [RUNS [ONLY]]\n");
        return 2;
    }
    const std::string project = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string only = argc > 3 ? argv[3] : "";
    std::string error;
    std::size_t objects = 0;

    const std::pair<const char*, std::function<bool()>> readers[] = {
        {"version probe (start tag)", [&] { return ReadXmlFileVersion(project) >= 0; }},
        {"form check (whole file)", [&] { return CTalXmlReader(project).Check(error); }},
        {"header (root and Plugins)",
         [&] { return CTalXmlReader(project).ReadSections({"Plugins"}, error); }},
        {"kernel section into the model",
         [&] {
             CKernelStdConfigs configs(nullptr);
             ZoltErrors errors;
             const bool loaded = configs.Load(project.c_str(), nullptr, errors);
             objects = configs.tasks.size() + configs.semaphores.size() + configs.eventFlags.size() +
                       configs.dataQueues.size() + configs.mailboxes.size() + configs.mutexes.size() +
                       configs.messageBuffers.size() + configs.rendezvousPorts.size() +
                       configs.fixedMemPools.size() + configs.variableMemPools.size() +
                       configs.cyclicHandlers.size() + configs.alarmHandlers.size() +
                       configs.intHandlers.size() + configs.isrs.size() + configs.devs.size();
             return loaded;
         }},
        {"whole file as one tree", [&] { return CTalXmlReader(project).Read(error); }},
        {"the library's reader, whole file",
         [&] {
             std::ifstream in(project, std::ios::binary);
             boost::property_tree::ptree tree;
             boost::property_tree::read_xml(in, tree);
             return !tree.empty();
         }},
    };
    for (const auto& reader : readers)
        if (std::string(reader.first).find(only) != std::string::npos)
            std::printf("%-36s %9.1f ms\n", reader.first, MedianMilliseconds(runs, reader.second));
    std::printf("(%zu kernel objects)\n", objects);
    return 0;
}
