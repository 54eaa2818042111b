/*
 * Keeps the document's lists of kernel objects: adds, removes, updates, creates, reorders and
 * looks up their entries. Calls that carry a kind number and an untyped object are first matched
 * to a class and then handed to the typed Add, Remove or Update. New objects start from the
 * default settings and get a number appended to their names until a stop test accepts them; they
 * are returned to the caller and not added here. Swaps and lookups work by position on the lists
 * held in m_configs.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include <functional>
#include <unordered_set>

using namespace Kernel;
using namespace Kernel::Standard;

namespace {

// The object taken as the class of its kind number, or null when it is of
// another class: an object from another plug-in is checked before use.
template <class T> const T* AsKind(const CZoltKernelObjBase* object) {
    // The kind number alone justifies the downcast, so two classes must not share a kKind. A null
    // object gives null before GetKind is called.
    return object && object->GetKind() == T::kKind ? static_cast<const T*>(object) : nullptr;
}

// Calls f with the object as its kind's class; false for a kind this plug-in
// does not hold or an object of another class.
template <class F> bool WithKind(int kind, const CZoltKernelObjBase* object, F&& f) {
    // Stays false when no kind matches, when the object is of another class and when f itself
    // returns false; the caller cannot tell these apart.
    bool done = false;
    // The prototype is passed for its type alone: decltype recovers the class, so one generic
    // lambda serves each kind.
    ForEachKernelObjKind([&](auto prototype) {
        using T = decltype(prototype);
        // Once f has returned true, the remaining kinds are skipped.
        if (done || kind != T::kKind)
            return;
        if (const T* typed = AsKind<T>(object))
            done = f(*typed);
    });
    return done;
}

// Appends 1, 2, 3 and so on to the starting texts of the given fields until free accepts the
// object. With the starting text "ab" and a test that refuses "ab1" and "ab2", the result carries
// "ab3". All given fields get the same number, so an ID and its function name stay a pair.
template <class T>
T MakeUnique(T obj, const std::vector<T>& list,
             const std::vector<std::pair<std::function<std::string(const T&)>,
                                         std::function<void(T&, const std::string&)>>>& fields,
             const std::function<bool(const T&)>& free) {
    // The starting texts are read once, before a setter overwrites them. Read inside the loop, the
    // second try would append to "ab1" and give "ab12" instead of "ab2".
    std::vector<std::string> bases;
    for (const auto& field : fields)
        bases.push_back(field.first(obj));
    // The loop has no limit of its own: it ends only when the list is empty or free accepts, so
    // free must accept some number.
    for (unsigned n = 1;; ++n) {
        for (size_t i = 0; i < fields.size(); ++i)
            fields[i].second(obj, bases[i] + std::to_string(n));
        // In an empty list nothing can clash, so number 1 is taken without calling free.
        if (list.empty() || free(obj))
            return obj;
    }
}

// The values one field takes in a list: the stop tests look names up here
// instead of walking the list for every number tried.
template <class T>
std::unordered_set<std::string> Taken(const std::vector<T>& list, const std::string& (T::*field)() const) {
    // The set holds copies of the names, so names held twice in the list count once.
    std::unordered_set<std::string> taken;
    taken.reserve(list.size());
    for (const T& held : list)
        taken.insert((held.*field)());
    return taken;
}

} // namespace

// The result is that of the typed Add, or false when the object does not fit the kind.
bool CKernelStdDocument::AddObject(int kind, const CZoltKernelObjBase* object) {
    return WithKind(kind, object, [&](const auto& typed) { return Add(typed); });
}

bool CKernelStdDocument::RemoveObject(int kind, const CZoltKernelObjBase* object) {
    // WithKind needs a bool from the lambda; true makes it skip the remaining kinds.
    WithKind(kind, object, [&](const auto& typed) {
        Remove(typed);
        return true;
    });
    return false;
}

bool CKernelStdDocument::UpdateObject(int kind, const CZoltKernelObjBase* object) {
    WithKind(kind, object, [&](const auto& typed) {
        Update(typed);
        return true;
    });
    return false;
}

// The defaults of a kind: the description's, or the class's without one.
#define KERNEL_STD_DEFAULT_OF(Kind) (m_settings ? m_settings->GetDefault##Kind() : CZolt##Kind())

// Pairs the getter and setter of one field for MakeUnique. The setter's name is pasted together,
// so the class must have both field() and set_field().
#define KERNEL_STD_FIELD(Class, field)                                                                       \
    std::make_pair(std::function<std::string(const Class&)>([](const Class& o) { return o.field(); }),       \
                   std::function<void(Class&, const std::string&)>(                                          \
                       [](Class& o, const std::string& v) { o.set_##field(v); }))

// A new object whose ID (and function name) carry the first number no object
// of the kind has for its ID.
#define KERNEL_STD_MAKE_NEW(Kind, idField, ...)                                                              \
    CZolt##Kind CKernelStdDocument::MakeNew##Kind() {                                                        \
        using T = CZolt##Kind;                                                                               \
        const auto& list = m_configs->List<T>();                                                             \
        const auto taken = Taken(list, &T::idField);                                                         \
        return MakeUnique<T>(KERNEL_STD_DEFAULT_OF(Kind), list, {__VA_ARGS__},                               \
                             [&](const T& candidate) { return taken.count(candidate.idField()) == 0; });     \
    }

// The default is returned as it stands: no name is numbered and the list is not consulted.
CZoltOverrunHandler CKernelStdDocument::MakeNewOverrunHandler() {
    return KERNEL_STD_DEFAULT_OF(OverrunHandler);
}

// T in these arguments is the alias declared inside the macro's function body. Only the ID is
// tested: with the ID "A1" held, a new task gets "A2" and the function name with 2 as well, even
// if another task already uses that function.
KERNEL_STD_MAKE_NEW(Task, tskid, KERNEL_STD_FIELD(T, tskid), KERNEL_STD_FIELD(T, task))
KERNEL_STD_MAKE_NEW(Semaphore, semid, KERNEL_STD_FIELD(T, semid))
KERNEL_STD_MAKE_NEW(EventFlag, flgid, KERNEL_STD_FIELD(T, flgid))
KERNEL_STD_MAKE_NEW(DataQueue, dtqid, KERNEL_STD_FIELD(T, dtqid))
KERNEL_STD_MAKE_NEW(Mailbox, mbxid, KERNEL_STD_FIELD(T, mbxid))
KERNEL_STD_MAKE_NEW(Mutex, mtxid, KERNEL_STD_FIELD(T, mtxid))
KERNEL_STD_MAKE_NEW(MessageBuffer, mbfid, KERNEL_STD_FIELD(T, mbfid))
KERNEL_STD_MAKE_NEW(Rendezvous, porid, KERNEL_STD_FIELD(T, porid))
KERNEL_STD_MAKE_NEW(FixedMemPool, mpfid, KERNEL_STD_FIELD(T, mpfid))
KERNEL_STD_MAKE_NEW(VariableMemPool, mplid, KERNEL_STD_FIELD(T, mplid))
KERNEL_STD_MAKE_NEW(CyclicHandler, cycid, KERNEL_STD_FIELD(T, cycid), KERNEL_STD_FIELD(T, cychdr))
KERNEL_STD_MAKE_NEW(AlarmHandler, almid, KERNEL_STD_FIELD(T, almid), KERNEL_STD_FIELD(T, almhdr))
KERNEL_STD_MAKE_NEW(Dev, devid, KERNEL_STD_FIELD(T, devid), KERNEL_STD_FIELD(T, devhdr))

CZoltIntHandler CKernelStdDocument::MakeNewIntHandler() {
    using T = CZoltIntHandler;
    // Only the function name is numbered and tested. The inhno of the default is kept, so a caller
    // that needs a free one has to check it with IsIntHandlerNumberUsed.
    const auto& list = m_configs->List<T>();
    const auto handlers = Taken(list, &T::inthdr);
    return MakeUnique<T>(KERNEL_STD_DEFAULT_OF(IntHandler), list, {KERNEL_STD_FIELD(T, inthdr)},
                         [&](const T& candidate) { return handlers.count(candidate.inthdr()) == 0; });
}

CZoltIsr CKernelStdDocument::MakeNewIsr() {
    using T = CZoltIsr;
    const auto& list = m_configs->List<T>();
    const auto ids = Taken(list, &T::isrid);
    const auto functions = Taken(list, &T::isr);
    // Either name being free ends the search.
    return MakeUnique<T>(KERNEL_STD_DEFAULT_OF(Isr), list,
                         {KERNEL_STD_FIELD(T, isrid), KERNEL_STD_FIELD(T, isr)}, [&](const T& candidate) {
                             // A number is passed over only while both of its names are held: with
                             // "I1" held and "f1" not, number 1 is accepted.
                             return ids.count(candidate.isrid()) == 0 ||
                                    functions.count(candidate.isr()) == 0;
                         });
}

// Exchanges two entries by position. False means that there are no lists or that a position is out
// of range, and nothing has changed then.
template <class T> bool CKernelStdDocument::Swap(int i, int j) {
    if (!m_configs)
        return false;
    auto& list = m_configs->List<T>();
    // The signs are tested before the casts to size_t. In a list of three, positions 0 to 2 pass,
    // while -1 and 3 are refused; an empty list refuses every pair.
    if (i < 0 || j < 0 || size_t(i) >= list.size() || size_t(j) >= list.size())
        return false;
    // Equal positions count as success, but std::swap would move the object onto itself, so it is
    // not called.
    if (i != j)
        std::swap(list[size_t(i)], list[size_t(j)]);
    return true;
}

// The body of Swap is defined in this file, so callers elsewhere go through these typed wrappers.
bool CKernelStdDocument::SwapTasks(int i, int j) {
    return Swap<CZoltTask>(i, j);
}

bool CKernelStdDocument::SwapCyclicHandlers(int i, int j) {
    return Swap<CZoltCyclicHandler>(i, j);
}

bool CKernelStdDocument::SwapAlarmHandlers(int i, int j) {
    return Swap<CZoltAlarmHandler>(i, j);
}

bool CKernelStdDocument::SwapIntHandlers(int i, int j) {
    return Swap<CZoltIntHandler>(i, j);
}

bool CKernelStdDocument::SwapIsrs(int i, int j) {
    return Swap<CZoltIsr>(i, j);
}

// Returns the position of the first handler with the same function name, or the list's size when
// there is none; compare with the size before using the result as a position.
size_t CKernelStdDocument::FindIntHandlerByHandler(const CZoltIntHandler& handler) const {
    const auto& list = m_configs->intHandlers;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].inthdr() == handler.inthdr())
            return i;
    return list.size();
}

// Compares inhno alone, so a handler that is itself in the list counts as a user of its own
// number.
bool CKernelStdDocument::IsIntHandlerNumberUsed(const CZoltIntHandler& handler) const {
    for (const auto& held : m_configs->intHandlers)
        if (held.inhno() == handler.inhno())
            return true;
    return false;
}

// Follows the convention of FindIntHandlerByHandler: the list's size means not found. Of several
// entries that share a function, the first is reported.
size_t CKernelStdDocument::FindIsrByFunction(const CZoltIsr& isr) const {
    const auto& list = m_configs->isrs;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].isr() == isr.isr())
            return i;
    return list.size();
}
