#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltpPluginFileCpu.h"

#include <tinyxml.h>

void CZoltpPluginFileCpu::ReadMore(const TiXmlElement& root) {
    // As the host reads it: the first ChipFile counts.
    const TiXmlElement* chipFile = root.FirstChildElement("ChipFile");
    if (chipFile) {
        const char* text = chipFile->GetText();
        m_chipFile = ExpandPathMacros(text ? text : "");
    }
}
