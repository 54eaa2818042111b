#include "PluginFramework/Gui/ZoltpForm.h"

#include "PluginFramework/Gui/ZoltpTemplates.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Dialog.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <vector>

namespace GUI {

namespace {

using Platform::ControlTemplate;
using Platform::Ctl;

constexpr short kMargin = 7;
constexpr short kIndent = 6;      // rows inside a group box
constexpr short kGroupTop = 11;   // from a group box's top to its first row
constexpr short kGroupBottom = 5; // below its last row
constexpr short kGap = 6;         // between a label and its field, or rows side by side
constexpr short kRowHeight = 14;
constexpr short kRowStep = 18;
constexpr short kCheckHeight = 10;
constexpr short kCheckStep = 14;
constexpr short kSpinWidth = 10;
constexpr short kButtonMin = 50;
constexpr short kComboDrop = 120; // a drop-down's list below its field

constexpr DWORD kEditStyle = kZoltpEditStyle;
constexpr DWORD kSpinStyle = kZoltpSpinStyle;

// A field has its label before it.
bool IsField(const ZoltpBinding& row) {
    if (row.hasKind)
        return row.kind == Ctl::Edit || row.kind == Ctl::MaskedEdit || row.kind == Ctl::ComboBox ||
               row.kind == Ctl::IPAddress;
    return row.control == ZoltpControl::Text || row.control == ZoltpControl::Number ||
           row.control == ZoltpControl::Combo || row.control == ZoltpControl::Label ||
           row.control == ZoltpControl::IPv4;
}

short DefaultFieldWidth(const ZoltpBinding& row) {
    if (row.control == ZoltpControl::Number)
        return 60;
    if (row.control == ZoltpControl::IPv4 || (row.hasKind && row.kind == Ctl::IPAddress))
        return 100;
    return 120;
}

Ctl KindOf(const ZoltpBinding& row) {
    if (row.hasKind)
        return row.kind;
    switch (row.control) {
    case ZoltpControl::Text:
    case ZoltpControl::Number:
    case ZoltpControl::Label:
        return row.chars || row.mask ? Ctl::MaskedEdit : Ctl::Edit;
    case ZoltpControl::Check:
        return Ctl::AutoCheckBox;
    case ZoltpControl::Radio:
        return Ctl::AutoRadioButton;
    case ZoltpControl::Combo:
        return Ctl::ComboBox;
    case ZoltpControl::IPv4:
        return Ctl::IPAddress;
    case ZoltpControl::Button:
        return Ctl::PushButton;
    case ZoltpControl::Group:
        return Ctl::GroupBox;
    case ZoltpControl::Frame:
        return Ctl::Frame;
    case ZoltpControl::List:
        return Ctl::ListView;
    case ZoltpControl::Static:
    case ZoltpControl::Custom:
    default:
        return Ctl::Static;
    }
}

DWORD StyleOf(const ZoltpBinding& row, Ctl kind) {
    DWORD style = row.style;
    switch (kind) {
    case Ctl::Edit:
    case Ctl::MaskedEdit:
        style |= kEditStyle;
        if (row.control == ZoltpControl::Label)
            style |= ES_READONLY;
        if (row.control == ZoltpControl::Number && row.number == ZoltpNumber::Unsigned)
            style |= ES_NUMBER;
        break;
    case Ctl::ComboBox:
        style |= WS_TABSTOP | WS_VSCROLL;
        if (!(style & (CBS_DROPDOWN | CBS_SIMPLE)))
            style |= CBS_DROPDOWNLIST;
        break;
    case Ctl::ListView:
        style |= WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
        break;
    case Ctl::ListBox:
    case Ctl::IPAddress:
    case Ctl::PushButton:
    case Ctl::DefPushButton:
    case Ctl::AutoCheckBox:
    case Ctl::CheckBox:
    case Ctl::AutoRadioButton:
    case Ctl::RadioButton:
        style |= WS_TABSTOP;
        break;
    default:
        break;
    }
    // A radio button continues the group of the one before unless it starts
    // one; every other control starts its own, which ends a radio group.
    const bool radio = kind == Ctl::AutoRadioButton || kind == Ctl::RadioButton;
    if (!radio || (row.layout & ZL_NEW_GROUP))
        style |= WS_GROUP;
    return style;
}

// The same for a template placed by hand (ZoltpFormSpec::placedGroups).
DWORD PlacedStyleOf(const ZoltpBinding& row, Ctl kind) {
    const bool radio = kind == Ctl::AutoRadioButton || kind == Ctl::RadioButton;
    const bool button = kind == Ctl::PushButton || kind == Ctl::DefPushButton;
    DWORD style = StyleOf(row, kind) & ~WS_GROUP;
    if ((radio && !(row.layout & ZL_NEW_GROUP)) || button)
        style &= ~WS_TABSTOP;
    return style | (row.style & (WS_GROUP | WS_TABSTOP)) |
           (radio && (row.layout & ZL_NEW_GROUP) ? WS_GROUP : 0);
}

// The Cancel button's text in the language of the resources in use.
const char* CancelText() {
    const Platform::ResourceTable* table = Platform::GetResourceTable(AfxGetResourceHandle());
    return table && table->language == 1033 ? "Cancel" : "キャンセル";
}

// What the layout puts where, before the form's width is known.
struct Placed {
    ControlTemplate control;
    int row;          // index of the row, -1 for the OK row
    bool stretch;     // widened to the form's right edge (minus its indent)
    short rightInset; // what the stretch leaves free on the right
};

// The blank after a label's measured text: the rounding to dialog units.
constexpr short kLabelSlack = 2;

bool IsBox(Ctl kind) {
    return kind == Ctl::CheckBox || kind == Ctl::AutoCheckBox || kind == Ctl::Auto3State ||
           kind == Ctl::RadioButton || kind == Ctl::AutoRadioButton;
}

// A label of one line, a check box or a radio button: what must show its
// whole text on one line.
bool HoldsOneLine(const ControlTemplate& c) {
    if (!c.text || !*c.text || std::strchr(c.text, '\n'))
        return false;
    if (IsBox(c.kind))
        return true;
    const DWORD type = c.style & SS_TYPEMASK;
    return c.kind == Ctl::Static && type != SS_BITMAP && type != SS_ICON && type != SS_BLACKFRAME &&
           type != SS_ETCHEDHORZ && c.cy < 16;
}

// A label of more lines that wraps its text to its width.
bool WrapsLines(const ControlTemplate& c) {
    const DWORD type = c.style & SS_TYPEMASK;
    return c.kind == Ctl::Static && c.text && *c.text && !HoldsOneLine(c) &&
           (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
}

short Right(const ControlTemplate& c) {
    return short(c.x + c.cx);
}

// The height a control takes on its line (a combo box's includes its list).
short LineHeight(const ControlTemplate& c) {
    return c.kind == Ctl::ComboBox ? std::min<short>(c.cy, kRowHeight) : c.cy;
}

bool SharesLine(const ControlTemplate& a, const ControlTemplate& b) {
    return a.y < b.y + LineHeight(b) && b.y < a.y + LineHeight(a);
}

bool Encloses(const ControlTemplate& group, const ControlTemplate& c) {
    return group.kind == Ctl::GroupBox && group.x <= c.x && c.x < Right(group) && group.y <= c.y &&
           c.y + LineHeight(c) <= group.y + group.cy;
}

// Labels that wrap their texts into more lines than their heights hold grow
// down to hold them, those ending on one line (the headings of a table)
// alike; what lies below that line moves down as far (the group boxes
// across it grow), and so does the form's bottom.
void FitWrappedTexts(std::vector<ControlTemplate>& controls, short& height, const char* face, int pointSize) {
    std::vector<bool> done(controls.size(), false);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (done[i] || !WrapsLines(controls[i]))
            continue;
        const short bottom = short(controls[i].y + controls[i].cy);
        std::vector<size_t> line;
        short grow = 0;
        for (size_t j = i; j < controls.size(); ++j) {
            const ControlTemplate& c = controls[j];
            if (done[j] || !WrapsLines(c) || c.y + c.cy != bottom)
                continue;
            done[j] = true;
            line.push_back(j);
            const int need = Platform::WrappedDialogTextHeight(babel::utf8_to_sjis_cp932(c.text), c.x, c.y,
                                                               c.cx, c.cy, face, pointSize);
            grow = std::max<short>(grow, short(need - c.cy));
        }
        if (grow <= 0)
            continue;
        for (size_t j = 0; j < controls.size(); ++j) {
            ControlTemplate& o = controls[j];
            if (std::find(line.begin(), line.end(), j) != line.end())
                o.cy = short(o.cy + grow);
            else if (o.y >= bottom)
                o.y = short(o.y + grow);
            else if (o.kind == Ctl::GroupBox && o.y + o.cy >= bottom)
                o.cy = short(o.cy + grow);
        }
        height = short(height + grow);
    }
}

// Control i made need wide. Where that would meet the control beside it,
// pass its group box's edge or the form's, everything from there on moves
// right (the groups and fields across that line widen, the form grows).
void GrowTo(std::vector<ControlTemplate>& controls, size_t i, short need, short& width) {
    constexpr short kTextGap = 4;  // from a text's end to the next control
    constexpr short kBoxInset = 4; // from a text's end to its group box's edge
    const ControlTemplate c = controls[i];
    const short end = short(c.x + need);
    short line = std::max(Right(c), end) > Right(c) ? Right(c) : SHRT_MAX;
    short shift = std::max<short>(0, short(end + kMargin - width));
    const ControlTemplate* beside = nullptr;
    for (size_t j = 0; j < controls.size(); ++j) {
        const ControlTemplate& o = controls[j];
        if (j == i || o.kind == Ctl::Frame || !SharesLine(c, o))
            continue;
        if (Encloses(o, c)) {
            shift = std::max<short>(shift, short(end + kBoxInset - Right(o)));
        } else if (o.kind != Ctl::GroupBox && o.x > c.x && (!beside || o.x < beside->x)) {
            beside = &o;
        }
    }
    if (beside) {
        shift = std::max<short>(shift, short(end + kTextGap - beside->x));
        line = std::min(line, beside->x);
    }
    const short besideX = beside ? beside->x : SHRT_MAX;
    if (shift > 0 && line != SHRT_MAX) {
        for (ControlTemplate& o : controls) {
            if (o.x >= line)
                o.x = short(o.x + shift);
            else if (Right(o) > line)
                o.cx = short(o.cx + shift);
        }
        width = short(width + shift);
    }
    // Its own place: as wide as it needs, clear of the control beside it.
    ControlTemplate& fitted = controls[i];
    fitted.cx = std::max(c.cx, need);
    if (besideX != SHRT_MAX) {
        const short clear = short(besideX + (shift > 0 && besideX >= line ? shift : 0) - kTextGap - c.x);
        fitted.cx = std::max(need, std::min(fitted.cx, clear));
    }
}

// Each combo box whose items are known as wide as its widest item needs; the
// combo boxes of its column (the same left edge and width) widen with it.
void FitComboBoxes(std::vector<ControlTemplate>& controls,
                   const std::map<int, std::vector<std::string>>& items, short& width, const char* face,
                   int pointSize) {
    std::vector<bool> done(controls.size(), false);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (done[i] || controls[i].kind != Ctl::ComboBox)
            continue;
        std::vector<size_t> column;
        short need = 0;
        for (size_t j = i; j < controls.size(); ++j) {
            const ControlTemplate& c = controls[j];
            if (done[j] || c.kind != Ctl::ComboBox || c.x != controls[i].x || c.cx != controls[i].cx)
                continue;
            done[j] = true;
            column.push_back(j);
            const auto found = items.find(c.id);
            if (found != items.end())
                need = std::max<short>(
                    need, short(Platform::ComboBoxWidthFor(found->second, (c.style & 0x3) != CBS_DROPDOWNLIST,
                                                           c.x, c.cx, face, pointSize)));
        }
        if (need > controls[i].cx)
            for (size_t j : column)
                GrowTo(controls, j, need, width);
    }
}

// Every text in the form's font: a control narrower than its text on one
// line grows to it (GrowTo), a label of more lines gets the lines its text
// wraps into, a combo box the width its items need. The places a layout
// gives are in one font; the texts come in two languages and in the font
// the user has.
void FitTexts(std::vector<ControlTemplate>& controls, const std::map<int, std::vector<std::string>>& items,
              short& width, short& height, const char* face, int pointSize) {
    FitWrappedTexts(controls, height, face, pointSize);
    FitComboBoxes(controls, items, width, face, pointSize);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!HoldsOneLine(controls[i]))
            continue;
        const ControlTemplate& c = controls[i];
        const std::string text = babel::utf8_to_sjis_cp932(c.text);
        GrowTo(
            controls, i,
            short(Platform::MeasureDialogText(text, face, pointSize).cx + (IsBox(c.kind) ? 16 : kLabelSlack)),
            width);
    }
}

} // namespace

