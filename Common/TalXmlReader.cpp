#include "Common/TalXmlReader.h"

#include "Common/TalXmlFile.h"
#include "Common/TalXmlScanner.h"
#include "Common/XmlErrorText.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

namespace xml = boost::property_tree::xml_parser;
using boost::property_tree::ptree;

// A value or text with its references replaced.
std::string Decoded(std::string_view raw) {
    std::string text;
    TalXml::AppendDecoded(raw, text);
    return text;
}

// A tree holds its children by copy, and a tree made has room allocated
// already: each child is copied from this one rather than from one made for it.
const ptree& EmptyTree() {
    static const ptree empty;
    return empty;
}

ptree& AppendChild(ptree& parent, std::string_view name) {
    return parent.push_back(ptree::value_type(std::string(name), EmptyTree()))->second;
}

// An attribute of the element, under its "<xmlattr>" child (found on the
// first attribute and kept in attributes).
void AppendAttribute(ptree& element, ptree*& attributes, std::string_view name, std::string_view value) {
    if (!attributes)
        attributes = &AppendChild(element, "<xmlattr>");
    TalXml::AppendDecoded(value, AppendChild(*attributes, name).data());
}

// Builds from what the scan reports the tree the property-tree library's
// reader builds (read_xml, comments kept): each element a child of its
// parent, its attributes under "<xmlattr>", its text and CDATA joined as its
// value, each comment a child "<xmlcomment>".
class TreeSink : public TalXml::ScanSink {
public:
    explicit TreeSink(ptree& target) : m_open{&target} {}

    // Builds into another target from here on.
    void Restart(ptree& target) {
        m_open.assign(1, &target);
        m_attributes = nullptr;
    }

    bool StartElement(std::string_view name) override {
        m_open.push_back(&AppendChild(*m_open.back(), name));
        m_attributes = nullptr;
        return true;
    }
    void Attribute(std::string_view name, std::string_view value) override {
        AppendAttribute(*m_open.back(), m_attributes, name, value);
    }
    void Text(std::string_view text, bool cdata) override {
        std::string& data = m_open.back()->data();
        if (cdata)
            data.append(text);
        else
            TalXml::AppendDecoded(text, data);
    }
    void Comment(std::string_view text) override {
        AppendChild(*m_open.back(), "<xmlcomment>").data().assign(text);
    }
    void EndElement(std::string_view) override { m_open.pop_back(); }

private:
    std::vector<ptree*> m_open; // the target, then the elements being built
    ptree* m_attributes = nullptr;
};

// The one element of a piece as a flat element (as the tree reader would
// see it: attribute values with their references replaced, a child's text
// joined from its text and CDATA, nothing deeper). Views are into the
// scanned text or the element's joined texts.
class FlatSink : public TalXml::ScanSink {
public:
    explicit FlatSink(TalXmlFlatElement& flat) : m_flat(flat) {
        flat.name = std::string_view();
        flat.attributes.clear();
        flat.children.clear();
        flat.joined.clear();
        flat.comments = 0;
    }

    // What the children hold is no part of a flat element.
    bool StartElement(std::string_view name) override {
        if (++m_depth == 1) {
            m_flat.name = name;
        } else if (m_depth == 2) {
            m_flat.children.emplace_back(name, std::string_view());
            m_joined = nullptr;
        }
        return m_depth <= 2;
    }
    void Attribute(std::string_view name, std::string_view value) override {
        if (m_depth == 1)
            m_flat.attributes.emplace_back(name, Kept(value));
    }
    void Text(std::string_view text, bool cdata) override {
        if (m_depth != 2)
            return;
        const std::string_view piece = cdata ? text : Kept(text);
        std::string_view& value = m_flat.children.back().second;
        if (m_joined) {
            m_joined->append(piece);
        } else if (value.data() == nullptr) {
            value = piece;
            return;
        } else {
            m_joined = &m_flat.joined.emplace_back(value);
            m_joined->append(piece);
        }
        value = *m_joined;
    }
    void Comment(std::string_view) override {
        if (m_depth == 1)
            ++m_flat.comments;
    }
    void EndElement(std::string_view) override { --m_depth; }

private:
    // The text itself, or its references replaced in a text of the element's.
    std::string_view Kept(std::string_view raw) {
        if (raw.find('&') == std::string_view::npos)
            return raw;
        return m_flat.joined.emplace_back(Decoded(raw));
    }

