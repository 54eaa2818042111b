#pragma once

#include "PluginFramework/ZoltDexmlElement.h"

// The CPU plug-in's layer of description roots.
class CKuvoStdCpuSettingsBase : public DEXML::CZoltDexmlSettings {};
