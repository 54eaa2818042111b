// Fuzz target of the XML readers: every input is written to a file and read
// by each reader (the form check, the property-tree reader whole and in
// sections, TinyXML, the version probe, and the kernel's, the descriptions'
// and the plug-in files' readers built on them). Besides not crashing,
// hanging or leaking, the readers must agree: the check accepts exactly what
// the reader reads, the tree is the property-tree library's own tree of the
// same bytes, a section read gives the same sections, and the version probe
// the version of the first element. A disagreement aborts with its reason.
//
// Built for libFuzzer (clang, -fsanitize=fuzzer) or with the mutation driver
// of this folder (any compiler); see scripts/fuzz.sh.

#include "FuzzSupport.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdConfigs.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdSettings.h"

#include "Common/TalXmlFile.h"
#include "Common/TalXmlReader.h"
#include "Common/TalXmlScanner.h"
#include "Common/TinyXmlFile.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <sstream>
#include <string>

using boost::property_tree::ptree;

namespace {

// The errors of the calls that only their result is asked of.
ZoltErrors ignored;

std::string g_path;

using fuzz::Expect;

using NamePath = std::vector<std::string>;

// An element on the way to deferred elements as ReadSections builds it: its
// attributes, its children whole, on the way (built the same) or left out
// (into deferredChildren, before those of the elements below it: the order
// in which CollectDeferred asks for them); no text or comments.
void ExpectOpened(const ptree& source, ptree& target, const std::vector<NamePath>& paths, NamePath& names,
                  std::vector<ptree>& deferredChildren) {
    const auto placeOf = [&](const std::string& name) {
        names.push_back(name);
        int place = 0; // 0 whole, 1 on the way, 2 left out
        for (const NamePath& path : paths)
            if (path.size() >= names.size() && std::equal(names.begin(), names.end(), path.begin()))
                place = std::max(place, path.size() == names.size() ? 2 : 1);
        names.pop_back();
        return place;
    };
    for (const auto& child : source)
        if (child.first != "<xmlattr>" && child.first != "<xmlcomment>" && placeOf(child.first) == 2)
            deferredChildren.push_back(child.second);
    for (const auto& child : source) {
        if (child.first == "<xmlcomment>")
            continue;
        const int place = child.first == "<xmlattr>" ? 0 : placeOf(child.first);
        // An element of no content is taken whole.
        if (place == 0 || (place == 1 && child.second.empty() && child.second.data().empty())) {
            target.push_back(child);
        } else if (place == 1) {
            names.push_back(child.first);
            ExpectOpened(child.second, target.push_back(ptree::value_type(child.first, ptree()))->second,
                         paths, names, deferredChildren);
            names.pop_back();
        }
    }
}

// The partial tree ReadSections must give, made from the whole tree: every
// top-level element with its attributes; of its children the kept sections
// whole (or, with deferred names, built as ExpectOpened says), the other
// elements by name only; no text or comments outside kept sections.
ptree ExpectedSections(const ptree& whole, const std::vector<std::string>& sections,
                       const std::vector<std::string>& deferred, std::vector<ptree>& deferredChildren) {
    const auto contains = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::vector<NamePath> paths;
    for (const std::string& entry : deferred) {
        NamePath& path = paths.emplace_back();
        std::istringstream parts(entry);
        for (std::string part; std::getline(parts, part, '/');)
            path.push_back(part);
    }
    ptree expected;
    for (const auto& top : whole) {
        if (top.first == "<xmlcomment>")
            continue;
        ptree& element = expected.push_back(ptree::value_type(top.first, ptree()))->second;
        for (const auto& child : top.second) {
            if (child.first == "<xmlcomment>")
                continue;
            if (child.first == "<xmlattr>" || !contains(sections, child.first)) {
                element.push_back(
                    ptree::value_type(child.first, child.first == "<xmlattr>" ? child.second : ptree()));
                continue;
            }
            if (deferred.empty() || (child.second.empty() && child.second.data().empty())) {
                element.push_back(child);
                continue;
            }
            NamePath names;
            ExpectOpened(child.second, element.push_back(ptree::value_type(child.first, ptree()))->second,
                         paths, names, deferredChildren);
        }
    }
    return expected;
}

// Every element of the partial tree with children left out, in the order
// ExpectOpened lists them: an element's own, then those below it.
void CollectDeferred(const ptree& element, std::vector<const ptree*>& holders) {
    holders.push_back(&element);
    for (const auto& child : element)
        CollectDeferred(child.second, holders);
}

// As the version probe reads a number: blanks and a sign, then digits.
int LeadingInteger(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos)
        return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 2147483647);
    return int(negative ? -value : value);
}

// A flat element holds what the tree of the same element holds: its
// attributes, and of each child element the name and text, in order; the
// first of a name is the one a path finds.
void ExpectFlatIsTree(const TalXmlFlatElement& flat, const ptree& tree) {
    std::vector<TalXmlFlatElement::Entry> attributes;
    std::vector<TalXmlFlatElement::Entry> children;
    for (const auto& child : tree) {
        if (child.first == "<xmlattr>") {
            for (const auto& attribute : child.second)
                attributes.emplace_back(attribute.first, attribute.second.data());
        } else if (child.first != "<xmlcomment>") {
            children.emplace_back(child.first, child.second.data());
        }
    }
    Expect(flat.attributes == attributes, "the flat attributes differ from the tree's");
    Expect(flat.children == children, "the flat children differ from the tree's");
    std::string_view value;
    for (const auto& child : children) {
        Expect(flat.Child(child.first, value), "a flat child is not found by its name");
        Expect(value == tree.get_child(ptree::path_type(std::string(child.first), '\0')).data(),
               "a flat child by name is not the tree's first of that name");
    }
}

