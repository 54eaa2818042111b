#pragma once

#include "Common/TalXmlDocument.h"
#include "PluginFramework/ZoltCRole.h"
#include "PluginFramework/ZoltFields.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kernel {

// Kind numbers of the kernel objects: the tag an object carries when it is
// handed from one plug-in to another. 15 and 17 are no kind.
enum ZoltKernelObjKind : int {
    kKindTask = 0,
    kKindSemaphore = 1,
    kKindEventFlag = 2,
    kKindDataQueue = 3,
    kKindMailbox = 4,
    kKindMutex = 5,
    kKindMessageBuffer = 6,
    kKindRendezvous = 7,
    kKindFixedMemPool = 8,
    kKindVariableMemPool = 9,
    kKindCyclicHandler = 10,
    kKindAlarmHandler = 11,
    kKindOverrunHandler = 12,
    kKindIntHandler = 13,
    kKindIsr = 14,
    kKindExc = 16,
    kKindDev = 18,
};

// How an attribute field is written as words in the XML export.
enum class ZoltAttrFamily {
    kQueueOrder, // TA_TFIFO / TA_TPRI
    kEventFlag,
    kMailbox,
    kMutex, // a value, not bits
    kTask,
    kCyclic,
    kHandler, // alarm, overrun and interrupt handlers, ISR
    kNumber,  // always the decimal number
};

// The attribute words of a value, as the export writes them.
std::string ZoltAttrWords(ZoltAttrFamily family, uint32_t value);

// Fields of a kernel object: (type, field, new-object value), of the types
// TEXT, UINT or BOOL (PluginFramework/ZoltFields.h).
#define ZOLT_KOBJ_BASE_FIELDS(F)                                                                             \
    F(BOOL, output, true)                                                                                    \
    F(BOOL, editable, true)                                                                                  \
    F(BOOL, externaluse, false)                                                                              \
    F(TEXT, userinf, "")                                                                                     \
    F(TEXT, name, "")

// A field of an object as the generator scripts read it: its name (the
// accessor's and the script's method's), the key it is stored under (without
// "<xmlattr>."; the field's own name for a field kept in memory only) and
// what its value becomes in C (ZoltCRole.h). Declared once, with the key.
struct ZoltKernelField {
    const char* name;
    const char* key;
    ZoltCRole role;
};

// What an object is read from: the text at a key path of its element, as a
// property tree of the element has it ("<xmlattr>.CFG_TSKID" for an
// attribute, "CFG_TASK" for a child element's text). A tree is one source;
// an element read without a tree is another.
class CZoltKernelObjSource {
public:
    virtual ~CZoltKernelObjSource() = default;
    // False when the element has nothing at the path.
    virtual bool Find(const char* path, std::string_view& value) const = 0;
};

// A property tree as a source.
class CZoltKernelObjTreeSource : public CZoltKernelObjSource {
public:
    explicit CZoltKernelObjTreeSource(const boost::property_tree::ptree& node) : m_node(node) {}
    bool Find(const char* path, std::string_view& value) const override;

private:
    const boost::property_tree::ptree& m_node;
};

// An element of a read-only document (a description) as a source.
class CZoltKernelObjNodeSource : public CZoltKernelObjSource {
public:
    explicit CZoltKernelObjNodeSource(const TalXml::Node& node) : m_node(node) {}
    bool Find(const char* path, std::string_view& value) const override;

private:
    TalXml::Node m_node;
};

// One configured object of the kernel. Objects are plain values: lists own
// their copies, and an object handed to another plug-in stays the sender's.
class CZoltKernelObjBase {
public:
    CZoltKernelObjBase() = default;
    CZoltKernelObjBase(const CZoltKernelObjBase&) = default;
    // Moved, not copied, where a list of objects grows.
    CZoltKernelObjBase(CZoltKernelObjBase&&) = default;
    CZoltKernelObjBase& operator=(const CZoltKernelObjBase&) = default;
    CZoltKernelObjBase& operator=(CZoltKernelObjBase&&) = default;
    virtual ~CZoltKernelObjBase() = default;

    // Every field to the value of a new object.
    virtual void Reset();
    // Writes the object into its element; symbolic writes the attribute field
    // as words (the XML export), otherwise as a number.
    virtual void Save(boost::property_tree::ptree& node, bool symbolic) const;
    // Reads the object from its element, every absent or unreadable key as
    // its default; with checkOnly nothing is read and the answer is
    // IsUserObject.
    virtual bool Load(const boost::property_tree::ptree& node, bool checkOnly);
    // Reads the object from its element as Load does (checkOnly false).
    virtual void LoadFrom(const CZoltKernelObjSource& source);
    // False when the element is marked as used by the network stack, a
    // device or the system.
    virtual bool IsUserObject(const boost::property_tree::ptree& node) const;
    virtual void CopyBase(const CZoltKernelObjBase& other);
    // The kind number of the object's class: an object that arrives by
    // address with a kind number is checked against it before it is taken
    // as that kind's class.
    virtual int GetKind() const = 0;

    // The fields every kind has, in field-list order.
    static const std::vector<ZoltKernelField>& BaseFields();

    ZOLT_KOBJ_BASE_FIELDS(ZOLT_FIELD_ACCESSORS)

private:
    ZOLT_KOBJ_BASE_FIELDS(ZOLT_FIELD_MEMBER)
};

} // namespace Kernel
