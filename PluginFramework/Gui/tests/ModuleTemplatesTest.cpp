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
// A language library without the template.
const Platform::ResourceTable kEnglish = [] {
    Platform::ResourceTable table;
    table.language = 1033;
    table.strings = {{1, "English"}};
    return table;
}();

class ModuleTemplates : public Platform::Test::CGuiTest {
protected:
    void SetUp() override {
        Platform::Test::CGuiTest::SetUp();
        // The host's module first in the chain, as in the program.
        host = Platform::RegisterResourceModule(&kHost, "Host");
        ZoltpRegisterModuleResources(&kPlugin, "Plugin");
        english = Platform::RegisterResourceModule(&kEnglish, "Plugin.1033");
        AfxSetResourceHandle(host);
    }
    void TearDown() override {
        ZoltpModuleRecord& record = ZoltpGetModuleRecord();
        record.module = record.resource = record.builtIn;
        AfxSetResourceHandle(nullptr);
        Platform::UnregisterResourceModule(english);
        Platform::UnregisterResourceModule(host);
        Platform::Test::CGuiTest::TearDown();
    }

    HMODULE host = nullptr;
    HMODULE english = nullptr;
};

std::string Label(HWND window) {
    return GetWindowTextString(GetDlgItem(window, 1001));
}

} // namespace

class LanguageTemplates : public ModuleTemplates, public ::testing::WithParamInterface<bool> {};

// Also with a language library that lacks the template: the plug-in's own
// template, never the host's further along the chain.
TEST_P(LanguageTemplates, DialogPageAndViewTakeThePluginsTemplate) {
    if (GetParam())
        ZoltpGetModuleRecord().module = english;
    Platform::CModalDialogDriver driver;
    std::string dialogLabel;
    driver.handlers.push_back([&](HWND dialog) { dialogLabel = Label(dialog); });
    GUI::CZoltpDialog dialog(kTemplateId);
    dialog.DoModal();
    EXPECT_EQ(dialogLabel, "plug-in");
    EXPECT_EQ(AfxGetResourceHandle(), host);
    GUI::CZoltpDialog modeless(kTemplateId);
    ASSERT_TRUE(modeless.Create(kTemplateId, nullptr));
    EXPECT_EQ(Label(modeless.GetSafeHwnd()), "plug-in");
    modeless.DestroyWindow();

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

INSTANTIATE_TEST_SUITE_P(WithAndWithoutLanguageLibrary, LanguageTemplates, ::testing::Bool());