    TalXmlFlatElement& m_flat;
    int m_depth = 0;
    std::string* m_joined = nullptr;
};

// The line of an offset of the text, from 1.
std::size_t LineAt(std::string_view text, std::size_t offset) {
    return 1 + std::size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
}

// Reads pieces of a file (an element, from its '<' to the end of its end
// tag) one at a time, each copied and scanned alone with a sink: the whole
// file was found well-formed, and so is an element of it. A fault the scan
// of a piece finds all the same is thrown as the tree reader's error, placed
// in the file.
class PieceReader {
public:
    PieceReader(const std::string& fileName, std::string_view text) : m_fileName(fileName), m_text(text) {}

    // Appends the nodes of a piece to the target.
    void Append(std::size_t begin, std::size_t end, ptree& target) {
        TreeSink sink(target);
        Scan(begin, end, sink);
    }

    // The element of a piece, flat; its views live until the next piece is read.
    void Flat(std::size_t begin, std::size_t end, TalXmlFlatElement& flat) {
        FlatSink sink(flat);
        Scan(begin, end, sink);
    }

private:
    void Scan(std::size_t begin, std::size_t end, TalXml::ScanSink& sink) {
        m_buffer.assign(m_text.data() + begin, end - begin);
        TalXml::ScanError error;
        if (!TalXml::ScanXml(TalXml::TextRef(m_buffer), error, sink))
            throw xml::xml_parser_error(error.message, m_fileName, LineAt(m_text, begin) + error.line - 1);
    }

    const std::string& m_fileName;
    std::string_view m_text;
    std::string m_buffer;
};

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A deferred entry: the names from a kept section's child down to the
// elements left out.
using NamePath = std::vector<std::string>;

std::vector<NamePath> SplitPaths(const std::vector<std::string>& deferred) {
    std::vector<NamePath> paths;
    for (const std::string& entry : deferred) {
        NamePath& path = paths.emplace_back();
        std::size_t begin = 0;
        for (std::size_t slash; (slash = entry.find('/', begin)) != std::string::npos; begin = slash + 1)
            path.push_back(entry.substr(begin, slash - begin));
        path.push_back(entry.substr(begin));
    }
    return paths;
}

// What becomes of an element below a kept section, by the names from the
// section's child down to it: left out, built child by child (on the way to
// elements left out), or taken whole.
enum class Place { Whole, Opened, Deferred };

Place PlaceOf(const std::vector<NamePath>& paths, const std::vector<std::string_view>& names) {
    bool onTheWay = false;
    for (const NamePath& path : paths) {
        if (path.size() < names.size() || !std::equal(names.begin(), names.end(), path.begin()))
            continue;
        if (path.size() == names.size())
            return Place::Deferred;
        onTheWay = true;
    }
    return onTheWay ? Place::Opened : Place::Whole;
}

bool FindEntry(const std::vector<TalXmlFlatElement::Entry>& entries, std::string_view name,
               std::string_view& value) {
    for (const auto& entry : entries) {
        if (entry.first == name) {
            value = entry.second;
            return true;
        }
    }
    return false;
}

} // namespace

bool TalXmlFlatElement::Attribute(std::string_view attributeName, std::string_view& value) const {
    return FindEntry(attributes, attributeName, value);
}

bool TalXmlFlatElement::Child(std::string_view childName, std::string_view& value) const {
    return FindEntry(children, childName, value);
}

CTalXmlReader::CTalXmlReader(const std::string& fileName) : m_fileName(fileName) {}

CTalXmlReader::~CTalXmlReader() = default;

bool CTalXmlReader::Fail(std::size_t line, const std::string& message, std::string& errorText) {
    errorText = XmlErrorText(m_fileName, line, message);
    return false;
}

bool CTalXmlReader::ReadText(Platform::SharedFileBytes& bytes, std::string& errorText) {
    std::string message;
    if (!ReadRegularFile(m_fileName, bytes, message))
        return Fail(0, message, errorText);
    return true;
}

void CTalXmlReader::ReleaseText() {
    m_bytes.reset();
    m_text = std::string_view();
    m_readFlat = false;
    m_flatEntries.clear();
    m_flatTexts.clear();
}

