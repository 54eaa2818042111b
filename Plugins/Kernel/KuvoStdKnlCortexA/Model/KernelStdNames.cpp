#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdNames.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "PluginFramework/ZoltCImplementationNames.h"
#include "PluginFramework/ZoltKeptReading.h"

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

// The compiler's own names, as an expression meets them: made at every run
// that validates, so in a few small arrays (no allocation per name): the
// names, each with its definition among the few distinct ones (a compiler's
// name has no file or type), and an open hash table of their places.
class CCompilerNames {
public:
    CCompilerNames() {
        m_names.reserve(ZoltCImplementationNames().count);
        for (const ZoltCImplementationName& name : ZoltCImplementationNames()) {
            if (name.origin)
                continue;
            const KernelStdNameKind kind = KindOf(name.kind);
            size_t definition = 0;
            while (definition < m_definitions.size() && (m_definitions[definition].kind != kind ||
                                                         m_definitions[definition].parameters != name.parameters))
                ++definition;
            if (definition == m_definitions.size())
                m_definitions.push_back({kind, name.parameters, "", ""});
            m_names.emplace_back(name.name, definition);
        }
        while (m_slots.size() < 2 * m_names.size())
            m_slots.resize(m_slots.empty() ? 64 : 2 * m_slots.size(), kEmpty);
        for (size_t i = 0; i < m_names.size(); ++i) {
            size_t slot = Start(m_names[i].first);
            while (m_slots[slot] != kEmpty)
                slot = (slot + 1) & (m_slots.size() - 1);
            m_slots[slot] = uint32_t(i);
        }
    }

    const KernelStdDefinedName* Find(std::string_view name) const {
        for (size_t slot = Start(name); m_slots[slot] != kEmpty; slot = (slot + 1) & (m_slots.size() - 1))
            if (m_names[m_slots[slot]].first == name)
                return &m_definitions[m_names[m_slots[slot]].second];
        return nullptr;
    }

private:
    static constexpr uint32_t kEmpty = ~uint32_t(0);

    size_t Start(std::string_view name) const {
        return std::hash<std::string_view>()(name) & (m_slots.size() - 1);
    }

    std::vector<KernelStdDefinedName> m_definitions;
    std::vector<std::pair<std::string_view, size_t>> m_names; // with the place of the definition
    std::vector<uint32_t> m_slots;                            // a power of two, at most half full
};

const CCompilerNames& CompilerNames() {
    static const CCompilerNames names;
    return names;
}

} // namespace

CKernelStdNames::CKernelStdNames() {
    Clear();
}

void CKernelStdNames::Clear() {
    m_names.clear();
    m_seen.Clear();
    m_headersRead = false;
    for (const auto& [name, file] : kKernelNames) {
        Add(name, Kind::kKernel, file);
        // Generated beside kernel_cfg.c: a header the project adds may include it.
        if (std::string_view(file).substr(std::string_view(file).size() - 2) == ".h")
            m_seen.Provide(file);
    }
}

void CKernelStdNames::Add(std::string name, KernelStdNameKind kind, const std::string& origin,
                          int parameters, std::string type) {
    // The first definition stands, as the compiler's would.
    m_names.emplace(std::move(name), KernelStdDefinedName{kind, parameters, origin, std::move(type)});
}

std::string CKernelStdNames::TypeOf(std::string_view name) const {
    if (name.substr(0, 7) == "struct " || name.substr(0, 6) == "union ") {
        const std::string* body = m_seen.Body(name);
        return body ? *body : std::string();
    }
    const auto found = m_names.find(std::string(name));
    return found != m_names.end() && found->second.kind == Kind::kType ? found->second.type : std::string();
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
    const auto found = m_names.find(std::string(name));
    if (found != m_names.end())
        return &found->second;
    for (size_t i = 0; i < std::size(kKernelPrefixes); ++i)
        if (name.substr(0, kKernelPrefixes[i].first.size()) == kKernelPrefixes[i].first)
            return &kernel[i];
    return CompilerNames().Find(name);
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
    m_names.reserve(m_names.size() + m_seen.All().size());
    for (const auto& [name, seen] : m_seen.All())
        if (seen.IsOrdinary())
            Add(name, KindOf(seen.kind), seen.origin, seen.parameters, seen.type);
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
