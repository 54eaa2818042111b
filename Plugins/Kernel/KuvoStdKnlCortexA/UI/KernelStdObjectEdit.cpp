/*
 * Builds the binding tables of the kernel's object edit dialogs and keeps their controls enabled
 * or disabled as the edited object requires. A dialog composes its table with the KernelStdRows
 * helpers and passes it to DeclareRows, which makes the template from it, or straight to BindRows.
 * BindRows adds the enable rules and the lock group, then hands the table to the page engine with
 * callbacks for the working copy and the control map. UpdateControlStates later acts on the groups
 * set there, so the two must agree on ZG_LOCKED.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdObjectEdit.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogIds.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogTemplates.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>

// The header's extern declarations give these const pointers external linkage; without that
// include they would be local to this file and other users would not link.
const char* const kKernelIdentChars = GUI::kZoltpIdentifierChars;
const char* const kKernelExtendedChars = "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ&*";
const char* const kKernelExpressionChars =
    "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ/-+*()&";
const char* const kKernelHexChars = "1234567890ABCDEFabcdef";

// The document pointer is kept but not owned, and may be null: GetControls then returns null. The
// control map choice stays at its default until BindRows sets it.
CKernelStdEditDialog::CKernelStdEditDialog(UINT templateId, CKernelStdDocument* document, CWnd* parent)
    : CZoltpDialog(templateId, parent), m_document(document) {}

DEXML::CZoltDexmlUIContainer* CKernelStdEditDialog::GetControls() const {
    CKernelStdSettings* settings = m_document ? m_document->GetSettings() : nullptr;
    return settings ? settings->GetControls(m_controls) : nullptr;
}

void CKernelStdEditDialog::BindRows(GUI::ZoltpBindingTable rows, KernelStdControls controls,
                                    std::initializer_list<int> unlocked) {
    m_controls = controls;
    // Enablers are resolved while the whole table is still here, because a row and the button that
    // enables it are matched by searching the same rows. Bind moves the table away below.
    KernelStdRows::TakeEnablers(rows);
    for (int button : KernelStdRows::EnablerButtons(rows))
        MapControl(BN_CLICKED, button, [this] { UpdateControlStates(); });
    for (GUI::ZoltpBinding& row : rows) {
        // OR-ing the flag in keeps the groups a row already has.
        if (std::find(unlocked.begin(), unlocked.end(), row.id) == unlocked.end())
            row.groups |= ZG_LOCKED;
    }
    Bind(
        std::move(rows), [this] { return WorkingCopy(); },
        GUI::LookupByName([this] { return GetControls(); }));
}

void CKernelStdEditDialog::DeclareRows(const GUI::ZoltpFormSpec& spec, GUI::ZoltpBindingTable rows,
                                       KernelStdControls controls, std::initializer_list<int> unlocked) {
    // The template reads the rows first, since the next call moves them away.
    MakeTemplate(spec, rows);
    BindRows(std::move(rows), controls, unlocked);
}

void CKernelStdEditDialog::UpdateControlStates() {
    GUI::CZoltpPageEngine* engine = Engine();
    if (!engine || !GetSafeHwnd())
        return;
    if (IsExternal()) {
        engine->EnableRows(ZG_LOCKED, false);
        // Returning here keeps the per-element states from being applied over the lock.
        return;
    }
    engine->ApplyEnableStates(GUI::ZG_DEFAULT);
}

namespace KernelStdRows {

using namespace GUI;

ZoltpBinding Identifier(int id, const char* name, const char* key, ZoltpField field) {
    return TextRow(id, name, key, std::move(field)).Chars(kKernelIdentChars);
}

ZoltpBinding Name(ZoltpField field) {
    // With a null key the row matches no setting entry, so TakeEnablers leaves it alone.
    return TextRow(IDC_OBJNAME, nullptr, nullptr, std::move(field)).Chars(kKernelIdentChars);
}

ZoltpBindingTable WaitQueue(const char* key, const ZoltpField& attribute) {
    return {
        AttributeRadio(IDC_TA_TFIFO, ZoltKernelAttributes::kTfifo, key, attribute),
        AttributeRadio(IDC_TA_TPRI, ZoltKernelAttributes::kTpri, key, attribute),
    };
}

ZoltpBindingTable WaitQueueGroup(const char* key, const ZoltpField& attribute, UINT group, short y,
                                 bool labelStartsGroup, short height) {
    // Indices 0 and 1 are the two radio buttons only until the insert below puts the group box and
    // label in front. With y = 100 the box starts at 100, the label is at 115 and the buttons at
    // 130 and 148.
    ZoltpBindingTable rows = WaitQueue(key, attribute);
    rows[0] = InGroup(rows[0], IDS_DLG_TA_TFIFO, short(y + 30), 76);
    if (!labelStartsGroup)
        rows[0].Layout(ZL_NEW_GROUP);
    rows[1] = InGroup(rows[1], IDS_DLG_TA_TPRI, short(y + 48), 98);
    rows.insert(rows.begin(),
                {GridGroup(group, y, height), StaticRow(IDC_STATIC, IDS_DLG_WAIT_QUEUE)
                                                  .At(KernelStdGrid::kButtonX, short(y + 15), 168, 8)
                                                  .Style(WS_GROUP)});
    return rows;
}

ZoltpBindingTable LanguageGroup(const char* key, const ZoltpField& attribute, short y) {
    return {
        GridGroup(IDS_DLG_LANGUAGE, y, 51),
        InGroup(AttributeRadio(IDC_TA_HLNG, ZoltKernelAttributes::kHlng, key, attribute), IDS_DLG_TA_HLNG,
                short(y + 14), 76)
            .Layout(ZL_NEW_GROUP),
        InGroup(AttributeRadio(IDC_TA_ASM, ZoltKernelAttributes::kAsm, key, attribute), IDS_DLG_TA_ASM,
                short(y + 30), 84),
    };
}

ZoltpBinding FpuCheck(const char* key, const ZoltpField& attribute, short y) {
    return InGroup(AttributeCheck(IDC_TA_FPU, ZoltKernelAttributes::kFpu, key, attribute), IDS_DLG_TA_FPU, y,
                   126);
}

ZoltpBindingTable HandlerAttributeGroups(const char* key, const ZoltpField& attribute, UINT group, short y) {
    // With y = 10 the first box spans 10 to 44 with its check box at 26, and the language box
    // starts at 51, leaving a gap of 7.
    return Join(GridGroup(group, y, 34), FpuCheck(key, attribute, short(y + 16)),
                LanguageGroup(key, attribute, short(y + 41)));
}

ZoltpFormSpec DialogSpec(UINT id, UINT caption, short cx) {
    ZoltpFormSpec spec{id, caption, ZoltpFormKind::Dialog, cx, KernelStdGrid::kHeight};
    spec.placedGroups = true;
    return spec;
}

ZoltpBinding OnGrid(ZoltpBinding row, UINT label, short y, short labelY) {
    row.Text(label);
    return OnGrid(std::move(row), y, labelY);
}

// Leaves the row's text untouched, so a label taken from a setting's entry survives; the overload
// above replaces it first.
ZoltpBinding OnGrid(ZoltpBinding row, short y, short labelY) {
    using namespace KernelStdGrid;
    row.At(kFieldX, y, kFieldWidth, kFieldHeight).LabelAt(kLabelX, labelY, kLabelWidth);
    return row;
}

ZoltpBinding InGroup(ZoltpBinding row, UINT text, short y, short cx, short cy) {
    row.Text(text).At(KernelStdGrid::kButtonX, y, cx, cy);
    return row;
}

ZoltpBinding GridGroup(UINT text, short y, short cy) {
    return GroupRow(text).At(KernelStdGrid::kGroupX, y, KernelStdGrid::kGroupWidth, cy);
}

} // namespace KernelStdRows