namespace {

// Left with a file's bytes by the reader that found them well-formed, for
// every reader of any module: the spans of their elements down to the
// sections (depth 2). Not deeper: a section's children are a project's
// records, and a note of each would cost a large project's readers more
// memory than reading the section costs them time.
constexpr std::string_view kCleanScanNote = "xml: well-formed; elements to depth 2";
constexpr int kNotedDepth = 2;
constexpr std::size_t kSpanFields = 7;

std::vector<std::uint64_t> NoteOf(const std::vector<TalXml::ElementSpan>& spans) {
    std::vector<std::uint64_t> values;
    values.reserve(spans.size() * kSpanFields);
    for (const TalXml::ElementSpan& span : spans)
        if (span.depth <= kNotedDepth)
            values.insert(values.end(), {span.begin, span.startEnd, span.end, span.line, span.nameBegin,
                                         span.nameLength, std::uint64_t(span.depth)});
    return values;
}

std::vector<TalXml::ElementSpan> SpansOf(const std::vector<std::uint64_t>& values) {
    std::vector<TalXml::ElementSpan> spans(values.size() / kSpanFields);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const std::uint64_t* v = &values[i * kSpanFields];
        TalXml::ElementSpan& span = spans[i];
        span.begin = std::size_t(v[0]);
        span.startEnd = std::size_t(v[1]);
        span.end = std::size_t(v[2]);
        span.line = std::size_t(v[3]);
        span.nameBegin = std::size_t(v[4]);
        span.nameLength = std::size_t(v[5]);
        span.depth = int(v[6]);
    }
    return spans;
}

TalXml::TextRef TextOf(const Platform::FileBytes& bytes) {
    return TalXml::TextRef(bytes.data(), bytes.size());
}

// Scans the bytes whole (see ScanXml) and leaves where their elements lie
// down to the sections for the next reader. Bytes another reader found
// well-formed are not scanned again.
bool ScanOnce(const Platform::FileBytes& bytes, TalXml::ScanError& error) {
    std::vector<std::uint64_t> note;
    if (bytes.Note(kCleanScanNote, note))
        return true;
    std::vector<TalXml::ElementSpan> found;
    if (!TalXml::ScanXml(TextOf(bytes), error, &found, kNotedDepth))
        return false;
    bytes.SetNote(kCleanScanNote, NoteOf(found));
    return true;
}

} // namespace

bool CTalXmlReader::Read(std::string& errorText) {
    m_deferred.clear();
    ReleaseText();
    Platform::SharedFileBytes bytes;
    if (!ReadText(bytes, errorText))
        return false;
    // The scan that checks the file builds its tree.
    ptree tree;
    TreeSink sink(tree);
    TalXml::ScanError error;
    if (!TalXml::ScanXml(TextOf(*bytes), error, sink))
        return Fail(error.line, error.message, errorText);
    m_tree.swap(tree);
    return true;
}

bool CTalXmlReader::Check(std::string& errorText) {
    Platform::SharedFileBytes bytes;
    if (!ReadText(bytes, errorText))
        return false;
    TalXml::ScanError error;
    if (!ScanOnce(*bytes, error))
        return Fail(error.line, error.message, errorText);
    return true;
}

// Builds, as a scan goes, the tree ReadSections builds: the top-level
// elements with their attributes, their children not kept by name only, the
// kept sections whole (without elements to leave out) or opened down the
// paths to the elements left out, which the reader keeps where they lie or,
// read flat, what a FlatSink reads of each.
class CTalXmlReader::SectionSink : public TalXml::ScanSink {
public:
    SectionSink(CTalXmlReader& reader, const std::vector<std::string>& sections,
                const std::vector<NamePath>& paths, ptree& tree)
        : m_reader(reader), m_sections(sections), m_paths(paths), m_tree(tree) {}

    // The top-level element being built ends: a scan of its start tag alone
    // does not tell its end.
    void EndTop() {
        m_open.clear();
        m_attributes = nullptr;
    }

