#pragma once

#include <string>

class TiXmlElement;

// The plug-in's side of its *.plugin file: where its description, compiler
// folder, kernel plug-in and style sheet lie. Paths have their folder macros
// expanded; they are not made absolute.
class CZoltpPluginFile {
public:
    CZoltpPluginFile() = default;
    virtual ~CZoltpPluginFile() = default;

    // True when the file was parsed; else errorText holds the reason and the
    // fields keep what they held. The path and the entries have their folder
    // macros expanded with the folders the host gave at start.
    virtual bool Load(const char* path, const std::string& rootDir, const std::string& cfgDir,
                      std::string& errorText);

    const std::string& GetPath() const { return m_path; }
    const std::string& GetClass() const { return m_class; }
    const std::string& GetDllFile() const { return m_dllFile; }
    const std::string& GetDexmlFile() const { return m_dexmlFile; }
    const std::string& GetCompilerDir() const { return m_compilerDir; }
    const std::string& GetKernelPlugin() const { return m_kernelPlugin; }
    const std::string& GetStyleSheet() const { return m_styleSheet; }

protected:
    // Entries a kind of plug-in file adds, read from the file's first
    // element once the common ones are.
    virtual void ReadMore(const TiXmlElement& /*root*/) {}
    // An entry's path with the folders of the Load running.
    std::string ExpandPathMacros(const std::string& path) const;

    std::string m_rootDir;
    std::string m_cfgDir;

    std::string m_path;
    std::string m_class;
    std::string m_dllFile;
    std::string m_dexmlFile;
    std::string m_compilerDir;
    std::string m_kernelPlugin;
    std::string m_styleSheet;
};

// The path with a leading folder macro ($(KUVO_ROOT), $(KUVO_CFG),
// $(KUVO_CFG_CMP), $(KUVO_CFG_STD)) replaced by the folders the host gave at
// start. Parts are split at '/' and '\' and joined with '/'; a leading
// separator is kept as the root. A macro whose folder is empty stays as written.
std::string ExpandPathMacros(const std::string& path, const std::string& rootDir, const std::string& cfgDir);
