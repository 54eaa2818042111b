// The kernel objects of the CPU's drivers: made from the descriptions, sent
// to and read from the kernel plug-in through a send function (the host's),
// and compared with the kernel's.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZADriverObjects.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAConfigs.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettings.h"

#include "PluginFramework/ZoltKernelKeys.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>

using namespace Kernel::Standard;

namespace {

CRZADriverObject Made(CRZADriverSetting::Peripheral peripheral, int channel, RZAKernelObject object) {
    // The object came by value, so the mark for external use is set on a copy and the
    // description's object stays as it was. Owner and keys are left empty here; RZADriverObjects
    // fills them in.
    std::visit([](auto& o) { o.set_externaluse(true); }, object);
    CRZADriverObject made;
    made.setting = {peripheral, channel};
    made.object = std::move(object);
    return made;
}

template <class T>
void Append(std::vector<CRZADriverObject>& list, CRZADriverSetting::Peripheral peripheral, int channel,
            const std::vector<T>& objects) {
    for (const T& object : objects)
        list.push_back(Made(peripheral, channel, object));
}

// The level from the project's settings replaces the one in the description, on routines only. It
// has to run after the list is complete, since routines appended later would keep the
// description's level.
void SetLevel(std::vector<CRZADriverObject>& list, int ipl) {
    for (CRZADriverObject& made : list)
        if (auto* isr = std::get_if<CZoltIsr>(&made.object))
            isr->set_imask(uint32_t(ipl));
}

} // namespace

std::vector<CRZADriverObject> RZATimerObjects(const CRZASettings& settings, int channel, int ipl) {
    std::vector<CRZADriverObject> list;
    const DEXML::CZoltDexmlStdTimer* timer = settings.GetTimer();
    // A description without a timer and a channel without a routine both leave the list empty, so
    // the result has one object at most.
    if (const CZoltIsr* routine = timer ? timer->FindIsr(channel) : nullptr)
        list.push_back(Made(CRZADriverSetting::kTimer, channel, *routine));
    SetLevel(list, ipl);
    return list;
}

std::vector<CRZADriverObject> RZAUartObjects(const CRZASettings& settings, int channel, int ipl) {
    std::vector<CRZADriverObject> list;
    const DEXML::CZoltDexmlStdUart* uart = settings.GetUART();
    // The channel is a position in the description's list here, whereas the Ethernet objects are
    // found by the number in the category's name.
    const DEXML::CZoltDexmlStdUart::Channel* objects = uart ? uart->GetChannel(channel) : nullptr;
    if (!objects)
        return list;
    list.push_back(Made(CRZADriverSetting::kUart, channel, objects->dev));
    list.push_back(Made(CRZADriverSetting::kUart, channel, objects->eventFlag));
    // The channel's semaphores are not taken over: the list holds the device, the event flag and
    // the routines.
    Append(list, CRZADriverSetting::kUart, channel, objects->isrs);
    SetLevel(list, ipl);
    return list;
}

std::vector<CRZADriverObject> RZAEtherObjects(const CRZASettings& settings, int channel, int ipl) {
    std::vector<CRZADriverObject> list;
    const DEXML::CZoltDexmlEther* objects = settings.ether.GetChannel(channel);
    if (!objects)
        return list;
    // The order of the kinds is also the order in which RZASendDriverObjects passes them on.
    Append(list, CRZADriverSetting::kEther, channel, objects->isrs);
    Append(list, CRZADriverSetting::kEther, channel, objects->tasks);
    Append(list, CRZADriverSetting::kEther, channel, objects->eventFlags);
    Append(list, CRZADriverSetting::kEther, channel, objects->mailboxes);
    SetLevel(list, ipl);
    return list;
}

namespace {

ZoltKeyValue Enable(bool enable) {
    return {"enable", enable ? "true" : "false"};
}

ZoltKeyValue Key(const char* key, int value) {
    return {key, std::to_string(value)};
}

} // namespace

