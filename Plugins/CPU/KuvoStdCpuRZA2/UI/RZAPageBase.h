#pragma once

// What the RZ/A2 pages share: the document, its description and project
// data, the index the page tree gave the page (a core, a channel), and the
// loaded flag that keeps the handlers quiet until the description has been
// applied once. Views holding a property sheet, and the property pages in
// such a sheet, share their data steps too.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAModels.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpPropertyPage.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class CRZAConfigs;
class CRZADocument;
class CRZASettings;

// The name of a channel's page: the peripheral's name (a string of the
// module) followed by the channel's number, as in "SCIF0". The module's
// resources must be the current ones.
std::string RZAChannelName(UINT nameId, int channel);

// The creation context the page tree hands every page.
struct RZAPageContext {
    CZoltpDocument* document;
    int index;
};

class CRZAFormView : public GUI::CZoltpFormView {
public:
    using GUI::CZoltpFormView::CZoltpFormView;

    // The document and the index of the context.
    void SetDocument(const void* context) override;

    CRZADocument* Document() const;
    CRZAConfigs* Configs() const;
    CRZASettings* Settings() const;
    int Index() const { return m_index; }
    bool IsLoaded() const { return m_loaded; }

protected:
    // The description applied; from now on the handlers act.
    void MarkLoaded();
    // The channel group's caption: the name of this page's channel.
    void ShowChannelName(UINT nameId);

    int m_index = 0;

private:
    bool m_loaded = false;
};

// A page of a driver switched by a "use" box (the OS timer, a UART
// channel): the rows of the group kUseRows follow the box, and an interrupt
// level typed in the edit IDC_IPL goes to the driver's kernel objects.
class CRZADriverView : public CRZAFormView {
public:
    static constexpr UINT kUseRows = 0x2;

    using CRZAFormView::CRZAFormView;

    // The box follows its element's enable flag; the rows of kUseRows are on
    // when the element is enabled and the box checked (each then by its own
    // element), off without the element.
    void UpdateControlStates() override;

protected:
    // The level typed, as a save reads it (CZoltpPageEngine::NumberOf: the
    // number the text begins with, held to the element's range); none
    // without the field.
    std::optional<uint32_t> ReadIplText() const;
    // The level the page takes now (CZoltpPageEngine::TypedInRange): the
    // one typed within the element's range, else the one from before the
    // edit; none while the page writes itself.
    std::optional<uint32_t> TypedIpl() const;
};

// A property page of a view's sheet: entering it reloads it from the model,
// leaving it saves it.
class CRZAPropertyPage : public GUI::CZoltpPropertyPage {
public:
    using GUI::CZoltpPropertyPage::CZoltpPropertyPage;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
};

// A view that is only a property sheet, placed where the template's frame
// control is (7 pixels further left), built on the first initial update.
class CRZASheetView : public CRZAFormView {
public:
    CRZASheetView(UINT templateId, int frameId);
    ~CRZASheetView() override;

    // The first time the sheet is built; then the description and the model.
    void OnInitialUpdate() override;
    // Every page's step in page order.
    void SaveData() override;
    void LoadData() override;
    // The sheet and every page enabled.
    void UpdateControlStates() override;

    GUI::CZoltpPropertySheet& Sheet() { return m_sheet.Sheet(); }

protected:
    // The pages, in tab order; the view owns them.
    virtual std::vector<std::unique_ptr<CRZAPropertyPage>> MakePages() = 0;
    // After the sheet's window exists (tab texts, the frame hidden).
    virtual void SheetCreated(CWnd* frame) { (void)frame; }

private:
    int m_frameId;
    GUI::CZoltpSheetHost m_sheet;
};

// The rows of the CPU's settings, made from their entries: the description's
// control and parameter, the label, the group of the check box that enables
// the row (CRZADriverView::kUseRows) and, for a number held in 64 bits, the
// wide edit. The page adds only what is its own: places, styles, corrections.
namespace RZARow {

GUI::ZoltpBinding Number(int id, int spinId, const RZAKeys::Setting& setting, GUI::ZoltpField field,
                         UINT flags = GUI::ZB_KILLFOCUS);
// A list whose items' data are the values, found by data or by text.
GUI::ZoltpBinding Combo(int id, const RZAKeys::Setting& setting, GUI::ZoltpField field);
GUI::ZoltpBinding Check(int id, const RZAKeys::Setting& setting, GUI::ZoltpField field);
// The radio button of one of the setting's choices (the control its entry names for it).
GUI::ZoltpBinding Radio(int id, const RZAKeys::Setting& setting, int64_t choice, GUI::ZoltpField field);
GUI::ZoltpBinding Text(int id, const RZAKeys::Setting& setting, GUI::ZoltpField field);

namespace detail {

template <class Model, class = void> struct HasNumbers : std::false_type {};
template <class Model>
struct HasNumbers<Model, std::void_t<decltype(Model::Numbers().front().setting)>> : std::true_type {};
template <class Model, class = void> struct HasFields : std::false_type {};
template <class Model>
struct HasFields<Model, std::void_t<decltype(Model::Fields().front().member)>> : std::true_type {};

// A row named a setting its model's tables do not hold: the page is wrong
// the same way every time it is built, so it stops there.
[[noreturn]] void NoFieldOf(const RZAKeys::Setting& setting);

} // namespace detail

// The field of a model's setting, as the model's tables tie them
// (Model::Numbers(), Model::Fields()): a page names the setting alone.
template <class Model> GUI::ZoltpField FieldOf(const RZAKeys::Setting& setting) {
    if constexpr (detail::HasNumbers<Model>::value)
        for (const auto& number : Model::Numbers())
            if (number.setting == &setting)
                return number.field ? GUI::Member(number.field) : GUI::Member(number.wide);
    if constexpr (detail::HasFields<Model>::value)
        for (const RZAField<Model>& field : Model::Fields())
            if (field.setting == &setting)
                return std::visit([](auto member) { return GUI::Member(member); }, field.member);
    detail::NoFieldOf(setting);
}

// The rows of a setting of Model, bound to the field its tables give it.
template <class Model>
GUI::ZoltpBinding Number(int id, int spinId, const RZAKeys::Setting& setting,
                         UINT flags = GUI::ZB_KILLFOCUS) {
    return Number(id, spinId, setting, FieldOf<Model>(setting), flags);
}
template <class Model> GUI::ZoltpBinding Combo(int id, const RZAKeys::Setting& setting) {
    return Combo(id, setting, FieldOf<Model>(setting));
}
template <class Model> GUI::ZoltpBinding Check(int id, const RZAKeys::Setting& setting) {
    return Check(id, setting, FieldOf<Model>(setting));
}
template <class Model> GUI::ZoltpBinding Radio(int id, const RZAKeys::Setting& setting, int64_t choice) {
    return Radio(id, setting, choice, FieldOf<Model>(setting));
}
template <class Model> GUI::ZoltpBinding Text(int id, const RZAKeys::Setting& setting) {
    return Text(id, setting, FieldOf<Model>(setting));
}

} // namespace RZARow
