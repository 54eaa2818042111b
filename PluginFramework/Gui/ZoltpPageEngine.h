#pragma once

// One mechanism for every page, view and dialog: one row per control says
// both what the window shows (kind, texts by string id, place) and what the
// control is bound to (model field, description element, corrections). The
// window's template is made from the rows (ZoltpForm.h); the engine runs the
// data steps from them:
//   ApplyDescription  description element -> control (limits, items, states)
//   LoadData          model -> controls
//   SaveData          controls -> model
//   ApplyEnableStates the enable flags of the elements (the default
//                     UpdateControlStates)
// and the corrections while the user types (kill focus, live range, input
// method, allowed characters). What differs between pages is a row
// attribute; what is irregular (enable rules between controls, handlers that
// call the document) stays in the page's own code.

#include "PluginFramework/ZoltDexmlElement.h"

#include "Platform/Gui/Resources.h"
#include "Platform/Gui/Wnd.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class CComboBox;
class CTalMaskedEdit;
struct ZoltSettingLimits;

namespace GUI {

// ---- model accessors

// A model value as the engine moves it: a number (signed values sign-
// extended to 64 bits, bool as 0/1) or a text. The model is handed over as
// void*; the accessor knows its type.
struct ZoltpField {
    std::function<int64_t(const void*)> getNumber;
    std::function<void(void*, int64_t)> setNumber;
    std::function<std::string(const void*)> getText;
    std::function<void(void*, const std::string&)> setText;

    bool IsText() const { return bool(getText); }
    bool IsNumber() const { return bool(getNumber); }
    bool Empty() const { return !IsText() && !IsNumber(); }
};

// A data member of model class M: std::string, bool or an integer type.
template <class M, class T> ZoltpField Member(T M::*member) {
    ZoltpField f;
    if constexpr (std::is_same_v<T, std::string>) {
        f.getText = [member](const void* m) { return static_cast<const M*>(m)->*member; };
        f.setText = [member](void* m, const std::string& v) { static_cast<M*>(m)->*member = v; };
    } else {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "a text, a flag or a number");
        f.getNumber = [member](const void* m) { return int64_t(static_cast<const M*>(m)->*member); };
        if constexpr (std::is_same_v<T, bool>)
            f.setNumber = [member](void* m, int64_t v) { static_cast<M*>(m)->*member = v != 0; };
        else
            f.setNumber = [member](void* m, int64_t v) { static_cast<M*>(m)->*member = T(v); };
    }
    return f;
}

// A value reached through functions: get(const M&) -> T, set(M&, T).
template <class M, class Get, class Set> ZoltpField Field(Get get, Set set) {
    using T = std::decay_t<decltype(get(std::declval<const M&>()))>;
    ZoltpField f;
    if constexpr (std::is_same_v<T, std::string>) {
        f.getText = [get](const void* m) { return get(*static_cast<const M*>(m)); };
        f.setText = [set](void* m, const std::string& v) { set(*static_cast<M*>(m), v); };
    } else {
        f.getNumber = [get](const void* m) { return int64_t(get(*static_cast<const M*>(m))); };
        f.setNumber = [set](void* m, int64_t v) { set(*static_cast<M*>(m), T(v)); };
    }
    return f;
}

// ---- rows

enum class ZoltpControl : uint8_t {
    Text,   // edit or masked edit; text box element: its text and enable flag
    Number, // edit, with its spin control when spinId is set; spin box element
    Check,  // check box; check box element (a radio-button element serves too)
    Radio,  // radio button; radio-button element (a check-box element serves too)
    Combo,  // combo box; combo box element
    Label,  // read-only edit showing the field; nothing is saved
    Custom, // loaded and saved by the row's own functions
    IPv4,   // IP address control; the field is its dotted text (a blank field counts as 0)
    // Shown only: the engine moves no data.
    Button,   // push button
    Static,   // a text of its own
    Group,    // group box around the rows up to its GroupEnd
    GroupEnd, // no control: closes the group box
    Frame,    // a hidden frame that places a sheet or a list
    List,     // list view (a list box with .As(Ctl::ListBox))
};

// How a number field is written and read.
enum class ZoltpNumber : uint8_t {
    Unsigned,   // "%u", kill-focus correction ValidateEditText
    Signed,     // "%d", kill-focus correction ValidateEditTextSigned
    Unsigned64, // digits of an unsigned 64-bit value
    Hex,        // "%X" of an unsigned 32-bit value; read in base 16 (a "0x" may lead)
};

