#pragma once

// The dialog of one DHCP server: its interface, the lease period and count,
// the lease range, the MAC addresses that always get an address, the
// notification callback and the DHCP options with their typed data. It
// works on its own copy of the record.

#include "Plugins/Middle/LirraStd/Model/DhcpdServer.h"
#include "Plugins/Middle/LirraStd/UI/Apps/DhcpdOptionRules.h"

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpEditableListBox.h"

#include <string>
#include <vector>

class CLirraStdDocument;

class CListCtrl;

class CDHCPdEdit : public GUI::CZoltpDialog {
public:
    explicit CDHCPdEdit(CLirraStdDocument& document, CWnd* parent);

    // The record edited and given back, and the caller's record as it was.
    DhcpdServer working;
    DhcpdServer unedited;

    void InitialSetup() override;
    void ApplyDescription() override;
    void SaveData() override;
    void OnOK() override;
    // The option editor enabled with its box.
    virtual void UpdateOptionControls();

    // What the editor holds as an option's input.
    DhcpdOptionInput EditorInput();
    // Add/Update: the option of the chosen code made from the editor, or its refusal shown.
    void AddOrUpdateOption();
    void DeleteOption();
    void ShowOption(int index);

    GUI::CZoltpEditableListBox& Macs() { return m_macs; }
    GUI::CZoltpEditableListBox& Items() { return m_items; }

private:
    GUI::ZoltpBindingTable Rows();
    bool Checked(int id) const;
    void Check(int id, bool checked);
    void Enable(int id, bool enable);
    CComboBox* Combo(int id) const;
    CListCtrl* Options() const;
    void SetOptionRow(const DhcpdOption& option);
    void ClearOptionEditor();
    void OnBinaryChosen();
    void OnOtherFormatChosen();
    void OnDecimalChosen();
    void OnHexChosen();
    void OnCodeChosen();
    void OnCallbackChanged();
    // The MAC addresses and the options, after the rows.
    void OnLoaded() override;

    GUI::CZoltpEditableListBox m_macs;
    GUI::CZoltpEditableListBox m_items;

public:
    // The document the dialog was opened for.
    CLirraStdDocument& Lirra() const { return m_document; }

private:
    CLirraStdDocument& m_document;
};