// Sorts every object of the descriptions by whether its setting is enabled. The used list is what
// the kernel should hold; the unused one is kept too, because the comparison needs it to recognise
// objects the kernel holds without need.
CRZADriverObjects RZADriverObjects(const CRZASettings& settings, const CRZAConfigs& configs) {
    CRZADriverObjects objects;
    // The object of the section and the keys that call for the objects; a
    // routine's level is the one of levelKey.
    const auto take = [&](bool used, std::vector<CRZADriverObject> list, const std::string& owner,
                          const std::vector<ZoltKeyValue>& keys, const ZoltKeyValue* levelKey) {
        // One flag picks the list for the whole batch, as a channel's objects are used or unused
        // together.
        auto& into = used ? objects.used : objects.unused;
        for (CRZADriverObject& made : list) {
            made.owner = owner;
            made.keys = keys;
            // Only a used routine gets the level key: its level comes from that setting, while for
            // an unused object the setting that switches it off is what matters.
            if (used && levelKey && std::holds_alternative<CZoltIsr>(made.object))
                made.keys.push_back(*levelKey);
            into.push_back(std::move(made));
        }
    };
    const CTimer& timer = configs.timer;
    // Says why a routine is not used. With the timer enabled it is the chosen channel, so the key
    // is the channel; with the timer off it is the enable setting.
    const std::vector<ZoltKeyValue> timerOff =
        timer.enable ? std::vector<ZoltKeyValue>{Key(RZAKeys::kTimerChannel.key, timer.channel)}
                     : std::vector{Enable(false)};
    if (const DEXML::CZoltDexmlStdTimer* description = settings.GetTimer())
        for (const CZoltIsr& isr : description->isrs) {
            // An ID that names no channel gives -1, and such a routine is normally listed as
            // unused.
            const int channel = DEXML::CZoltDexmlStdTimer::ChannelOf(isr.isrid());
            // The chosen channel's routine is left out here and added to the used list below;
            // otherwise it would stand in both. With the timer on channel 0, the routine of
            // channel 1 goes to the unused list.
            if (timer.enable && channel == timer.channel)
                continue;
            take(false, {Made(CRZADriverSetting::kTimer, channel, isr)}, "Timer", timerOff, nullptr);
        }
    if (timer.enable) {
        // Kept in a variable because take receives its address, which must stay valid during the
        // call.
        const ZoltKeyValue level = Key(RZAKeys::kTimerLevel.key, timer.ipl);
        take(true, RZATimerObjects(settings, timer.channel, timer.ipl), "Timer",
             {Enable(true), Key(RZAKeys::kTimerChannel.key, timer.channel)}, &level);
    }
    for (size_t i = 0; i < configs.uarts.size(); ++i) {
        const CUart& uart = configs.uarts[i];
        const ZoltKeyValue level = Key(RZAKeys::kUartLevel.key, uart.ipl);
        // Remembers where this channel's objects will start, so that the device name is set on
        // them alone. With one timer routine and four UART0 objects in the used list, those of
        // UART1 start at 5. It must be read before take appends.
        const size_t first = uart.enable ? objects.used.size() : objects.unused.size();
        take(uart.enable, RZAUartObjects(settings, int(i), uart.ipl), "UART" + std::to_string(i),
             {Enable(uart.enable)}, &level);
        // The device the channel's files name is the one its driver makes.
        for (size_t d = first; uart.enable && d < objects.used.size(); ++d)
            if (std::holds_alternative<CZoltDev>(objects.used[d].object))
                objects.used[d].namedId = uart.devid;
    }
    for (size_t i = 0; i < configs.ethers.size(); ++i) {
        const CEther& ether = configs.ethers[i];
        const ZoltKeyValue level = Key(RZAKeys::kEtherLevel.key, ether.intlvl);
        // A disabled channel's objects are collected as well, with the same owner, so that
        // leftovers in the kernel can be named.
        take(ether.enable, RZAEtherObjects(settings, int(i), ether.intlvl), "Ethernet" + std::to_string(i),
             {Enable(ether.enable)}, &level);
    }
    return objects;
}

// --- Sending --------------------------------------------------------------

void RZASendDriverObjects(UINT message, const std::vector<CRZADriverObject>& list, RZASendFunction send) {
    for (const CRZADriverObject& made : list)
        std::visit(
            [&](const auto& object) {
                using T = std::decay_t<decltype(object)>;
                // The address passes through an integer, and the receiver can only turn it back
                // into the type it was cast from. The step to the base class therefore comes
                // first, as a derived object's address may differ from that of its base. The
                // objects stay owned by the list.
                send(message, WPARAM(T::kKind),
                     reinterpret_cast<LPARAM>(static_cast<const Kernel::CZoltKernelObjBase*>(&object)));
            },
            made.object);
}