// How a check box or radio button stands for its field.
enum class ZoltpChoice : uint8_t {
    Flag,       // checked <-> field != 0
    FlagClear,  // checked <-> field == 0 (the "no" button of a yes/no pair)
    BitSet,     // checked when every bit of `bits` is set in the field
    BitClear,   // checked when no bit of `bits` is set in the field
    DataEquals, // checked when the field equals the element's data (first such row of the key)
    ValueIs,    // checked when the field equals `bits`, a fixed value
    Otherwise,  // checked when no ValueIs row of the same key is
    // For all but the two flags, SaveData builds the field from 0 and ORs in the
    // element data of every checked row with the same key, in table order; a
    // checked row without element adds nothing.
};

// How a combo box's selection stands for its field.
enum class ZoltpComboRule : uint8_t {
    ItemData, // the entry whose item data equals the field; saved: the selection's item data
    DataText, // the element's first item whose data equals the field, selected at its position
              // (the entry with exactly its text when the box is filled otherwise); no such
              // item: the selection stays; saved: the selection's item data
    Index,    // the entry at the field's index; saved: the selected index
    Text,     // the entry with exactly the field's text (an editable box shows it anyway);
              // saved: the box's text
    // The element's item whose data text is the field's text, selected by its
    // text (ZoltpSelectString); none: the selection stays. Saved: the data
    // text of the element's item at the selected index (nothing without the
    // element or a selection).
    ElementData,
    // The entry showing the field's text (ZoltpSelectString), else the first
    // entry; saved: the selected entry's text ("" without a selection).
    TextElseFirst,
};

// Selects the entry whose text is text: the same bytes first, then the same
// text in any case, and only when neither is there the first entry that
// begins with it (any case), as the select-string operation does. The index
// selected; -1, with the selection as it was, when no entry fits.
int ZoltpSelectString(CComboBox& box, const std::string& text);

// Row flags.
constexpr UINT ZB_KILLFOCUS = 0x0001; // correct the number when its edit loses the focus
// Correct it on every change: empty: lower; above upper: upper (compared
// signed for a Signed row, else unsigned).
constexpr UINT ZB_LIVE_RANGE = 0x0002;
constexpr UINT ZB_IME_OFF = 0x0004;            // input method off while the edit has the focus
constexpr UINT ZB_IME_RESTORE = 0x0008;        // and back on when it loses it
constexpr UINT ZB_SELECT_ON_FOCUS = 0x0010;    // whole text selected when the edit gets the focus
constexpr UINT ZB_NO_TRIM = 0x0020;            // a text is saved as typed
constexpr UINT ZB_ITEM_DATA = 0x0040;          // combo: filled with item data
constexpr UINT ZB_LOAD_ONLY = 0x0080;          // never saved
constexpr UINT ZB_NO_ENABLE = 0x0100;          // enable states never touched by the engine
constexpr UINT ZB_UNCHECK_IF_MISSING = 0x0200; // check box: unchecked by ApplyDescription without element
// When the edit loses the focus, only a value below the lower bound is
// corrected (to the bound, without rounding to a step), compared as for
// ZB_LIVE_RANGE.
constexpr UINT ZB_KILLFOCUS_LOWER = 0x0400;
// The lower-bound correction leaves the new text unselected where the caret
// is; otherwise a correction is selected and scrolled into view.
constexpr UINT ZB_QUIET_CORRECTION = 0x0800;
// Combo (DataText): a value no item carries selects the first entry.
constexpr UINT ZB_FIRST_IF_UNMATCHED = 0x1000;
// Text: a name the generated C uses (an object's ID): a C identifier, no
// longer than the row's limit.
constexpr UINT ZB_IDENTIFIER = 0x2000;

// Layout flags of a row (what the window shows).
constexpr UINT ZL_HIDDEN = 0x1;    // created hidden (its label too)
constexpr UINT ZL_NEW_GROUP = 0x2; // a radio button that starts a group of buttons
constexpr UINT ZL_BESIDE = 0x4;    // placed right of the row before, on its line
constexpr UINT ZL_STRETCH = 0x8;   // as wide as the form (fields: up to the right edge)
// The label follows every other control of the template (its place and the
// tab order stay): the order of a template placed by hand.
constexpr UINT ZL_LABEL_LAST = 0x10;
// No tab stop, whatever the kind gives (a value shown, never typed into).
constexpr UINT ZL_NO_TAB_STOP = 0x20;

