/*
 * Ties the project data to a CRZASettings description, handed as a pointer to the base.
 */
#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/CortexARConfigs.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/RZASettings.h"

// The RZ/A2 project data.
class CRZAConfigs : public CCortexARConfigs {
public:
    explicit CRZAConfigs(CRZASettings* description) : CCortexARConfigs(description) {}
};