    // Of an element not kept and of one kept where it lies, only the end is told.
    bool StartElement(std::string_view name) override {
        if (m_inner != Inner::None) {
            ++m_innerDepth;
            return m_inner == Inner::Whole ? m_wholeSink->StartElement(name) : m_flatSink->StartElement(name);
        }
        const std::size_t depth = m_open.size() + 1;
        if (depth == 1) {
            Open(name, m_tree, false);
            return true;
        }
        Opened& parent = m_open.back();
        if (depth == 2) {
            // Any other child of the top level is there by name only.
            if (!Contains(m_sections, name)) {
                AppendChild(*parent.element, name);
                return Enter(Inner::Skipped, name, parent);
            }
            if (m_paths.empty())
                return Enter(Inner::Whole, name, parent);
            Open(name, *parent.element, true);
            return true;
        }
        m_names.resize(depth - 3);
        m_names.push_back(name);
        switch (PlaceOf(m_paths, m_names)) {
        case Place::Deferred:
            return Enter(m_reader.m_readFlat ? Inner::Flat : Inner::Piece, name, parent);
        case Place::Opened:
            Open(name, *parent.element, true);
            return true;
        case Place::Whole:
            break;
        }
        return Enter(Inner::Whole, name, parent);
    }
    void Attribute(std::string_view name, std::string_view value) override {
        if (m_inner == Inner::Whole)
            m_wholeSink->Attribute(name, value);
        else if (m_inner == Inner::Flat)
            m_flatSink->Attribute(name, value);
        else
            AppendAttribute(*m_open.back().element, m_attributes, name, value);
    }
    // The text and comments of the elements opened are left out.
    void Text(std::string_view text, bool cdata) override {
        if (m_inner == Inner::Whole)
            m_wholeSink->Text(text, cdata);
        else if (m_inner == Inner::Flat)
            m_flatSink->Text(text, cdata);
    }
    void Comment(std::string_view text) override {
        if (m_inner == Inner::Whole)
            m_wholeSink->Comment(text);
        else if (m_inner == Inner::Flat)
            m_flatSink->Comment(text);
    }
    void EndElement(std::string_view element) override {
        if (m_inner == Inner::None) {
            m_open.pop_back();
            return;
        }
        if (m_inner == Inner::Whole)
            m_wholeSink->EndElement(element);
        else if (m_inner == Inner::Flat)
            m_flatSink->EndElement(element);
        if (--m_innerDepth > 0)
            return;
        if (m_inner == Inner::Flat) {
            m_flatSink.reset();
            m_reader.KeepFlat(m_innerParent, m_flat);
        } else if (m_inner == Inner::Piece) {
            const std::size_t begin = std::size_t(element.data() - m_reader.m_text.data());
            m_reader.m_deferred[m_innerParent].children.push_back({begin, begin + element.size()});
        }
        m_inner = Inner::None;
    }

private:
    struct Opened {
        ptree* element;
        std::size_t entry; // in the reader's m_deferred
    };
    // What becomes of what the scan finds inside an element not opened:
    // nothing (not kept), a tree (kept whole), a flat element, or where it lies.
    enum class Inner { None, Skipped, Whole, Flat, Piece };

    // An element of its start tag alone so far, whose children are told one by one.
    void Open(std::string_view name, ptree& parent, bool deferring) {
        ptree& element = AppendChild(parent, name);
        std::size_t entry = 0;
        if (deferring) {
            entry = m_reader.m_deferred.size();
            m_reader.m_deferred.push_back({&element, {}, {}});
        }
        m_open.push_back({&element, entry});
        m_attributes = nullptr;
    }

    // Whether what the element holds is to be told.
    bool Enter(Inner inner, std::string_view name, const Opened& parent) {
        m_inner = inner;
        m_innerDepth = 1;
        m_innerParent = parent.entry;
        if (inner == Inner::Whole) {
            if (m_wholeSink)
                m_wholeSink->Restart(*parent.element);
            else
                m_wholeSink.emplace(*parent.element);
            return m_wholeSink->StartElement(name);
        }
        if (inner == Inner::Flat) {
            m_flatSink.emplace(m_flat);
            return m_flatSink->StartElement(name);
        }
        return false;
    }

    CTalXmlReader& m_reader;
    const std::vector<std::string>& m_sections;
    const std::vector<NamePath>& m_paths;
    ptree& m_tree;
    std::vector<Opened> m_open;            // from the top level down
    std::vector<std::string_view> m_names; // from a kept section's child down
    ptree* m_attributes = nullptr;
    Inner m_inner = Inner::None;
    std::size_t m_innerDepth = 0;  // depth inside an element kept whole or left out
    std::size_t m_innerParent = 0; // the entry in m_deferred of the element left out
    std::optional<TreeSink> m_wholeSink; // kept for the next element kept whole
    std::optional<FlatSink> m_flatSink;
    TalXmlFlatElement m_flat;
};

bool CTalXmlReader::ReadSections(const std::vector<std::string>& sections, std::string& errorText,
                                 const std::vector<std::string>& deferred) {
    return ReadSectionsOnce(sections, deferred, false, errorText);
}

