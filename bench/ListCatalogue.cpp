// Names every list the TCP/IP stack's section of a project can hold, one
// path below the section a line, as the stack's model reads them (its
// tables, not a copy): bench/growth.sh grows each one it has a recipe for
// and fails for one it neither grows nor knows to be bounded.
//   ListCatalogue

#include "Plugins/Middle/LirraStd/Model/LirraConfigs.h"

#include <cstdio>

int main() {
    for (const std::string& list : CLirraConfigs::Lists())
        std::printf("%s\n", list.c_str());
    return 0;
}
