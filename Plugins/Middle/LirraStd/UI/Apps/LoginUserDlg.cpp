/*
 * Lets the user edit one login user and connects that dialog to a list of such users.
 * BindLoginUsers gives the list its source, its rows and an edit step, which copies the record
 * into a fresh dialog and back again through ZoltpRunEditDialog. OnOK saves the controls and tests
 * the name before it lets the dialog close.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/LoginUserDlg.h"

#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

constexpr const char* kLoginChars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";

} // namespace

CLoginUserEdit::CLoginUserEdit(CWnd* parent)
    : CZoltpDialog(
          {IDD_SA_LOGIN_USER, IDS_SA_LOGIN_USER, ZoltpFormKind::Dialog},
          {
              TextRow(IDC_LOGIN_USER_NAME, nullptr, nullptr, Member(&LoginUser::name))
                  .Chars(kLoginChars)
                  .Limit(32)
                  .Text(IDS_SA_USER_NAME)
                  .Width(140),
              TextRow(IDC_LOGIN_PASSWORD, nullptr, nullptr, Member(&LoginUser::password))
                  .Chars(kLoginChars)
                  .Limit(32)
                  .Style(ES_PASSWORD)
                  .Text(IDS_SA_PASSWORD)
                  .Width(140),
          },
          [this] { return static_cast<void*>(&m_user); }, nullptr, parent) {}

void CLoginUserEdit::OnOK() {
    if (!EntriesAccepted())
        return;
    // The name check reads m_user, so the controls have to be saved first. After a refusal the
    // dialog stays open with m_user already holding the refused entry.
    SaveData();
    if (RefuseTakenName(IDS_SA_USER_TAKEN, m_user.name, m_taken)) {
        if (CWnd* name = GetDlgItem(IDC_LOGIN_USER_NAME))
            name->SetFocus();
        return;
    }
    CDialog::OnOK();
}

std::vector<ZoltpColumn> LoginUserColumns() {
    return {{IDS_SA_COL_USER_NAME, 150}, {IDS_SA_COL_PASSWORD, 150}};
}

void BindLoginUsers(CZoltpRecordList<LoginUser>& list, CWnd* parent,
                    std::function<std::vector<LoginUser>*()> users) {
    list.Source(users)
        .Rows([](const LoginUser& user) {
            return std::vector<std::string>{user.name, PasswordMask()};
        })
        .EditWith([parent, users](LoginUser& user, bool isNew) {
            CLoginUserEdit dialog(parent);
            const std::vector<LoginUser>* held = users();
            // An edited user's own name is in the list, so handing over the names in that case
            // would refuse an unchanged record. Without a vector no name is barred.
            if (isNew && held)
                dialog.m_taken = RecordNames(*held, &LoginUser::name);
            return ZoltpRunEditDialog(
                dialog, [&] { dialog.m_user = user; }, [&] { user = dialog.m_user; });
        });
}
