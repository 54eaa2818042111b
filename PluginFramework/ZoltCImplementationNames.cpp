#include "PluginFramework/ZoltCImplementationNames.h"

#include <algorithm>
#include <vector>

const ZoltCImplementationName* ZoltFindCImplementationName(std::string_view name) {
    const ZoltCImplementationNameList names = ZoltCImplementationNames();
    // The names with their lengths, in the table's order: a search measures
    // none of them again (validation looks up every name a project gives).
    static const std::vector<std::string_view> views = [names] {
        std::vector<std::string_view> all;
        all.reserve(names.count);
        for (const ZoltCImplementationName& entry : names)
            all.emplace_back(entry.name);
        return all;
    }();
    const auto found = std::lower_bound(views.begin(), views.end(), name);
    return found != views.end() && *found == name ? &names.first[found - views.begin()] : nullptr;
}
