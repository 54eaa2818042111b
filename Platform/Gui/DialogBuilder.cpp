/*
 * Sizes dialog contents in dialog units: three functions measure code page 932 text in a
 * template's font, and LayOutTemplate gives a rectangle to each control of a template that states
 * none. The measuring functions get the font from DialogFont and its base units from
 * FontBaseUnits, then either divide pixels into units or try growing sizes through
 * DialogUnitsToPixels until the text fits. LayOutTemplate needs no font, since it works in dialog
 * units from start to end. Two of the measuring functions create Qt widgets, so they belong on the
 * GUI thread, where ComboBoxWidthFor also fills its static caches without a lock.
 */
#include "Platform/Gui/DialogBuilder.h"

#include "Platform/Gui/Dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace Platform {
namespace Gui {

namespace {

// All four values zero means the control is to be placed automatically; a single nonzero value
// makes the whole rectangle explicit.
bool HasGeometry(const ControlTemplate& c) {
    return c.x || c.y || c.cx || c.cy;
}

// The kinds that share a row with a label standing directly before them.
bool IsField(Ctl kind) {
    return kind == Ctl::Edit || kind == Ctl::MaskedEdit || kind == Ctl::ComboBox || kind == Ctl::IPAddress;
}

bool IsPushButton(Ctl kind) {
    return kind == Ctl::PushButton || kind == Ctl::DefPushButton || kind == Ctl::MenuButton;
}

// All in dialog units. A step is the height plus the gap to the next row: 14 + 4 for a field, 10 +
// 4 for a check box.
constexpr int kMargin = 7;
constexpr int kLabelWidth = 80;
constexpr int kRowHeight = 14;
constexpr int kRowStep = 18;
constexpr int kCheckHeight = 10;
constexpr int kCheckStep = 14;
constexpr int kButtonWidth = 50;
constexpr int kButtonGap = 7;
constexpr int kBlockHeight = 80;
constexpr int kSpinWidth = 10;

} // namespace

} // namespace Gui

