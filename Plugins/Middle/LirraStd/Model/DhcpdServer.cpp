#include "DhcpdServer.h"

bool AppendDhcpdOptionIfNew(std::vector<DhcpdOption>& options, const DhcpdOption& option) {
    for (const DhcpdOption& held : options)
        if (held.code == option.code)
            return false;
    options.push_back(option);
    return true;
}
