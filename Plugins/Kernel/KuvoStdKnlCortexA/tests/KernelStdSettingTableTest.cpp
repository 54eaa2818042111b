// Every value the kernel section of the sample projects stores, set to text
// no setting should take: either validation refuses the project with a line
// naming the key, or the model holds exactly the text (saved back as it
// stood). Every number the description bounds, one step outside its bounds,
// is refused; every numeric control of the installed description bounds a
// stored number or is listed here with the reason it does not.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdLimits.h"

#include "PluginFramework/testsupport/DocumentSteps.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <boost/property_tree/xml_parser.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace Kernel::Standard;
namespace pt = boost::property_tree;

namespace {

const std::string kDescription =
    std::string(KUVO_SOURCE_DIR) + "/Plugins/Kernel/KuvoStdKnlCortexA/data/KuvoStdKnlCortexA.dexml";
const char* const kSamples[] = {"/samples/RZA2M/KuvoProject.tvc", "/samples/RZA2M-Net/KuvoProject.tvc"};
// The elements of the general settings; every other element is an object.
const std::set<std::string> kGeneral = {"General", "IDMAX", "Misc"};

std::vector<std::string> g_lines;
void Record(const ZoltpLogMessage* message) {
    g_lines.emplace_back(message->text, size_t(message->length));
}

pt::ptree ReadXml(const std::string& path) {
    pt::ptree tree;
    pt::read_xml(path, tree);
    return tree;
}

// A stored value: an element of the kernel section (a copy of the first that
// holds the key) and the key, an attribute ("<xmlattr>.name") or a child.
struct Stored {
    std::string element;
    std::string key;
    pt::ptree node;
};

// Every key of the kernel sections of the samples, once per element tag.
std::vector<Stored> StoredKeys(pt::ptree& general) {
    std::map<std::string, Stored> keys;
    for (const char* sample : kSamples) {
        const pt::ptree project = ReadXml(std::string(KUVO_SOURCE_DIR) + sample);
        const pt::ptree& kernel = project.get_child("KuvoProject.Kernel");
        for (const auto& element : kernel) {
            if (element.first == "<xmlattr>")
                continue; // the section's versions: written by the plug-in, never read
            if (kGeneral.count(element.first)) {
                general.put_child(element.first, element.second);
                for (const auto& key : element.second)
                    keys.emplace(element.first + "/" + key.first, Stored{element.first, key.first, {}});
                continue;
            }
            for (const auto& key : element.second) {
                if (key.first != "<xmlattr>") {
                    keys.emplace(element.first + "/" + key.first,
                                 Stored{element.first, key.first, element.second});
                    continue;
                }
                for (const auto& attribute : key.second) {
                    const std::string path = "<xmlattr>." + attribute.first;
                    keys.emplace(element.first + "/" + path, Stored{element.first, path, element.second});
                }
            }
        }
    }
    std::vector<Stored> list;
    for (auto& entry : keys)
        list.push_back(std::move(entry.second));
    return list;
}

// A project of the general settings and at most one object.
std::string WriteProject(const std::string& path, const pt::ptree& general, const std::string& element,
                         const pt::ptree* object) {
    pt::ptree tree;
    pt::ptree& root = tree.add_child("KuvoProject", pt::ptree());
    root.put("<xmlattr>.fileversion", "300");
    pt::ptree& kernel = root.add_child("Kernel", general);
    kernel.put("<xmlattr>.fileversion", "301");
    if (object)
        kernel.add_child(element, *object);
    // A new file each time: rewriting one in place has the file system flush it.
    std::filesystem::remove(path);
    std::ofstream out(path, std::ios::binary);
    pt::write_xml(out, tree);
    return path;
}

// The element of an object kind (and its first object) or the general
// settings, as the model saves them.
pt::ptree Saved(const CKernelStdConfigs& configs, const std::string& element) {
    pt::ptree saved;
    if (kGeneral.count(element)) {
        configs.general.Save(saved);
        return saved.get_child(element);
    }
    Kernel::ForEachKernelObjKind([&](auto prototype) {
        using T = decltype(prototype);
        if (element == T::kElement && !configs.List<T>().empty())
            configs.List<T>().front().Save(saved, false);
    });
    return saved;
}

class KernelSettingTable : public ::testing::Test {
protected:
    void SetUp() override {
        document.Initialize();
        ASSERT_TRUE(testsupport::DescriptionLoaded(document, kDescription));
        file = testsupport::TestWorkFolder() + "/project.tvc";
    }

    // Validates a project holding value at the key; the lines it gives.
    bool Validate(const pt::ptree& general, const Stored& stored, const std::string& value) {
        pt::ptree generalCopy = general;
        pt::ptree object = stored.node;
        pt::ptree& edited = kGeneral.count(stored.element) ? generalCopy.get_child(stored.element) : object;
        edited.put(pt::ptree::path_type(stored.key, '.'), value);
        WriteProject(file, generalCopy, stored.element, kGeneral.count(stored.element) ? nullptr : &object);
        EXPECT_TRUE(testsupport::Opened(document, file)) << stored.element << " " << stored.key;
        g_lines.clear();
        return document.Validate(&Record);
    }

