#pragma once

#include "PluginFramework/ZoltpPluginFile.h"

#include <string>

// The CPU plug-in's *.plugin file: the common entries and the chip catalogue.
class CZoltpPluginFileCpu : public CZoltpPluginFile {
public:
    // The chip catalogue, folder macros expanded; "" when the file names none.
    const std::string& GetChipFile() const { return m_chipFile; }

protected:
    void ReadMore(const TiXmlElement& root) override;

    std::string m_chipFile;
};
