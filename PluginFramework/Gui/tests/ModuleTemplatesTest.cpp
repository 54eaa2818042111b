// Dialogs, pages and views of a plug-in take their templates from the
// plug-in's own module while the host's module, which has templates with the
// same ids, is the current one; afterwards the host's module is current again.

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpPropertyPage.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

using Platform::Ctl;

namespace {

constexpr UINT kTemplateId = 7301;

Platform::DialogTemplate Template(const char* caption, const char* label) {
    Platform::DialogTemplate dialog;
    dialog.id = kTemplateId;
    dialog.caption = caption;
    dialog.cx = 120;
    dialog.cy = 60;
    dialog.controls = {{1001, Ctl::Static, label, 7, 7, 100, 8}};
    return dialog;
}

Platform::ResourceTable Table(const Platform::DialogTemplate* dialog) {
    Platform::ResourceTable table;
    table.dialogs = {dialog};
    return table;
}

const Platform::DialogTemplate kPluginTemplate = Template("プラグイン", "plug-in");
const Platform::DialogTemplate kHostTemplate = Template("ホスト", "host");
const Platform::ResourceTable kPlugin = Table(&kPluginTemplate);
const Platform::ResourceTable kHost = Table(&kHostTemplate);

class ModuleTemplates : public Platform::Test::CGuiTest {
protected:
    void SetUp() override {
        Platform::Test::CGuiTest::SetUp();
        ZoltpRegisterModuleResources(&kPlugin, "Plugin");
        host = Platform::RegisterResourceModule(&kHost, "Host");
        AfxSetResourceHandle(host);
    }
    void TearDown() override {
        AfxSetResourceHandle(nullptr);
        Platform::UnregisterResourceModule(host);
        Platform::Test::CGuiTest::TearDown();
    }

    HMODULE host = nullptr;
};

std::string Label(HWND window) {
    return GetWindowTextString(GetDlgItem(window, 1001));
}

} // namespace

TEST_F(ModuleTemplates, DialogPageAndViewTakeThePluginsTemplate) {
    Platform::CModalDialogDriver driver;
    std::string dialogLabel;
    driver.handlers.push_back([&](HWND dialog) { dialogLabel = Label(dialog); });
    GUI::CZoltpDialog dialog(kTemplateId);
    dialog.DoModal();
    EXPECT_EQ(dialogLabel, "plug-in");
    EXPECT_EQ(AfxGetResourceHandle(), host);

    // A host window for the sheet and the view.
    const Platform::DialogTemplate hostWindow = Template("host window", "");
    CDialog parent;
    ASSERT_TRUE(parent.CreateIndirect(&hostWindow, nullptr));

    GUI::CZoltpPropertyPage page(kTemplateId);
    CPropertySheet sheet;
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(&parent));
    ASSERT_TRUE(page.GetSafeHwnd());
    EXPECT_EQ(Label(page.GetSafeHwnd()), "plug-in");
    EXPECT_EQ(AfxGetResourceHandle(), host);

    auto* view = new GUI::CZoltpFormView(kTemplateId);
    ASSERT_TRUE(view->CreateView(&parent, WS_CHILD | WS_VISIBLE, 5));
    EXPECT_EQ(Label(view->GetSafeHwnd()), "plug-in");
    EXPECT_EQ(AfxGetResourceHandle(), host);
    sheet.DestroyWindow();
    parent.DestroyWindow();
}
