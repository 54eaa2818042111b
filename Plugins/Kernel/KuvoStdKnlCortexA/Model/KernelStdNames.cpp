#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdNames.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "PluginFramework/ZoltCImplementationNames.h"
#include "PluginFramework/ZoltKeptReading.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

using Kind = KernelStdNameKind;

namespace {

// What the kernel's generated files define for themselves, with the file:
// kernel_cfg.h's settings and counts (TMIN_, TMAX_, TNUM_, TIC_, TSZ_,
// KUVO_), kernel_cfg.c's tables, stacks and memory areas (_kernel_), and
// both headers' include guards.
const std::pair<std::string_view, const char*> kKernelPrefixes[] = {
    {"TMAX_", "kernel_cfg.h"}, {"TNUM_", "kernel_cfg.h"},    {"TSZ_", "kernel_cfg.h"},
    {"KUVO_", "kernel_cfg.h"}, {"_kernel_", "kernel_cfg.c"},
};
const std::pair<const char*, const char*> kKernelNames[] = {
    {"TMIN_TPRI", "kernel_cfg.h"},    {"TIC_NUME", "kernel_cfg.h"},   {"TIC_DENO", "kernel_cfg.h"},
    {"KERNEL_CFG_H", "kernel_cfg.h"}, {"KERNEL_ID_H", "kernel_id.h"},
};

KernelStdNameKind KindOf(ZoltCNameKind kind) {
    switch (kind) {
    case ZoltCNameKind::kType:
        return Kind::kType;
    case ZoltCNameKind::kConstant:
        return Kind::kConstant;
    case ZoltCNameKind::kNullPointer:
        return Kind::kNullPointer;
    case ZoltCNameKind::kEmpty:
        return Kind::kEmpty;
    case ZoltCNameKind::kFunctionMacro:
        return Kind::kFunctionMacro;
    case ZoltCNameKind::kKeyword:
    case ZoltCNameKind::kDeclared:
    case ZoltCNameKind::kNoValue:
        break;
    }
    return Kind::kNoValue;
}

KernelStdNameKind KindOf(CZoltCSeenNames::Kind kind) {
    using Seen = CZoltCSeenNames::Kind;
    switch (kind) {
    case Seen::kType:
        return Kind::kType;
    case Seen::kConstant:
        return Kind::kConstant;
    case Seen::kNullPointer:
        return Kind::kNullPointer;
    case Seen::kEmpty:
        return Kind::kEmpty;
    case Seen::kFunctionMacro:
        return Kind::kFunctionMacro;
    case Seen::kDeclared:
        return Kind::kDeclared;
    case Seen::kNoValue:
    case Seen::kWord:
        break;
    }
    return Kind::kNoValue;
}

// The definition of a name of the compiler (no file, no type) of the kind,
// or the function-like macro's of the number of parameters (the table gives
// no other kind any): one for each, made once.
const KernelStdDefinedName& CompilerDefinition(KernelStdNameKind kind, uint8_t parameters) {
    constexpr size_t kKinds = size_t(Kind::kDeclared) + 1;
    static const std::vector<KernelStdDefinedName> definitions = [] {
        std::vector<KernelStdDefinedName> all;
        all.reserve(kKinds + 256);
        for (size_t i = 0; i < kKinds; ++i)
            all.push_back({Kind(i), 0, {}, {}});
        for (int i = 0; i < 256; ++i)
            all.push_back({Kind::kFunctionMacro, i, {}, {}});
        return all;
    }();
    return kind == Kind::kFunctionMacro ? definitions[kKinds + parameters] : definitions[size_t(kind)];
}

// The compiler's own names, as an expression meets them: the table's
// entries without a header, found by its own search.
const KernelStdDefinedName* FindCompilerName(std::string_view name) {
    const ZoltCImplementationName* found = ZoltFindCImplementationName(name);
    if (!found || found->origin)
        return nullptr;
    return &CompilerDefinition(KindOf(found->kind), found->parameters);
}

} // namespace

CKernelStdNames::CKernelStdNames() {
    Clear();
}

void CKernelStdNames::Clear() {
    m_names.clear();
    m_index.Clear();
    m_seen.Clear();
    m_headersRead = false;
    for (const auto& [name, file] : kKernelNames) {
        Add(name, 0, Kind::kKernel, file);
        // Generated beside kernel_cfg.c: a header the project adds may include it.
        if (std::string_view(file).substr(std::string_view(file).size() - 2) == ".h")
            m_seen.Provide(file);
    }
}