const char* CZoltpForm::Keep(const std::string& cp932) {
    m_texts.push_back(babel::sjis_cp932_to_utf8(cp932));
    return m_texts.back().c_str();
}

CZoltpForm::CZoltpForm(const ZoltpFormSpec& spec, const ZoltpBindingTable& rows) {
    CZoltpStaticModuleResource resources;
    m_template.id = spec.id;
    m_template.caption = spec.caption ? Keep(ZoltpLoadString(spec.caption)) : "";
    m_template.style =
        spec.kind == ZoltpFormKind::Dialog ? DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU : WS_CHILD;
    if (spec.fontFace)
        m_template.fontFace = spec.fontFace;

    const auto styleOf = [&spec](const ZoltpBinding& row, Ctl kind) {
        const DWORD style = spec.placedGroups ? PlacedStyleOf(row, kind) : StyleOf(row, kind);
        return row.layout & ZL_NO_TAB_STOP ? style & ~DWORD(WS_TABSTOP) : style;
    };
    const auto spinStyleOf = [](const ZoltpBinding& row) {
        return row.spinStyle ? row.spinStyle : kSpinStyle;
    };

    // A label's width: its text in the form's font, with the blank a
    // rounding to dialog units takes.
    const auto labelNeed = [this](const std::string& text) {
        return text.empty()
                   ? short(0)
                   : short(Platform::MeasureDialogText(text, m_template.fontFace, m_template.pointSize).cx +
                           kLabelSlack);
    };
    std::vector<std::string> texts(rows.size());
    short labelWidth = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].text)
            texts[i] = ZoltpLoadString(rows[i].text);
        if (IsField(rows[i]) && !rows[i].HasPlace())
            labelWidth = std::max<short>(labelWidth, labelNeed(texts[i]));
    }

    std::vector<Placed> placed;
    short indent = kMargin;
    short y = kMargin;
    short widest = 0;  // the rightmost edge a laid-out control needs
    short lowest = 0;  // the lowest edge of a control with its own place
    short lineTop = y; // the line of the row before, for ZL_BESIDE
    short lineRight = 0;
    short lineHeight = 0;
    std::vector<std::pair<size_t, short>> openGroups; // placed index, top
    std::vector<Placed> trailing;                     // the labels marked ZL_LABEL_LAST
    auto add = [&](const ControlTemplate& c, int row, bool stretch, short inset = 0) {
        placed.push_back({c, row, stretch, inset});
        if (!stretch)
            widest = std::max<short>(widest, short(c.x + c.cx));
    };
    auto addLabel = [&](const ControlTemplate& c, int row) {
        if (!(rows[size_t(row)].layout & ZL_LABEL_LAST))
            return add(c, row, false);
        trailing.push_back({c, row, false, 0});
        widest = std::max<short>(widest, short(c.x + c.cx));
    };

    for (size_t i = 0; i < rows.size(); ++i) {
        const ZoltpBinding& row = rows[i];
        const Ctl kind = KindOf(row);
        const UINT hidden = row.layout & ZL_HIDDEN ? Platform::CTF_HIDDEN : 0;
        const char* text = Keep(texts[i]);
        if (row.control == ZoltpControl::GroupEnd) {
            if (openGroups.empty())
                continue;
            Placed& group = placed[openGroups.back().first];
            group.control.cy = short(y - openGroups.back().second + kGroupBottom - 4);
            y = short(group.control.y + group.control.cy + kGap);
            openGroups.pop_back();
            indent = short(indent - kIndent);
            lineTop = y;
            continue;
        }
        if (row.HasPlace()) {
            if (IsField(row) && row.text && row.HasLabelPlace())
                addLabel(
                    {row.labelId, Ctl::Static, text, row.lx, row.ly, row.lcx, row.lcy, WS_GROUP, 0, hidden},
                    int(i));
            else if (IsField(row) && row.text) {
                // Before its field: in the column's width, or its own where that is wider.
                const short labelW = std::max(labelWidth, labelNeed(texts[i]));
                addLabel({row.labelId, Ctl::Static, text, short(row.x - labelW - kGap), short(row.y + 3),
                          labelW, 8, WS_GROUP, 0, hidden},
                         int(i));
            }
            add({row.id, kind, IsField(row) ? "" : text, row.x, row.y, row.cx, row.cy, styleOf(row, kind), 0,
                 hidden},
                int(i), false);
            if (row.spinId)
                add({row.spinId, Ctl::UpDown, "", row.sx || row.sy ? row.sx : short(row.x + row.cx),
                     row.sx || row.sy ? row.sy : row.y, kSpinWidth, row.cy, spinStyleOf(row), 0, hidden},
                    int(i), false);
            lowest = std::max<short>(lowest, short(row.y + (kind == Ctl::ComboBox ? kRowHeight : row.cy)));
            continue;
        }
        // The row's line: its own, or the line of the row before.
        const bool beside = (row.layout & ZL_BESIDE) && !placed.empty();
        // Controls side by side share the middle of their line.
        const short ownHeight =
            row.control == ZoltpControl::Check || row.control == ZoltpControl::Radio     ? kCheckHeight
            : row.control == ZoltpControl::Static || row.control == ZoltpControl::Custom ? short(8)
                                                                                         : kRowHeight;
        const short top = beside ? short(lineTop + (lineHeight - ownHeight) / 2) : y;
        const short left = beside ? short(lineRight + kGap) : indent;
        short right = left;
        if (IsField(row)) {
            short fieldX = left;
            if (!beside || row.text) {
                const short labelW = beside ? labelNeed(texts[i]) : labelWidth;
                if (labelW > 0) {
                    addLabel({row.labelId, Ctl::Static, text, left, short(top + 3), labelW, 8, WS_GROUP, 0,
                              hidden},
                             int(i));
                    fieldX = short(left + labelW + kGap);
                }
            }
            const short width = row.width ? row.width : DefaultFieldWidth(row);
            const short height = row.height ? row.height : kRowHeight;
            const bool stretch = (row.layout & ZL_STRETCH) != 0;
            ControlTemplate field{row.id,
                                  kind,
                                  "",
                                  fieldX,
                                  top,
                                  width,
                                  kind == Ctl::ComboBox ? kComboDrop : height,
                                  styleOf(row, kind),
                                  0,
                                  hidden};
            add(field, int(i), stretch, short(indent - kMargin));
            if (row.spinId) {
                ControlTemplate spin{row.spinId, Ctl::UpDown, "",     short(fieldX + width - kSpinWidth),
                                     top,        kSpinWidth,  height, spinStyleOf(row),
                                     0,          hidden};
                add(spin, int(i), false);
            }
            right = short(fieldX + width);
            y = short(std::max<int>(y, top + height + (kRowStep - kRowHeight)));
        } else {
            const SIZE extent = Platform::MeasureDialogText(texts[i]);
            switch (row.control) {
            case ZoltpControl::Check:
            case ZoltpControl::Radio: {
                const short width = row.width ? row.width : short(extent.cx + 16);
                add({row.id, kind, text, left, top, width, kCheckHeight, styleOf(row, kind), 0, hidden},
                    int(i), false);
                right = short(left + width);
                y = short(std::max<int>(y, top + kCheckStep));
                break;
            }
            case ZoltpControl::Button: {
                const short width =
                    row.width ? row.width : std::max<short>(kButtonMin, short(extent.cx + 14));
                add({row.id, kind, text, left, top, width, kRowHeight, styleOf(row, kind), 0, hidden}, int(i),
                    false);
                right = short(left + width);
                y = short(std::max<int>(y, top + kRowStep));
                break;
            }
            case ZoltpControl::Group: {
                if (beside)
                    break;
                add({row.id, kind, text, short(indent), top, 0, 0, styleOf(row, kind), 0, hidden}, int(i),
                    true, short(indent - kMargin));
                openGroups.emplace_back(placed.size() - 1, top);
                indent = short(indent + kIndent);
                y = short(top + kGroupTop + 2);
                lineTop = y;
                continue;
            }
            case ZoltpControl::Frame:
            case ZoltpControl::List: {
                const short height = row.height ? row.height : 80;
                const bool stretch = !row.width || (row.layout & ZL_STRETCH);
                add({row.id, kind, "", left, top, row.width, height, styleOf(row, kind), 0, hidden}, int(i),
                    stretch, short(indent - kMargin));
                right = short(left + row.width);
                y = short(std::max<int>(y, top + height + kGap));
                break;
            }
            case ZoltpControl::Static:
            case ZoltpControl::Custom:
            default: {
                const short width = row.width ? row.width : short(extent.cx + 2);
                const short height = row.height ? row.height : short(std::max<LONG>(8, extent.cy));
                add({row.id, kind, text, left, top, width, height, styleOf(row, kind), 0, hidden}, int(i),
                    (row.layout & ZL_STRETCH) != 0, short(indent - kMargin));
                right = short(left + width);
                y = short(std::max<int>(y, top + height + 4));
                break;
            }
            }
        }
        if (!beside) {
            lineTop = top;
            lineHeight = ownHeight;
        }
        lineRight = right;
    }
    while (!openGroups.empty()) {
        Placed& group = placed[openGroups.back().first];
        group.control.cy = short(y - openGroups.back().second + kGroupBottom - 4);
        y = short(group.control.y + group.control.cy + kGap);
        openGroups.pop_back();
    }

    short width = spec.cx ? spec.cx : short(std::max<short>(widest, 0) + kMargin);
    // Groups and stretched controls reach the form's right edge, less their indent.
    for (Placed& p : placed)
        if (p.stretch) {
            const short reach = short(width - kMargin - p.rightInset - p.control.x);
            p.control.cx = std::max<short>(p.control.cx, reach);
            // A view narrower than the form takes its groups in with it.
            if (p.control.kind == Ctl::GroupBox)
                p.control.flags |= Platform::CTF_STRETCH;
        }
    short height = std::max<short>(short(y - kGap + kMargin), short(lowest + kMargin));
    if (spec.kind == ZoltpFormKind::Dialog) {
        // At the bottom of a form of a given height, else below the rows.
        const short buttonY = spec.cy ? short(spec.cy - kMargin - kRowHeight) : short(height - kMargin + 4);
        const char* okText = "OK";
        const DWORD buttonStyle = spec.placedGroups ? 0 : WS_TABSTOP | WS_GROUP;
        const char* cancelText = CancelText();
        const short okX = spec.okX ? spec.okX : short(width - 2 * kMargin - 2 * kButtonMin);
        placed.push_back(
            {{IDOK, Ctl::DefPushButton, okText, okX, buttonY, kButtonMin, kRowHeight, buttonStyle},
             -1,
             false,
             0});
        placed.push_back({{IDCANCEL, Ctl::PushButton, cancelText, short(width - kMargin - kButtonMin),
                           buttonY, kButtonMin, kRowHeight, buttonStyle},
                          -1,
                          false,
                          0});
        height = short(buttonY + kRowHeight + kMargin);
    }
    placed.insert(placed.end(), trailing.begin(), trailing.end());
    for (const Placed& p : placed)
        m_template.controls.push_back(p.control);
    // The items of the combo boxes, where known now.
    std::map<int, std::vector<std::string>> items;
    for (const ZoltpBinding& row : rows)
        if (KindOf(row) == Ctl::ComboBox) {
            std::vector<std::string> list = row.items ? row.items() : std::vector<std::string>();
            if (list.empty() && spec.comboItems)
                list = spec.comboItems(row);
            if (!list.empty())
                items[row.id] = std::move(list);
        }
    short formHeight = spec.cy ? spec.cy : height;
    FitTexts(m_template.controls, items, width, formHeight, m_template.fontFace, m_template.pointSize);
    m_template.cx = width;
    m_template.cy = formHeight;
}

Platform::ControlTemplate CZoltpForm::Place(int id) const {
    for (const Platform::ControlTemplate& c : m_template.controls)
        if (c.id == id)
            return c;
    return {};
}

SIZE ZoltpSheetFrameSize(const std::vector<const Platform::DialogTemplate*>& pages) {
    SIZE size{0, 0};
    for (const Platform::DialogTemplate* page : pages)
        if (page) {
            size.cx = std::max<LONG>(size.cx, page->cx);
            size.cy = std::max<LONG>(size.cy, page->cy);
        }
    // The tab strip above the pages and the sheet's own border.
    size.cx += 4;
    size.cy += 16;
    return size;
}

} // namespace GUI
