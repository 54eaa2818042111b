#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"

#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraSettings.h"

const DEXML::CZoltDexmlElement* NetCategory(const char* name) {
    const CLirraSettings* settings = LirraSettings();
    DEXML::CZoltDexmlElement* element = settings ? settings->FindChild(name) : nullptr;
    return element ? element->ToCategory() : nullptr;
}

GUI::ZoltpElementLookup NetLookup(const char* category) {
    return GUI::LookupUnder([category] { return NetCategory(category); });
}
