/*
 * Turns lists of kernel objects into clipboard blocks and back, and pastes decoded objects into a
 * document. One walk over a class's fields, generated from the field lists, drives three visitors:
 * one notes the places, one writes a record, one reads it. All three take their offsets from
 * Cursor, so layout, encoder and decoder agree as long as they walk the same fields in the same
 * order. The record size comes from that walk too, and both directions use it to step from record
 * to record.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdClipboard.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "PluginFramework/ZoltpDocument.h"

#include "Common/XmlText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace Kernel;
using namespace Kernel::Standard;

namespace {

// Text fields hold 255 characters and the terminator; the extended
// information of tasks and handlers 31; a pool's expression runs to the end
// of its record.
size_t TextFieldSize(const char* field) {
    if (std::strcmp(field, "exinf") == 0)
        return 32;
    if (std::strcmp(field, "expression") == 0)
        return 515;
    return 256;
}

// The places of a record's fields, in the order they are walked: flags and
// texts where the previous field ended, numbers on the next multiple of 4.
// A record holding a number is filled up to a multiple of 4.
class Cursor {
public:
    // The width depends on the field's name alone, so renaming a field can change its size and
    // move what follows. Texts are not aligned and may start at any byte.
    size_t Text(const char* name, size_t& size) {
        size = TextFieldSize(name);
        return Advance(size);
    }
    size_t Number() {
        // Rounds up to the next multiple of 4: a flag ending at 257 puts the number at 260, while
        // 256 stays 256.
        m_at = (m_at + 3) & ~size_t(3);
        m_hasNumber = true;
        return Advance(4);
    }
    size_t Flag() { return Advance(1); }
    // The padding at the end keeps the numbers of the next record aligned relative to the first
    // record. With a number in the record, 261 becomes 264; without one it stays 261.
    size_t End() const { return m_hasNumber ? (m_at + 3) & ~size_t(3) : m_at; }

private:
    size_t Advance(size_t size) {
        const size_t at = m_at;
        m_at += size;
        return at;
    }
    size_t m_at = 0;
    bool m_hasNumber = false;
};

// Every field of an object of its kind, in record order: the common head
// (flags, user information, name), then the kind's own fields.
#define KNL_CLIP_FIELD(type, field, init)                                                                    \
    io.Field##type(#field, o.field(), [&o](ZOLT_FIELD_ARG_##type value) { o.set_##field(value); });

// The order of the field lists is the record layout: inserting, removing or moving a field shifts
// the places after it and breaks the exchange with other instances. The object is not const
// because the walk also hands each visitor a setter, which only the reader calls.
template <class Io>
void VisitHead(Io& io, CZoltKernelObjBase& o){ZOLT_KOBJ_BASE_FIELDS(KNL_CLIP_FIELD)}

// The head is walked first from offset 0, so its fields have the same places in the records of all
// kinds.
#define KNL_CLIP_VISIT(Class, FIELDS)                                                                        \
    template <class Io> void Visit(Io& io, Class& o) {                                                       \
        VisitHead(io, o);                                                                                    \
        FIELDS(KNL_CLIP_FIELD)                                                                               \
    }
KNL_CLIP_VISIT(CZoltTask, ZOLT_TASK_FIELDS) KNL_CLIP_VISIT(CZoltSemaphore, ZOLT_SEMAPHORE_FIELDS)
    KNL_CLIP_VISIT(CZoltEventFlag, ZOLT_EVENTFLAG_FIELDS)
        KNL_CLIP_VISIT(CZoltDataQueue, ZOLT_DATAQUEUE_FIELDS)
            KNL_CLIP_VISIT(CZoltMailbox, ZOLT_MAILBOX_FIELDS) KNL_CLIP_VISIT(CZoltMutex, ZOLT_MUTEX_FIELDS)
                KNL_CLIP_VISIT(CZoltMessageBuffer, ZOLT_MESSAGEBUFFER_FIELDS)
                    KNL_CLIP_VISIT(CZoltRendezvous, ZOLT_RENDEZVOUS_FIELDS)
                        KNL_CLIP_VISIT(CZoltFixedMemPool, ZOLT_FIXEDMEMPOOL_FIELDS)
                            KNL_CLIP_VISIT(CZoltVariableMemPool, ZOLT_VARIABLEMEMPOOL_FIELDS)
                                KNL_CLIP_VISIT(CZoltCyclicHandler, ZOLT_CYCLICHANDLER_FIELDS)
                                    KNL_CLIP_VISIT(CZoltAlarmHandler, ZOLT_ALARMHANDLER_FIELDS)
                                        KNL_CLIP_VISIT(CZoltIntHandler, ZOLT_INTHANDLER_FIELDS)
                                            KNL_CLIP_VISIT(CZoltIsr, ZOLT_ISR_FIELDS)
                                                KNL_CLIP_VISIT(CZoltDev, ZOLT_DEV_FIELDS)
#undef KNL_CLIP_VISIT

    // Lists the fields with their places.
    class LayoutReader : public Cursor {
public:
    // Values and setters are ignored; the call only moves the cursor and notes where the field
    // lies.
    template <class Set> void FieldTEXT(const char* name, const std::string&, Set) {
        size_t size = 0;
        const size_t at = Text(name, size);
        fields.push_back({name, at, size});
    }
    template <class Set> void FieldUINT(const char* name, uint32_t, Set) {
        fields.push_back({name, Number(), 4});
    }
    template <class Set> void FieldBOOL(const char* name, bool, Set) {
        fields.push_back({name, Flag(), 1});
    }
    std::vector<KernelStdClipField> fields;
};

// Writes the fields into a zero-filled record.
class RecordWriter : public Cursor {
public:
    // The record must point to RecordSize bytes that are already zero, since padding and the rest
    // of short texts are not written.
    explicit RecordWriter(char* record) : m_record(record) {}
    template <class Set> void FieldTEXT(const char* name, const std::string& value, Set) {
        size_t size = 0;
        // The value is cut at its first NUL before copying, because a reader would end the text
        // there anyway.
        const size_t at = Text(name, size);
        // Cut at a character boundary; the rest of the field stays zero.
        ZoltpCopyText(m_record + at, size, value.substr(0, value.find('\0')));
    }
    template <class Set> void FieldUINT(const char*, uint32_t value, Set) {
        char* at = m_record + Number();
        // Shifting the bytes out gives little-endian order whatever the host uses: 0x12345678 is
        // stored as 78 56 34 12.
        for (int i = 0; i < 4; ++i)
            at[i] = char((value >> (8 * i)) & 0xFF);
    }
    template <class Set> void FieldBOOL(const char*, bool value, Set) { m_record[Flag()] = value ? 1 : 0; }

private:
    char* m_record;
};

// The cast to unsigned char prevents sign extension; where char is signed, a byte 0x80 would
// otherwise become 0xFFFFFF80 and fill the higher bytes with ones.
uint32_t ReadNumber(const char* at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= uint32_t(static_cast<unsigned char>(at[i])) << (8 * i);
    return value;
}

// Sets the fields from a whole record.
class RecordReader : public Cursor {
public:
    explicit RecordReader(const char* record) : m_record(record) {}
    // The search covers size - 1 bytes, so a 256-byte field yields at most 255 bytes even if its
    // last byte is not NUL.
    template <class Set> void FieldTEXT(const char* name, const std::string&, Set set) {
        size_t size = 0;
        const char* at = m_record + Text(name, size);
        // A field without a terminator ends where its last byte is.
        set(WithoutControlBytes(std::string(at, std::find(at, at + size - 1, '\0'))));
    }
    template <class Set> void FieldUINT(const char*, uint32_t, Set set) {
        set(ReadNumber(m_record + Number()));
    }
    // The writer stores 1, but any nonzero byte reads as true.
    template <class Set> void FieldBOOL(const char*, bool, Set set) { set(m_record[Flag()] != 0); }

private:
    const char* m_record;
};

// The walk needs an object to take values from, but the places do not depend on them, so a default
// one will do.
template <class T> std::vector<KernelStdClipField> LayoutOf() {
    T object;
    LayoutReader reader;
    Visit(reader, object);
    return reader.fields;
}

template <class T> size_t RecordSize() {
    // Computed once for each class. End() is used rather than the sum of the field sizes, which
    // would miss the gaps before numbers and the padding at the end.
    static const size_t size = [] {
        T object;
        LayoutReader reader;
        Visit(reader, object);
        return reader.End();
    }();
    return size;
}

struct FormatWord {
    int kind;
    const char* word;
};

// These words are part of the format names that other running instances look for, so they must
// stay as spelled. "MailBox" and "Device" differ from the class names and cannot be derived from
// them.
const FormatWord kFormatWords[] = {
    {kKindTask, "Task"},
    {kKindSemaphore, "Semaphore"},
    {kKindEventFlag, "EventFlag"},
    {kKindDataQueue, "DataQueue"},
    {kKindMailbox, "MailBox"},
    {kKindMutex, "Mutex"},
    {kKindMessageBuffer, "MessageBuffer"},
    {kKindRendezvous, "Rendezvous"},
    {kKindFixedMemPool, "FixedMemPool"},
    {kKindVariableMemPool, "VariableMemPool"},
    {kKindCyclicHandler, "CyclicHandler"},
    {kKindAlarmHandler, "AlarmHandler"},
    {kKindIntHandler, "IntHandler"},
    {kKindIsr, "Isr"},
    {kKindDev, "Device"},
};

} // namespace

std::string KernelStdClipFormatName(int kind) {
    for (const FormatWord& format : kFormatWords)
        if (format.kind == kind)
            return std::string("Kuvo Standard Kernel ") + format.word;
    return std::string();
}

std::vector<KernelStdClipField> KernelStdClipLayout(int kind) {
// Expands to one test per listed class, which leads from a kind known only at run time to the
// template for its class.
#define KNL_CLIP_LAYOUT(Class)                                                                               \
    if (kind == Class::kKind)                                                                                \
        return LayoutOf<Class>();
    KERNEL_STD_LIST_CLASSES(KNL_CLIP_LAYOUT)
#undef KNL_CLIP_LAYOUT
    return {};
}

size_t KernelStdClipRecordSize(int kind) {
#define KNL_CLIP_SIZE(Class)                                                                                 \
    if (kind == Class::kKind)                                                                                \
        return RecordSize<Class>();
    KERNEL_STD_LIST_CLASSES(KNL_CLIP_SIZE)
#undef KNL_CLIP_SIZE
    return 0;
}

template <class T> std::string KernelStdClipEncode(const std::vector<T>& objects) {
    const size_t size = RecordSize<T>();
    // The zero fill supplies the terminators and padding that RecordWriter leaves out. With
    // 300-byte records, two objects make 4 + 600 = 604 bytes, the second record starting at 304.
    std::string block(4 + objects.size() * size, '\0');
    const uint32_t count = uint32_t(objects.size());
    for (int i = 0; i < 4; ++i)
        block[size_t(i)] = char((count >> (8 * i)) & 0xFF);
    for (size_t k = 0; k < objects.size(); ++k) {
        // A copy, because Visit binds setters and cannot take the const element.
        T object(objects[k]);
        RecordWriter writer(&block[4 + k * size]);
        Visit(writer, object);
    }
    return block;
}

template <class T> std::vector<T> KernelStdClipDecode(const std::string& block) {
    std::vector<T> objects;
    if (block.size() < 4)
        return objects;
    // Read as signed, so a count with its top bit set is negative and gives no objects.
    const auto count = int32_t(ReadNumber(block.data()));
    if (count <= 0)
        return objects;
    const size_t size = RecordSize<T>();
    // The bytes present limit the count before memory is reserved for it. A count of 5 in a block
    // of 704 bytes with 300-byte records gives 700 / 300 = 2 objects, and the last 100 bytes are
    // ignored.
    const size_t whole = std::min(size_t(count), (block.size() - 4) / size);
    objects.reserve(whole);
    for (size_t k = 0; k < whole; ++k) {
        // A new object for each record, so nothing carries over from the one before.
        T object;
        RecordReader reader(block.data() + 4 + k * size);
        Visit(reader, object);
        objects.push_back(object);
    }
    return objects;
}

template <class T> void KernelStdClipPaste(CKernelStdDocument& document, const std::vector<T>& objects) {
    // The order of the test matters: an externaluse object skips Add and goes straight to Update,
    // while for the others Update runs only when Add returns false. The result of Update is not
    // looked at.
    for (const T& object : objects) {
        // An object another plug-in placed is never made by a paste.
        if (object.externaluse() || !document.Add(object))
            document.Update(object);
    }
}

// The templates are defined in this source file, so other sources can link only to the classes
// instantiated here. A class added to KERNEL_STD_LIST_CLASSES also needs a Visit above, and a
// format word for its name.
#define KNL_CLIP_INSTANTIATE(Class)                                                                          \
    template std::string KernelStdClipEncode<Class>(const std::vector<Class>&);                              \
    template std::vector<Class> KernelStdClipDecode<Class>(const std::string&);                              \
    template void KernelStdClipPaste<Class>(CKernelStdDocument&, const std::vector<Class>&);
KERNEL_STD_LIST_CLASSES(KNL_CLIP_INSTANTIATE)
#undef KNL_CLIP_INSTANTIATE