// Row groups: bits the page chooses, to enable or disable rows together
// (controls a flag locks, controls a "use" box governs ...).
constexpr UINT ZG_DEFAULT = 0x1;

// A combo box's entries where they come from the project rather than the
// description (its interfaces, its IP versions): asked anew whenever the
// description is applied.
using ZoltpItemSource = std::function<std::vector<std::string>()>;

class CZoltpPageEngine;

struct ZoltpBinding {
    int id = 0;     // control id
    int spinId = 0; // Number: its spin control (0: none)
    ZoltpControl control = ZoltpControl::Text;
    const char* name = nullptr; // description control name ("IDC_..."); null: no element
    const char* key = nullptr;  // parameter symbol ("CFG_..."); also groups attribute rows
    ZoltpField field;
    ZoltpNumber number = ZoltpNumber::Unsigned;
    ZoltpChoice choice = ZoltpChoice::Flag;
    ZoltpComboRule comboRule = ZoltpComboRule::ItemData;
    uint32_t bits = 0; // BitSet / BitClear: the bits; ValueIs: the value
    UINT flags = 0;
    UINT groups = ZG_DEFAULT;
    const char* chars = nullptr; // masked edit: the allowed characters (code page 932)
    UINT limit = 0;              // text limit (0: the control's own)
    // Number: where range, steps and the corrections come from instead of
    // the row's element, made anew for each use (the element then only gives
    // the enable state).
    std::function<std::unique_ptr<DEXML::CZoltDexmlSpinBox>()> range;
    // Number (or a custom edit holding a number): the values the setting
    // takes where no spin element gives them (lowest > highest: those of the
    // field's type; a custom row without them is not judged).
    int64_t lowest = 1;
    int64_t highest = 0;
    // Custom rows, and rows loaded or saved by a rule of their own (Own); the
    // model may be null.
    std::function<void(CZoltpPageEngine&, const void* model)> load;
    std::function<void(CZoltpPageEngine&, void* model)> save;
    // Masked edit: the mask and its template (CEdit::EnableMask).
    const char* mask = nullptr;
    const char* maskTemplate = nullptr;
    // The check box that must be checked for the row to be enabled (0: none).
    int enabledBy = 0;
    // Combo: the box filled from here (the first entry selected) when the
    // description is applied, instead of from its element.
    ZoltpItemSource items;
    bool ownData = false; // set by Own
    // Named groups the row belongs to, which a window enables, disables,
    // shows or hides as one (EnableGroup, ShowGroup).
    std::vector<const char*> joined;

    // What the window shows.
    UINT text = 0;                          // string id: a button's own text, else the label before the field
    int labelId = IDC_STATIC;               // the label's control id, where code must reach it
    UINT tip = 0;                           // string id of the tool tip
    short x = 0, y = 0, cx = 0, cy = 0;     // dialog units; all 0: laid out
    short lx = 0, ly = 0, lcx = 0, lcy = 0; // the label's, with a place of the row's own
    short width = 0;                        // laid-out width of the field (0: the kind's own)
    short height = 0;                       // laid-out height of a frame, list or static
    DWORD style = 0;                        // window styles added to the kind's own
    DWORD spinStyle = 0;                    // the spin's whole style (0: the spins' own)
    short sx = 0, sy = 0;                   // the spin's, with a place of the row's own (0, 0: on the right)
    UINT layout = 0;                        // ZL_ flags
    bool hasKind = false;                   // kind overrides the control's template kind
    Platform::Ctl kind = Platform::Ctl::Static;