// --- Reading the kernel's -----------------------------------------------------

namespace {

// What a kind's objects are asked by and compared on. A field shown when an
// object is missing is a summary field.
template <class T> struct Field {
    UINT label;
    // A plain function pointer, so the lambdas in the tables must not capture anything.
    std::string (*value)(const T&);
    bool summary;
};

// Declared without a body: a kind of object that has no specialisation below fails to compile
// instead of being compared wrongly. A new kind in RZAKernelObject needs one, and a place in the
// check of RZAReadKernelObjects.
template <class T> struct DriverKind;

// The count key serves to find out whether the kernel answers for the kind, the object key to
// fetch one object. Only fields in the table can show up as a difference, in the table's order.
// The ID is handed out by reference, so the object must outlive its use.
template <> struct DriverKind<CZoltIsr> {
    static constexpr UINT kName = IDS_RZA_KIND_ISR;
    static constexpr const char* kCount = ZoltKernelKeys::kIsrCount.key;
    static constexpr const char* kObject = ZoltKernelKeys::kIsrObject.key;
    static const std::string& Id(const CZoltIsr& o) { return o.isrid(); }
    static std::vector<Field<CZoltIsr>> Fields() {
        return {
            {IDS_RZA_FIELD_INTERRUPT, [](const CZoltIsr& o) { return std::to_string(o.intno()); }, true},
            {IDS_RZA_FIELD_LEVEL, [](const CZoltIsr& o) { return std::to_string(o.imask()); }, true},
            {IDS_RZA_FIELD_ROUTINE, [](const CZoltIsr& o) { return o.isr(); }, false},
            {IDS_RZA_FIELD_EXINF, [](const CZoltIsr& o) { return o.exinf(); }, false},
            {IDS_RZA_FIELD_ATTRIBUTE, [](const CZoltIsr& o) { return std::to_string(o.isratr()); }, false}};
    }
};

// The routine is the one summary field, so a missing task is reported with its routine only.
template <> struct DriverKind<CZoltTask> {
    static constexpr UINT kName = IDS_RZA_KIND_TASK;
    static constexpr const char* kCount = ZoltKernelKeys::kTskCount.key;
    static constexpr const char* kObject = ZoltKernelKeys::kTskObject.key;
    static const std::string& Id(const CZoltTask& o) { return o.tskid(); }
    static std::vector<Field<CZoltTask>> Fields() {
        return {{IDS_RZA_FIELD_ROUTINE, [](const CZoltTask& o) { return o.task(); }, true},
                {IDS_RZA_FIELD_EXINF, [](const CZoltTask& o) { return o.exinf(); }, false}};
    }
};

// Without a summary field, a missing event flag is reported by its ID alone, and a comparison that
// prefers summary fields falls back to all differing ones.
template <> struct DriverKind<CZoltEventFlag> {
    static constexpr UINT kName = IDS_RZA_KIND_EVENT_FLAG;
    static constexpr const char* kCount = ZoltKernelKeys::kFlgCount.key;
    static constexpr const char* kObject = ZoltKernelKeys::kFlgObject.key;
    static const std::string& Id(const CZoltEventFlag& o) { return o.flgid(); }
    static std::vector<Field<CZoltEventFlag>> Fields() {
        return {
            {IDS_RZA_FIELD_ATTRIBUTE, [](const CZoltEventFlag& o) { return std::to_string(o.flgatr()); },
             false},
            {IDS_RZA_FIELD_PATTERN, [](const CZoltEventFlag& o) { return o.iflgptn_by_str(true); }, false}};
    }
};

// Has no summary field either, so the same holds as for event flags.
template <> struct DriverKind<CZoltMailbox> {
    static constexpr UINT kName = IDS_RZA_KIND_MAILBOX;
    static constexpr const char* kCount = ZoltKernelKeys::kMbxCount.key;
    static constexpr const char* kObject = ZoltKernelKeys::kMbxObject.key;
    static const std::string& Id(const CZoltMailbox& o) { return o.mbxid(); }
    static std::vector<Field<CZoltMailbox>> Fields() {
        return {{IDS_RZA_FIELD_ATTRIBUTE, [](const CZoltMailbox& o) { return std::to_string(o.mbxatr()); },
                 false},
                {IDS_RZA_FIELD_MAXMPRI, [](const CZoltMailbox& o) { return std::to_string(o.mbxmpri()); },
                 false}};
    }
};

// The ID compared here is that of the device itself; the name the channel's files use is checked
// separately in RZACompareDriverObjects.
template <> struct DriverKind<CZoltDev> {
    static constexpr UINT kName = IDS_RZA_KIND_DEVICE;
    static constexpr const char* kCount = ZoltKernelKeys::kDevCount.key;
    static constexpr const char* kObject = ZoltKernelKeys::kDevObject.key;
    static const std::string& Id(const CZoltDev& o) { return o.devid(); }
    static std::vector<Field<CZoltDev>> Fields() {
        return {{IDS_RZA_FIELD_ROUTINE, [](const CZoltDev& o) { return o.devhdr(); }, true},
                {IDS_RZA_FIELD_CONTROL_BLOCK, [](const CZoltDev& o) { return o.ctrblk(); }, false}};
    }
};

// Whether the kernel plug-in answers the count of kind T.
template <class T> bool KernelAnswers(const RZASendFunction& send) {
    int count = 0;
    ZoltpParamRequest countRequest{DriverKind<T>::kCount, ZOLTP_VALUE_INT, 0, 0, &count, nullptr};
    // Only the answer matters: a count of 0 is still an answer, and the number itself is dropped.
    return send(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&countRequest)) == 1;
}

