#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/CortexARSettings.h"

// The description root of the RZ/A2 chips.
class CRZASettings : public CCortexARSettings {};