    // Modifiers, so that a table reads as one line per control.
    ZoltpBinding& Flags(UINT f) { return flags |= f, *this; }
    ZoltpBinding& Groups(UINT g) { return groups = g, *this; }
    ZoltpBinding& Chars(const char* allowed) { return chars = allowed, *this; }
    ZoltpBinding& Limit(UINT max) { return limit = max, *this; }
    ZoltpBinding& Signed() { return number = ZoltpNumber::Signed, *this; }
    ZoltpBinding& Wide() { return number = ZoltpNumber::Unsigned64, *this; }
    ZoltpBinding& Hex() { return number = ZoltpNumber::Hex, *this; }
    ZoltpBinding& Between(int64_t low, int64_t high) { return lowest = low, highest = high, *this; }
    ZoltpBinding& Range(std::function<std::unique_ptr<DEXML::CZoltDexmlSpinBox>()> source) {
        return range = std::move(source), *this;
    }
    ZoltpBinding& Mask(const char* m, const char* shown) { return mask = m, maskTemplate = shown, *this; }
    ZoltpBinding& EnabledBy(int checkId) { return enabledBy = checkId, *this; }
    ZoltpBinding& Items(ZoltpItemSource source) { return items = std::move(source), *this; }
    ZoltpBinding& Joins(const char* group) { return joined.push_back(group), *this; }
    // Loaded and saved by these functions instead of through the field (either
    // may be null: that step does nothing); the description still applies.
    ZoltpBinding& Own(std::function<void(CZoltpPageEngine&, const void*)> loader,
                      std::function<void(CZoltpPageEngine&, void*)> saver) {
        if (saver)
            flags &= ~ZB_LOAD_ONLY;
        return load = std::move(loader), save = std::move(saver), ownData = true, *this;
    }
    bool InGroup(const char* group) const;
    ZoltpBinding& Text(UINT stringId) { return text = stringId, *this; }
    ZoltpBinding& LabelId(int id) { return labelId = id, *this; }
    ZoltpBinding& Tip(UINT stringId) { return tip = stringId, *this; }
    ZoltpBinding& At(short px, short py, short pcx, short pcy) {
        return x = px, y = py, cx = pcx, cy = pcy, *this;
    }
    ZoltpBinding& LabelAt(short px, short py, short pcx, short pcy = 8) {
        return lx = px, ly = py, lcx = pcx, lcy = pcy, *this;
    }
    ZoltpBinding& Width(short w) { return width = w, *this; }
    ZoltpBinding& Height(short h) { return height = h, *this; }
    ZoltpBinding& Style(DWORD s) { return style |= s, *this; }
    ZoltpBinding& Layout(UINT l) { return layout |= l, *this; }
    ZoltpBinding& Hidden() { return Layout(ZL_HIDDEN); }
    ZoltpBinding& Beside() { return Layout(ZL_BESIDE); }
    ZoltpBinding& Stretch() { return Layout(ZL_STRETCH); }
    ZoltpBinding& LabelLast() { return Layout(ZL_LABEL_LAST); }
    ZoltpBinding& NoTabStop() { return Layout(ZL_NO_TAB_STOP); }
    ZoltpBinding& SpinStyle(DWORD s) { return spinStyle = s, *this; }
    ZoltpBinding& SpinAt(short px, short py) { return sx = px, sy = py, *this; }
    ZoltpBinding& As(Platform::Ctl k) { return hasKind = true, kind = k, *this; }
    bool HasPlace() const { return x || y || cx || cy; }
    bool HasLabelPlace() const { return lx || ly || lcx || lcy; }
};

ZoltpBinding TextRow(int id, const char* name, const char* key, ZoltpField field);
ZoltpBinding NumberRow(int id, int spinId, const char* name, const char* key, ZoltpField field,
                       UINT flags = ZB_KILLFOCUS);
ZoltpBinding CheckRow(int id, const char* name, const char* key, ZoltpField field,
                      ZoltpChoice choice = ZoltpChoice::Flag, uint32_t bits = 0);
ZoltpBinding RadioRow(int id, const char* name, const char* key, ZoltpField field, ZoltpChoice choice,
                      uint32_t bits = 0);
ZoltpBinding ComboRow(int id, const char* name, const char* key, ZoltpField field,
                      ZoltpComboRule rule = ZoltpComboRule::ItemData, UINT flags = ZB_ITEM_DATA);
ZoltpBinding LabelRow(int id, ZoltpField field);
ZoltpBinding IPv4Row(int id, ZoltpField field);
// Rows the engine moves no data for.
ZoltpBinding ButtonRow(int id, UINT text);
ZoltpBinding StaticRow(int id, UINT text);
ZoltpBinding GroupRow(UINT text, int id = IDC_STATIC);
ZoltpBinding GroupEndRow();
ZoltpBinding FrameRow(int id, short cx, short cy);
ZoltpBinding ListRow(int id, short height);
ZoltpBinding CustomRow(int id, std::function<void(CZoltpPageEngine&, const void*)> load,
                       std::function<void(CZoltpPageEngine&, void*)> save);

using ZoltpBindingTable = std::vector<ZoltpBinding>;