// The elements of a section read on the way to children left out, in the
// order ExpectOpened lists those children.
std::vector<const ptree*> Holders(const CTalXmlReader& reader) {
    std::vector<const ptree*> holders;
    for (const auto& top : reader.m_tree)
        for (const auto& child : top.second)
            CollectDeferred(child.second, holders);
    return holders;
}

// The children a reader left out, handed over flat, are the trees given.
void ExpectFlatAreTrees(CTalXmlReader& reader, const std::vector<ptree>& trees) {
    std::string error;
    std::size_t count = 0;
    for (const ptree* holder : Holders(reader))
        Expect(reader.ForEachDeferredFlat(
                   *holder,
                   [&](const TalXmlFlatElement& flat) {
                       Expect(count < trees.size(), "more flat elements than deferred children");
                       ExpectFlatIsTree(flat, trees[count++]);
                   },
                   error),
               "reading deferred children flat failed");
    Expect(count == trees.size(), "fewer flat elements than deferred children");
}

void CheckTreeReaders(const std::string& text) {
    TalXml::ScanError fault;
    const bool wellFormed = TalXml::ScanXml(text, fault);
    std::string error;
    CTalXmlReader whole(g_path);
    const bool read = whole.Read(error);
    Expect(read == wellFormed, "the reader and the check disagree");
    Expect(CTalXmlReader(g_path).Check(error) == read, "Check and Read disagree");
    if (!read)
        return;

    // The library itself may only see what the check passed: it recurses per level.
    ptree library;
    std::istringstream in(text);
    boost::property_tree::read_xml(in, library);
    Expect(whole.m_tree == library, "the tree differs from the library's");

    const std::vector<std::string> sections = {"Kernel", "CPU", "s"};
    const std::vector<std::string> deferred = {"Task", "Semaphore", "t", "u/t", "u/v/t", "u/v/w"};
    std::vector<ptree> expectedDeferred;
    const ptree expected = ExpectedSections(library, sections, deferred, expectedDeferred);
    CTalXmlReader partial(g_path);
    Expect(partial.ReadSections(sections, error, deferred), "a section read failed");
    Expect(partial.m_tree == expected, "a section read differs from the whole tree");
    const std::vector<const ptree*> holders = Holders(partial);
    std::vector<ptree> got;
    for (const ptree* holder : holders)
        if (partial.HasDeferred(*holder))
            Expect(partial.ForEachDeferred(
                       *holder, [&](const ptree::value_type& c) { got.push_back(c.second); }, error),
                   "reading deferred children failed");
    Expect(got == expectedDeferred, "the deferred children differ");
    ExpectFlatAreTrees(partial, got);
    // Read flat in one scan: the same tree, the same elements.
    CTalXmlReader once(g_path);
    Expect(once.ReadSectionsFlat(sections, deferred, error), "a section read flat failed");
    Expect(once.m_tree == expected, "a section read flat differs from the whole tree");
    ExpectFlatAreTrees(once, got);
    // By name: those of one name, in the same order.
    for (const ptree* holder : holders) {
        for (const char* name : {"t", "w"}) {
            std::size_t count = 0;
            Expect(partial.ForEachDeferredFlat(
                       *holder, name,
                       [&](const TalXmlFlatElement& flat) {
                           Expect(flat.name == name, "a deferred child of another name");
                           ++count;
                       },
                       error),
                   "reading deferred children by name failed");
            Expect(partial.HasDeferred(*holder, name) == (count > 0), "HasDeferred by name is wrong");
        }
    }

    // The version of the first element, from its start tag alone.
    for (const auto& top : library) {
        if (top.first == "<xmlcomment>")
            continue;
        const auto attributes = top.second.get_child_optional("<xmlattr>");
        int expectedVersion = -1;
        if (attributes && attributes->count("version"))
            expectedVersion = LeadingInteger(attributes->get<std::string>("version").substr(0, 3));
        else if (attributes && attributes->count("fileversion"))
            expectedVersion = LeadingInteger(attributes->get<std::string>("fileversion"));
        Expect(ReadXmlFileVersion(g_path) == expectedVersion, "the version differs from the first element's");
        break;
    }
}

void CheckModelReaders() {
    CKernelStdConfigs configs(nullptr);
    if (configs.GetFileVersion(g_path.c_str()) >= 300)
        configs.Load(g_path.c_str(), nullptr, ignored);
    else
        configs.LoadOldFormat(g_path.c_str(), ignored);
    CKernelStdSettings settings;
    settings.Load(g_path.c_str());
    CZoltpPluginFile plugin;
    std::string error;
    plugin.Load(g_path.c_str(), "", "", error);
    TiXmlDocument document;
    LoadTinyXmlFile(document, g_path, error);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_path = fuzz::InputPath("reader.xml");
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::WriteInput(g_path, data, size);
    CheckTreeReaders(text);
    CheckModelReaders();
    return 0;
}
