#include "Plugins/CPU/KuvoStdCpuRZA2/UI/GPIOView.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kPins = CPort::kPinCount;

static_assert(kPins == RZAKeys::kPinFunction.kCount);

constexpr uint8_t kIselBit = 0x40;
constexpr uint8_t kFunctionBits = 0x07;

// A pin field of the port.
template <class Get, class Set> GUI::ZoltpField PinField(int k, Get get, Set set) {
    return GUI::Field<CPort>([k, get](const CPort& port) { return get(port.pins[size_t(k)]); },
                             [k, set](CPort& port, int value) { set(port.pins[size_t(k)], value); });
}

// The field of a list every pin shares, as the port's table ties it.
int CPort::Pin::*PinNumber(const RZAKeys::Setting& setting) {
    for (const CPort::Number& number : CPort::Numbers())
        if (number.setting == &setting)
            return number.field;
    RZARow::detail::NoFieldOf(setting);
}

// The rows of pin k on its line of the table at y: its number, then the
// controls in the order its function byte is built: the function (bits 0 to
// 2, the other bits cleared), then the interrupt input (bit 6).
void AddPinRows(GUI::ZoltpBindingTable& rows, int k, short y) {
    using namespace GUI;
    using Pin = CPort::Pin;
    // A list's label is its column's heading, once for every pin.
    const auto list = [y](ZoltpBinding row, short x, short cx, short drop) {
        return row.Text(0).Flags(ZB_FIRST_IF_UNMATCHED).At(x, y, cx, drop);
    };
    // The number is shown from the description.
    rows.push_back(StaticRow(IDC_PIN_LABEL + k, k == 0 ? IDS_RZA_PIN_FIRST : IDS_RZA_PIN_OTHER)
                       .At(7, short(y + 2), 9, 8));
    // The function's list is the pin's own, in its port's category.
    rows.push_back(list(RZARow::Combo(IDC_PIN_FUNCTION + k, RZAKeys::kPinFunction[k],
                                      PinField(
                                          k, [](const Pin& p) { return p.func & kFunctionBits; },
                                          [](Pin& p, int v) { p.func = uint8_t(v & kFunctionBits); })),
                        22, 74, 120));
    // The lists every pin shares, in their columns.
    const struct {
        int id;
        const RZAKeys::Setting& setting;
        short x;
        short cx;
    } columns[] = {{IDC_PIN_MODE, RZAKeys::kPinMode, 104, 65},
                   {IDC_PIN_DIRECTION, RZAKeys::kPinDirection, 175, 35},
                   {IDC_PIN_OUTPUT, RZAKeys::kPinOutput, 216, 35},
                   {IDC_PIN_INPUT, RZAKeys::kPinInput, 256, 35}};
    for (const auto& column : columns) {
        int Pin::*field = PinNumber(column.setting);
        rows.push_back(list(RZARow::Combo(column.id + k, column.setting,
                                          PinField(
                                              k, [field](const Pin& p) { return p.*field; },
                                              [field](Pin& p, int v) { p.*field = v; })),
                            column.x, column.cx, 60));
    }
    rows.push_back(
        RZARow::Check(IDC_PIN_ISEL + k, RZAKeys::kPinInterrupt,
                      PinField(
                          k, [](const Pin& p) { return (p.func & kIselBit) != 0 ? 1 : 0; },
                          [](Pin& p, int v) { p.func = uint8_t((p.func & ~kIselBit) | (v ? kIselBit : 0)); }))
            .At(297, short(y + 1), 83, 10));
}

// The port's eight pins, a line each under the column headings, as the page
// was drawn (dialog units).
GUI::ZoltpBindingTable PortRows() {
    using namespace GUI;
    const auto heading = [](UINT text, short x, short cx) {
        return StaticRow(IDC_STATIC, text).At(x, 7, cx, 8).Style(WS_GROUP);
    };
    ZoltpBindingTable rows = {
        heading(RZAKeys::kPinFunction.label, 22, 74),   heading(RZAKeys::kPinMode.label, 104, 65),
        heading(RZAKeys::kPinDirection.label, 175, 35), heading(RZAKeys::kPinOutput.label, 216, 35),
        heading(RZAKeys::kPinInput.label, 256, 35),     heading(IDS_RZA_PIN_INTERRUPT, 297, 90),
    };
    for (int k = 0; k < kPins; ++k)
        AddPinRows(rows, k, short(17 + 19 * k));
    return rows;
}

// The description element of a row of the port's page: the pin's function
// list is in the port's own category; the other lists and the check box are
// shared by every pin of every port.
DEXML::CZoltDexmlElement* FindPortElement(const CRZADocument* document, int port, const char* key,
                                          const char* name) {
    const CRZASettings* settings = document ? document->GetRZASettings() : nullptr;
    if (!settings || !key || !name)
        return nullptr;
    const CGPIOSettings& gpio = settings->gpio;
    const struct {
        const char* key;
        DEXML::CZoltDexmlElement* category;
    } shared[] = {{RZAKeys::kPinMode.parameter, gpio.GetPortMode()},
                  {RZAKeys::kPinDirection.parameter, gpio.GetPortDir()},
                  {RZAKeys::kPinOutput.parameter, gpio.GetOutput()},
                  {RZAKeys::kPinInput.parameter, gpio.GetInput()},
                  {RZAKeys::kPinInterrupt.parameter, gpio.GetIsel()}};
    const DEXML::CDexmlPort* portDescription = gpio.GetPort(port);
    const DEXML::CZoltDexmlElement* category = portDescription ? &portDescription->Elements() : nullptr;
    for (const auto& s : shared)
        if (std::strcmp(s.key, key) == 0)
            category = s.category;
    return category ? category->FindParameterControl(key, name) : nullptr;
}