bool CTalXmlReader::ReadSectionsFlat(const std::vector<std::string>& sections,
                                     const std::vector<std::string>& deferred, std::string& errorText) {
    return ReadSectionsOnce(sections, deferred, true, errorText);
}

bool CTalXmlReader::ReadSectionsOnce(const std::vector<std::string>& sections,
                                     const std::vector<std::string>& deferred, bool flat, std::string& errorText) {
    m_deferred.clear();
    ReleaseText();
    if (!ReadText(m_bytes, errorText))
        return false;
    m_text = m_bytes->view();
    // What is kept flat is placed in the text by 32-bit offsets; a larger
    // text keeps where its elements lie, read again when handed over.
    m_readFlat = flat && m_text.size() < FlatText::kNone;
    const std::vector<NamePath> paths = SplitPaths(deferred);
    ptree tree;
    SectionSink sink(*this, sections, paths, tree);
    TalXml::ScanError error;
    bool scanned = true;
    std::vector<std::uint64_t> note;
    if (m_bytes->Note(kCleanScanNote, note)) {
        // Another reader found the bytes well-formed and left where their
        // elements lie: only the start tags of the top level and the
        // sections kept are scanned, each in place.
        for (const TalXml::ElementSpan& span : SpansOf(note)) {
            const TalXml::TextRef at(m_text.data() + span.begin, m_text.size() - span.begin);
            const std::string_view name(m_text.data() + span.nameBegin, span.nameLength);
            if (span.depth == 1) {
                sink.EndTop();
                scanned = TalXml::ScanStartTag(at, error, sink);
            } else if (Contains(sections, name)) {
                scanned = TalXml::ScanElement(at, error, sink);
            } else {
                sink.StartElement(name);
                sink.EndElement(m_text.substr(span.begin, span.end - span.begin));
            }
            if (!scanned) {
                error.line += span.line - 1;
                break;
            }
        }
    } else {
        // The one scan checks the bytes, reads them and leaves where their
        // elements lie for the next reader.
        std::vector<TalXml::ElementSpan> spans;
        scanned = TalXml::ScanXml(TextOf(*m_bytes), error, sink, spans, kNotedDepth);
        if (scanned)
            m_bytes->SetNote(kCleanScanNote, NoteOf(spans));
    }
    if (!scanned) {
        m_deferred.clear();
        ReleaseText();
        return Fail(error.line, error.message, errorText);
    }
    m_tree.swap(tree);
    const bool anyDeferred = std::any_of(m_deferred.begin(), m_deferred.end(), [](const DeferredChildren& entry) {
        return !entry.children.empty() || !entry.flat.empty();
    });
    if (!anyDeferred) {
        m_deferred.clear();
        ReleaseText();
    }
    return true;
}

CTalXmlReader::FlatText CTalXmlReader::Keep(std::string_view text) {
    if (text.data() == nullptr)
        return {FlatText::kNone, 0};
    if (text.data() >= m_text.data() && text.data() + text.size() <= m_text.data() + m_text.size())
        return {std::uint32_t(text.data() - m_text.data()), std::uint32_t(text.size())};
    m_flatTexts.emplace_back(text);
    return {std::uint32_t(m_flatTexts.size() - 1), FlatText::kStored};
}

std::string_view CTalXmlReader::FlatView(FlatText text) const {
    if (text.length == FlatText::kStored)
        return m_flatTexts[text.at];
    if (text.at == FlatText::kNone)
        return std::string_view();
    return m_text.substr(text.at, text.length);
}

void CTalXmlReader::KeepFlat(std::size_t entry, const TalXmlFlatElement& flat) {
    FlatChild child{Keep(flat.name), std::uint32_t(m_flatEntries.size()),
                    std::uint32_t(flat.attributes.size()), std::uint32_t(flat.children.size()),
                    std::uint32_t(flat.comments)};
    for (const auto* entries : {&flat.attributes, &flat.children})
        for (const TalXmlFlatElement::Entry& e : *entries)
            m_flatEntries.push_back({Keep(e.first), Keep(e.second)});
    m_deferred[entry].flat.push_back(child);
}

bool CTalXmlReader::IsNamed(const FlatChild& child, std::string_view name) const {
    // A name is a part of the text: most names differ in their length alone.
    const bool inText = child.name.length != FlatText::kStored;
    return name.empty() || ((!inText || child.name.length == name.size()) && FlatView(child.name) == name);
}