// Where a row's description element is found. Asked anew in every step:
// nothing is cached.
using ZoltpElementLookup = std::function<DEXML::CZoltDexmlElement*(const ZoltpBinding&)>;
// By control name in a control map (the kernel's way).
ZoltpElementLookup LookupByName(std::function<const DEXML::CZoltDexmlUIContainer*()> map);
// By (key, control name) under a category element (FindParameterControl).
ZoltpElementLookup LookupUnder(std::function<const DEXML::CZoltDexmlElement*()> category);

class CZoltpPageEngine {
public:
    // page: the window holding the controls; model: fetched anew for each
    // step (null: the model rows are skipped).
    CZoltpPageEngine(CWnd* page, ZoltpBindingTable rows, std::function<void*()> model,
                     ZoltpElementLookup lookup);
    ~CZoltpPageEngine();
    CZoltpPageEngine(const CZoltpPageEngine&) = delete;
    CZoltpPageEngine& operator=(const CZoltpPageEngine&) = delete;

    // Once the window exists: allowed characters (masked edits) and limits.
    void Setup();
    void ApplyDescription();
    void LoadData();
    // A number field stores the number its text begins with, held to its
    // limits (NumberOf; a read-only one, showing what the page computed, to
    // those of its kind). With SetRefusesEntries, a typed value its setting
    // cannot take (RefusalOf) is not saved: the field's setting goes back to
    // what it held before the edit began, never a value passed on the way.
    void SaveData();
    // Rows of groups: disabled when on is false; otherwise a row with an
    // element takes its enable flag (an edit and its spin together), a row
    // without description name is enabled, a row whose element is missing
    // keeps its state.
    void ApplyEnableStates(UINT groups = ~0u, bool on = true);
    // Every control of the rows of groups (spins included).
    void EnableRows(UINT groups, bool enable);
    // The label before a field or list (its own, or a text row just above
    // it) takes the field's enabled state: a disabled field's label is grey.
    void FollowLabels();
    // The row's control with its spin and its label shown or hidden.
    void ShowRow(int id, bool show);
    // Every row of the named group: enabled or disabled (with its spin), or
    // shown or hidden (with its spin and label).
    void EnableGroup(const char* group, bool enable);
    // Each row of the group as the rule says for it.
    void EnableGroupBy(const char* group, const std::function<bool(const ZoltpBinding&)>& rule);
    void ShowGroup(const char* group, bool show);
    // A use box governing rows: the box follows its element's enable flag;
    // the rows of governed are on (each as ApplyEnableStates sets it) while
    // that element is enabled and the box checked, and off otherwise, also
    // without the element. True when they are on.
    bool ApplyUseBox(int useId, UINT governed);
    // The number a page that takes a row's edit at once takes now, while the
    // page is ready and not writing itself: the number the trimmed text
    // begins with (ReadTypedNumber: 12a is 12, no number 0) when it lies in
    // the range of the row's spin element; past it, the value the edit held
    // before the edit began, never one the keys passed on the way. None
    // without a range, or when that value is none of the range either.
    std::optional<uint32_t> TypedInRange(int id) const;
    // The same for any number row, also one without a spin element, whoever
    // asks (a page writing a row itself reads it back so), within the row's
    // limits -- its spin element's range, else its own (Between), else the
    // values of its kind.
    std::optional<int64_t> TypedNumber(int id) const;
    // The number a row holds as a save reads it: the number its text begins
    // with (none: 0), held to the row's limits as above. None without the row
    // or its control.
    std::optional<int64_t> NumberOf(int id) const;

    // What was typed into a shown, enabled number row whose number (the one
    // its text begins with, 0 for none) is no value of its setting (the range
    // of the row's spin element, else the range the row's field is read in),
    // into a custom row holding a number that is no whole number of its
    // limits (its own save keeps the text), or into a ZB_IDENTIFIER row that
    // names nothing in C: the control and the message naming the field, the
    // text and the limits. Windows refuse it before anything is saved.
    struct Refusal {
        int id = 0;
        std::string message;
    };
    std::optional<Refusal> FirstRefusedEntry() const;
    std::optional<Refusal> RefusalOf(const ZoltpBinding& row) const;
    // Where a window keeps what is typed as it is typed (a view): the fields
    // its settings cannot take show the model's values again (what they held
    // before the edit) and a message names the first; false when there was one.
    bool RestoreRefusedEntries();
    // A window that stores what is typed as it is typed turns this on.
    void SetRefusesEntries(bool refuses) { m_refusesEntries = refuses; }
    bool RefusesEntries() const { return m_refusesEntries; }
    // The refusal in a message box, its control then focused with its text selected.
    void ShowRefusal(const Refusal& refusal) const;

