#include "Configurator/HostStrings.h"

#include "Configurator/HostResources.h"
#include "Platform/Resources.h"

#include <initializer_list>

namespace {

HINSTANCE& HostStringModule() {
    static HINSTANCE module = nullptr;
    return module;
}

} // namespace

void SetHostStringModule(HINSTANCE module) {
    HostStringModule() = module;
}

std::string LoadHostString(int id) {
    // The host's own modules by handle: while a plug-in runs, its module is
    // the current one, and its strings may share the ids.
    // On the stack: a string is loaded for every line and message, and a
    // zeroed heap block each time cost more than the lookup.
    char buffer[4096];
    for (HINSTANCE module : {HostStringModule(), RegisterHostResources()}) {
        if (module && LoadString(module, static_cast<UINT>(id), buffer, static_cast<int>(sizeof buffer)) > 0)
            return std::string(buffer);
    }
    return std::string();
}

std::string FormatHostString(int id, std::initializer_list<std::string> args) {
    const std::string format = LoadHostString(id);
    std::string result;
    auto arg = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char directive = format[i + 1];
            if (directive == '%') {
                result += '%';
                ++i;
                continue;
            }
            if (directive == 's' || directive == 'd') {
                if (arg != args.end())
                    result += *arg++;
                ++i;
                continue;
            }
        }
        result += format[i];
    }
    return result;
}