    bool Names(const std::string& key, const std::string& value) const {
        const std::string shown = key.substr(key.rfind('.') + 1) + " = \"" + ZoltpShownValue(value) + "\"";
        for (const std::string& line : g_lines)
            if (line.find(shown) != std::string::npos)
                return true;
        return false;
    }

    CKernelStdDocument document;
    std::string file;
};

} // namespace

TEST_F(KernelSettingTable, EveryStoredValueIsHeldExactlyOrRefusedByName) {
    pt::ptree general;
    const std::vector<Stored> keys = StoredKeys(general);
    ASSERT_GT(keys.size(), 100u);
    const std::vector<std::string> hostile = {"", "abc", "12abc", "0x10", "-1", "2147483648", "4294967296"};
    const std::vector<std::string> booleans = {"TRUE", "yes", "maybe"};
    for (const Stored& stored : keys) {
        std::vector<std::string> values = hostile;
        const std::string sampleValue =
            kGeneral.count(stored.element)
                ? general.get(stored.element + "." + stored.key, std::string())
                : stored.node.get(pt::ptree::path_type(stored.key, '.'), std::string());
        if (sampleValue == "true" || sampleValue == "false")
            values.insert(values.end(), booleans.begin(), booleans.end());
        for (const std::string& value : values) {
            const bool valid = Validate(general, stored, value);
            const pt::ptree saved = Saved(*document.GetConfigs(), stored.element);
            const auto held = saved.get_optional<std::string>(pt::ptree::path_type(stored.key, '.'));
            if (held && *held == value)
                continue;
            // A flag pattern is written in hexadecimal whatever it was read in.
            int64_t read = 0;
            int64_t written = 0;
            if (stored.key == "CFG_IFLGPTN" && held &&
                ZoltParseInteger(value, 0, UINT32_MAX, read, ZoltNumberSyntax::kDecimalOrHex) &&
                ZoltParseInteger(*held, 0, UINT32_MAX, written, ZoltNumberSyntax::kDecimalOrHex) &&
                read == written)
                continue;
            EXPECT_FALSE(valid) << stored.element << " " << stored.key << " = \"" << value << "\" became \""
                                << held.value_or("(none)") << "\" unrefused";
            EXPECT_TRUE(Names(stored.key, value))
                << stored.element << " " << stored.key << " = \"" << value << "\": no line names it";
        }
    }
}

// One step below the lower bound and above the upper one, a bit no button
// gives, a choice no button has.
TEST_F(KernelSettingTable, ValuesJustOutsideTheDescriptionsLimitsAreRefused) {
    pt::ptree general;
    std::map<std::string, Stored> byElement;
    for (const Stored& stored : StoredKeys(general))
        byElement.emplace(stored.element, stored);
    CKernelStdSettings& description = *document.GetSettings();
    for (const KernelStdNumberKey& key : KernelStdNumberKeys()) {
        if (key.rule == KernelStdNumberKey::kOwn)
            continue; // no control: the C type's, read as such
        const ZoltSettingLimits limits = KernelStdLimitsOf(&description, key);
        std::vector<int64_t> outside;
        if (limits.kind == ZoltSettingLimits::kBits) {
            for (int64_t bit = 1; bit <= 0x80000000LL && outside.empty(); bit <<= 1)
                if (!(limits.highest & bit))
                    outside.push_back(bit);
        } else if (!limits.choices.empty()) {
            outside.push_back(limits.choices.back() + 1);
        } else {
            outside = {limits.lowest - 1, limits.highest + 1};
        }
        ASSERT_FALSE(outside.empty()) << key.element << " " << key.key;
        ASSERT_TRUE(byElement.count(key.element)) << key.element << ": no sample holds one";
        Stored stored = byElement.at(key.element);
        stored.key = key.key;
        // A pool's block size is written only where the pool is sized directly.
        if (std::string(key.key) == "CFG_BLKSZ")
            stored.node.put("CFG_MPFDIRECT", "true");
        for (int64_t value : outside) {
            EXPECT_FALSE(Validate(general, stored, std::to_string(value)))
                << key.element << " " << key.key << " " << value;
            EXPECT_TRUE(Names(key.key, std::to_string(value)))
                << key.element << " " << key.key << " " << value;
        }
    }
}

