/*
 * Reads a radio or check-box element's data through the framework's number parser; the boolean
 * reader goes through the unsigned one, so a null element reads as false.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/ParseRadioData.h"

#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltSettingReading.h"

unsigned int ParseRadioDataUInt(const DEXML::CZoltDexmlElement* element) {
    return element ? unsigned(uint32_t(ZoltParseDataNumber(element->GetValue()))) : 0;
}

bool ParseRadioDataBool(const DEXML::CZoltDexmlElement* element) {
    return ParseRadioDataUInt(element) == 1;
}
