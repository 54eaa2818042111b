#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiTexts.h"

CLirraStdDocument* LirraDocument() {
    return GetLirraDocument();
}

CLirraConfigs* LirraConfigs() {
    CLirraStdDocument* document = LirraDocument();
    return document ? &document->GetLirraConfigs() : nullptr;
}

CLirraSettings* LirraSettings() {
    CLirraStdDocument* document = LirraDocument();
    return document ? &document->GetLirraSettings() : nullptr;
}

const DEXML::CZoltDexmlElement* LirraGeneralCategory(const char* sub) {
    const CLirraSettings* settings = LirraSettings();
    if (!settings)
        return nullptr;
    DEXML::CZoltDexmlElement* element =
        sub ? settings->FindParameterControl("General", sub) : settings->FindChild("General");
    return element ? element->ToCategory() : nullptr;
}

GUI::ZoltpElementLookup LirraGeneralLookup(const char* sub) {
    return GUI::LookupUnder([sub] { return LirraGeneralCategory(sub); });
}

unsigned LirraRuleVersion() {
    const CLirraStdDocument* document = LirraDocument();
    return document && document->GetLatestVersion() ? document->GetStackVersion() : 0;
}

GUI::ZoltpBinding OptionRow(int id, int32_t StackOptions::*field, UINT flags) {
    const StackOptionEntry* entry = FindStackOption(field);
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
                          const char* parameter, const char* control, unsigned flags) {
    if (isFlag)
        return GUI::CheckRow(id, control, parameter, std::move(field));
    if (flags & kKeyComboData)
        return isText
                   ? GUI::ComboRow(id, control, parameter, std::move(field), GUI::ZoltpComboRule::ElementData,
                                   0)
                   : GUI::ComboRow(id, control, parameter, std::move(field), GUI::ZoltpComboRule::DataText);
    if (flags & kKeyRadioData)
        return GUI::RadioRow(id, control, parameter, std::move(field), GUI::ZoltpChoice::DataEquals);
    if (isText)
        return GUI::TextRow(id, control, parameter, std::move(field));
    GUI::ZoltpBinding row = GUI::NumberRow(id, spinId, control, parameter, std::move(field));
    if (isSigned)
        row.Signed();
    return row;
}

} // namespace AppRowDetail
