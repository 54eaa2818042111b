#include "PluginFramework/Gui/ZoltpText.h"

#include "PluginFramework/ZoltSettingReading.h"

#include <limits>

namespace GUI {

int64_t ReadLeadingInteger(const std::string& text) {
    int64_t value = 0;
    ZoltParseLeadingInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                            value);
    return value;
}

uint64_t ReadLeadingUnsigned(const std::string& text) {
    int64_t value = 0;
    if (ZoltParseLeadingInteger(text, 0, std::numeric_limits<int64_t>::max(), value) ==
        ZoltLeadingNumber::kAbove)
        return std::numeric_limits<uint64_t>::max();
    return uint64_t(value);
}

std::string FormatUnsigned(uint64_t value) {
    return std::to_string(value);
}

std::string FormatSigned(int64_t value) {
    return std::to_string(value);
}

} // namespace GUI