// The kernel's object of wanted's kind and ID, if it holds one.
template <class T> std::optional<T> KernelObjectLike(const T& wanted, const RZASendFunction& send) {
    // The copy serves both ways: it carries the wanted ID to the kernel and receives the object
    // found.
    T held = wanted;
    ZoltpParamRequest request{
        DriverKind<T>::kObject, ZOLTP_VALUE_INT, Kernel::kZoltObjectByIdentity, 0, &held, nullptr};
    // Any result other than 1 counts as not held, and the copy, which may still be the wanted
    // object, is thrown away.
    if (send(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request)) != 1)
        return std::nullopt;
    return held;
}

} // namespace

// Appends what the kernel holds to the caller's list. On false the list is untouched, so the
// caller can tell a kernel that cannot be compared from one that holds none of the objects.
bool RZAReadKernelObjects(const CRZADriverObjects& objects, std::vector<RZAKernelObject>& kernel,
                          RZASendFunction send) {
    // Every kind, or none: a kernel that answers some kinds only is no kernel to compare with.
    if (!KernelAnswers<CZoltIsr>(send) || !KernelAnswers<CZoltTask>(send) ||
        !KernelAnswers<CZoltEventFlag>(send) || !KernelAnswers<CZoltMailbox>(send) ||
        !KernelAnswers<CZoltDev>(send))
        return false;
    // Only the objects of the IDs the drivers name, each asked once by its
    // ID: never the kernel's every object.
    std::set<std::pair<size_t, std::string>> asked;
    for (const std::vector<CRZADriverObject>* list : {&objects.used, &objects.unused})
        for (const CRZADriverObject& made : *list) {
            // The kind is part of the key, so two objects of different kinds with one ID are both
            // asked for, while one that stands in both lists is asked for once.
            if (!asked.insert({made.object.index(), RZAKernelObjectId(made.object)}).second)
                continue;
            std::visit(
                [&](const auto& wanted) {
                    // An object the kernel does not hold is simply left out, and its absence from
                    // the list is what the comparison reports as missing.
                    if (auto held = KernelObjectLike(wanted, send))
                        kernel.push_back(std::move(*held));
                },
                made.object);
        }
    return true;
}

// --- Comparing ----------------------------------------------------------------

const std::string& RZAKernelObjectId(const RZAKernelObject& object) {
    // The lambda's return type is written out because a deduced one would be a copy, and the
    // reference returned would then point to a dead string.
    return std::visit(
        [](const auto& o) -> const std::string& { return DriverKind<std::decay_t<decltype(o)>>::Id(o); },
        object);
}

