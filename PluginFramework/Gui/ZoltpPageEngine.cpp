/*
 * Ties the controls of a page to a settings model through a table of rows, which free functions
 * build and the engine walks for each job. Setup prepares the windows, ApplyDescription fills them
 * from the looked-up elements, LoadData copies the model into them and SaveData copies it back.
 * ApplyDescription belongs before LoadData, because a combo box needs its entries before one can
 * be selected. Saving, refusing and querying a typed number share the limits of LimitsOf, while
 * focus and change notifications correct the text itself. A refused entry falls back to the text
 * kept in m_before.
 */
#include "PluginFramework/Gui/ZoltpPageEngine.h"

#include "PluginFramework/Gui/ZoltDexmlControls.h"
#include "PluginFramework/Gui/ZoltpText.h"

#include "PluginFramework/TalIPv4Address.h"
#include "PluginFramework/ZoltSettingReading.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Common/Gui/TalMaskedEdit.h"

#include "Platform/Gui/Controls.h"
#include "Platform/MessageBox.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>

namespace GUI {

// ---- rows

ZoltpBinding TextRow(int id, const char* name, const char* key, ZoltpField field) {
    ZoltpBinding b;
    b.id = id;
    b.control = ZoltpControl::Text;
    b.name = name;
    b.key = key;
    b.field = std::move(field);
    return b;
}

// Starts as a text row, so name, key and field are set in one place, and then changes the kind.
// spinId may be 0 for an edit without a spin, because Control finds nothing for 0.
ZoltpBinding NumberRow(int id, int spinId, const char* name, const char* key, ZoltpField field, UINT flags) {
    ZoltpBinding b = TextRow(id, name, key, std::move(field));
    b.control = ZoltpControl::Number;
    b.spinId = spinId;
    b.flags = flags;
    return b;
}

// The meaning of bits depends on choice: a mask for BitSet and BitClear, the whole value for
// ValueIs. Flag, FlagClear, DataEquals and Otherwise do not read it from their own row.
ZoltpBinding CheckRow(int id, const char* name, const char* key, ZoltpField field, ZoltpChoice choice,
                      uint32_t bits) {
    ZoltpBinding b = TextRow(id, name, key, std::move(field));
    b.control = ZoltpControl::Check;
    b.choice = choice;
    b.bits = bits;
    return b;
}

// Differs from a check row in the kind alone; loading and saving handle both kinds in the same
// branch.
ZoltpBinding RadioRow(int id, const char* name, const char* key, ZoltpField field, ZoltpChoice choice,
                      uint32_t bits) {
    ZoltpBinding b = CheckRow(id, name, key, std::move(field), choice, bits);
    b.control = ZoltpControl::Radio;
    return b;
}

// The rule decides what the model holds for the selected entry: its item data, its position, the
// data of the description's item, or its text. Loading and saving switch on the same rule, so a
// change to one side needs the other.
ZoltpBinding ComboRow(int id, const char* name, const char* key, ZoltpField field, ZoltpComboRule rule,
                      UINT flags) {
    ZoltpBinding b = TextRow(id, name, key, std::move(field));
    b.control = ZoltpControl::Combo;
    b.comboRule = rule;
    b.flags = flags;
    return b;
}

// Without a name the row has no element, and ZB_LOAD_ONLY makes PassRow skip it on saving, so the
// text shown never goes back into the model.
ZoltpBinding LabelRow(int id, ZoltpField field) {
    ZoltpBinding b = TextRow(id, nullptr, nullptr, std::move(field));
    b.control = ZoltpControl::Label;
    b.flags = ZB_LOAD_ONLY | ZB_NO_ENABLE;
    return b;
}

// As built here the row has no name, so ApplyRow finds no element and leaves the control alone,
// and ApplyEnableStates enables it whenever its group is on and no governing box is unchecked.
ZoltpBinding IPv4Row(int id, ZoltpField field) {
    ZoltpBinding b = TextRow(id, nullptr, nullptr, std::move(field));
    b.control = ZoltpControl::IPv4;
    return b;
}

namespace {

// The base of rows that are only displayed. They carry no field, so PassRow has nothing to load
// into them or save from them.
ZoltpBinding ShownRow(int id, ZoltpControl control, UINT text) {
    ZoltpBinding b;
    b.id = id;
    b.control = control;
    b.text = text;
    b.flags = ZB_LOAD_ONLY | ZB_NO_ENABLE;
    return b;
}

} // namespace

// Replaces the flags of ShownRow to drop ZB_NO_ENABLE: unlike a plain label, a button follows the
// enable state of its groups.
ZoltpBinding ButtonRow(int id, UINT text) {
    ZoltpBinding b = ShownRow(id, ZoltpControl::Button, text);
    b.flags = ZB_LOAD_ONLY;
    return b;
}

ZoltpBinding StaticRow(int id, UINT text) {
    return ShownRow(id, ZoltpControl::Static, text);
}

ZoltpBinding GroupRow(UINT text, int id) {
    return ShownRow(id, ZoltpControl::Group, text);
}

// Id 0 names no control, so the passes over the table skip this row; it only marks a place in the
// order of the rows.
ZoltpBinding GroupEndRow() {
    return ShownRow(0, ZoltpControl::GroupEnd, 0);
}

ZoltpBinding FrameRow(int id, short cx, short cy) {
    ZoltpBinding b = ShownRow(id, ZoltpControl::Frame, 0);
    b.width = cx;
    b.height = cy;
    b.layout = ZL_HIDDEN;
    return b;
}

// Drops ZB_NO_ENABLE as a button row does, so the list is enabled and disabled with its groups.
ZoltpBinding ListRow(int id, short height) {
    ZoltpBinding b = ShownRow(id, ZoltpControl::List, 0);
    b.flags = ZB_LOAD_ONLY;
    b.height = height;
    b.layout = ZL_STRETCH;
    return b;
}

// PassRow calls these functions instead of using a field. Either may be left empty, since each is
// tested before its call.
ZoltpBinding CustomRow(int id, std::function<void(CZoltpPageEngine&, const void*)> load,
                       std::function<void(CZoltpPageEngine&, void*)> save) {
    ZoltpBinding b;
    b.id = id;
    b.control = ZoltpControl::Custom;
    b.load = std::move(load);
    b.save = std::move(save);
    return b;
}

// The map function is called anew for each lookup and its result is not kept, so a container that
// is replaced later is picked up without binding again. A null container or a row without a name
// gives no element.
ZoltpElementLookup LookupByName(std::function<const DEXML::CZoltDexmlUIContainer*()> map) {
    return [map = std::move(map)](const ZoltpBinding& row) -> DEXML::CZoltDexmlElement* {
        const DEXML::CZoltDexmlUIContainer* m = map ? map() : nullptr;
        return m && row.name ? m->Find(row.name) : nullptr;
    };
}

// Needs the key as well as the name, so a row without a key finds nothing here, although
// LookupByName would still find it.
ZoltpElementLookup LookupUnder(std::function<const DEXML::CZoltDexmlElement*()> category) {
    return [category = std::move(category)](const ZoltpBinding& row) -> DEXML::CZoltDexmlElement* {
        const DEXML::CZoltDexmlElement* c = category ? category() : nullptr;
        return c && row.name && row.key ? c->FindParameterControl(row.key, row.name) : nullptr;
    };
}

bool ZoltpBinding::InGroup(const char* group) const {
    return group && std::any_of(joined.begin(), joined.end(),
                                [group](const char* own) { return own && std::strcmp(own, group) == 0; });
}

// Tries three matches from strict to loose: the same text, the same text in any case, then an
// entry that begins with it. With the entries "Automatic" and "auto", the text "auto" takes the
// second, which a prefix search alone could miss. Returns -1 and leaves the selection as it was
// when nothing matches.
int ZoltpSelectString(CComboBox& box, const std::string& text) {
    int found = -1;
    for (int i = 0; i < box.GetCount() && found < 0; ++i)
        if (box.GetLBText(i) == text)
            found = i;
    if (found < 0)
        found = box.FindStringExact(-1, text.c_str());
    if (found < 0)
        found = box.FindString(-1, text.c_str());
    if (found >= 0)
        box.SetCurSel(found);
    return found;
}

// ---- engine

namespace {

// The kind decides how the same bits are shown: -1 gives "-1" as Signed, 4294967295 as Unsigned
// and FFFFFFFF as Hex. Except for Unsigned64, the value is cut to 32 bits first.
std::string FormatNumber(int64_t value, ZoltpNumber kind) {
    switch (kind) {
    case ZoltpNumber::Signed:
        return FormatSigned(int32_t(value));
    case ZoltpNumber::Unsigned64:
        return FormatUnsigned(uint64_t(value));
    case ZoltpNumber::Hex: {
        // Eight hexadecimal digits of a 32-bit number and the terminating null.
        char digits[9];
        std::snprintf(digits, sizeof digits, "%X", unsigned(uint32_t(value)));
        return digits;
    }
    case ZoltpNumber::Unsigned:
    default:
        return FormatUnsigned(uint32_t(value));
    }
}

// The values a field of the kind is read in, and how its digits are written.
struct KindRange {
    int64_t lowest;
    int64_t highest;
    ZoltNumberSyntax syntax;
};

// Unsigned64 ends at the highest int64_t, not at the highest uint64_t, because the engine carries
// numbers of every kind in an int64_t.
KindRange RangeOfKind(ZoltpNumber kind) {
    switch (kind) {
    case ZoltpNumber::Signed:
        return {INT32_MIN, INT32_MAX, ZoltNumberSyntax::kDecimal};
    case ZoltpNumber::Unsigned64:
        return {0, std::numeric_limits<int64_t>::max(), ZoltNumberSyntax::kDecimal};
    case ZoltpNumber::Hex:
        return {0, UINT32_MAX, ZoltNumberSyntax::kHex};
    case ZoltpNumber::Unsigned:
    default:
        return {0, UINT32_MAX, ZoltNumberSyntax::kDecimal};
    }
}

// A field's text as the field's kind reads it (ReadTypedNumber), not yet
// held to the row's own limits.
int64_t ReadKind(const std::string& text, ZoltpNumber kind) {
    // The kind's range is passed to the reader here; the narrower limits of the row are applied
    // afterwards by HeldNumber.
    const KindRange range = RangeOfKind(kind);
    return ReadTypedNumber(text, range.lowest, range.highest, range.syntax);
}

// The number typed, as it is judged against a row's limits: read the same
// way, but a number past the kind's values (a negative one in an unsigned
// field, 2^32) stays past them.
int64_t ReadAsTyped(const std::string& text, ZoltpNumber kind, bool* began = nullptr) {
    return ReadTypedNumber(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                           RangeOfKind(kind).syntax, began);
}

// Compares the characters, not the pointers. A missing key counts as an empty one, so two rows
// without a key are taken to share an attribute.
bool SameKey(const ZoltpBinding& a, const ZoltpBinding& b) {
    return std::string(a.key ? a.key : "") == (b.key ? b.key : "");
}

// The data of a check-box or radio-button element.
const std::string* ChoiceData(DEXML::CZoltDexmlElement* element) {
    if (!element)
        return nullptr;
    // The pointer returned refers to the element's own string and is good only as long as the
    // element is.
    if (DEXML::CZoltDexmlCheckBox* check = element->ToCheckBox())
        return &check->GetData();
    if (DEXML::CZoltDexmlRadioButton* radio = element->ToRadioButton())
        return &radio->GetData();
    return nullptr;
}

// The result tells whether the element has an answer, and enabled is written only then. An element
// of a type that does not fit the row, or a row kind without a case here, gives false, and
// ApplyEnableStates then leaves the control as it is.
bool ElementEnabled(const ZoltpBinding& row, DEXML::CZoltDexmlElement* element, bool& enabled) {
    if (!element)
        return false;
    switch (row.control) {
    case ZoltpControl::Text:
        if (auto* text = element->ToTextBox())
            return enabled = text->IsEnabled(), true;
        return false;
    case ZoltpControl::Number:
        if (auto* spin = element->ToSpinBox())
            return enabled = spin->IsEnabled(), true;
        return false;
    case ZoltpControl::Check:
    case ZoltpControl::Radio:
        if (auto* check = element->ToCheckBox())
            return enabled = check->IsEnabled(), true;
        if (auto* radio = element->ToRadioButton())
            return enabled = radio->IsEnabled(), true;
        return false;
    case ZoltpControl::Combo:
        if (auto* combo = element->ToComboBox())
            return enabled = combo->IsEnabled(), true;
        return false;
    default:
        return false;
    }
}

} // namespace

CZoltpPageEngine::CZoltpPageEngine(CWnd* page, ZoltpBindingTable rows, std::function<void*()> model,
                                   ZoltpElementLookup lookup)
    : m_page(page), m_rows(std::move(rows)), m_model(std::move(model)), m_lookup(std::move(lookup)) {}

// Defined here, where CTalMaskedEdit is a complete type and the edits kept in m_masked can be
// destroyed.
CZoltpPageEngine::~CZoltpPageEngine() = default;

CWnd* CZoltpPageEngine::Control(int id) const {
    // IDC_STATIC names no control: every plain label has it, and the first of
    // them is not the row's.
    return m_page && m_page->GetSafeHwnd() && id && id != IDC_STATIC ? m_page->GetDlgItem(id) : nullptr;
}

// The first row with the id wins, so ids should be unique among rows that are looked up this way.
// The pointer refers into m_rows.
const ZoltpBinding* CZoltpPageEngine::Row(int id) const {
    for (const ZoltpBinding& row : m_rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Null is an ordinary answer: a row without a name, no lookup, or a name the description lacks.
// Callers test for it before they ask for a type.
DEXML::CZoltDexmlElement* CZoltpPageEngine::Element(const ZoltpBinding& row) const {
    return row.name && m_lookup ? m_lookup(row) : nullptr;
}

// Needs the page's window and its child controls to exist, because rows whose control is not found
// are passed over without a second try.
void CZoltpPageEngine::Setup() {
    for (const ZoltpBinding& row : m_rows) {
        CWnd* control = Control(row.id);
        if (!control)
            continue;
        // A spin writing "1,000" into its edit would have it read back and
        // saved as 1: a bound number is plain digits whatever the template,
        // from its own spin and from any other whose buddy it is.
        if (row.control == ZoltpControl::Number)
            for (CWnd* child = m_page->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
                if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(child))
                    if (spin->GetDlgCtrlID() == row.spinId || spin->GetBuddy() == control)
                        spin->ModifyStyle(0, UDS_NOTHOUSANDS);
        if (row.tip) {
            CZoltpStaticModuleResource resources;
            control->SetToolTipText(ZoltpLoadString(row.tip));
        }
        // A label the form puts after every other control is no neighbour
        // of its field; it names the field all the same.
        if ((row.layout & ZL_LABEL_LAST) && row.text) {
            CZoltpStaticModuleResource resources;
            control->SetAccessibleName(ZoltpLoadString(row.text));
        }
        // A mask takes effect only on an edit; on another control the cast gives null and the row
        // keeps its plain input.
        if (row.mask)
            if (auto* edit = dynamic_cast<CEdit*>(control))
                edit->EnableMask(row.mask, row.maskTemplate);
        if (row.chars) {
            auto* masked = dynamic_cast<CTalMaskedEdit*>(control);
            if (!masked) {
                // The template's plain object gives way to a masked edit.
                auto own = std::make_unique<CTalMaskedEdit>();
                // When the window cannot be taken over, the new object is dropped at the end of
                // the block and the row goes on without a character filter.
                if (own->SubclassWindow(control->GetSafeHwnd())) {
                    masked = own.get();
                    // The engine has to own the object for as long as it serves the window. The
                    // raw pointer taken just before stays valid, since the move passes on
                    // ownership and does not move the edit.
                    m_masked.push_back(std::move(own));
                }
            }
            if (masked)
                masked->SetValidChars(row.chars);
        }
        // Control is asked again instead of using the earlier pointer, because a masked edit may
        // have taken the place of the object that stood for this window.
        if (row.limit) {
            if (auto* edit = dynamic_cast<CEdit*>(Control(row.id)))
                edit->SetLimitText(row.limit);
            else if (auto* combo = dynamic_cast<CComboBox*>(Control(row.id)))
                combo->LimitText(int(row.limit));
        }
    }
}

void CZoltpPageEngine::ApplyDescription() {
    WriteScope writing(this);
    for (const ZoltpBinding& row : m_rows)
        ApplyRow(row);
}

// Puts what the description says into one control. An element that is missing or of an unfitting
// type leaves the control as the template made it, except where a flag asks for an unchecked
// button.
void CZoltpPageEngine::ApplyRow(const ZoltpBinding& row) {
    CWnd* control = Control(row.id);
    if (!control)
        return;
    DEXML::CZoltDexmlElement* element = Element(row);
    switch (row.control) {
    case ZoltpControl::Text:
        if (DEXML::CZoltDexmlTextBox* text = element ? element->ToTextBox() : nullptr) {
            control->SetWindowText(text->GetText());
            control->EnableWindow(text->IsEnabled());
        }
        break;
    case ZoltpControl::Number: {
        // Owns a range built on the spot by the row's range function. It is declared outside the
        // if because the pointer from RangeOf may refer to it.
        std::unique_ptr<DEXML::CZoltDexmlSpinBox> made;
        if (DEXML::CZoltDexmlSpinBox* spin = RangeOf(row, made))
            DEXML::ApplyTo(*spin, dynamic_cast<CSpinButtonCtrl*>(Control(row.spinId)),
                           dynamic_cast<CEdit*>(control));
        break;
    }
    case ZoltpControl::Check:
    case ZoltpControl::Radio: {
        auto* button = dynamic_cast<CButton*>(control);
        // The type of the element decides, not the kind of the row: a check row may be described
        // by a radio button and the other way round.
        if (DEXML::CZoltDexmlCheckBox* check = element ? element->ToCheckBox() : nullptr)
            DEXML::ApplyTo(*check, button);
        else if (DEXML::CZoltDexmlRadioButton* radio = element ? element->ToRadioButton() : nullptr)
            DEXML::ApplyTo(*radio, button);
        else if ((row.flags & ZB_UNCHECK_IF_MISSING) && button)
            button->SetCheck(BST_UNCHECKED);
        break;
    }
    case ZoltpControl::Combo:
        // A row's own list of items goes before the description. It is rebuilt on every call and
        // its first entry selected, so LoadData has to run afterwards to show the model's choice
        // again.
        if (auto* box = dynamic_cast<CComboBox*>(control); box && row.items) {
            box->ResetContent();
            for (const std::string& item : row.items())
                box->AddString(item);
            if (box->GetCount() > 0)
                box->SetCurSel(0);
        } else if (DEXML::CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr) {
            DEXML::ApplyTo(*combo, box, (row.flags & ZB_ITEM_DATA) != 0);
        }
        break;
    case ZoltpControl::IPv4:
        if (DEXML::CZoltDexmlTextBox* text = element ? element->ToTextBox() : nullptr) {
            SetIPAddressCtrlText(text->GetText().c_str(), control->GetSafeHwnd());
            control->EnableWindow(text->IsEnabled());
        }
        break;
    default:
        break;
    }
}

// The common gate of both directions: it decides whether a row takes part, and the action does the
// copying. Rows without a control are passed over, and load-only rows are too when saving.
void CZoltpPageEngine::PassRow(Pass pass, const ZoltpBinding& row, void* model, const FieldAction& action) {
    CWnd* control = Control(row.id);
    if (!control || (pass == Pass::Save && (row.flags & ZB_LOAD_ONLY)))
        return;
    // This branch stands before the test of the model, so load and save functions are also called
    // with a null model and have to allow for it.
    if (row.control == ZoltpControl::Custom || row.ownData) {
        if (pass == Pass::Load && row.load)
            row.load(*this, model);
        else if (pass == Pass::Save && row.save)
            row.save(*this, model);
        return;
    }
    if (model && !row.field.Empty())
        action(row, *control, model);
}

void CZoltpPageEngine::LoadData() {
    WriteScope writing(this);
    // Lives for one load and is shared by all its rows, so that among DataEquals rows of one key
    // only the first match is checked.
    std::vector<std::string> matchedKeys;
    const FieldAction load = [&](const ZoltpBinding& row, CWnd& control, void* model) {
        LoadField(row, control, model, matchedKeys);
    };
    void* model = Model();
    for (const ZoltpBinding& row : m_rows)
        PassRow(Pass::Load, row, model, load);
}

void CZoltpPageEngine::LoadField(const ZoltpBinding& row, CWnd& field, const void* model,
                                 std::vector<std::string>& matched) {
    CWnd* control = &field;
    const ZoltpField& f = row.field;
    switch (row.control) {
    case ZoltpControl::Text:
    case ZoltpControl::Number:
    case ZoltpControl::Label: {
        // A text field is shown as it is held; a number is written in the row's kind, the same
        // form ReadKind takes back.
        const std::string text = f.IsText() ? f.getText(model) : FormatNumber(f.getNumber(model), row.number);
        control->SetWindowText(text);
        // Gives a refused entry something to return to even if the field never received the focus.
        // Labels cannot be typed into and need no such text.
        if (row.control != ZoltpControl::Label)
            m_before[row.id] = text;
        break;
    }
    case ZoltpControl::IPv4:
        if (f.IsText())
            SetIPAddressCtrlText(f.getText(model).c_str(), control->GetSafeHwnd());
        break;
    case ZoltpControl::Check:
    case ZoltpControl::Radio: {
        auto* button = dynamic_cast<CButton*>(control);
        if (!button || !f.IsNumber())
            break;
        // A negative value becomes a large one here by sign extension, which is why the
        // comparisons below cut it to 32 bits: -1 then equals bits of 0xFFFFFFFF.
        const uint64_t value = uint64_t(f.getNumber(model));
        bool checked = false;
        switch (row.choice) {
        case ZoltpChoice::Flag:
            checked = value != 0;
            break;
        case ZoltpChoice::FlagClear:
            checked = value == 0;
            break;
        // All bits of the mask have to be set: with bits 6, a value of 2 gives 2 and not 6, so the
        // button stays unchecked. A mask of 0 is checked for every value.
        case ZoltpChoice::BitSet:
            checked = (value & row.bits) == row.bits;
            break;
        // None of the bits may be set. With bits 6 and a value of 2, this button and a BitSet
        // button of the same mask are both unchecked.
        case ZoltpChoice::BitClear:
            checked = (value & row.bits) == 0;
            break;
        // Two buttons of a key whose elements carry equal data would both match; the first in the
        // table takes the key and the later one is unchecked. A row without a button element is
        // never checked.
        case ZoltpChoice::DataEquals: {
            const std::string key = row.key ? row.key : "";
            const std::string* data = ChoiceData(Element(row));
            const bool taken = std::find(matched.begin(), matched.end(), key) != matched.end();
            checked = !taken && data && uint32_t(DEXML::ParseItemDataUnsigned(*data)) == uint32_t(value);
            if (checked)
                matched.push_back(key);
            break;
        }
        case ZoltpChoice::ValueIs:
            checked = uint32_t(value) == row.bits;
            break;
        // Checked when no ValueIs row of the same key claims the value. With siblings for 1 and 2,
        // a value of 5 checks this button and a value of 2 does not. The whole table is searched,
        // so the order of the rows does not matter.
        case ZoltpChoice::Otherwise:
            checked = std::none_of(m_rows.begin(), m_rows.end(), [&](const ZoltpBinding& other) {
                return other.choice == ZoltpChoice::ValueIs && SameKey(other, row) &&
                       other.bits == uint32_t(value);
            });
            break;
        }
        button->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
        break;
    }
    case ZoltpControl::Combo: {
        auto* box = dynamic_cast<CComboBox*>(control);
        if (!box)
            break;
        switch (row.comboRule) {
        case ZoltpComboRule::ItemData: {
            // Both sides are compared as 32-bit numbers, so a stored -1 finds an entry whose data
            // is 0xFFFFFFFF. Without a match the selection stays as it was.
            const uint32_t value = uint32_t(f.getNumber(model));
            for (int i = 0; i < box->GetCount(); ++i)
                if (uint32_t(box->GetItemData(i)) == value) {
                    box->SetCurSel(i);
                    break;
                }
            break;
        }
        case ZoltpComboRule::DataText: {
            DEXML::CZoltDexmlElement* element = Element(row);
            DEXML::CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr;
            const DEXML::CZoltDexmlComboBox::Item* item =
                combo ? DEXML::FindItemByData(*combo, int(f.getNumber(model))) : nullptr;
            // An unmatched value keeps the present selection unless the row asks for the first
            // entry.
            if (!item) {
                if ((row.flags & ZB_FIRST_IF_UNMATCHED) && box->GetCount() > 0)
                    box->SetCurSel(0);
                break;
            }
            // The entry at the item's position, never the first entry that
            // merely begins with its text (its data would be saved); a box
            // filled in another order shows the item's exact text elsewhere.
            const int position = int(item - combo->GetItems().data());
            // The position is checked against the count before the text is read; an entry with
            // another text at that position sends the search on to the loop below.
            int entry =
                position < box->GetCount() && box->GetLBText(position) == item->Shown() ? position : -1;
            for (int i = 0; entry < 0 && i < box->GetCount(); ++i)
                if (box->GetLBText(i) == item->Shown())
                    entry = i;
            if (entry >= 0)
                box->SetCurSel(entry);
            else if ((row.flags & ZB_FIRST_IF_UNMATCHED) && box->GetCount() > 0)
                box->SetCurSel(0);
            break;
        }
        case ZoltpComboRule::Index:
            // The position is not checked against the entries; one outside them leaves the box
            // without a selection, and SaveField then keeps the model's value.
            box->SetCurSel(int(f.getNumber(model)));
            break;
        // The model holds the item's data while the box shows its text: for an item with data "2"
        // shown as "Fast", a stored "2" selects "Fast".
        case ZoltpComboRule::ElementData: {
            DEXML::CZoltDexmlElement* element = Element(row);
            DEXML::CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr;
            if (!combo || !f.IsText())
                break;
            const std::string value = f.getText(model);
            for (const DEXML::CZoltDexmlComboBox::Item& item : combo->GetItems())
                if (item.data == value) {
                    ZoltpSelectString(*box, item.Shown());
                    break;
                }
            break;
        }
        case ZoltpComboRule::TextElseFirst:
            // The call in the condition does the selecting; the first entry is taken only after it
            // has returned -1.
            if (f.IsText() && ZoltpSelectString(*box, f.getText(model)) < 0 && box->GetCount() > 0)
                box->SetCurSel(0);
            break;
        case ZoltpComboRule::Text: {
            const std::string text =
                f.IsText() ? f.getText(model) : FormatNumber(f.getNumber(model), row.number);
            // FindStringExact ignores case, so its hit may differ in spelling. The loop walks on
            // through such hits until one has exactly the model's text.
            const int found = box->FindStringExact(-1, text.c_str());
            int exact = -1;
            for (int i = found; i >= 0 && exact < 0;) {
                if (box->GetLBText(i) == text)
                    exact = i;
                const int next = box->FindStringExact(i, text.c_str());
                // The search wraps round at the end of the list, so an index that does not grow
                // ends the walk. Hits at 1 and 4 give 1, then 4, then 1 again, which stops it; a
                // single hit returns itself and stops at once.
                i = next > i ? next : -1;
            }
            // A text that is not among the entries is written into the box itself, so that a free
            // value of the model is still shown.
            if (exact >= 0)
                box->SetCurSel(exact);
            else
                box->SetWindowText(text);
            break;
        }
        }
        break;
    }
    default:
        break;
    }
}

// Several buttons can make up one number, so their parts are collected here by key during the walk
// and stored once afterwards.
struct CZoltpPageEngine::BitFields {
    struct Accumulated {
        // Points into the first row of the key, which is sound because the table is not changed
        // while SaveData runs.
        const ZoltpField* field;
        uint64_t value;
    };
    std::map<std::string, Accumulated> attributes;
    std::vector<std::string> order; // of the keys' first rows
};

// Single values are stored as their rows are passed, shared attributes only after the walk.
// Buttons of one key with bits 1 and 4, both checked, are stored once as 5. The sum starts from 0
// and not from the model, so only what the buttons contribute ends up in it.
void CZoltpPageEngine::SaveData() {
    BitFields bits;
    const FieldAction save = [&](const ZoltpBinding& row, CWnd& control, void* model) {
        SaveField(row, control, model, bits);
    };
    void* model = Model();
    for (const ZoltpBinding& row : m_rows)
        PassRow(Pass::Save, row, model, save);
    // Follows the order of the first rows; going through the map would store the attributes sorted
    // by key.
    for (const std::string& key : bits.order) {
        const BitFields::Accumulated& a = bits.attributes[key];
        a.field->setNumber(model, int64_t(a.value));
    }
}

namespace {

// What a checked attribute button adds to its attribute: the value it is
// loaded by (a bit, a value of the whole attribute), so that a button saved
// checked loads checked; a choice by the element's data, that data. A button
// whose element the description lacks (or is no button) adds nothing.
uint64_t CheckedValue(const ZoltpBinding& row, DEXML::CZoltDexmlElement* element, bool checked) {
    const std::string* data = checked ? ChoiceData(element) : nullptr;
    if (!data)
        return 0;
    switch (row.choice) {
    case ZoltpChoice::BitSet:
    case ZoltpChoice::ValueIs:
        return row.bits;
    case ZoltpChoice::DataEquals:
        return DEXML::ParseItemDataUnsigned(*data);
    default: // the clear bit, every other value: nothing of its own
        return 0;
    }
}

} // namespace

// The counterpart of LoadField, with the same cases. Attribute buttons are the exception: they
// only add to bits, and SaveData stores the result.
void CZoltpPageEngine::SaveField(const ZoltpBinding& row, CWnd& field, void* model, BitFields& bits) {
    CWnd* control = &field;
    auto& attributes = bits.attributes;
    auto& order = bits.order;
    const ZoltpField& f = row.field;
    switch (row.control) {
    case ZoltpControl::Text:
    case ZoltpControl::Number: {
        // What the setting cannot take is never stored (a view stores
        // as the user types): the setting goes back to what it held
        // before the edit, not to a value the keys passed on the way.
        if (m_refusesEntries && RefusalOf(row)) {
            // Without a kept text the model is not touched at all. A kept number is read by its
            // kind alone, since it was there before the edit and is not held to the row's limits
            // again.
            if (auto before = m_before.find(row.id); before != m_before.end()) {
                if (f.IsText())
                    f.setText(model, before->second);
                else
                    f.setNumber(model, ReadKind(before->second, row.number));
            }
            break;
        }
        const std::string typed = control->GetWindowText();
        // Blanks around a text are dropped unless the row forbids it. A number typed by the user
        // goes through HeldNumber and so through the row's limits.
        if (f.IsText())
            f.setText(model, row.flags & ZB_NO_TRIM ? typed : Trim(typed));
        else if (auto* edit = dynamic_cast<CEdit*>(control); edit && (edit->GetStyle() & ES_READONLY))
            f.setNumber(model, ReadKind(typed, row.number)); // what the page computed, never typed
        else
            f.setNumber(model, HeldNumber(row, typed));
        break;
    }
    case ZoltpControl::IPv4:
        if (f.IsText())
            f.setText(model, GetIPAddressCtrlText(control->GetSafeHwnd()));
        break;
    case ZoltpControl::Check:
    case ZoltpControl::Radio: {
        auto* button = dynamic_cast<CButton*>(control);
        if (!button || !f.IsNumber())
            break;
        const bool checked = button->GetCheck() == BST_CHECKED;
        if (row.choice == ZoltpChoice::Flag || row.choice == ZoltpChoice::FlagClear) {
            // Flag stores 1 for a checked button and FlagClear stores 1 for an unchecked one: for
            // the latter, false == false gives 1.
            f.setNumber(model, checked == (row.choice == ZoltpChoice::Flag) ? 1 : 0);
            break;
        }
        const std::string key = row.key ? row.key : "";
        auto it = attributes.find(key);
        if (it == attributes.end()) {
            // The field of the first row stands for the whole key, and those of later rows are not
            // used. Rows that share a key must therefore bind the same member, and rows without a
            // key all fall under the empty one.
            it = attributes.emplace(key, BitFields::Accumulated{&f, 0}).first;
            order.push_back(key);
        }
        // Reached for unchecked buttons too, which add 0. The attribute is thus entered even when
        // nothing is checked, and is stored as 0.
        it->second.value |= CheckedValue(row, Element(row), checked);
        break;
    }
    case ZoltpControl::Combo: {
        auto* box = dynamic_cast<CComboBox*>(control);
        if (!box)
            break;
        const int sel = box->GetCurSel();
        switch (row.comboRule) {
        case ZoltpComboRule::ItemData:
        case ZoltpComboRule::DataText:
            // Without a selection the model keeps its value. Otherwise the item data is cut to 32
            // bits and widened by the row's kind: 0xFFFFFFFF is stored as -1 for Signed and as
            // 4294967295 for the others.
            if (sel >= 0)
                f.setNumber(model, row.number == ZoltpNumber::Signed
                                       ? int64_t(int32_t(box->GetItemData(sel)))
                                       : int64_t(uint32_t(box->GetItemData(sel))));
            break;
        case ZoltpComboRule::Index:
            if (sel >= 0)
                f.setNumber(model, sel);
            break;
        case ZoltpComboRule::ElementData: {
            DEXML::CZoltDexmlElement* element = Element(row);
            DEXML::CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr;
            // The position in the box is used as an index into the description's items, so the box
            // has to keep their order. A position past the items stores nothing.
            if (combo && f.IsText() && sel >= 0 && size_t(sel) < combo->GetItems().size())
                f.setText(model, combo->GetItems()[size_t(sel)].data);
            break;
        }
        case ZoltpComboRule::TextElseFirst:
            // Unlike the rules above, this one does store something without a selection: an empty
            // text.
            if (f.IsText())
                f.setText(model, sel >= 0 ? box->GetLBText(sel) : std::string());
            break;
        case ZoltpComboRule::Text:
            // Takes the text of the box and not the selected entry, so a value typed by hand is
            // stored as well.
            if (f.IsText())
                f.setText(model, box->GetWindowText());
            else
                f.setNumber(model, HeldNumber(row, box->GetWindowText()));
            break;
        }
        break;
    }
    default:
        break;
    }
}

// The edit and its spin change together, so that the arrows cannot alter a disabled field. Rows
// without a spin have id 0, for which Control gives null.
void CZoltpPageEngine::EnableRow(const ZoltpBinding& row, bool enable) {
    if (CWnd* control = Control(row.id))
        control->EnableWindow(enable);
    if (CWnd* spin = Control(row.spinId))
        spin->EnableWindow(enable);
}

// The tests go from strongest to weakest: a group that is off or an unchecked governing box
// disables the row, a row without a name is enabled, and a named one follows its element. An
// element that gives no answer leaves the control unchanged.
void CZoltpPageEngine::ApplyEnableStates(UINT groups, bool on) {
    for (const ZoltpBinding& row : m_rows) {
        if (!(row.groups & groups) || (row.flags & ZB_NO_ENABLE))
            continue;
        if (!on || (row.enabledBy && !IsChecked(row.enabledBy))) {
            EnableRow(row, false);
            continue;
        }
        if (!row.name) {
            EnableRow(row, true);
            continue;
        }
        bool enabled = true;
        if (ElementEnabled(row, Element(row), enabled))
            EnableRow(row, enabled);
    }
}

// A missing control or one that is no button counts as unchecked, as does the indeterminate state.
bool CZoltpPageEngine::IsChecked(int id) const {
    auto* button = dynamic_cast<CButton*>(Control(id));
    return button && button->GetCheck() == BST_CHECKED;
}

// The box governs its rows only if it exists and the description holds a check box for it;
// otherwise the rows are disabled and the result is false. It reads the check state, so that has
// to be loaded before.
bool CZoltpPageEngine::ApplyUseBox(int useId, UINT governed) {
    const ZoltpBinding* useRow = Row(useId);
    DEXML::CZoltDexmlElement* element = useRow ? Element(*useRow) : nullptr;
    DEXML::CZoltDexmlCheckBox* use = element ? element->ToCheckBox() : nullptr;
    bool on = false;
    if (CWnd* box = Control(useId); box && use) {
        box->EnableWindow(use->IsEnabled());
        // A checked box that the description disables counts as off.
        on = use->IsEnabled() && IsChecked(useId);
    }
    if (on)
        ApplyEnableStates(governed);
    else
        EnableRows(governed, false);
    return on;
}

// Works through three layers, each replacing the one before: the values of the kind, the limits
// written in the row, and the range from the row's function or its spin box element.
ZoltSettingLimits CZoltpPageEngine::LimitsOf(const ZoltpBinding& row) const {
    ZoltSettingLimits limits = row.number == ZoltpNumber::Signed       ? ZoltSettingLimits::Of<int32_t>()
                               : row.number == ZoltpNumber::Unsigned64 ? ZoltSettingLimits::Of<int64_t>()
                                                                       : ZoltSettingLimits::Of<uint32_t>();
    // Unsigned64 borrows the limits of int64_t, whose lower half has to be cut off.
    if (row.number == ZoltpNumber::Unsigned64)
        limits.lowest = 0;
    // A lowest value above the highest means that the row gives no limits of its own.
    if (row.lowest <= row.highest)
        limits = ZoltSettingLimits::Range(row.lowest, row.highest);
    std::unique_ptr<DEXML::CZoltDexmlSpinBox> made;
    // The spin box keeps signed 32-bit bounds. For rows that are not Signed they are read as
    // unsigned, so an upper bound of -1 stands for 4294967295 and not for an empty range.
    if (const DEXML::CZoltDexmlSpinBox* spin = RangeOf(row, made))
        limits = row.number == ZoltpNumber::Signed
                     ? ZoltSettingLimits::Range(spin->GetLower(), spin->GetUpper())
                     : ZoltSettingLimits::Range(uint32_t(spin->GetLower()), uint32_t(spin->GetUpper()));
    return limits;
}

// Gives a value only for a row with a range, once the page is ready and while the engine is not
// writing; otherwise a caller would act on texts that the engine itself is putting in.
std::optional<uint32_t> CZoltpPageEngine::TypedInRange(int id) const {
    const ZoltpBinding* row = Row(id);
    std::unique_ptr<DEXML::CZoltDexmlSpinBox> made;
    if (!row || !m_ready || IsWriting() || !RangeOf(*row, made))
        return std::nullopt;
    // A Signed row's negative number comes back as its 32-bit pattern, -1 as 4294967295, and the
    // caller has to turn it back.
    const std::optional<int64_t> typed = TypedNumber(id);
    return typed ? std::optional<uint32_t>(uint32_t(*typed)) : std::nullopt;
}

std::optional<int64_t> CZoltpPageEngine::TypedNumber(int id) const {
    const ZoltpBinding* row = Row(id);
    CWnd* edit = Control(id);
    if (!row || !edit)
        return std::nullopt;
    const ZoltSettingLimits limits = LimitsOf(*row);
    const auto value = [&](const std::string& text) -> std::optional<int64_t> {
        const int64_t number = ReadAsTyped(text, row->number);
        return limits.Allows(number) ? std::optional<int64_t>(number) : std::nullopt;
    };
    if (const std::optional<int64_t> typed = value(edit->GetWindowText()))
        return typed;
    // Past the limits (yet): the value from before the edit, never a number
    // the keys passed on the way (9 of 99999). Leaving the field corrects or
    // refuses the text.
    const auto before = m_before.find(row->id);
    // The earlier text is judged by the same limits, so the answer may still be empty, as it is
    // when no earlier text was kept.
    return before == m_before.end() ? std::nullopt : value(before->second);
}

std::optional<int64_t> CZoltpPageEngine::NumberOf(int id) const {
    const ZoltpBinding* row = Row(id);
    CWnd* edit = Control(id);
    if (!row || !edit)
        return std::nullopt;
    // Gives the number that SaveField would store from an editable field, whereas TypedNumber
    // falls back to the earlier text for one outside the limits.
    return HeldNumber(*row, edit->GetWindowText());
}

int64_t CZoltpPageEngine::HeldNumber(const ZoltpBinding& row, const std::string& text) const {
    const ZoltSettingLimits limits = LimitsOf(row);
    return HoldToLimits(ReadKind(text, row.number), limits.lowest, limits.highest);
}

namespace {

// A row's label as a message names the field: without its colon and access key.
std::string FieldName(const ZoltpBinding& row) {
    // The label as the window shows it, in the plug-in's language, whoever
    // asks (the host's commit runs outside the plug-in's resources).
    CZoltpStaticModuleResource resources;
    std::string field = row.text ? ZoltpLoadString(row.text) : std::string();
    // Removes an access key in brackets as a whole: "Port(&P):" has the bracket at 4 and its end
    // at 7, so four characters go and "Port:" is left. The closing bracket is looked for first,
    // because without one the length would be meaningless.
    if (const size_t amp = field.find("(&");
        amp != std::string::npos && field.find(')', amp) != std::string::npos)
        field.erase(amp, field.find(')', amp) + 1 - amp);
    // Access keys inside a word remain at this point: "&Port" becomes "Port".
    field.erase(std::remove(field.begin(), field.end(), '&'), field.end());
    while (!field.empty() && (field.back() == ':' || field.back() == ' '))
        field.pop_back();
    if (field.size() >= 2 && field.compare(field.size() - 2, 2, "\x81\x46") == 0) // full-width colon
        field.resize(field.size() - 2);
    return field.empty() && row.name ? std::string(row.name) : field;
}

} // namespace

std::optional<CZoltpPageEngine::Refusal> CZoltpPageEngine::FirstRefusedEntry() const {
    // The first refusal in table order is reported, so the order of the rows decides which field
    // the user is sent to.
    for (const ZoltpBinding& row : m_rows)
        if (std::optional<Refusal> refusal = RefusalOf(row))
            return refusal;
    return std::nullopt;
}

// An empty result means that the entry is accepted or that the row is not judged at all. The tests
// up to the reading of the text sort out rows that the user cannot type into; the rest judge the
// text as a mask, an identifier or a number, in that order.
std::optional<CZoltpPageEngine::Refusal> CZoltpPageEngine::RefusalOf(const ZoltpBinding& row) const {
    // A custom edit holding a number counts as one where the row gives its limits.
    const bool number = (row.control == ZoltpControl::Number && row.number != ZoltpNumber::Hex) ||
                        (row.control == ZoltpControl::Custom && row.lowest <= row.highest);
    const bool identifier = row.control == ZoltpControl::Text && (row.flags & ZB_IDENTIFIER);
    const bool masked = row.control == ZoltpControl::Text && row.mask;
    if ((!number && !identifier && !masked) || (row.flags & ZB_LOAD_ONLY))
        return std::nullopt;
    // Shown on its page (a page of a sheet behind another tab counts).
    CWnd* edit = Control(row.id);
    if (!edit || !(edit->GetStyle() & WS_VISIBLE) || !edit->IsWindowEnabled())
        return std::nullopt;
    if (auto* e = dynamic_cast<CEdit*>(edit); e && (e->GetStyle() & ES_READONLY))
        return std::nullopt;
    const std::string text = edit->GetWindowText();
    if (masked) {
        // Every place of the mask filled: a half-typed MAC address is no address.
        const std::string mask = row.mask;
        // A blank in the mask marks a fixed place and is skipped. With the mask "AA AA" and the
        // text "1f:_3", place 2 is passed over and the underscore at place 3 refuses the entry. A
        // text shorter than the mask is refused too.
        for (size_t i = 0; i < mask.size(); ++i)
            if (mask[i] != ' ' && (i >= text.size() || text[i] == ' ' || text[i] == '_'))
                return Refusal{row.id, ZoltpEntryRefused(FieldName(row), text, ZoltpProblemIncomplete())};
        return std::nullopt;
    }
    if (identifier) {
        // Trimmed before it is judged, as SaveField trims by default, so blanks around a name do
        // not refuse it; the message still shows the text as typed.
        const std::string name = Trim(text);
        if (!ZoltIsCIdentifier(name))
            return Refusal{row.id, ZoltpEntryRefused(FieldName(row), text, ZoltpProblemNotIdentifier())};
        if (row.limit && name.size() > row.limit)
            return Refusal{
                row.id, ZoltpEntryRefused(FieldName(row), text, ZoltpProblemTooLong(name.size(), row.limit))};
        return std::nullopt;
    }
    const ZoltSettingLimits limits = LimitsOf(row);
    // A number row is judged as it is read (12a is 12); a custom row keeps
    // its text, so only a whole number is one. An emptied field is saved as 0.
    int64_t value = 0;
    // An empty field counts as read with the value 0. With limits of 1 to 10 it is refused as
    // outside them, not as unreadable.
    bool read = Trim(text).empty();
    bool taken = false;
    if (row.control == ZoltpControl::Custom) {
        read = read || ZoltParseInteger(text, std::numeric_limits<int64_t>::min(),
                                        std::numeric_limits<int64_t>::max(), value);
        taken = read && limits.Allows(value);
    } else {
        bool began = false;
        value = ReadAsTyped(text, row.number, &began);
        read = read || began;
        // For a number row the limits alone decide; read only chooses between the two messages
        // below.
        taken = limits.Allows(value);
    }
    if (taken)
        return std::nullopt;
    return Refusal{row.id,
                   ZoltpEntryRefused(FieldName(row), text,
                                     read ? ZoltpProblemOutside(limits) : ZoltpProblemUnreadable(limits))};
}

// Goes through all rows, shows a message for the first refusal only, and loads every refused field
// again from the model. Returns true when nothing was refused, which includes a page that refuses
// no entries.
bool CZoltpPageEngine::RestoreRefusedEntries() {
    if (!m_refusesEntries)
        return true;
    void* model = Model();
    bool refused = false;
    for (const ZoltpBinding& row : m_rows) {
        const std::optional<Refusal> refusal = RefusalOf(row);
        if (!refusal)
            continue;
        if (!refused)
            Platform::ShowMessage(refusal->message, MB_OK | MB_ICONWARNING);
        refused = true;
        WriteScope writing(this);
        std::vector<std::string> matched;
        // Goes through PassRow so that a custom row is restored by its own load function. The
        // action is used only for rows with a field.
        PassRow(Pass::Load, row, model, [&](const ZoltpBinding& bound, CWnd& control, void* to) {
            LoadField(bound, control, to, matched);
        });
    }
    return !refused;
}

void CZoltpPageEngine::ShowRefusal(const Refusal& refusal) const {
    Platform::ShowMessage(refusal.message, MB_OK | MB_ICONWARNING);
    if (auto* edit = dynamic_cast<CEdit*>(Control(refusal.id))) {
        // The focus is set after the box has been answered, since closing it gives the focus back
        // to the window that had it before.
        edit->SetFocus();
        edit->SetSel(0, -1);
    }
}

void CZoltpPageEngine::ShowRow(int id, bool show) {
    const ZoltpBinding* row = Row(id);
    // An id without a row still shows or hides its control. IDC_STATIC is left out because many
    // labels may share it, and a 0 finds no control.
    for (int part : {id, row ? row->spinId : 0, row && row->labelId != IDC_STATIC ? row->labelId : 0})
        if (CWnd* control = Control(part))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Sets the state outright, without asking the description or the governing box, so a later
// ApplyEnableStates may change it again.
void CZoltpPageEngine::EnableGroup(const char* group, bool enable) {
    for (const ZoltpBinding& row : m_rows)
        if (row.InGroup(group))
            EnableRow(row, enable);
}

void CZoltpPageEngine::EnableGroupBy(const char* group,
                                     const std::function<bool(const ZoltpBinding&)>& rule) {
    for (const ZoltpBinding& row : m_rows)
        if (row.InGroup(group))
            EnableRow(row, rule(row));
}

void CZoltpPageEngine::ShowGroup(const char* group, bool show) {
    for (const ZoltpBinding& row : m_rows)
        if (row.InGroup(group))
            ShowRow(row.id, show);
}

// Copies the present enable state of each field to the texts around it, so it has to run after the
// calls that change those states. Neighbours are found by window order, which therefore has to
// match the order of the rows.
void CZoltpPageEngine::FollowLabels() {
    const auto follow = [](CWnd* text, bool enabled) {
        // Only static texts are touched, so a neighbour that turns out to be another field keeps
        // its state. One that already agrees is left alone.
        if (auto* label = dynamic_cast<CStatic*>(text); label && bool(label->IsWindowEnabled()) != enabled)
            label->EnableWindow(enabled);
    };
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const ZoltpBinding& row = m_rows[i];
        switch (row.control) {
        case ZoltpControl::Text:
        case ZoltpControl::Number:
        case ZoltpControl::Combo:
        case ZoltpControl::Label:
        case ZoltpControl::Custom:
        case ZoltpControl::IPv4:
        case ZoltpControl::List:
            break;
        // The other kinds either carry their caption themselves or are not fields.
        default:
            continue;
        }
        CWnd* control = Control(row.id);
        if (!control)
            continue;
        const bool enabled = control->IsWindowEnabled();
        // Its own label, or a text on the line above that names it; a label
        // moved to the end of the template is no neighbour of its field.
        const bool textAbove =
            i > 0 && m_rows[i - 1].control == ZoltpControl::Static && !(row.layout & ZL_BESIDE);
        // A label with an id of its own is found directly; only without one is the window just
        // before the control taken for it.
        if (row.text && row.labelId != IDC_STATIC)
            follow(Control(row.labelId), enabled);
        else if ((row.text || textAbove) && !(row.layout & ZL_LABEL_LAST))
            follow(control->GetWindow(GW_HWNDPREV), enabled);
        // A unit beside it.
        if (i + 1 < m_rows.size() && m_rows[i + 1].control == ZoltpControl::Static &&
            (m_rows[i + 1].layout & ZL_BESIDE)) {
            // The spin stands between an edit and its unit in the window order, so the search
            // starts from the spin where the row has one.
            CWnd* last = row.spinId ? Control(row.spinId) : control;
            follow(last ? last->GetWindow(GW_HWNDNEXT) : nullptr, enabled);
        }
    }
}

// Does not look at elements or governing boxes; ApplyUseBox relies on this to switch off
// everything that its box governs.
void CZoltpPageEngine::EnableRows(UINT groups, bool enable) {
    for (const ZoltpBinding& row : m_rows)
        if (row.groups & groups)
            EnableRow(row, enable);
}

// The result belongs either to made or to the description, so the caller must keep made alive
// while using it. A range function goes before the element, even when it returns null.
DEXML::CZoltDexmlSpinBox* CZoltpPageEngine::RangeOf(const ZoltpBinding& row,
                                                    std::unique_ptr<DEXML::CZoltDexmlSpinBox>& made) const {
    if (row.range) {
        made = row.range();
        return made.get();
    }
    DEXML::CZoltDexmlElement* element = Element(row);
    return element ? element->ToSpinBox() : nullptr;
}

namespace {

// A typed text against a bound: signed for a Signed row; otherwise as
// unsigned 32-bit numbers, so that a negative value is above any limit.
int CompareToBound(const ZoltpBinding& row, const std::string& text, int32_t bound) {
    const bool isSigned = row.number == ZoltpNumber::Signed;
    const int64_t value = ReadTypedNumber(text, INT32_MIN, isSigned ? INT32_MAX : UINT32_MAX);
    if (isSigned)
        return value < bound ? -1 : value > bound ? 1 : 0;
    // For a row that is not Signed, "-5" becomes 4294967291 and compares above an upper bound of
    // 100, so LiveRange replaces it with 100.
    const uint32_t typed = uint32_t(value);
    return typed < uint32_t(bound) ? -1 : typed > uint32_t(bound) ? 1 : 0;
}

// A bound as the row's edit shows it.
std::string BoundText(const ZoltpBinding& row, int32_t bound) {
    return row.number == ZoltpNumber::Signed ? FormatSigned(bound) : FormatUnsigned(uint32_t(bound));
}

} // namespace

// Setting the text can bring a change notification back to the page; OnControlNotify ignores it
// through m_correcting while a correction is under way.
void CZoltpPageEngine::PutCorrection(const ZoltpBinding& row, const std::string& text, bool select) {
    CWnd* edit = Control(row.id);
    if (!edit)
        return;
    edit->SetWindowText(text);
    if (!select)
        return;
    if (auto* e = dynamic_cast<CEdit*>(edit)) {
        e->SetSel(0, -1);
        e->SendMessage(EM_SCROLLCARET, 0, 0);
        // Once more after the key being handled (a Backspace that emptied the
        // edit) has moved the caret.
        e->PostMessage(EM_SETSEL, 0, -1);
    }
}

// On a page that refuses entries the model's value is preferred, because the edit may still show a
// text that was refused. Without a model or a field the edit's own text has to do.
std::string CZoltpPageEngine::BeforeEdit(const ZoltpBinding& row) const {
    const void* model = m_refusesEntries ? Model() : nullptr;
    if (model && row.field.IsText())
        return row.field.getText(model);
    if (model && row.field.IsNumber())
        return FormatNumber(row.field.getNumber(model), row.number);
    CWnd* edit = Control(row.id);
    return edit ? edit->GetWindowText() : std::string();
}

// Run at each change, so it corrects only what further typing cannot mend. With a range of 10 to
// 99, "250" becomes 99 at once, but "2" stays, as it may become "25"; RaiseToLower handles a value
// that is still too low when the focus leaves.
void CZoltpPageEngine::LiveRange(const ZoltpBinding& row) {
    CWnd* edit = Control(row.id);
    std::unique_ptr<DEXML::CZoltDexmlSpinBox> made;
    DEXML::CZoltDexmlSpinBox* spin = RangeOf(row, made);
    if (!edit || !spin)
        return;
    const std::string text = edit->GetWindowText();
    if (text.empty())
        PutCorrection(row, BoundText(row, spin->GetLower()), true);
    else if (CompareToBound(row, text, spin->GetUpper()) > 0)
        PutCorrection(row, BoundText(row, spin->GetUpper()), true);
}

void CZoltpPageEngine::RaiseToLower(const ZoltpBinding& row) {
    CWnd* edit = Control(row.id);
    std::unique_ptr<DEXML::CZoltDexmlSpinBox> made;
    DEXML::CZoltDexmlSpinBox* spin = RangeOf(row, made);
    if (edit && spin && CompareToBound(row, edit->GetWindowText(), spin->GetLower()) < 0)
        PutCorrection(row, BoundText(row, spin->GetLower()), !(row.flags & ZB_QUIET_CORRECTION));
}

void CZoltpPageEngine::OnControlNotify(UINT id, UINT code) {
    // The second test stops a correction's own change notification from starting another
    // correction.
    if (!m_ready || m_correcting)
        return;
    const ZoltpBinding* row = Row(int(id));
    if (!row || (row->control != ZoltpControl::Number && row->control != ZoltpControl::Text))
        return;
    CWnd* edit = Control(row->id);
    if (!edit)
        return;
    m_correcting = true;
    switch (code) {
    case EN_KILLFOCUS:
        // The range check comes first and may rewrite the text; RaiseToLower then reads the edit
        // afresh and judges the result.
        if ((row->flags & ZB_KILLFOCUS) && row->control == ZoltpControl::Number) {
            std::unique_ptr<DEXML::CZoltDexmlSpinBox> made;
            if (DEXML::CZoltDexmlSpinBox* spin = RangeOf(*row, made)) {
                if (row->number == ZoltpNumber::Signed)
                    DEXML::ValidateEditTextSigned(*spin, edit);
                else
                    DEXML::ValidateEditText(*spin, edit);
            }
        }
        if (row->flags & ZB_KILLFOCUS_LOWER)
            RaiseToLower(*row);
        if (row->flags & ZB_IME_RESTORE)
            edit->EnableInputMethod(TRUE);
        break;
    case EN_SETFOCUS:
        // Taken before the first key, so that TypedNumber and SaveField can go back to it while
        // the new text is outside the limits.
        m_before[row->id] = BeforeEdit(*row);
        if (row->flags & ZB_IME_OFF)
            edit->EnableInputMethod(FALSE);
        // Posted and not sent, so that the selection is made after the focus change, and the click
        // that may have caused it, have placed the caret.
        if (row->flags & ZB_SELECT_ON_FOCUS)
            edit->PostMessage(EM_SETSEL, 0, -1);
        break;
    case EN_CHANGE:
        if (row->flags & ZB_LIVE_RANGE)
            LiveRange(*row);
        break;
    default:
        break;
    }
    // The early returns all stand before the flag is set, so it cannot stay on and block later
    // notifications.
    m_correcting = false;
}

// ---- binder

void CZoltpBinder::Bind(CWnd* page, ZoltpBindingTable rows, std::function<void*()> model,
                        ZoltpElementLookup lookup) {
    // Binding again destroys the earlier engine, with its kept texts and the masked edits it
    // owned; the new one needs its own Setup.
    m_engine = std::make_unique<CZoltpPageEngine>(page, std::move(rows), std::move(model), std::move(lookup));
}

} // namespace GUI