GUI::ZoltpFormSpec PortSpec(const CRZADocument* document, int port) {
    GUI::ZoltpFormSpec spec{IDD_GPIO_PORT, IDS_RZA_GPIO_PORT, GUI::ZoltpFormKind::Page, 393, 215};
    spec.placedGroups = true;
    // The lists are the description's: the columns are as wide as the
    // port's items need.
    spec.comboItems = [document, port](const GUI::ZoltpBinding& row) {
        std::vector<std::string> items;
        DEXML::CZoltDexmlElement* element = FindPortElement(document, port, row.key, row.name);
        if (const DEXML::CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr)
            for (const DEXML::CZoltDexmlComboBox::Item& item : combo->GetItems())
                items.push_back(item.Shown());
        return items;
    };
    return spec;
}

} // namespace

CPageGPIOPort::CPageGPIOPort(CRZADocument* document, int port)
    : CRZAPropertyPage(
          PortSpec(document, port), PortRows(), [this]() -> void* { return Port(); },
          [this](const GUI::ZoltpBinding& row) { return FindElement(row.key, row.name); }),
      m_document(document), m_port(port) {
    for (int first : {IDC_PIN_FUNCTION, IDC_PIN_MODE, IDC_PIN_DIRECTION})
        MapControlRange(CBN_SELCHANGE, UINT(first), UINT(first + kPins - 1), [this, first](UINT id) {
            if (IsInitialised())
                UpdatePinStates(int(id) - first);
        });
}

CPort* CPageGPIOPort::Port() const {
    CRZAConfigs* configs = m_document ? m_document->GetRZAConfigs() : nullptr;
    if (!configs || m_port < 0 || m_port >= CGpio::kPortCount)
        return nullptr;
    return &configs->gpio.ports[size_t(m_port)];
}

DEXML::CZoltDexmlElement* CPageGPIOPort::FindElement(const char* key, const char* name) const {
    return FindPortElement(m_document, m_port, key, name);
}

void CPageGPIOPort::ApplyDescription() {
    if (!GetSafeHwnd())
        return;
    for (int k = 0; k < kPins; ++k)
        if (CWnd* label = GetDlgItem(IDC_PIN_LABEL + k))
            label->SetWindowText(std::to_string(k));
    CRZAPropertyPage::ApplyDescription();
}

void CPageGPIOPort::UpdateControlStates() {
    for (int k = 0; k < kPins; ++k)
        UpdatePinStates(k);
}

void CPageGPIOPort::UpdatePinStates(int k) {
    if (!IsInitialised() || !GetSafeHwnd() || k < 0 || k >= kPins)
        return;
    const CRZASettings* settings = m_document ? m_document->GetRZASettings() : nullptr;
    const DEXML::CDexmlPort* port = settings ? settings->gpio.GetPort(m_port) : nullptr;
    DEXML::CZoltDexmlElement* element = port ? port->FindPinFunctions(k) : nullptr;
    DEXML::CZoltDexmlComboBox* function = element ? element->ToComboBox() : nullptr;
    const auto enable = [this, k](int first, bool on) {
        if (CWnd* control = GetDlgItem(first + k))
            control->EnableWindow(on);
    };
    const auto selected = [this, k](int first) -> int {
        auto* box = dynamic_cast<CComboBox*>(GetDlgItem(first + k));
        const int index = box ? box->GetCurSel() : -1;
        return index >= 0 ? int(box->GetItemData(index)) : -1;
    };
    // A pin the description does not list is one the chip does not have.
    if (!function || !function->IsEnabled()) {
        for (int first :
             {IDC_PIN_FUNCTION, IDC_PIN_MODE, IDC_PIN_DIRECTION, IDC_PIN_OUTPUT, IDC_PIN_INPUT, IDC_PIN_ISEL})
            enable(first, false);
        return;
    }
    const int mode = selected(IDC_PIN_MODE);
    const int direction = selected(IDC_PIN_DIRECTION);
    enable(IDC_PIN_FUNCTION, true);
    enable(IDC_PIN_MODE, true);
    enable(IDC_PIN_DIRECTION, mode == 0);
    enable(IDC_PIN_OUTPUT, mode == 0 && direction == 3);
    enable(IDC_PIN_INPUT, mode == 0 && direction == 2);
    enable(IDC_PIN_ISEL, true);
}

CGPIOView::CGPIOView() : CRZASheetView(IDD_GPIO_VIEW, IDC_GPIO_SHEET_FRAME) {}

std::vector<std::unique_ptr<CRZAPropertyPage>> CGPIOView::MakePages() {
    // The model holds 22 ports, and the tabs are named after them.
    const CRZASettings* settings = Settings();
    const int count =
        std::clamp(settings ? settings->GetPeripheralCount("port") : 0, 0, int(CGPIOSettings::kPortCount));
    std::vector<std::unique_ptr<CRZAPropertyPage>> pages;
    for (int i = 0; i < count; ++i) {
        auto page = std::make_unique<CPageGPIOPort>(Document(), i);
        page->SetTabText(std::string("P") + CGPIOSettings::kPortCharacters[i]);
        pages.push_back(std::move(page));
    }
    return pages;
}

void CGPIOView::SheetCreated(CWnd* frame) {
    if (frame)
        frame->ShowWindow(SW_HIDE);
}

CPageGPIOPort* CGPIOView::PortPage(int index) const {
    return dynamic_cast<CPageGPIOPort*>(const_cast<CGPIOView*>(this)->Sheet().GetPage(index));
}