// Every numeric control of the description bounds a number the section
// stores, or is a flag read as true or false.
TEST_F(KernelSettingTable, EveryNumericControlBoundsAStoredKey) {
    const std::map<std::string, std::string> flags = {
        {"Kernel CFG_ENA_OVR", "stored as Misc.CFG_OVR_ENA, true or false"},
        {"FixedMemPool CFG_MPFDIRECT", "stored as CFG_MPFDIRECT, true or false"},
    };
    std::set<std::string> bound;
    for (const KernelStdNumberKey& key : KernelStdNumberKeys())
        for (const char* parameter : key.parameters)
            bound.insert(std::string(key.category) + " " + parameter);
    size_t controls = 0;
    for (const auto& category : document.GetSettings()->GetChildren()) {
        for (const auto& parameter : category.second->GetChildren()) {
            for (const auto& control : parameter.second->GetChildren()) {
                DEXML::CZoltDexmlElement& element = *control.second;
                bool numeric = element.ToSpinBox() || element.ToRadioButton() || element.ToCheckBox();
                if (const DEXML::CZoltDexmlComboBox* combo = element.ToComboBox())
                    for (const auto& item : combo->GetItems())
                        numeric = numeric || ZoltParseDataNumber(item.data, -1) != -1;
                if (!numeric)
                    continue;
                ++controls;
                const std::string name = category.first + " " + parameter.first;
                EXPECT_TRUE(bound.count(name) || flags.count(name)) << name << " " << control.first;
            }
        }
    }
    EXPECT_GT(controls, 50u);
}

// Each entry says what it holds where anything reads it: a setting the
// description governs has a type; a stored number has its element and a
// number's type; an object's field holds a text exactly where the role the
// framework declares for its key is a text's, so that the host is answered
// a text or an integer as the generators read it.
TEST(KernelSettingEntries, DeclareTypeLimitsAndRoleTogether) {
    size_t typed = 0, limited = 0, fields = 0;
    for (const KernelStdKey* entry : KernelStdKeys::kAll) {
        const std::string key = entry->key;
        if (entry->control) {
            EXPECT_NE(entry->type, KernelStdType::kNone) << key << ": governed by a control, holding nothing";
        }
        if (entry->rule != KernelStdLimitRule::kNone) {
            EXPECT_NE(entry->element, nullptr) << key;
            EXPECT_NE(entry->range, KernelStdRange::kNone) << key;
            EXPECT_TRUE(entry->type != KernelStdType::kNone && entry->type != KernelStdType::kText)
                << key << ": limits of no number";
            ++limited;
        }
        if (entry->field) {
            EXPECT_EQ(key, entry->field->key);
            if (entry->type != KernelStdType::kNone) {
                EXPECT_EQ(entry->type == KernelStdType::kText, entry->field->role.IsText())
                    << key << " holds " << int(entry->type) << ", its role is "
                    << entry->field->role.Describe();
            }
            ++fields;
        }
        typed += entry->type != KernelStdType::kNone;
    }
    EXPECT_EQ(std::size(KernelStdKeys::kAll), 185u);
    EXPECT_EQ(limited, KernelStdNumberKeys().size());
    EXPECT_GT(typed, 90u);
    EXPECT_GT(fields, 120u);
}

// What the windows and the answers take from an entry is there: a setting
// that holds a value has a role in C; a setting shown in a window has its
// row's label (a flag shown as two buttons a text for each), but for the size
// in bytes whose button above names it; an enabler is a flag (set or clear)
// or an attribute (bits or a value) shown by buttons.
TEST(KernelSettingEntries, GiveRoleLabelAndEnabler) {
    const std::set<std::string> namedByTheButtonAbove = {KernelStdKeys::kBlksz.key};
    size_t labelled = 0;
    for (const KernelStdKey* entry : KernelStdKeys::kAll) {
        const std::string key = entry->key;
        if (entry->type != KernelStdType::kNone) {
            EXPECT_TRUE(entry->Written()) << key << " holds a value of no role";
        }
        if (entry->control && !namedByTheButtonAbove.count(key)) {
            EXPECT_NE(entry->label, 0u) << key << ": a row of no label";
        }
        EXPECT_EQ(entry->otherControl != nullptr, entry->otherLabel != 0u) << key;
        labelled += entry->label != 0;
        if (const KernelStdKey* by = entry->enabler) {
            const bool flag =
                entry->enabledWhen == KernelStdWhen::kSet || entry->enabledWhen == KernelStdWhen::kClear;
            EXPECT_EQ(by->type, flag ? KernelStdType::kFlag : KernelStdType::kChoice) << key;
            EXPECT_NE(by, entry) << key;
            if (flag) {
                EXPECT_NE(by->control, nullptr) << key << ": enabled by a flag no button shows";
            } else {
                EXPECT_EQ(by->rule, entry->enabledWhen == KernelStdWhen::kIs ? KernelStdLimitRule::kChoices
                                                                             : KernelStdLimitRule::kBits)
                    << key << ": enabled by an attribute's value its buttons do not give";
                EXPECT_NE(entry->enablingValue, 0u) << key;
            }
        }
    }
    EXPECT_GT(labelled, 60u);
}