std::uint32_t CKernelStdNames::PlaceOf(std::string_view name) const {
    return m_index.Find(name, ZoltNameHash(name),
                        [this](std::uint32_t place) { return NameOf(m_names[place - 1]); });
}

void CKernelStdNames::Add(std::string_view name, std::uint32_t seen, KernelStdNameKind kind,
                          const std::string& origin, int parameters, const std::string& type) {
    // The first definition stands, as the compiler's would.
    const std::uint32_t hash = ZoltNameHash(name);
    std::size_t slot = 0;
    if (m_index.Locate(name, hash, [this](std::uint32_t place) { return NameOf(m_names[place - 1]); }, slot) != 0)
        return;
    // Made in place: the texts copied once.
    Entry& entry = m_names.emplace_back();
    entry.seen = seen;
    entry.literal = seen ? nullptr : name.data();
    entry.definition.kind = kind;
    entry.definition.parameters = parameters;
    entry.definition.origin = origin;
    entry.definition.type = type;
    m_index.Put(slot, hash, std::uint32_t(m_names.size()));
}

std::string CKernelStdNames::TypeOf(std::string_view name) const {
    if (name.substr(0, 7) == "struct " || name.substr(0, 6) == "union ") {
        const std::string* body = m_seen.Body(name);
        return body ? *body : std::string();
    }
    const std::uint32_t place = PlaceOf(name);
    if (place == 0)
        return std::string();
    const KernelStdDefinedName& found = m_names[place - 1].definition;
    return found.kind == Kind::kType ? found.type : std::string();
}

bool CKernelStdNames::IsIncomplete(std::string_view tagged) const {
    return m_headersRead && m_seen.IncludesRead() && !m_seen.Defined(tagged);
}

const KernelStdDefinedName* CKernelStdNames::Find(std::string_view name) const {
    static const std::vector<KernelStdDefinedName> kernel = [] {
        std::vector<KernelStdDefinedName> all;
        for (const auto& [prefix, file] : kKernelPrefixes)
            all.push_back({Kind::kKernel, 0, file, ""});
        return all;
    }();
    if (const std::uint32_t place = PlaceOf(name))
        return &m_names[place - 1].definition;
    for (size_t i = 0; i < std::size(kKernelPrefixes); ++i)
        if (name.substr(0, kKernelPrefixes[i].first.size()) == kKernelPrefixes[i].first)
            return &kernel[i];
    return FindCompilerName(name);
}

const CZoltCSeenNames::Name* CKernelStdNames::FindSeen(std::string_view name) const {
    return m_seen.Find(name);
}

bool CKernelStdNames::ReadHeader(const std::string& path) {
    return ReadHeader(path, nullptr);
}

bool CKernelStdNames::ReadHeader(const std::string& path, CZoltKeptReading* looked) {
    if (!m_seen.ReadFile(path, {}, looked))
        return false;
    m_headersRead = true;
    // Copied beside the generated files, where the project's header finds it.
    m_seen.Provide(GetFileName(path));
    AddSeen();
    return true;
}

void CKernelStdNames::AddSeen() {
    // What it defines and declares: what an expression can make of it.
    const auto& all = m_seen.All();
    m_index.Reserve(m_names.size() + all.size());
    m_names.reserve(m_names.size() + all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (const CZoltCSeenNames::Name& seen = all[i].second; seen.IsOrdinary())
            Add(all[i].first, std::uint32_t(i + 1), KindOf(seen.kind), seen.origin, seen.parameters, seen.type);
}

void CKernelStdNames::ReadInstalledHeaders(const std::vector<std::string>& paths) {
    Clear();
    std::vector<std::string> native;
    for (const std::string& path : paths)
        native.push_back(ToNativePath(path));
    CZoltKeptReading kept("kernel-names", native);
    std::string payload;
    if (kept.Find(payload)) {
        // The headers' names after the generated files' own, as reading
        // them in turn leaves them: the first definition stands.
        CZoltKeptReader in(payload);
        std::string_view seen;
        std::uint64_t read = 0;
        if (in.Number(read) && read <= 1 && in.Text(seen) && in.Done() && m_seen.Restore(seen)) {
            m_headersRead = read == 1;
            AddSeen();
            return;
        }
        Clear();
    }
    for (const std::string& path : paths)
        ReadHeader(path, &kept);
    CZoltKeptWriter out;
    out.Number(m_headersRead ? 1 : 0);
    out.Text(m_seen.Kept());
    kept.Keep(out.Bytes());
}
