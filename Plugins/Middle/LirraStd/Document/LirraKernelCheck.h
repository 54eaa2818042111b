#pragma once

// What validation's comparison of the stack's kernel objects with the
// kernel's works with: each object as a project file keeps it, the names the
// stack gives objects (so that an object the settings no longer call for is
// recognised in the kernel), the setting a line names for an object, and the
// counts that drive the numbering of objects.

#include "LirraStdDocument.h"

#include "PluginFramework/ZoltSettingReading.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace LirraCheck {

// The setting a line names: the object of the project ("General",
// "NetApplication HTTPd", "NetIf ID_NETIF_DEV2") and the keys with the
// values that call for the kernel object (or no longer do).
struct Reason {
    std::string object;
    std::vector<ZoltKeyValue> keys;
    // A net device no interface uses: its objects are named as unused.
    bool unusedDevice = false;
};

// A kernel object of one of the kinds the stack makes (task, semaphore,
// event flag, mailbox, fixed-size memory pool, ISR) as the comparison sees
// it: its ID and every key its kind stores, with the text a project file
// keeps of it.
struct ObjectImage {
    int kind = -1;
    std::string id;
    std::vector<std::pair<std::string, std::string>> fields;
};
// kind -1 for an object of another kind.
ObjectImage ImageOf(const Kernel::CZoltKernelObjBase& object);
// The ID of an object of those kinds; "" for another kind.
std::string IdOf(const Kernel::CZoltKernelObjBase& object);
// A copy of an object of those kinds; null for another kind.
std::shared_ptr<const Kernel::CZoltKernelObjBase> CopyOf(const Kernel::CZoltKernelObjBase& object);
// Whether two objects are of one of those kinds, both, and equal in every
// field: their images are then the same.
bool SameFields(const Kernel::CZoltKernelObjBase& a, const Kernel::CZoltKernelObjBase& b);

// A name the stack gives kernel objects, from a template of its
// descriptions: the template's ID as it is, or numbered (decimal digits
// after it, or in place of the "{n}" of a PPP template).
struct StackName {
    enum Feature { kStack, kDevice, kPpp, kSsl, kApp };
    enum Numbering { kExact, kNumbered, kPlaceholder };
    int kind = 0;
    std::string prefix; // the ID up to the number (all of it when exact)
    std::string suffix; // after the number
    Numbering numbering = kExact;
    Feature feature = kStack;
    // The net device or the application the name belongs to.
    std::string owner;
    std::string templateId;
    // A pool of the HTTP client's custom headers.
    bool headerPool = false;

    // Whether an object of that kind and ID bears the name; number: the digits.
    bool Matches(int objectKind, const std::string& id, std::string& number) const;
};

// Every name the descriptions give: the general objects and every stack
// version's semaphores, every net device's, every PPP version's, SSL's and
// every application's (each core's too).
std::vector<StackName> StackNames(const CLirraStdDocument& document);
// The first name of the list an object bears; null when none does.
const StackName* FindStackName(const std::vector<StackName>& names, int kind, const std::string& id,
                               std::string& number);

// The setting of an application that calls for its objects as the settings
// stand (the enable box, the session or client count, the trap counts…);
// kind -1 for a socket, templateId "" when the object bears no name of it.
// id: the object's ID, where the setting is the one that names it (a DHCP
// server's objects are named by the server's settings).
Reason AppReason(const CLirraStdDocument& document, const std::string& app, const std::string& templateId,
                 bool headerPool, int kind, const std::string& id = std::string());
// The setting that no longer calls for an object of that name (id).
Reason LeftReason(const CLirraStdDocument& document, const StackName& name, const std::string& number,
                  const std::string& id = std::string());

// The lines of the comparison, in the framework's format.
std::string MissingLine(const Reason& reason, int kind, const std::string& id);
std::string DiffersLine(const Reason& reason, const ObjectImage& needed, const ObjectImage& held);
std::string LeftLine(const Reason& reason, int kind, const std::string& id);
std::string SocketMissingLine(const Reason& reason, const std::string& id);

// The counts objects are derived by: the interfaces, at most as many as the
// description allows, and each enabled application's sessions or clients,
// within the limits its description control gives, else 0 to kMaxNumbered.
// One line per count outside them (unless validation says so already);
// false when there is one, and then nothing may be derived.
bool CheckAllocationCounts(const CLirraStdDocument& document, std::vector<std::string>& errors);

} // namespace LirraCheck
