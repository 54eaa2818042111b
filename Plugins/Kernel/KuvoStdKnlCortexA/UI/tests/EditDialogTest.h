#pragma once

// The kernel plug-in started with a host that records its messages and
// answers the CPU plug-in's interrupt ranges; an edit dialog run on an
// object through the list pages' entry point, the user's input given as a
// person gives it, and one table of cases per dialog.

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogIds.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdEditDialogs.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/tests/KernelObjectForms.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/tests/KernelTestHost.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Services.h"
#include "Platform/MessageBox.h"
#include "Platform/testsupport/GuiTest.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/testsupport/DialogCases.h"
#include "PluginFramework/testsupport/DocumentSteps.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace T = Platform::Test;

// The test kit's dialog-case table, and its input.
using pagetest::ClickOn;
using pagetest::DialogCase;
using pagetest::DisabledControls;
using pagetest::Enter;
using pagetest::EnterAndLeave;
using pagetest::PutAndLeave;
using pagetest::Shown;
using pagetest::Utf8;

inline std::string ControlText(HWND dialog, int id) {
    return pagetest::Text(dialog, id);
}

inline void ClickIn(HWND dialog, int id) {
    ClickOn(dialog, id);
}

class EditDialogTest : public KernelPluginTest {
protected:
    void SetUp() override {
        T::EnsureWindowSystem();
        StartPlugin();
        ASSERT_EQ(plugin->NewProject(nullptr), 0);
        answerValue = [this](ZoltpParamRequest& request) -> LRESULT {
            const auto it = cpu.find(request.key ? request.key : "");
            if (it == cpu.end())
                return 0;
            *static_cast<int*>(request.value) = it->second;
            return 1;
        };
    }
    void TearDown() override {
        T::Pump();
        KernelPluginTest::TearDown();
    }

    // Loads the fixture description with each (text, replacement) applied.
    void UseDescription(const std::vector<std::pair<std::string, std::string>>& changes) {
        std::string text = testsupport::ReadFile(testsupport::TestDataFile("kernel.dexml"));
        for (const auto& [from, to] : changes) {
            const size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        const std::string path = dir + "/changed.dexml";
        testsupport::WriteFile(path, text);
        ASSERT_TRUE(testsupport::DescriptionLoaded(*document, path));
    }

    // The keys asked of the CPU plug-in through the host, in order.
    std::vector<std::string> CpuKeys() const {
        std::vector<std::string> keys;
        for (const HostMessage& m : messages) {
            if (m.message == UM_GET_PLUGIN_VALUE && m.wParam == ZOLTP_KIND_CPU)
                keys.push_back(m.request.key ? m.request.key : "");
        }
        return keys;
    }

    template <class Object> void Run(const DialogCase<Object>& c) {
        pagetest::RunDialogCase<Object>(
            c,
            [this](Object& object, bool isNew) {
                return KernelStdEditObject(document, nullptr, object, isNew);
            },
            [](const Object& object) { return Stored(object); });
    }

    template <class Object> void RunAll(const std::vector<DialogCase<Object>>& cases) {
        for (const DialogCase<Object>& c : cases)
            Run(c);
    }

    std::map<std::string, int> cpu = {
        {"CFG_INTNOMIN", 32}, {"CFG_INTNOMAX", 511}, {"CFG_INTNOINC", 1},
        {"CFG_IMASK_MIN", 1}, {"CFG_IMASK_MAX", 31}, {"CFG_IMASK_INC", 1},
    };
};

// The plug-in's English language library in place of its built-in texts,
// as the plug-in switches it in for an English user interface.
class CEnglishResources {
public:
    CEnglishResources() : m_saved(ZoltpGetModuleRecord()) {
        std::string error;
        m_library = Platform::LoadResourceLibrary(
            std::string(KUVO_KERNEL_PLUGIN_DIR) + "/KuvoStdKnlCortexA.1033.so", &error);
        EXPECT_NE(m_library, nullptr) << error;
        if (m_library)
            ZoltpGetModuleRecord().module = ZoltpGetModuleRecord().resource = m_library;
    }
    ~CEnglishResources() {
        ZoltpGetModuleRecord() = m_saved;
        if (m_library)
            Platform::FreeResourceLibrary(m_library);
    }
    CEnglishResources(const CEnglishResources&) = delete;
    CEnglishResources& operator=(const CEnglishResources&) = delete;

private:
    ZoltpModuleRecord m_saved;
    HMODULE m_library = nullptr;
};
