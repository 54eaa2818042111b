/*
 * Links the views to the stack's document and makes binding rows from the models' tables. The
 * lookups go from the document's settings to the description's "General" category, and the
 * OptionRow functions take control, key and label from the option's table entry. MakeRow is the
 * common end of the header's row templates: they work out the field's type and flags, and it picks
 * the kind of row.
 */
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiTexts.h"

#include "PluginFramework/Gui/ZoltpFormView.h"

CLirraStdDocument* LirraDocumentOf(const GUI::CZoltpFormView& view) {
    return dynamic_cast<CLirraStdDocument*>(view.GetDocument());
}

const DEXML::CZoltDexmlElement* LirraGeneralCategory(const CLirraStdDocument* document, const char* sub) {
    if (!document)
        return nullptr;
    const CLirraSettings& settings = document->GetLirraSettings();
    DEXML::CZoltDexmlElement* element =
        sub ? settings.FindParameterControl("General", sub) : settings.FindChild("General");
    return element ? element->ToCategory() : nullptr;
}

GUI::ZoltpElementLookup LirraGeneralLookup(const CLirraStdDocument& document, const char* sub) {
    // The lambda keeps a reference to the document and the pointer sub, not a copy of its text, so
    // both must outlive the lookup. The pages pass string literals.
    return GUI::LookupUnder([&document, sub] { return LirraGeneralCategory(&document, sub); });
}

unsigned LirraRuleVersion(const CLirraStdDocument* document) {
    // The result 0 is below every limit, so a rule such as "< 300" treats an unknown version like
    // an old stack.
    return document && document->GetLatestVersion() ? document->GetStackVersion() : 0;
}

GUI::ZoltpBinding OptionRow(int id, int32_t StackOptions::*field, UINT flags) {
    const StackOptionEntry* entry = FindStackOption(field);
    // The spin is found by number alone, so the two ids must stay neighbours in the enum:
    // IDC_OPT_ARPMAX is 7008 and its spin 7009.
    GUI::ZoltpBinding row = GUI::NumberRow(id, id + 1, entry ? entry->control : nullptr,
                                           entry ? entry->key : nullptr, GUI::Member(field), flags);
    row.Signed();
    return entry ? row.Text(LirraOptionLabel(*entry)) : row;
}

GUI::ZoltpBinding OptionRow(int id, bool StackOptions::*field) {
    const StackOptionEntry* entry = FindStackOption(field);
    GUI::ZoltpBinding row =
        GUI::CheckRow(id, entry ? entry->control : nullptr, entry ? entry->key : nullptr, GUI::Member(field));
    return entry ? row.Text(LirraOptionLabel(*entry)) : row;
}

namespace AppRowDetail {

GUI::ZoltpBinding MakeRow(int id, int spinId, GUI::ZoltpField field, bool isFlag, bool isText, bool isSigned,
                          const char* parameter, const char* control, unsigned flags, UINT numberFlags) {
    using namespace GUI;
    // The order of the tests decides: a flag becomes a check box whatever the key's flags say, and
    // combo data wins over radio data if both are set.
    if (isFlag)
        return CheckRow(id, control, parameter, std::move(field));
    if (flags & kKeyComboData)
        return isText ? ComboRow(id, control, parameter, std::move(field), ZoltpComboRule::ElementData, 0)
                      : ComboRow(id, control, parameter, std::move(field), ZoltpComboRule::DataText);
    if (flags & kKeyRadioData)
        return RadioRow(id, control, parameter, std::move(field), ZoltpChoice::DataEquals);
    if (isText)
        return TextRow(id, control, parameter, std::move(field));
    ZoltpBinding row = NumberRow(id, spinId, control, parameter, std::move(field), numberFlags);
    if (isSigned)
        row.Signed();
    return row;
}

} // namespace AppRowDetail
