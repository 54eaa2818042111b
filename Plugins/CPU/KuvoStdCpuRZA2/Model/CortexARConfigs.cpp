/*
 * Reads and writes the CPU section of a project file, with a core list shaped by the chip
 * description. Load reads the file and passes the tree to LoadSection, which also accepts a tree
 * read elsewhere and goes through versions, cores and chip sections in that order. Save and Export
 * share Write and differ in the file kind handed down to the section writers. The virtual read and
 * write steps are where a derived class adds its own sections.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CortexARConfigs.h"

#include "Common/StringUtils.h"

#include "PluginFramework/ZoltXmlFile.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpProductPlugin.h"

#include "Common/TalXmlReader.h"

namespace pt = boost::property_tree;

bool CCortexARConfigs::Load(const char* projectFile, ConfigsVersionInfo*, ZoltErrors& errors) {
    CTalXmlReader reader(projectFile ? projectFile : "");
    std::string errorText;
    if (!reader.ReadSectionsFlat({"CPU"}, {kCpuDeferredPins}, errorText)) {
        ZoltAddError(errors, errorText);
        return false;
    }
    // The reader goes along with its tree so that ReadChipSections can still use it. It lives in
    // this call alone, so an override must not keep the pointer.
    return LoadSection(reader.m_tree, &reader);
}

bool CCortexARConfigs::LoadSection(const pt::ptree& tree, CTalXmlReader* reader) {
    const auto project = tree.get_child_optional("KuvoProject");
    if (!project || project->empty())
        return false;
    const auto cpu = project->get_child_optional("CPU");
    if (!cpu || cpu->empty())
        return false;
    // The checks above come first, so a tree without a filled CPU section leaves the present cores
    // and kept section untouched.
    Reset();
    // What the section holds that is no value of its setting is kept for
    // validation, under the names of the objects validation names.
    CZoltReadScope scope(m_readLog);
    ReadVersion(*cpu);
    ReadCores(*cpu);
    ReadChipSections(*cpu, reader);
    return true;
}

bool CCortexARConfigs::Save(const char* projectFile, const ConfigsVersionInfo* in, ZoltErrors& errors) {
    return Write(projectFile, in, "tvc", errors);
}

bool CCortexARConfigs::Export(const char* exportFile, const ConfigsVersionInfo* in, ZoltErrors& errors) {
    return Write(exportFile, in, "xml", errors);
}

void CCortexARConfigs::Reset() {
    cores.clear();
    m_keptSection.reset();
    m_readLog.Clear();
}

void CCortexARConfigs::ApplyDescription(CKuvoStdCpuSettingsBase* description) {
    CKuvoStdCpuConfigsBase::ApplyDescription(description);
    BuildCores();
}

void CCortexARConfigs::BuildCores() {
    cores.clear();
    const CCortexARSettings* settings = GetCortexARSettings();
    // Without a description the count is 0 and the core list stays empty.
    const int count = settings ? settings->GetCoreCount() : 0;
    for (int i = 0; i < count; ++i)
        cores.push_back(settings->CreateCoreModel(i));
}

bool CCortexARConfigs::IsExport(const char* fileKind) {
    return fileKind && EqualsAsciiNoCase(fileKind, "xml");
}

bool CCortexARConfigs::ReadCores(const pt::ptree& cpuNode) {
    // The list is rebuilt before reading, so a core missing from the file has its defaults and not
    // values of an earlier project.
    BuildCores();
    // A section without cores leaves each core its defaults.
    const auto mpcore = cpuNode.get_child_optional("MPCore");
    if (!mpcore)
        return true;
    // Cores are matched by position, not by name. With two cores in the description, a third
    // `Core` in the file is ignored; with one `Core` in the file, the second core keeps its
    // defaults.
    size_t next = 0;
    for (const auto& child : *mpcore) {
        if (child.first != "Core")
            continue;
        if (next == cores.size())
            break;
        cores[next++].Load(child.second);
    }
    return true;
}

bool CCortexARConfigs::WriteCores(pt::ptree& cpuNode, const char* fileKind) {
    pt::ptree& mpcore = cpuNode.add_child("MPCore", pt::ptree());
    for (const auto& core : cores)
        core.Save(mpcore.add_child("Core", pt::ptree()), IsExport(fileKind));
    return true;
}

bool CCortexARConfigs::ReadVersion(const pt::ptree&) {
    // No version of the section reads differently yet: the versions are not kept.
    return true;
}

// The cores have been read by the time this runs, so an override may rely on them.
bool CCortexARConfigs::ReadChipSections(const pt::ptree&, CTalXmlReader*) {
    return true;
}

bool CCortexARConfigs::WriteChip(pt::ptree& cpuNode, const char*) {
    const CCortexARSettings* settings = GetCortexARSettings();
    const CCortexARSettings::ChipPlugin* plugin = settings ? settings->GetPlugin() : nullptr;
    pt::ptree& chip = cpuNode.add("chip", "");
    chip.put("<xmlattr>.vendor", plugin ? plugin->GetVendor() : std::string());
    chip.put("<xmlattr>.name", plugin ? plugin->GetChipName() : std::string());
    chip.put("<xmlattr>.target", plugin ? plugin->GetTarget() : std::string());
    return true;
}

bool CCortexARConfigs::WriteChipSections(pt::ptree&, const char*) {
    return true;
}

bool CCortexARConfigs::Write(const char* file, const ConfigsVersionInfo* in, const char* fileKind,
                             ZoltErrors& errors) {
    std::string error;
    const bool written = ZoltRewriteProjectFile(
        file ? file : "",
        [&](pt::ptree& project) {
            // The host writes the file anew before every save; a section left from elsewhere is replaced.
            project.erase("CPU");
            // A kept section goes back whole, with its own version attributes, and nothing from
            // the model is written over it.
            if (m_keptSection) {
                project.add_child("CPU", *m_keptSection);
                return;
            }
            pt::ptree& cpu = project.add_child("CPU", pt::ptree());
            cpu.put("<xmlattr>.fileversion", in ? in->fileversion : kFileVersion);
            cpu.put("<xmlattr>.pluginversion", in ? in->pluginversion : kPluginVersion);
            // The path uses "/" as its separator because the default "." would split an attribute
            // name such as "a.b" into two levels.
            if (in && in->extraAttrName && *in->extraAttrName)
                cpu.put(pt::ptree::path_type(std::string("<xmlattr>/") + in->extraAttrName, '/'),
                        std::string(in->extraAttrValue ? in->extraAttrValue : ""));
            WriteChip(cpu, fileKind);
            WriteCores(cpu, fileKind);
            WriteChipSections(cpu, fileKind);
        },
        error);
    ZoltAddError(errors, error);
    return written;
}
