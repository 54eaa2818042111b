/*
 * Carries out what the plug-in objects of all three kinds have in common. Start must come first:
 * it fills the texts that GetPluginInfo hands out and loads the plug-in file that NewProject takes
 * the description from. The project operations pass their work to the document and cope with there
 * being none. Errors collected on the way go to the object's message sink through ZoltpShowErrors.
 * Finish ends the object's life, so nothing may use it afterwards.
 */
#include "PluginFramework/ZoltpProductPlugin.h"

#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include "Common/TalXmlReader.h"
#include "Platform/MessageBox.h"

namespace {

// Stands in for the five info texts until Start sets them, so that GetPluginInfo hands out valid
// pointers even before that.
const char kEmpty[] = "";

// The version block of this library, read from its file once: a library
// started again (a project after discovery) is the same file.
const CTalFileVersion& ModuleVersion() {
    static const CTalFileVersion version = CTalFileVersion::FromFile(GetPluginModulePath());
    return version;
}

} // namespace

void ZoltpReadProjectChip(const boost::property_tree::ptree& project, std::string* vendor, std::string* name,
                          std::string* target) {
    if (vendor)
        *vendor = GetPtreeString("KuvoProject.CPU.chip.<xmlattr>.vendor", project);
    if (name)
        *name = GetPtreeString("KuvoProject.CPU.chip.<xmlattr>.name", project);
    if (target)
        *target = GetPtreeString("KuvoProject.CPU.chip.<xmlattr>.target", project);
}

bool ZoltpReadProjectChip(const char* projectFile, std::string* vendor, std::string* name,
                          std::string* target, ZoltErrors& errors) {
    CTalXmlReader reader(projectFile ? projectFile : "");
    std::string errorText;
    // Only the CPU section is asked for, as the three chip attributes all lie under it.
    if (!reader.ReadSections({"CPU"}, errorText)) {
        ZoltAddError(errors, errorText);
        return false;
    }
    ZoltpReadProjectChip(reader.m_tree, vendor, name, target);
    return true;
}

void ZoltpShowErrors(ZoltErrors& errors, Platform::MessageSink& messages) {
    for (const std::string& text : errors) {
        if (!text.empty())
            messages.Report(text, MB_OK | MB_ICONERROR);
    }
    // Emptying the list lets a caller pass it on to the next reader without showing the same texts
    // twice, as NewProject does.
    errors.clear();
}

template <class Kind> CZoltpProductPlugin<Kind>::CZoltpProductPlugin(const ResourceIds& ids) : m_ids(ids) {
    for (const char*& info : m_info)
        info = kEmpty;
}

template <class Kind> CZoltpProductPlugin<Kind>::~CZoltpProductPlugin() = default;

template <class Kind> void CZoltpProductPlugin<Kind>::KeepChipInfo(const ZoltpChipInfo* chip) {
    if (!chip)
        return;
    // The texts are copied, so the host's record need not outlive the call. A null has to become
    // "" because a std::string cannot be assigned from a null pointer.
    m_vendor = chip->vendor ? chip->vendor : "";
    m_chipName = chip->chipName ? chip->chipName : "";
    m_target = chip->target ? chip->target : "";
}

template <class Kind>
int CZoltpProductPlugin<Kind>::Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip,
                                     const char* pluginFile) {
    KeepHostInfo(host);
    KeepChipInfo(chip);
    // Registered before any text or picture of the module is asked for below.
    if (m_ids.registerResources)
        m_ids.registerResources();
    // A second start keeps the library the first one loaded.
    LoadLanguageLibrary();
    // The object takes its own copy first, because the info pointers set below point into it.
    // Assigning m_version again would mean setting them again too.
    m_version = ModuleVersion();
    // This one can be null, when the module has no caption for the plug-in.
    m_info[0] = GetPluginName();
    m_info[1] = m_version.GetProductName().c_str();
    m_info[2] = m_version.GetFileVersion().c_str();
    m_info[3] = m_version.GetFileDescription().c_str();
    m_info[4] = m_version.GetLegalCopyright().c_str();
    std::string errorFormat;
    {
        // The format is loaded before the plug-in file because a failed read needs it for its
        // warning. The inner block ends the resource object before that read begins.
        CZoltpModuleResource resources;
        errorFormat = ZoltpLoadString(m_ids.pluginFileError);
    }
    // The result is not looked at: with an unreadable file the plug-in still starts and answers 0,
    // and only the warning tells of it.
    LoadPluginFile(pluginFile, errorFormat, GetMessageSink());
    m_started = true;
    return 0;
}

