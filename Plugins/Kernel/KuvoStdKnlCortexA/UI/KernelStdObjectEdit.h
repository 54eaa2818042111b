#pragma once

// What the kernel's fifteen object edit dialogs share. Each dialog edits a
// working copy of one object: the list page copies the object in, runs the
// dialog and takes the copy back after OK. Its controls are a binding table
// of the page engine, their elements found by control name in the kind's
// control map of the description; the dialog adds only its enable rules (and
// the interrupt dialogs their checks on OK).

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdSettings.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogGrid.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSettingRows.h"

#include "PluginFramework/Gui/ZoltpDialog.h"

#include <initializer_list>

// Row groups of the dialogs' tables.
constexpr UINT ZG_LOCKED = 0x2; // disabled while the object is another plug-in's (externaluse)

// Allowed characters of the masked edits.
extern const char* const kKernelIdentChars;      // identifiers and names
extern const char* const kKernelExtendedChars;   // identifiers, '&' and '*' (addresses)
extern const char* const kKernelExpressionChars; // identifiers and "/-+*()&" (size expressions)
extern const char* const kKernelHexChars;        // hexadecimal digits

class CKernelStdEditDialog : public GUI::CZoltpDialog {
public:
    CKernelStdEditDialog(UINT templateId, CKernelStdDocument* document, CWnd* parent);

    CKernelStdDocument* GetDocument() const { return m_document; }
    // The kind's control map of the document's description; null without one.
    DEXML::CZoltDexmlUIContainer* GetControls() const;

    // With the object another plug-in's: every control of the lock group
    // disabled. Otherwise every row follows its element, and a row whose
    // entry names an enabler is disabled while the enabler's button of the
    // enabling value is not checked.
    void UpdateControlStates() override;

protected:
    // The table, its elements looked up in the control map `controls`;
    // every row but those of `unlocked` belongs to the lock group. A click
    // on a button that enables rows updates the states at once.
    void BindRows(GUI::ZoltpBindingTable rows, KernelStdControls controls,
                  std::initializer_list<int> unlocked = {});
    // The same rows also give the dialog's template and texts.
    void DeclareRows(const GUI::ZoltpFormSpec& spec, GUI::ZoltpBindingTable rows, KernelStdControls controls,
                     std::initializer_list<int> unlocked = {});
    virtual void* WorkingCopy() = 0;
    virtual bool IsExternal() const = 0;

private:
    CKernelStdDocument* m_document;
    KernelStdControls m_controls = kControlsTask;
};

template <class T> class CKernelStdObjectEdit : public CKernelStdEditDialog {
public:
    using Model = T;
    CKernelStdObjectEdit(UINT templateId, CKernelStdDocument* document, CWnd* parent)
        : CKernelStdEditDialog(templateId, document, parent) {}

    // The working copy: the caller fills it before DoModal and takes it
    // back after IDOK.
    T& Object() { return m_object; }
    const T& Object() const { return m_object; }

protected:
    void* WorkingCopy() override { return &m_object; }
    bool IsExternal() const override { return m_object.externaluse(); }

    T m_object;
};

// A field of the dialog's object as the engine moves it: its getter and setter.
#define KERNEL_FIELD(field)                                                                                  \
    GUI::Field<Model>([](const Model& o) { return o.field(); }, [](Model& o, auto v) { o.set_##field(v); })

// Rows several dialogs share.
namespace KernelStdRows {

// A table from rows and tables, in order.
inline void Append(GUI::ZoltpBindingTable& table, GUI::ZoltpBinding row) {
    table.push_back(std::move(row));
}
inline void Append(GUI::ZoltpBindingTable& table, GUI::ZoltpBindingTable rows) {
    for (GUI::ZoltpBinding& row : rows)
        table.push_back(std::move(row));
}
template <class... Parts> GUI::ZoltpBindingTable Join(Parts... parts) {
    GUI::ZoltpBindingTable table;
    (Append(table, std::move(parts)), ...);
    return table;
}

// An identifier: typed characters limited to the identifier set.
GUI::ZoltpBinding Identifier(int id, const char* name, const char* key, GUI::ZoltpField field);
// The rows of a setting of the model: its description control, its key and
// its label from its entry (Model/KernelStdKeys.h).
inline GUI::ZoltpBinding IdentifierRow(int id, const KernelStdKey& setting, GUI::ZoltpField field) {
    return Labelled(Identifier(id, setting.control, setting.DescriptionParameter(), std::move(field)),
                    setting);
}
// (TextRow, NumberRow, ... of an entry: KernelStdSettingRows.h)
// The object's own name (no description element).
GUI::ZoltpBinding Name(GUI::ZoltpField field);
// TA_TFIFO and TA_TPRI: bit 0 of the attribute.
GUI::ZoltpBindingTable WaitQueue(const char* key, const GUI::ZoltpField& attribute);
// The same in its group box as the dialogs draw it, from y down: the group's
// text, and the label over the buttons; labelStartsGroup: the label, not the
// first button, starts the buttons' group; height: the group box's, where
// more rows follow in it.
GUI::ZoltpBindingTable WaitQueueGroup(const char* key, const GUI::ZoltpField& attribute, UINT group, short y,
                                      bool labelStartsGroup = false, short height = 72);
// The FPU check box, then TA_HLNG and TA_ASM (bit 0) of a handler, in their
// group boxes as the dialogs draw them, from y down.
GUI::ZoltpBindingTable HandlerAttributeGroups(const char* key, const GUI::ZoltpField& attribute, UINT group,
                                              short y);
// The FPU check box at y in its group box.
GUI::ZoltpBinding FpuCheck(const char* key, const GUI::ZoltpField& attribute, short y);
// TA_HLNG and TA_ASM in the language group box, from y down.
GUI::ZoltpBindingTable LanguageGroup(const char* key, const GUI::ZoltpField& attribute, short y);

// A dialog of the family made from its rows, with the groups and tab stops
// of the hand-placed ones.
GUI::ZoltpFormSpec DialogSpec(UINT id, UINT caption, short cx = KernelStdGrid::kWidth);
// A field on the grid with its label: the field at y, the label at labelY.
GUI::ZoltpBinding OnGrid(GUI::ZoltpBinding row, UINT label, short y, short labelY);
// A setting's row on the grid, labelled by its entry.
GUI::ZoltpBinding OnGrid(GUI::ZoltpBinding row, short y, short labelY);
// A check box or a radio button in its group box.
GUI::ZoltpBinding InGroup(GUI::ZoltpBinding row, UINT text, short y, short cx, short cy = 10);
// A group box of the grid.
GUI::ZoltpBinding GridGroup(UINT text, short y, short cy);

} // namespace KernelStdRows