SIZE MeasureDialogText(const std::string& text, const char* fontFace, int pointSize) {
    const QFont font = Gui::DialogFont(fontFace, pointSize);
    const QSize base = Gui::FontBaseUnits(font);
    const QFontMetrics metrics(font);
    QString value = Gui::FromCp932(text);
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // An empty text still yields one empty line, so its height is one line and not 0; a trailing
    // line break adds a line too.
    const QStringList lines = value.split(QChar(u'\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int height = metrics.height() * int(lines.size());
    // Pixels to dialog units, rounded up: 4 units to the base width, 8 to the height.
    SIZE size;
    // With a base width of 6, 50 pixels give (200 + 5) / 6 = 34 units, where plain division would
    // give 33 and cut the text.
    size.cx = LONG((widest * 4 + base.width() - 1) / std::max(1, base.width()));
    size.cy = LONG((height * 8 + base.height() - 1) / std::max(1, base.height()));
    return size;
}

int ComboBoxWidthFor(const std::vector<std::string>& items, bool editable, int x, int cx,
                     const char* fontFace, int pointSize) {
    // Fonts cannot be measured without an application object, so the caller's width comes back
    // unchanged.
    if (!QCoreApplication::instance() || items.empty())
        return cx;
    const QFont font = Gui::DialogFont(fontFace, pointSize);
    // Per font: its base units and each text's width, measured once (the
    // same choices recur in every box of a page of pins).
    struct Measures {
        QSize base;
        // Keyed by the undecoded bytes, so a repeated item skips the conversion as well as the
        // measuring.
        std::unordered_map<std::string, int> widths;
    };
    static std::map<QString, Measures> measured;
    auto found = measured.find(font.key());
    if (found == measured.end())
        found = measured.emplace(font.key(), Measures{Gui::FontBaseUnits(font), {}}).first;
    const QSize base = found->second.base;
    const QFontMetrics fm(font);
    int widest = 0;
    for (const std::string& item : items) {
        auto width = found->second.widths.find(item);
        if (width == found->second.widths.end())
            width = found->second.widths.emplace(item, fm.horizontalAdvance(Gui::FromCp932(item))).first;
        widest = std::max(widest, width->second);
    }
    // What the frame and the arrow take of a box's width in this style: one
    // box made and measured per style, font and kind, not per box laid out
    // (a page of a hundred boxes would make a hundred).
    static std::map<std::tuple<QString, QString, bool>, int> frames;
    const QStyle* style = QApplication::style();
    const auto key = std::make_tuple(style ? style->name() : QString(), font.key(), editable);
    auto frame = frames.find(key);
    if (frame == frames.end()) {
        QComboBox box;
        box.setFont(font);
        box.setEditable(editable);
        // The size only has to leave room for a field: the difference between box and field is
        // what is kept, taken to be the same at any width.
        box.resize(200, 20);
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.editable = editable;
        option.subControls = QStyle::SC_All;
        const int field =
            box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width();
        frame = frames.emplace(key, box.width() - field).first;
    }
    // Inside the field: the line edit's 2 px on either side of the text, or
    // the style's 1 px on either side of the chosen item.
    const int need = widest + (editable ? 4 : 2) + frame->second;
    // Widths are tried one unit at a time through the real conversion, so the result is sure to
    // come out at enough pixels. The search gives up at cx + 1000, even if the text still does not
    // fit.
    int width = std::max(cx, 1);
    while (Gui::DialogUnitsToPixels(QRect(x, 0, width, 14), base).width() < need && width < cx + 1000)
        ++width;
    return width;
}

int WrappedDialogTextHeight(const std::string& text, int x, int y, int cx, int cy, const char* fontFace,
                            int pointSize) {
    if (!QCoreApplication::instance() || text.empty() || cx <= 0)
        return cy;
    const QFont font = Gui::DialogFont(fontFace, pointSize);
    const QSize base = Gui::FontBaseUnits(font);
    // Wrapped as the label itself wraps it, in the pixels it gets.
    QLabel label;
    label.setFont(font);
    label.setWordWrap(true);
    label.setText(Gui::FromCp932(text));
    const QFontMetrics fm(font);
    const int spacing = std::max(1, fm.lineSpacing());
    const int width = Gui::DialogUnitsToPixels(QRect(x, y, cx, cy), base).width();
    // Rounded to the nearest whole line, as the label's height need not be an exact multiple of
    // the spacing: 35 pixels at a spacing of 12 give (35 + 6) / 12 = 3.
    const int lines = (label.heightForWidth(width) + spacing / 2) / spacing;
    for (int height = std::max(cy, 1);; ++height) {
        const int pixels = Gui::DialogUnitsToPixels(QRect(x, y, cx, height), base).height();
        // The last line needs no leading below it, so the leading is added back before dividing.
        // The second condition ends the loop after 8 units per line: from cy 8 with 3 lines, at 32
        // at the latest.
        if (lines <= std::max(1, (pixels + fm.leading()) / spacing) || height >= cy + 8 * lines)
            return height;
    }
}

namespace Gui {

QSize DefaultBaseUnits() {
    return FontBaseUnits(DefaultGuiFont());
}

// Rectangles match the template's controls index by index. Automatic controls flow downwards from
// y in template order; explicit ones keep their place and do not move y.
DialogLayout LayOutTemplate(const DialogTemplate& t) {
    DialogLayout out;
    const auto& controls = t.controls;
    out.controls.resize(controls.size());
    const int width = t.cx > 0 ? t.cx : 250;
    int left = kMargin;
    int right = width - kMargin;
    int y = kMargin;
    int bottom = 0;
    int group = -1;
    int groupTop = 0;
    bool automatic = false;

    // A group box gets its rectangle only here, once the controls inside it have moved y. With a
    // width of 250, a group opened at 7 around one check box has y at 33, so it becomes 236 wide
    // and 28 high, and the flow goes on at 40.
    auto closeGroup = [&] {
        if (group < 0)
            return;
        out.controls[size_t(group)] = QRect(kMargin, groupTop, width - 2 * kMargin, y - groupTop + 2);
        y += kMargin;
        left = kMargin;
        right = width - kMargin;
        group = -1;
    };

    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& c = controls[i];
        if (HasGeometry(c)) {
            out.controls[i] = QRect(c.x, c.y, c.cx, c.cy);
            // A combo box's template height can include its drop-down list, so at most one row of
            // it counts: y 20 with cy 100 reaches 34, not 120.
            bottom =
                std::max(bottom, c.y + (c.kind == Ctl::ComboBox ? std::min<int>(c.cy, kRowHeight) : c.cy));
            continue;
        }
        automatic = true;
        switch (c.kind) {
        case Ctl::GroupBox:
            closeGroup();
            group = int(i);
            groupTop = y;
            y += 12;
            left = kMargin + 6;
            right = width - kMargin - 6;
            break;
        case Ctl::Static:
            // Label and field form one row. At width 250 the field runs from 94 to 243, and the
            // label sits 3 lower to centre its 8 units in the row's 14. The field is always one
            // row high here, even a multi-line edit, and the extra ++i keeps it from being placed
            // again.
            if (i + 1 < controls.size() && !HasGeometry(controls[i + 1]) && IsField(controls[i + 1].kind)) {
                out.controls[i] = QRect(left, y + 3, kLabelWidth, 8);
                const int fieldX = left + kLabelWidth + kMargin;
                out.controls[i + 1] = QRect(fieldX, y, right - fieldX, kRowHeight);
                ++i;
                y += kRowStep;
            } else {
                out.controls[i] = QRect(left, y, right - left, 8);
                y += 12;
            }
            break;
        case Ctl::UpDown: {
            // The buddy is the control just before, already placed. Without an align style it
            // gives up 10 units: a field at 94, 149 wide, shrinks to 139 and the up-down starts at
            // 233. y stays, as the row is already counted.
            QRect& buddy = out.controls[i > 0 ? i - 1 : i];
            if (i > 0 && !(c.style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) {
                buddy.setWidth(buddy.width() - kSpinWidth);
                out.controls[i] = QRect(buddy.x() + buddy.width(), buddy.y(), kSpinWidth, buddy.height());
            } else {
                // The aligning up-down takes its place on the buddy itself.
                out.controls[i] = QRect(buddy.x() + buddy.width(), buddy.y(), kSpinWidth, buddy.height());
            }
            break;
        }
        case Ctl::Edit:
        case Ctl::MaskedEdit:
        case Ctl::ComboBox:
        case Ctl::IPAddress:
            out.controls[i] =
                QRect(left, y, right - left,
                      (c.style & ES_MULTILINE) && c.kind == Ctl::Edit ? kBlockHeight : kRowHeight);
            y += out.controls[i].height() + 4;
            break;
        case Ctl::CheckBox:
        case Ctl::AutoCheckBox:
        case Ctl::Auto3State:
        case Ctl::RadioButton:
        case Ctl::AutoRadioButton:
            out.controls[i] = QRect(left, y, right - left, kCheckHeight);
            y += kCheckStep;
            break;
        case Ctl::PushButton:
        case Ctl::DefPushButton:
        case Ctl::MenuButton: {
            // Adjacent push buttons share one row. A run that ends the template is the dialog's
            // closing row: the open group is closed first so that the buttons fall below it, and
            // they are aligned right. Two buttons at width 250 start at 136 and 193, ending at the
            // margin, 243.
            size_t last = i;
            while (last + 1 < controls.size() && !HasGeometry(controls[last + 1]) &&
                   IsPushButton(controls[last + 1].kind))
                ++last;
            const int count = int(last - i + 1);
            const bool closing = last + 1 == controls.size();
            int x = left;
            if (closing) {
                closeGroup();
                y += 4;
                x = width - kMargin - count * kButtonWidth - (count - 1) * kButtonGap;
            }
            for (size_t b = i; b <= last; ++b) {
                out.controls[b] = QRect(x, y, kButtonWidth, kRowHeight);
                x += kButtonWidth + kButtonGap;
            }
            y += kRowHeight + kButtonGap;
            // The loop's own ++i then moves on to the first control after the run.
            i = last;
            break;
        }
        case Ctl::Frame:
            out.controls[i] = QRect(left, y + 3, right - left, 1);
            y += 8;
            break;
        case Ctl::ListBox:
        case Ctl::ListView:
        case Ctl::TreeView:
        case Ctl::TabControl:
        case Ctl::Custom:
        default:
            out.controls[i] = QRect(left, y, right - left, kBlockHeight);
            y += kBlockHeight + kMargin;
            break;
        }
    }
    // Must come before the height is worked out, since closing a group still open sets its
    // rectangle and adds a margin to y.
    closeGroup();
    const int needed = automatic ? std::max(y, bottom + kMargin) : bottom + kMargin;
    out.size = QSize(width, t.cy > 0 ? t.cy : needed);
    // Only a fully explicit template shrinks or grows to its controls; automatic ones were already
    // laid out for the default 250.
    if (t.cx <= 0 && !automatic) {
        int widest = 0;
        for (const QRect& r : out.controls)
            widest = std::max(widest, r.x() + r.width());
        out.size.setWidth(widest + kMargin);
    }
    return out;
}

} // namespace Gui
} // namespace Platform