    // True while the engine (applying the description, loading the model)
    // or a page inside a WriteScope writes controls itself: the change
    // notifications this raises come from no typing. A correction of what
    // was typed is no such writing.
    bool IsWriting() const { return m_writing > 0; }
    class WriteScope {
    public:
        explicit WriteScope(CZoltpPageEngine* engine) : m_engine(engine) {
            if (m_engine)
                ++m_engine->m_writing;
        }
        ~WriteScope() {
            if (m_engine)
                --m_engine->m_writing;
        }
        WriteScope(const WriteScope&) = delete;
        WriteScope& operator=(const WriteScope&) = delete;

    private:
        CZoltpPageEngine* m_engine;
    };

    // The corrections; the bases pass every control notification here
    // before the page's own handlers run.
    void OnControlNotify(UINT id, UINT code);
    // The corrections act only once the page has filled itself.
    bool IsReady() const { return m_ready; }
    void SetReady(bool ready) { m_ready = ready; }

    CWnd* Page() const { return m_page; }
    const ZoltpBindingTable& Rows() const { return m_rows; }
    const ZoltpBinding* Row(int id) const;
    DEXML::CZoltDexmlElement* Element(const ZoltpBinding& row) const;
    void* Model() const { return m_model ? m_model() : nullptr; }

private:
    CWnd* Control(int id) const;
    bool IsChecked(int id) const;
    void ApplyRow(const ZoltpBinding& row);
    enum class Pass { Load, Save };
    // What a load and a save do alike for a row: nothing when its control is
    // not on the page (nor, saving, for a load-only row); a row that keeps
    // its own data runs its own load or save; a row bound to a field of the
    // model gets the pass's action with its control.
    using FieldAction = std::function<void(const ZoltpBinding& row, CWnd& control, void* model)>;
    void PassRow(Pass pass, const ZoltpBinding& row, void* model, const FieldAction& action);
    // The model's field -> the row's control.
    void LoadField(const ZoltpBinding& row, CWnd& control, const void* model,
                   std::vector<std::string>& matchedKeys);
    // The row's control -> the model's field; the rows that OR their bits
    // into one field gather them in bits, stored once every row is seen.
    struct BitFields;
    void SaveField(const ZoltpBinding& row, CWnd& control, void* model, BitFields& bits);
    void EnableRow(const ZoltpBinding& row, bool enable);
    // The spin box giving a number row its range: the row's own source (made
    // into made) or its element; null when there is none.
    DEXML::CZoltDexmlSpinBox* RangeOf(const ZoltpBinding& row,
                                      std::unique_ptr<DEXML::CZoltDexmlSpinBox>& made) const;
    // What a number row may hold: its spin element's range, else the row's
    // own (Between), else the values of its kind.
    ZoltSettingLimits LimitsOf(const ZoltpBinding& row) const;
    void LiveRange(const ZoltpBinding& row);
    void RaiseToLower(const ZoltpBinding& row);
    // The text of a correction into the row's edit, selected and scrolled into view when select.
    void PutCorrection(const ZoltpBinding& row, const std::string& text, bool select);
    // What the row's field held before the edit began: the model's value
    // where the window stores as it is typed, else the edit's text.
    std::string BeforeEdit(const ZoltpBinding& row) const;
    // A row's text as a save reads it (NumberOf).
    int64_t HeldNumber(const ZoltpBinding& row, const std::string& text) const;

    CWnd* m_page;
    ZoltpBindingTable m_rows;
    std::function<void*()> m_model;
    ZoltpElementLookup m_lookup;
    std::vector<std::unique_ptr<CTalMaskedEdit>> m_masked;
    bool m_ready = false;
    bool m_correcting = false;
    bool m_refusesEntries = false;
    int m_writing = 0;
    // Per field id: what it held when it was loaded or got the focus.
    std::map<int, std::string> m_before;
};

// What every base class of a page does with a table: owns the engine and
// runs its steps.
class CZoltpBinder {
public:
    void Bind(CWnd* page, ZoltpBindingTable rows, std::function<void*()> model, ZoltpElementLookup lookup);
    CZoltpPageEngine* Engine() const { return m_engine.get(); }
    explicit operator bool() const { return bool(m_engine); }

private:
    std::unique_ptr<CZoltpPageEngine> m_engine;
};

} // namespace GUI
