#pragma once

// The clipboard exchange of the object list pages. Each kind has a private
// format of its own, "Kuvo Standard Kernel <Kind>", holding a block: a 32-bit
// little-endian count, then that many fixed-size records, each holding every
// field of one object (texts as NUL-terminated code page 932 in fixed fields,
// flags as one byte, numbers as 32-bit little-endian values on multiples of
// 4). The layout is shared with other running instances, so it never changes.

#include "PluginFramework/ZoltKernelObjects.h"

#include <cstddef>
#include <string>
#include <vector>

class CKernelStdDocument;

// The classes (of Kernel::Standard) of the fifteen kinds that have a list
// page, in page order.
#define KERNEL_STD_LIST_CLASSES(X)                                                                           \
    X(CZoltTask)                                                                                             \
    X(CZoltSemaphore)                                                                                        \
    X(CZoltEventFlag)                                                                                        \
    X(CZoltDataQueue)                                                                                        \
    X(CZoltMailbox)                                                                                          \
    X(CZoltMutex)                                                                                            \
    X(CZoltMessageBuffer)                                                                                    \
    X(CZoltRendezvous)                                                                                       \
    X(CZoltFixedMemPool)                                                                                     \
    X(CZoltVariableMemPool)                                                                                  \
    X(CZoltCyclicHandler)                                                                                    \
    X(CZoltAlarmHandler)                                                                                     \
    X(CZoltIntHandler)                                                                                       \
    X(CZoltIsr)                                                                                              \
    X(CZoltDev)

// The longest ID a record holds, in bytes (its field and the terminator).
constexpr size_t KernelStdClipIdBytes = 255;

// The format's name for a kind; "" for a kind without a list page.
std::string KernelStdClipFormatName(int kind);

// One field of a record: its name in the object model, its place and size.
struct KernelStdClipField {
    std::string name;
    size_t offset;
    size_t size;
};

// The fields of a kind's record in order, and the record's size (0 for a
// kind without a list page).
std::vector<KernelStdClipField> KernelStdClipLayout(int kind);
size_t KernelStdClipRecordSize(int kind);

// The block for the objects, in their order. A text longer than its field is
// cut (at a character boundary) so that the record keeps its terminator.
template <class T> std::string KernelStdClipEncode(const std::vector<T>& objects);

// The objects of a block. Nothing in it is trusted: a count of 0 or less
// gives none, only the whole records the block holds are read, a text
// without a terminator ends at its field's end, and control bytes are
// dropped from every text (a file cannot hold them).
template <class T> std::vector<T> KernelStdClipDecode(const std::string& block);

// Pastes objects into the document's list of their kind: an object marked
// externaluse only overwrites the object of the same identity; any other is
// added at the end, or overwrites the object of the same identity in place.
template <class T> void KernelStdClipPaste(CKernelStdDocument& document, const std::vector<T>& objects);
