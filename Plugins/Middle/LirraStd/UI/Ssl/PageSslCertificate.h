#pragma once

// The SSL view's certificate tabs: the root certificates, and the client
// certificates with the client keys. Each row names a variable and a file;
// choosing or typing the file decodes it and shows what it holds (signature
// algorithm, length and subject of a certificate; length and public
// exponent of an RSA key); "確認" shows a certificate's text. Rows reach the
// project on commit.

#include "Plugins/Middle/LirraStd/Model/LirraSSL.h"

#include "PluginFramework/Gui/ZoltpListCtrl.h"
#include "PluginFramework/Gui/ZoltpPropertyPage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One list of certificates or keys of the SSL settings, with its add and
// delete buttons.
class CLirraStdDocument;

class CSslRecordList {
public:
    // certificates or keys gives the model's list (null without project data).
    CSslRecordList(int listId, int addId, int deleteId, const char* prefix,
                   std::function<std::vector<CertificateInfo>*()> certificates,
                   std::function<std::vector<PrivateKeyInfo>*()> keys);

    // Once the page's window exists: the list's columns and buttons.
    void Setup(CWnd* page);
    void Load();
    void Save();
    // A record named prefix<n> with the lowest free n, and its row.
    void Add();
    // The selected row and its record.
    void Delete();

    // A row's file decoded into its columns (after a browse or an edit of its path).
    void Decode(int row, const std::string& path);
    // The file dialog of a row; its chosen path decoded.
    void Browse(int row);
    // A certificate's text in the viewer.
    void View(int row);

    GUI::CZoltpListCtrl& List() { return m_list; }
    bool IsKeyList() const { return bool(m_keys); }
    int AddId() const { return m_addId; }
    int DeleteId() const { return m_deleteId; }

private:
    // A cell's text as the record holds it.
    std::string RecordText(size_t record, int column) const;

    int m_listId;
    int m_addId;
    int m_deleteId;
    const char* m_prefix;
    std::function<std::vector<CertificateInfo>*()> m_certificates;
    std::function<std::vector<PrivateKeyInfo>*()> m_keys;
    GUI::CZoltpListCtrl m_list;
    bool m_setUp = false;
};

// What both tabs do with their lists.
class CPageSslCertificateBase : public GUI::CZoltpPropertyPage {
public:
    CPageSslCertificateBase(const GUI::ZoltpFormSpec& spec, GUI::ZoltpBindingTable rows);

    void OnSaved() override;
    void OnLoaded() override;
    void ApplyDescription() override {}
    void OnStates() override {}
    void InitialSetup() override;

    CSslRecordList& RecordList(size_t index) { return *m_lists[index]; }

protected:
    void AddList(std::unique_ptr<CSslRecordList> list);

private:
    std::vector<std::unique_ptr<CSslRecordList>> m_lists;
};

class CPageSslRootCertificate : public CPageSslCertificateBase {
public:
    explicit CPageSslRootCertificate(CLirraStdDocument& document);
};

class CPageSslClientCertificate : public CPageSslCertificateBase {
public:
    explicit CPageSslClientCertificate(CLirraStdDocument& document);
};