// Same kind and same ID; the other fields may differ, which is what Differences is for.
bool RZASameKernelObject(const RZAKernelObject& a, const RZAKernelObject& b) {
    return a.index() == b.index() && RZAKernelObjectId(a) == RZAKernelObjectId(b);
}

namespace {

std::string SettingText(const CRZADriverSetting& setting) {
    // The longest text, "Ethernet" with an 11-character negative number, takes 20 bytes with its
    // end, so nothing is cut.
    char text[32];
    switch (setting.peripheral) {
    case CRZADriverSetting::kTimer:
        return ZoltpFormatText(ZoltpLoadString(IDS_RZA_SETTING_TIMER), {std::to_string(setting.channel)});
    case CRZADriverSetting::kUart:
        // The channel is called SCIF in the text, while the owner given by RZADriverObjects for
        // the same channel is "UART" and its number.
        std::snprintf(text, sizeof text, "SCIF%d", setting.channel);
        return text;
    case CRZADriverSetting::kEther:
        std::snprintf(text, sizeof text, "Ethernet%d", setting.channel);
        return text;
    }
    // Reached only by a value outside the enumeration's cases.
    return "";
}

std::string KindText(const RZAKernelObject& object) {
    return std::visit(
        [](const auto& o) { return ZoltpLoadString(DriverKind<std::decay_t<decltype(o)>>::kName); }, object);
}

// The values of the fields to show, labelled on the needed side only:
// " (interrupt 89, level 120)" and " (88, 120)"; nothing without fields.
struct Shown {
    std::string needed;
    std::string kernel;
};

Shown Show(const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& fields) {
    Shown shown;
    // An empty value is shown as one: "".
    const auto value = [](const std::string& text) { return text.empty() ? std::string("\"\"") : text; };
    for (const auto& field : fields) {
        // Chosen once for both texts, before either grows: the needed side is empty only ahead of
        // the first field.
        const char* separator = shown.needed.empty() ? " (" : ", ";
        shown.needed += separator + field.first + " " + value(field.second.first);
        shown.kernel += separator + value(field.second.second);
    }
    // Without fields both texts stay empty, which RZACompareDriverObjects relies on as the sign
    // that nothing differs.
    if (!fields.empty()) {
        shown.needed += ")";
        shown.kernel += ")";
    }
    return shown;
}

// The fields of needed (and of the kernel's object, when there is one) to
// show: those that differ; summaryFirst shows only the differing summary
// fields when there are any.
Shown Differences(const RZAKernelObject& needed, const RZAKernelObject* kernel, bool summaryFirst) {
    return std::visit(
        [&](const auto& wanted) {
            using T = std::decay_t<decltype(wanted)>;
            // Null when there is no kernel object and also when it is of another kind; both are
            // treated as missing.
            const T* held = kernel ? std::get_if<T>(kernel) : nullptr;
            std::vector<std::pair<std::string, std::pair<std::string, std::string>>> all, summary;
            for (const Field<T>& field : DriverKind<T>::Fields()) {
                const std::string value = field.value(wanted);
                if (!held) {
                    // With nothing to compare against, the summary fields describe the needed
                    // object. The kernel side stays empty, and the caller uses only the needed
                    // text.
                    if (field.summary)
                        summary.push_back({ZoltpLoadString(field.label), {value, ""}});
                    continue;
                }
                const std::string heldValue = field.value(*held);
                if (value == heldValue)
                    continue;
                // Labels are loaded only for fields that will be shown or may be, after the values
                // have proved different.
                all.push_back({ZoltpLoadString(field.label), {value, heldValue}});
                if (field.summary)
                    summary.push_back(all.back());
            }
            // The condition covers both tests before the choice is made. If interrupt and routine
            // differ, summaryFirst shows the interrupt alone; without it both appear. If only the
            // routine differs, it is shown either way.
            return Show(!held || (summaryFirst && !summary.empty()) ? summary : all);
        },
        needed);
}

} // namespace

