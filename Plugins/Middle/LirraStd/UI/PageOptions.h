#pragma once

// The stack option pages of the general view's sheet: Basic, IP, ARP, TCP,
// UDP and IPv6. Each edits its part of the project's custom option set;
// its rows are its whole declaration, the rest are its Part's rules.

#include "PluginFramework/Gui/ZoltpPropertyPage.h"

class CLirraStdDocument;

// What the six pages share: the custom option set of the document they are
// made for as model, the rows'
// elements under "General" > sub, and enable rules of their own only (the
// description's enable flags are the page's until the sheet enables it).
class CLirraOptionPage : public GUI::CZoltpPropertyPage {
public:
    CLirraOptionPage(CLirraStdDocument& document, UINT templateId, UINT caption, const char* sub,
                     GUI::ZoltpBindingTable rows);

    // No rule of its own: nothing.
    void OnStates() override {}

protected:
    // The document whose custom option set the page edits.
    CLirraStdDocument& m_document;
};

class CPageOptionBasic : public CLirraOptionPage {
public:
    explicit CPageOptionBasic(CLirraStdDocument& document);
    // The status update interval only from stack version 3.0 on.
    void OnStates() override;

private:
    // The network buffers typed with the stack on: stored at once, and the
    // buffer pools follow.
    void OnNetBufCountChanged();
};

class CPageOptionIp : public CLirraOptionPage {
public:
    explicit CPageOptionIp(CLirraStdDocument& document);
    // The routing button stays disabled: it has nothing to open.
    void OnStates() override;
};

class CPageOptionArp : public CLirraOptionPage {
public:
    explicit CPageOptionArp(CLirraStdDocument& document);
    // The static MAC button stays disabled: it has nothing to open.
    void OnStates() override;
};

class CPageOptionTcp : public CLirraOptionPage {
public:
    explicit CPageOptionTcp(CLirraStdDocument& document);
    // The reorder queue row hidden below stack version 3.2.
    void ApplyDescription() override;
};

class CPageOptionUdp : public CLirraOptionPage {
public:
    explicit CPageOptionUdp(CLirraStdDocument& document);
};

class CPageOptionIPv6 : public CLirraOptionPage {
public:
    explicit CPageOptionIPv6(CLirraStdDocument& document);
    // Enabled only where IPv6 is installed.
    void OnStates() override;
};
