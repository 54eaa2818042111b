#pragma once

// A setting of a model that is no number of its table (Numbers()): a use box
// (the element's enable attribute), a text, a value the description alone
// gives. With the numbers, a model's tables tie every setting a page shows
// to its field, once.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include <cstdint>
#include <string>
#include <variant>

template <class Model> struct RZAField {
    const RZAKeys::Setting* setting;
    std::variant<bool Model::*, std::string Model::*, uint64_t Model::*> member;
};
