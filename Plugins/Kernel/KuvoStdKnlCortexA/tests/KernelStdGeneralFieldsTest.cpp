// The declaration of the general settings' fields: every field of the model
// declared once, by an entry of its own kind, in the element its entry
// names, in the order the file stores the elements.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdGeneralFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace Kernel::Standard;
using namespace KernelStdKeys;

namespace {

using G = CZoltKernelStdGeneral;

template <class Get> int Holding(Get get) {
    int count = 0;
    for (const KernelStdGeneralField& field : KernelStdGeneralFields())
        count += field.Holds(get) ? 1 : 0;
    return count;
}

// Whether what the entry says it holds is what the field holds.
bool Agrees(KernelStdType type, KernelStdStored stored) {
    switch (type) {
    case KernelStdType::kText:
        return stored == KernelStdStored::kText;
    case KernelStdType::kChoice:
        // A combo box's word; the profile is one of its choices.
        return stored == KernelStdStored::kText || stored == KernelStdStored::kProfile;
    case KernelStdType::kNumber:
        return stored == KernelStdStored::kU16 || stored == KernelStdStored::kU32;
    case KernelStdType::kHexNumber:
        return stored == KernelStdStored::kU32;
    case KernelStdType::kFlag:
        return stored == KernelStdStored::kFlag;
    case KernelStdType::kNone:
        // A field kept in memory only.
        return true;
    }
    return false;
}

} // namespace

#define KERNEL_GENERAL_FIELD_COUNT(type, field, init) held.push_back({#field, Holding(&G::field)});

TEST(KernelGeneralFields, EveryFieldIsDeclaredOnce) {
    std::vector<std::pair<std::string, int>> held;
    ZOLT_GENERAL_FIELDS(KERNEL_GENERAL_FIELD_COUNT)
    for (const auto& [field, count] : held)
        EXPECT_EQ(count, 1) << field;
    EXPECT_EQ(KernelStdGeneralFields().size(), held.size());

    std::set<const KernelStdKey*> settings;
    std::set<std::string> keys;
    for (const KernelStdGeneralField& field : KernelStdGeneralFields()) {
        EXPECT_TRUE(settings.insert(field.setting).second) << field.setting->key;
        EXPECT_TRUE(keys.insert(field.setting->key).second) << field.setting->key;
        EXPECT_EQ(&KernelStdGeneralFieldOf(*field.setting), &field) << field.setting->key;
        EXPECT_EQ(KernelStdGeneralFieldByKey(field.setting->key), &field) << field.setting->key;
    }
    EXPECT_THROW(KernelStdGeneralFieldOf(kTskid), std::logic_error);
    EXPECT_EQ(KernelStdGeneralFieldByKey(kTskid.key), nullptr);
}

TEST(KernelGeneralFields, EachEntryHoldsWhatItsFieldHoldsInItsOwnElement) {
    for (const KernelStdGeneralField& field : KernelStdGeneralFields()) {
        const KernelStdKey& setting = *field.setting;
        EXPECT_TRUE(Agrees(setting.type, field.stored)) << setting.key;
        EXPECT_TRUE(setting.Written()) << setting.key;
        // A row needs something to show.
        if (setting.control) {
            EXPECT_NE(setting.type, KernelStdType::kNone) << setting.key;
        }
        // The limits are looked up in the element the field is stored in.
        if (setting.element) {
            ASSERT_NE(field.element, nullptr) << setting.key;
            EXPECT_STREQ(setting.element, field.element) << setting.key;
        }
        if (!field.element) {
            EXPECT_EQ(setting.control, nullptr) << setting.key << " is kept in memory only";
        }
    }
}

// Save writes the elements one after the other: each element's fields
// together, General, IDMAX, Misc, then the fields kept in memory only.
TEST(KernelGeneralFields, ElementsFollowEachOtherInFileOrder) {
    std::vector<std::string> order;
    for (const KernelStdGeneralField& field : KernelStdGeneralFields()) {
        const std::string element = field.element ? field.element : "";
        if (order.empty() || order.back() != element)
            order.push_back(element);
    }
    EXPECT_EQ(order, (std::vector<std::string>{kGeneralElement, kIdMaxElement, kMiscElement, ""}));
}

// A value set through the declaration is the field's, and reads back.
TEST(KernelGeneralFields, NumbersAndTextsReachTheField) {
    G general;
    const KernelStdGeneralField& tick = KernelStdGeneralFieldOf(kTick);
    tick.SetNumber(general, 0xFFFF);
    EXPECT_EQ(general.tick(), 0xFFFF);
    EXPECT_EQ(tick.Maximum(), 0xFFFFu);
    EXPECT_EQ(tick.Saved(general), "65535");

    const KernelStdGeneralField& sysmem = KernelStdGeneralFieldOf(kSysmemSize);
    sysmem.SetNumber(general, 0xFFFFFFFF);
    EXPECT_EQ(general.sysmem_size_usr(), 0xFFFFFFFFu);

    const KernelStdGeneralField& header = KernelStdGeneralFieldOf(kAddheader);
    header.SetText(general, "app.h");
    EXPECT_EQ(general.addheader(), "app.h");
    EXPECT_EQ(header.Number(general), 0u);
    EXPECT_EQ(header.Saved(general), "app.h");

    const KernelStdGeneralField& overrun = KernelStdGeneralFieldOf(kOvrEna);
    overrun.SetNumber(general, 1);
    EXPECT_TRUE(general.enable_ovr());
    EXPECT_EQ(overrun.Saved(general), "true");
    EXPECT_EQ(overrun.Text(general), "");

    const KernelStdGeneralField& profile = KernelStdGeneralFieldOf(kProfile);
    profile.SetNumber(general, kCompactCompatible);
    EXPECT_EQ(general.CompatibleMode(), kCompactCompatible);
    EXPECT_EQ(profile.Saved(general), "1");
}
