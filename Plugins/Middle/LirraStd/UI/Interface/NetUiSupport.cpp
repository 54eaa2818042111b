/*
 * Finds a category of the document's description settings by name, and wraps that search as the
 * element lookup for a page's rows.
 */
#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"

#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

const DEXML::CZoltDexmlElement* NetCategory(const CLirraStdDocument& document, const char* name) {
    DEXML::CZoltDexmlElement* element = document.GetLirraSettings().FindChild(name);
    return element ? element->ToCategory() : nullptr;
}

GUI::ZoltpElementLookup NetLookup(const CLirraStdDocument& document, const char* category) {
    // The document is captured by reference and must outlive the lookup.
    return GUI::LookupUnder([&document, category] { return NetCategory(document, category); });
}