// Gives one line per finding, first for the needed objects, then for those left in the kernel
// without need. No lines means that everything agrees. The kernel list should come from
// RZAReadKernelObjects for the same objects, or objects never asked for would look missing.
std::vector<std::string> RZACompareDriverObjects(const CRZADriverObjects& objects,
                                                 const std::vector<RZAKernelObject>& kernel,
                                                 std::set<std::pair<std::string, std::string>>* reported) {
    const auto inKernel = [&](const RZAKernelObject& object) -> const RZAKernelObject* {
        // Returns a pointer into the caller's list, which must not change while the lines are
        // made.
        for (const RZAKernelObject& held : kernel)
            if (RZASameKernelObject(held, object))
                return &held;
        return nullptr;
    };
    // An ID can stand in both lists, for instance when an enabled and a disabled channel name the
    // same object. Such an object is needed and must not be reported as left over.
    const auto isUsed = [&](const RZAKernelObject& object) {
        return std::any_of(objects.used.begin(), objects.used.end(), [&](const CRZADriverObject& used) {
            return RZASameKernelObject(used.object, object);
        });
    };
    std::vector<std::string> lines;
    const auto add = [&](const CRZADriverObject& made, const std::vector<ZoltKeyValue>& keys, UINT text,
                         const std::vector<std::string>& values) {
        // Each line starts from the section and the keys that caused it, so the reader is led to
        // the setting to change.
        lines.push_back(
            ZoltpSettingLine("CPU", made.owner, keys, ZoltpFormatText(ZoltpLoadString(text), values)));
    };
    std::set<size_t> standIns; // unused objects already named as what the kernel has instead
    for (const CRZADriverObject& needed : objects.used) {
        const std::string setting = SettingText(needed.setting);
        const std::string kind = KindText(needed.object);
        const std::string& id = RZAKernelObjectId(needed.object);
        const RZAKernelObject* held = inKernel(needed.object);
        // The device ID the channel's files name must be the device's.
        if (needed.namedId && !needed.namedId->empty() && *needed.namedId != id) {
            // Names the device ID's own key instead of the object's keys. The check does not
            // depend on whether the kernel holds the device, and the comparison goes on
            // afterwards, so one device can give two lines. An empty name is not checked.
            add(needed, {{RZAKeys::kUartDeviceId, *needed.namedId}}, IDS_RZA_DEVICE_OF_KERNEL, {setting, id});
            // Tells the caller which owner and key already have a line; a null pointer means that
            // it does not want to know.
            if (reported)
                reported->insert({needed.owner, RZAKeys::kUartDeviceId});
        }
        if (held) {
            // The object itself is there, so all differing fields are shown, not just the summary
            // ones.
            const Shown shown = Differences(needed.object, held, false);
            if (!shown.needed.empty())
                add(needed, needed.keys, IDS_RZA_OBJECT_DIFFERS,
                    {setting, kind, id, shown.needed, id, shown.kernel});
            continue;
        }
        // What the kernel holds of the same setting in its place: the routine of another timer channel.
        const RZAKernelObject* standIn = nullptr;
        for (size_t i = 0; i < objects.unused.size() && !standIn; ++i) {
            const CRZADriverObject& other = objects.unused[i];
            if (standIns.count(i) || !other.setting.SameGroup(needed.setting) ||
                other.object.index() != needed.object.index() || isUsed(other.object))
                continue;
            if ((standIn = inKernel(other.object)))
                standIns.insert(i);
        }
        if (standIn) {
            const Shown shown = Differences(needed.object, standIn, true);
            // One line then covers both the missing object and the one in its place. Both IDs are
            // given, as they differ here, and the summary fields come first because two channels'
            // routines tend to differ in several fields.
            add(needed, needed.keys, IDS_RZA_OBJECT_DIFFERS,
                {setting, kind, id, shown.needed, RZAKernelObjectId(*standIn), shown.kernel});
        } else {
            add(needed, needed.keys, IDS_RZA_OBJECT_MISSING,
                {setting, kind, id, Differences(needed.object, nullptr, true).needed});
        }
    }
    for (size_t i = 0; i < objects.unused.size(); ++i) {
        const CRZADriverObject& left = objects.unused[i];
        if (standIns.count(i) || isUsed(left.object) || !inKernel(left.object))
            continue;
        add(left, left.keys, IDS_RZA_OBJECT_LEFT,
            {SettingText(left.setting), KindText(left.object), RZAKernelObjectId(left.object)});
    }
    return lines;
}
