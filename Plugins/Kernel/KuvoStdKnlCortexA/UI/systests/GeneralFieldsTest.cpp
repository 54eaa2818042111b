// Every layer takes a general setting's own field: a value of its own given
// each setting in the project file is what the document answers for it, what
// its row on the system pages shows, what saving writes back and, outside
// the description's limits, the value validation names it with.

#include "SysViewFixture.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdGeneralFields.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdLimits.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdTotals.h"

#include <boost/property_tree/ptree.hpp>

#include <cstring>
#include <map>
#include <regex>
#include <set>

namespace {

using Field = KernelStdGeneralField;
using KernelStdKeys::kOvrEna;

class GeneralFields : public SysViewTest {
protected:
    // A value no other setting has: numbers 2 up, names name_2 up; the
    // profile and the flag the opposite of the sample's.
    void GiveEachSettingItsOwnValue(std::string& text) {
        int n = 2;
        for (const Field& field : KernelStdGeneralFields()) {
            if (!field.element)
                continue;
            std::string value = std::to_string(n++);
            if (field.stored == KernelStdStored::kText)
                value = "name_" + value;
            else if (field.stored == KernelStdStored::kFlag)
                value = "false";
            else if (field.stored == KernelStdStored::kProfile)
                value = "1";
            const std::string key = field.setting->key;
            const std::regex stored("<" + key + "/>|<" + key + ">[^<]*</" + key + ">");
            ASSERT_TRUE(std::regex_search(text, stored)) << key;
            text = std::regex_replace(text, stored, "<" + key + ">" + value + "</" + key + ">");
            given[&field] = value;
        }
    }

    std::string Answer(const Field& field, const char* key) {
        if (field.IsText()) {
            char buffer[ZOLTP_PARAM_TEXT_SIZE] = {};
            EXPECT_EQ(document->GetParam(key, ZOLTP_VALUE_TEXT, 0, 0, buffer, nullptr), 1) << key;
            return buffer;
        }
        int value = -1;
        EXPECT_EQ(document->GetParam(key, ZOLTP_VALUE_INT, 0, 0, &value, nullptr), 1) << key;
        return std::to_string(value);
    }

    std::map<const Field*, std::string> given;
};

} // namespace

TEST_F(GeneralFields, EveryLayerTakesTheSettingsOwnField) {
    Open([this](std::string& text) { GiveEachSettingItsOwnValue(text); });
    ASSERT_FALSE(HasFailure());

    // The document's answers: the stored value, and the totals computed from it.
    for (const auto& [field, value] : given) {
        if (field->answer) {
            EXPECT_EQ(Answer(*field, field->answer->DescriptionParameter()), value) << field->setting->key;
        }
    }
    EXPECT_EQ(Answer(KernelStdGeneralFieldOf(kOvrEna), kOvrEna.key), "0");
    for (const KernelStdIdKind& kind : kKernelStdIdKind) {
        const Field& field = KernelStdGeneralFieldOf(kind.maximum);
        EXPECT_EQ(Answer(field, kind.maximum.key),
                  std::to_string(std::stoul(given[&field]) + kind.configured(Configs())))
            << kind.maximum.key;
    }

    // The rows of the four pages: every setting with a control shows its value.
    std::set<const Field*> shown;
    for (SysTab tab : {kGeneralTab, kIdMaxTab, kOverrunTab, kMiscTab}) {
        HWND page = Tab(tab);
        auto* form = dynamic_cast<GUI::CZoltpPropertyPage*>(CWnd::FromHandle(page));
        ASSERT_TRUE(form && form->Engine()) << tab;
        for (const GUI::ZoltpBinding& row : form->Engine()->Rows()) {
            // A row holds its setting's description parameter.
            const Field* field = nullptr;
            for (const Field& f : KernelStdGeneralFields())
                if (row.key && std::strcmp(row.key, f.setting->DescriptionParameter()) == 0)
                    field = &f;
            if (!field || !given.count(field))
                continue;
            shown.insert(field);
            if (row.control == GUI::ZoltpControl::Check)
                EXPECT_EQ(Checked(page, row.id), given[field] == "true") << row.key;
            else
                EXPECT_EQ(Text(page, row.id), given[field]) << row.key;
        }
    }
    for (const Field& field : KernelStdGeneralFields())
        if (field.setting->control) {
            EXPECT_TRUE(shown.count(&field)) << field.setting->key << " has no row";
        }

    // Saved back as given (leaving the pages wrote what they show).
    ASSERT_TRUE(SaveProject());
    const std::string saved = ReadText(project);
    for (const auto& [field, value] : given) {
        const std::string key = field->setting->key;
        // The view commits the one profile it offers (SysViewTest).
        if (field->stored == KernelStdStored::kProfile)
            continue;
        EXPECT_NE(saved.find("<" + key + ">" + value + "</" + key + ">"), std::string::npos) << key;
    }

    // A value outside the description's limits is named with its key.
    boost::property_tree::ptree kernel;
    std::map<std::string, std::string> outside;
    for (const Field& field : KernelStdGeneralFields()) {
        const KernelStdNumberKey* number =
            field.element ? KernelStdFindNumberKey(field.element, field.setting->key) : nullptr;
        if (!number)
            continue;
        const ZoltSettingLimits limits = KernelStdLimitsOf(document->GetSettings(), *number);
        for (int64_t candidate : {limits.highest + 1, int64_t(field.Maximum())}) {
            if (candidate <= int64_t(field.Maximum()) && !limits.Allows(candidate)) {
                outside[field.setting->key] = std::to_string(candidate);
                kernel.put(std::string(field.element) + "." + field.setting->key, candidate);
                break;
            }
        }
    }
    ASSERT_GE(outside.size(), 10u);
    General().Load(kernel);
    std::string lines;
    for (const std::string& line : KernelStdCheckValues(document->GetSettings(), Configs()))
        lines += line + "\n";
    for (const auto& [key, value] : outside)
        EXPECT_NE(lines.find(key + " = \"" + value + "\""), std::string::npos) << key << "\n" << lines;
}
