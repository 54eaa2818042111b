#include "PluginFramework/ZoltCImplementationNames.h"

#include <algorithm>

const ZoltCImplementationName* ZoltFindCImplementationName(std::string_view name) {
    const ZoltCImplementationNameList names = ZoltCImplementationNames();
    const ZoltCImplementationName* found = std::lower_bound(
        names.begin(), names.end(), name, [](const ZoltCImplementationName& entry, std::string_view text) {
            return std::string_view(entry.name) < text;
        });
    return found != names.end() && std::string_view(found->name) == name ? found : nullptr;
}