bool CTalXmlReader::IsNamed(const Piece& piece, std::string_view name) const {
    if (name.empty())
        return true;
    // A start tag's name follows its '<' and ends at a blank, '/' or '>'.
    const std::size_t after = piece.begin + 1 + name.size();
    if (after >= piece.end || m_text.compare(piece.begin + 1, name.size(), name) != 0)
        return false;
    const char c = m_text[after];
    return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool CTalXmlReader::HasDeferred(const ptree& element) const {
    return HasDeferred(element, std::string_view());
}

bool CTalXmlReader::HasDeferred(const ptree& element, std::string_view name) const {
    return CountDeferred(element, name, 1) > 0;
}

std::size_t CTalXmlReader::CountDeferred(const ptree& element, std::string_view name) const {
    return CountDeferred(element, name, SIZE_MAX);
}

std::size_t CTalXmlReader::CountDeferred(const ptree& element, std::string_view name,
                                         std::size_t enough) const {
    std::size_t count = 0;
    const auto add = [&](const auto& children) {
        for (const auto& child : children)
            if (count < enough && IsNamed(child, name))
                ++count;
    };
    for (const DeferredChildren& entry : m_deferred) {
        if (entry.element == &element) {
            add(entry.children);
            add(entry.flat);
        }
    }
    return count;
}

// Each child of the element that ReadSections left out (of the name, when
// one is given), parsed in turn by one parser and handed to each(parser,
// piece); a parse error fails the read.
template <class Each>
bool CTalXmlReader::ForEachDeferredPiece(const ptree& element, std::string_view name, Each each,
                                         std::string& errorText) {
    for (const DeferredChildren& entry : m_deferred) {
        if (entry.element != &element)
            continue;
        try {
            PieceReader parser(m_fileName, m_text);
            for (const Piece& piece : entry.children)
                if (IsNamed(piece, name))
                    each(parser, piece);
        } catch (const xml::xml_parser_error& e) {
            return Fail(e.line(), e.message(), errorText);
        }
    }
    return true;
}

bool CTalXmlReader::ForEachDeferred(const ptree& element,
                                    const std::function<void(const ptree::value_type&)>& visit,
                                    std::string& errorText) {
    return ForEachDeferred(element, std::string_view(), visit, errorText);
}

bool CTalXmlReader::ForEachDeferred(const ptree& element, std::string_view name,
                                    const std::function<void(const ptree::value_type&)>& visit,
                                    std::string& errorText) {
    if (m_readFlat)
        return Fail(0, "elements read flat are not handed over as trees", errorText);
    ptree holder;
    return ForEachDeferredPiece(
        element, name,
        [&](PieceReader& parser, const Piece& piece) {
            holder.clear();
            parser.Append(piece.begin, piece.end, holder);
            visit(holder.front());
        },
        errorText);
}

bool CTalXmlReader::ForEachDeferredFlat(const ptree& element,
                                        const std::function<void(const TalXmlFlatElement&)>& visit,
                                        std::string& errorText) {
    return ForEachDeferredFlat(element, std::string_view(), visit, errorText);
}

bool CTalXmlReader::ForEachDeferredFlat(const ptree& element, std::string_view name,
                                        const std::function<void(const TalXmlFlatElement&)>& visit,
                                        std::string& errorText) {
    TalXmlFlatElement flat;
    if (m_readFlat) {
        for (const DeferredChildren& entry : m_deferred) {
            if (entry.element != &element)
                continue;
            for (const FlatChild& child : entry.flat) {
                if (!IsNamed(child, name))
                    continue;
                flat.name = FlatView(child.name);
                flat.comments = child.comments;
                flat.attributes.clear();
                flat.children.clear();
                auto e = m_flatEntries.begin() + child.first;
                for (std::uint32_t i = 0; i < child.attributes; ++i, ++e)
                    flat.attributes.emplace_back(FlatView(e->name), FlatView(e->value));
                for (std::uint32_t i = 0; i < child.children; ++i, ++e)
                    flat.children.emplace_back(FlatView(e->name), FlatView(e->value));
                visit(flat);
            }
        }
        return true;
    }
    return ForEachDeferredPiece(
        element, name,
        [&](PieceReader& parser, const Piece& piece) {
            parser.Flat(piece.begin, piece.end, flat);
            visit(flat);
        },
        errorText);
}
