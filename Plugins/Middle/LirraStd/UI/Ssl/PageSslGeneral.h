#pragma once

// The SSL view's first tab: whether SSL is used, its versions, certificate,
// connection and buffer limits, the cipher suites and the crypto drivers'
// time-outs. Checking the use box registers the SSL kernel objects at once;
// the buffer and connection fields keep the SSL buffer pool and the CPU's
// hash pool in step while the user types; the rest reaches the project on
// commit.

#include "PluginFramework/Gui/ZoltpPropertyPage.h"

class CLirraSSL;
class CLirraStdDocument;

class CPageSslGeneral : public GUI::CZoltpPropertyPage {
public:
    explicit CPageSslGeneral(CLirraStdDocument& document);

    // The scalar settings back to their defaults first, then the controls.
    void OnSaving() override;
    void OnStates() override;
    void InitialSetup() override;

    // The data of the version list's selected item; 0 without a selection or element.
    int GetSelectedVersion() const;

private:
    // Another version: a version other than TLS 1.2 takes the SHA-256 suites.
    void OnVersionChanged();
    void OnUseClicked();
    void OnMultiTaskClicked();
    void OnResetClicked();
    void OnBufferChanged(int id);
    void OnConnectionChanged();
    bool IsChecked(int id) const;
    // The number an edit holds as typed (CZoltpPageEngine::TypedNumber: in
    // its range, else the value from before the edit); 0 without one.
    int Typed(int id) const;
    CLirraSSL* Model() const;

    CLirraStdDocument& m_document;
    bool m_setUp = false;
};
