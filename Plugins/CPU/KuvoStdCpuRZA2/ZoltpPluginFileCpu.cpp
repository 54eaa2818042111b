/*
 * Adds one step to the base class's load: m_path is parsed again and the root's first ChipFile
 * gives m_chipFile.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/ZoltpPluginFileCpu.h"

#include "Common/TinyXmlFile.h"

#include <tinyxml.h>

bool CZoltpPluginFileCpu::Load(const char* path, std::string& errorText) {
    if (!CZoltpPluginFile::Load(path, errorText))
        return false;
    TiXmlDocument document;
    if (!LoadTinyXmlFile(document, m_path, errorText))
        return false;
    const TiXmlElement* root = document.RootElement();
    // As the host reads it: the first ChipFile counts.
    const TiXmlElement* chipFile = root ? root->FirstChildElement("ChipFile") : nullptr;
    // Without a ChipFile element m_chipFile keeps its value and the load still succeeds.
    if (chipFile) {
        const char* text = chipFile->GetText();
        m_chipFile = ExpandPathMacros(text ? text : "");
    }
    return true;
}