template <class Kind> void CZoltpProductPlugin<Kind>::Finish() {
    // The pages go while the language library is still loaded and the object is whole.
    if (m_forms)
        m_forms->DestroyAllForms();
    FreeLanguageLibrary();
    // The object must have been made with new, and no member may be touched after this line.
    delete this;
}

template <class Kind> ZoltpPluginInfo* CZoltpProductPlugin<Kind>::GetPluginInfo(ZoltpPluginInfo* info) {
    if (!info)
        return info;
    // The record receives pointers, not copies, so its texts last no longer than this object.
    info->displayName = m_info[0];
    info->productName = m_info[1];
    info->fileVersion = m_info[2];
    info->fileDescription = m_info[3];
    info->legalCopyright = m_info[4];
    info->guid = m_guid.c_str();
    return info;
}

template <class Kind> HICON CZoltpProductPlugin<Kind>::GetIcon() {
    return ZoltpLoadSmallIcon(m_ids.icon);
}

template <class Kind> HBITMAP CZoltpProductPlugin<Kind>::GetBitmap() {
    return ZoltpLoadBitmap(m_ids.bitmap);
}

template <class Kind> bool CZoltpProductPlugin<Kind>::SaveProject(const char* path) {
    CZoltpDocument* document = GetDocument();
    if (!document)
        return false;
    ZoltErrors errors;
    const bool saved = document->SaveAs(path, errors);
    // Shown whatever SaveAs returned, so messages from a save that succeeded are not lost.
    ZoltpShowErrors(errors, GetMessageSink());
    return saved;
}

template <class Kind> bool CZoltpProductPlugin<Kind>::Validate() {
    CZoltpDocument* document = GetDocument();
    return document && document->Validate(GetLog());
}

template <class Kind> bool CZoltpProductPlugin<Kind>::Reserved15(int arg) {
    CZoltpDocument* document = GetDocument();
    return document && document->Check(arg, GetLog());
}

template <class Kind> const char* CZoltpProductPlugin<Kind>::GetPluginName() {
    CZoltpStaticModuleResource resources;
    // The returned pointer refers to m_displayName, so it holds only until the next call rewrites
    // that string. An id of 0 gives an empty name and therefore null.
    m_displayName = m_ids.pluginName ? ZoltpLoadString(m_ids.pluginName) : std::string();
    return m_displayName.empty() ? nullptr : m_displayName.c_str();
}

template <class Kind> int CZoltpProductPlugin<Kind>::NewProject(const char* initialProjectFile) {
    if (CZoltpDocument* document = GetDocument()) {
        document->Reset();
        ZoltErrors errors;
        document->LoadDescription(GetPluginFile()->GetDexmlFile().c_str(), errors);
        // Showing the description's errors here puts them ahead of the project's and empties the
        // list for Open.
        ZoltpShowErrors(errors, GetMessageSink());
        if (initialProjectFile)
            document->Open(initialProjectFile, errors);
        ZoltpShowErrors(errors, GetMessageSink());
    }
    // The pages are made even when there is no document.
    CreateForms();
    return 0;
}

template <class Kind>
int CZoltpProductPlugin<Kind>::GenerateSource(const char* outputDir, const char* compilerName) {
    CZoltpDocument* document = GetDocument();
    // Any result of Generate other than 0 becomes -1, so 3 also gives -1.
    return document && document->Generate(outputDir, compilerName, GetLog()) == 0 ? 0 : -1;
}

template <class Kind> int CZoltpProductPlugin<Kind>::OutputResource(const char* outputDir) {
    if (CZoltpDocument* document = GetDocument())
        document->OutputResource(outputDir, GetLog());
    return 0;
}

// The member bodies are visible only here, and the header declares these instantiations extern. A
// further kind needs a line in both places, or its users will not link.
template class CZoltpProductPlugin<CZoltpKernelPlugin>;
template class CZoltpProductPlugin<CZoltpCpuPlugin>;
template class CZoltpProductPlugin<CZoltpMiddlePlugin>;
