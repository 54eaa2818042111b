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

// Builds from what the scan reports the tree the property-tree library's
// reader builds (read_xml, comments kept): each element a child of its
// parent, its attributes under "<xmlattr>", its text and CDATA joined as its
// value, each comment a child "<xmlcomment>".
class TreeSink : public TalXml::ScanSink {
public:
    explicit TreeSink(ptree& target) : m_open{&target} {}

    void StartElement(std::string_view name) override {
        ptree& parent = *m_open.back();
        m_open.push_back(&parent.push_back(ptree::value_type(std::string(name), ptree()))->second);
        m_attributes = nullptr;
    }
    void Attribute(std::string_view name, std::string_view value) override {
        if (!m_attributes)
            m_attributes = &m_open.back()->push_back(ptree::value_type("<xmlattr>", ptree()))->second;
        m_attributes->push_back(ptree::value_type(std::string(name), ptree(Decoded(value))));
    }
    void Text(std::string_view text, bool cdata) override {
        std::string& data = m_open.back()->data();
        if (cdata)
            data.append(text);
        else
            TalXml::AppendDecoded(text, data);
    }
    void Comment(std::string_view text) override {
        m_open.back()->push_back(ptree::value_type("<xmlcomment>", ptree(std::string(text))));
    }
    void EndElement() override { m_open.pop_back(); }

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

    void StartElement(std::string_view name) override {
        if (++m_depth == 1) {
            m_flat.name = name;
        } else if (m_depth == 2) {
            m_flat.children.emplace_back(name, std::string_view());
            m_joined = nullptr;
        }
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
    void EndElement() override { --m_depth; }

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

// Reads pieces of a file (an element, from its '<' to the end of its end
// tag) one at a time, each copied and scanned alone with a sink: the whole
// file was found well-formed, and so is an element of it. A fault the scan
// of a piece finds all the same is thrown as the tree reader's error, placed
// in the file.
class PieceReader {
public:
    PieceReader(const std::string& fileName, std::string_view text) : m_fileName(fileName), m_text(text) {}

    // Appends the nodes of a piece to the target.
    void Append(std::size_t begin, std::size_t end, std::size_t line, ptree& target) {
        TreeSink sink(target);
        Scan(begin, end, line, sink);
    }

    // Appends an element made of the start tag of the piece alone (its
    // attributes without its children) and returns it.
    ptree& AppendStartTag(std::size_t begin, std::size_t startEnd, std::size_t line, ptree& target) {
        m_buffer.assign(m_text.data() + begin, startEnd - begin);
        if (m_buffer.size() < 2 || m_buffer[m_buffer.size() - 2] != '/') {
            m_buffer.back() = '/';
            m_buffer.push_back('>');
        }
        TreeSink sink(target);
        ScanBuffer(line, sink);
        return target.back().second;
    }

    // The element of a piece, flat; its views live until the next piece is read.
    void Flat(std::size_t begin, std::size_t end, std::size_t line, TalXmlFlatElement& flat) {
        FlatSink sink(flat);
        Scan(begin, end, line, sink);
    }

private:
    void Scan(std::size_t begin, std::size_t end, std::size_t line, TalXml::ScanSink& sink) {
        m_buffer.assign(m_text.data() + begin, end - begin);
        ScanBuffer(line, sink);
    }

    void ScanBuffer(std::size_t line, TalXml::ScanSink& sink) {
        TalXml::ScanError error;
        if (!TalXml::ScanXml(TalXml::TextRef(m_buffer), error, sink))
            throw xml::xml_parser_error(error.message, m_fileName, line + error.line - 1);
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
// every reader of any module: the spans of their elements down to depth 2.
constexpr std::string_view kCleanScanNote = "xml: well-formed; elements to depth 2";
constexpr std::size_t kSpanFields = 7;

std::vector<std::uint64_t> NoteOf(const std::vector<TalXml::ElementSpan>& spans) {
    std::vector<std::uint64_t> values;
    values.reserve(spans.size() * kSpanFields);
    for (const TalXml::ElementSpan& span : spans)
        if (span.depth <= 2)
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

// Scans the bytes whole (see ScanXml), with the spans of their elements down
// to depth 2 when asked. Bytes another reader found well-formed are not
// scanned again.
bool ScanOnce(const Platform::FileBytes& bytes, std::vector<TalXml::ElementSpan>* spans,
              TalXml::ScanError& error) {
    std::vector<std::uint64_t> note;
    if (bytes.Note(kCleanScanNote, note)) {
        if (spans)
            *spans = SpansOf(note);
        return true;
    }
    std::vector<TalXml::ElementSpan> found;
    if (!TalXml::ScanXml(TextOf(bytes), error, &found, 2))
        return false;
    bytes.SetNote(kCleanScanNote, NoteOf(found));
    if (spans)
        *spans = std::move(found);
    return true;
}

// Leaves what a whole scan that found the bytes well-formed reported (the
// top level with all its children, and more) for the next reader.
void NoteCleanScan(const Platform::FileBytes& bytes, const std::vector<TalXml::ElementSpan>& spans) {
    std::vector<std::uint64_t> note;
    if (!bytes.Note(kCleanScanNote, note))
        bytes.SetNote(kCleanScanNote, NoteOf(spans));
}

// The spans a scan of the whole bytes with opens reports, when another reader
// found them well-formed and left where their elements lie: only the kept
// sections (children of the top level named in sections) are scanned, each
// alone from a copy that ends with it, as they lie in the file. False when
// there is no note, or when the kept sections make most of the file (one
// scan of the whole is then as quick). A section that fails alone (it cannot
// in a well-formed file) leaves its fault in error, at its line in the file.
bool SpansOfKeptSections(const Platform::FileBytes& bytes, const std::vector<std::string>& sections,
                         const std::function<bool(const TalXml::ElementSpan&)>& opens,
                         std::vector<TalXml::ElementSpan>& spans, TalXml::ScanError& error) {
    std::vector<std::uint64_t> note;
    if (!bytes.Note(kCleanScanNote, note))
        return false;
    const std::string_view text(bytes.data(), bytes.size());
    const auto kept = [&](const TalXml::ElementSpan& span) {
        return span.depth == 2 && span.end != span.startEnd &&
               Contains(sections, text.substr(span.nameBegin, span.nameLength));
    };
    std::vector<TalXml::ElementSpan> top = SpansOf(note);
    std::size_t keptBytes = 0;
    for (const TalXml::ElementSpan& span : top)
        if (kept(span))
            keptBytes += span.end - span.begin;
    if (2 * keptBytes > text.size())
        return false;
    spans.clear();
    std::string section;
    std::vector<TalXml::ElementSpan> inner;
    for (const TalXml::ElementSpan& span : top) {
        if (span.depth > 2)
            continue;
        spans.push_back(span);
        if (!kept(span))
            continue;
        // A span of the copy as it lies in the file, one level deeper.
        const auto placed = [&span](TalXml::ElementSpan s) {
            s.begin += span.begin;
            s.startEnd += span.begin;
            s.end += span.begin;
            s.nameBegin += span.begin;
            s.line += span.line - 1;
            s.depth += 1;
            return s;
        };
        section.assign(text.substr(span.begin, span.end - span.begin));
        inner.clear();
        const bool scanned = TalXml::ScanXml(TalXml::TextRef(section), error, inner,
                                             [&](const TalXml::ElementSpan& s) { return opens(placed(s)); });
        if (!scanned) {
            error.line += span.line - 1;
            return true;
        }
        for (const TalXml::ElementSpan& s : inner)
            if (s.depth > 1)
                spans.push_back(placed(s));
    }
    error = TalXml::ScanError();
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
    if (!ScanOnce(*bytes, nullptr, error))
        return Fail(error.line, error.message, errorText);
    return true;
}

bool CTalXmlReader::ReadSections(const std::vector<std::string>& sections, std::string& errorText,
                                 const std::vector<std::string>& deferred) {
    m_deferred.clear();
    ReleaseText();
    if (!ReadText(m_bytes, errorText))
        return false;
    m_text = m_bytes->view();
    const std::vector<NamePath> paths = SplitPaths(deferred);
    TalXml::ScanError error;
    std::vector<TalXml::ElementSpan> spans;
    const auto nameOf = [&](const TalXml::ElementSpan& span) {
        return std::string_view(m_text.data() + span.nameBegin, span.nameLength);
    };
    // The names from a kept section's child down to the element at hand.
    std::vector<std::string_view> names;
    const auto placeOf = [&](const TalXml::ElementSpan& span) {
        names.resize(std::size_t(span.depth - 3));
        names.push_back(nameOf(span));
        return PlaceOf(paths, names);
    };
    // Below the top level, only kept sections with deferred elements and the
    // elements on the way to them have their children reported.
    const auto opens = [&](const TalXml::ElementSpan& span) {
        if (span.depth <= 2)
            return span.depth == 1 || Contains(sections, nameOf(span));
        return placeOf(span) == Place::Opened;
    };
    if (!paths.empty() && SpansOfKeptSections(*m_bytes, sections, opens, spans, error)) {
        if (!error.message.empty()) {
            ReleaseText();
            return Fail(error.line, error.message, errorText);
        }
    } else if (!(paths.empty() ? ScanOnce(*m_bytes, &spans, error)
                               : TalXml::ScanXml(TextOf(*m_bytes), error, spans, opens))) {
        ReleaseText();
        return Fail(error.line, error.message, errorText);
    }
    if (!paths.empty())
        NoteCleanScan(*m_bytes, spans);
    bool anyDeferred = false;
    try {
        ptree tree;
        PieceReader parser(m_fileName, m_text);
        // The element being built at each depth from 1, and its entry in
        // m_deferred (none for the top level).
        struct Open {
            ptree* element;
            std::size_t entry;
        };
        std::vector<Open> open;
        const auto openElement = [&](const TalXml::ElementSpan& span, ptree& parent) {
            ptree& element = parser.AppendStartTag(span.begin, span.startEnd, span.line, parent);
            open.push_back({&element, m_deferred.size()});
            m_deferred.push_back({&element, {}, {}});
        };
        for (const TalXml::ElementSpan& span : spans) {
            if (span.depth == 1) {
                open.clear();
                open.push_back({&parser.AppendStartTag(span.begin, span.startEnd, span.line, tree), 0});
                continue;
            }
            open.resize(std::size_t(span.depth - 1));
            ptree& parent = *open.back().element;
            const bool hasContent = span.end != span.startEnd;
            if (span.depth == 2) {
                if (!Contains(sections, nameOf(span)))
                    parent.push_back(ptree::value_type(std::string(nameOf(span)), ptree()));
                else if (paths.empty() || !hasContent)
                    parser.Append(span.begin, span.end, span.line, parent);
                else
                    openElement(span, parent);
                continue;
            }
            const Place place = placeOf(span);
            if (place == Place::Deferred) {
                m_deferred[open.back().entry].children.push_back({span.begin, span.end, span.line});
                anyDeferred = true;
            } else if (place == Place::Opened && hasContent) {
                openElement(span, parent);
            } else {
                parser.Append(span.begin, span.end, span.line, parent);
            }
        }
        m_tree.swap(tree);
    } catch (const xml::xml_parser_error& e) {
        m_deferred.clear();
        ReleaseText();
        return Fail(e.line(), e.message(), errorText);
    }
    if (!anyDeferred) {
        m_deferred.clear();
        ReleaseText();
    }
    return true;
}

// Builds, as one scan of the whole file goes, the tree ReadSections builds
// with deferred elements, and hands each element left out to the reader
// flat, as FlatSink reads it: the elements kept whole are built by a
// TreeSink and those left out read by a FlatSink, each told what the scan
// finds inside them.
class CTalXmlReader::FlatSectionSink : public TalXml::ScanSink {
public:
    FlatSectionSink(CTalXmlReader& reader, const std::vector<std::string>& sections,
                    const std::vector<NamePath>& paths, ptree& tree)
        : m_reader(reader), m_sections(sections), m_paths(paths), m_tree(tree) {}
    // For a scan of one child of a top-level element already built.
    FlatSectionSink(CTalXmlReader& reader, const std::vector<std::string>& sections,
                    const std::vector<NamePath>& paths, ptree& tree, ptree& top)
        : FlatSectionSink(reader, sections, paths, tree) {
        m_open.push_back({&top, 0});
    }

    void StartElement(std::string_view name) override {
        if (m_flatSink) {
            ++m_innerDepth;
            m_flatSink->StartElement(name);
            return;
        }
        if (m_wholeSink) {
            ++m_innerDepth;
            m_wholeSink->StartElement(name);
            return;
        }
        if (m_skipped > 0) {
            ++m_skipped;
            return;
        }
        const std::size_t depth = m_open.size() + 1;
        if (depth == 1) {
            Open(name, m_tree, false);
            return;
        }
        Opened& parent = m_open.back();
        if (depth == 2) {
            // Any other child of the top level is there by name only.
            if (Contains(m_sections, name))
                Open(name, *parent.element, true);
            else {
                parent.element->push_back(ptree::value_type(std::string(name), ptree()));
                m_skipped = 1;
            }
            return;
        }
        m_names.resize(depth - 3);
        m_names.push_back(name);
        m_innerDepth = 1;
        switch (PlaceOf(m_paths, m_names)) {
        case Place::Deferred:
            m_flatParent = parent.entry;
            m_flatSink.emplace(m_flat);
            m_flatSink->StartElement(name);
            break;
        case Place::Opened:
            Open(name, *parent.element, true);
            break;
        case Place::Whole:
            m_wholeSink.emplace(*parent.element);
            m_wholeSink->StartElement(name);
            break;
        }
    }
    void Attribute(std::string_view name, std::string_view value) override {
        if (m_flatSink) {
            m_flatSink->Attribute(name, value);
        } else if (m_wholeSink) {
            m_wholeSink->Attribute(name, value);
        } else if (m_skipped == 0 && !m_open.empty()) {
            if (!m_attributes)
                m_attributes =
                    &m_open.back().element->push_back(ptree::value_type("<xmlattr>", ptree()))->second;
            m_attributes->push_back(ptree::value_type(std::string(name), ptree(Decoded(value))));
        }
    }
    // The text and comments of the elements opened are left out.
    void Text(std::string_view text, bool cdata) override {
        if (m_flatSink)
            m_flatSink->Text(text, cdata);
        else if (m_wholeSink)
            m_wholeSink->Text(text, cdata);
    }
    void Comment(std::string_view text) override {
        if (m_flatSink)
            m_flatSink->Comment(text);
        else if (m_wholeSink)
            m_wholeSink->Comment(text);
    }
    void EndElement() override {
        if (m_flatSink) {
            m_flatSink->EndElement();
            if (--m_innerDepth == 0) {
                m_flatSink.reset();
                m_reader.KeepFlat(m_flatParent, m_flat);
            }
        } else if (m_wholeSink) {
            m_wholeSink->EndElement();
            if (--m_innerDepth == 0)
                m_wholeSink.reset();
        } else if (m_skipped > 0) {
            --m_skipped;
        } else {
            m_open.pop_back();
        }
    }

private:
    struct Opened {
        ptree* element;
        std::size_t entry; // in the reader's m_deferred
    };

    // An element of its start tag alone so far, whose children are told one by one.
    void Open(std::string_view name, ptree& parent, bool deferring) {
        ptree& element = parent.push_back(ptree::value_type(std::string(name), ptree()))->second;
        std::size_t entry = 0;
        if (deferring) {
            entry = m_reader.m_deferred.size();
            m_reader.m_deferred.push_back({&element, {}, {}});
        }
        m_open.push_back({&element, entry});
        m_attributes = nullptr;
    }

    CTalXmlReader& m_reader;
    const std::vector<std::string>& m_sections;
    const std::vector<NamePath>& m_paths;
    ptree& m_tree;
    std::vector<Opened> m_open;            // from the top level down
    std::vector<std::string_view> m_names; // from a kept section's child down
    ptree* m_attributes = nullptr;
    std::size_t m_skipped = 0;    // depth inside a child of the top level that is not kept
    std::size_t m_innerDepth = 0; // depth inside an element kept whole or left out
    std::optional<TreeSink> m_wholeSink;
    std::optional<FlatSink> m_flatSink;
    TalXmlFlatElement m_flat;
    std::size_t m_flatParent = 0;
};

bool CTalXmlReader::ReadSectionsFlat(const std::vector<std::string>& sections,
                                     const std::vector<std::string>& deferred, std::string& errorText) {
    if (deferred.empty())
        return ReadSections(sections, errorText);
    m_deferred.clear();
    ReleaseText();
    if (!ReadText(m_bytes, errorText))
        return false;
    m_text = m_bytes->view();
    // What is kept flat is placed in the text by 32-bit offsets.
    if (m_text.size() >= FlatText::kNone)
        return ReadSections(sections, errorText, deferred);
    m_readFlat = true;
    const std::vector<NamePath> paths = SplitPaths(deferred);
    ptree tree;
    TalXml::ScanError error;
    std::vector<std::uint64_t> note;
    std::vector<TalXml::ElementSpan> spans;
    if (m_bytes->Note(kCleanScanNote, note)) {
        spans = SpansOf(note);
        // Sections that make most of the file are scanned in place, not copied.
        std::size_t kept = 0;
        for (const TalXml::ElementSpan& span : spans)
            if (span.depth == 2 &&
                Contains(sections, std::string_view(m_text.data() + span.nameBegin, span.nameLength)))
                kept += span.end - span.begin;
        if (2 * kept > m_text.size())
            spans.clear();
    }
    if (spans.empty()) {
        // The one scan checks the file and reads it.
        FlatSectionSink sink(*this, sections, paths, tree);
        if (!TalXml::ScanXml(TextOf(*m_bytes), error, sink)) {
            m_deferred.clear();
            ReleaseText();
            return Fail(error.line, error.message, errorText);
        }
    } else {
        // Another reader found the file well-formed and left where its
        // elements lie: only the sections kept are scanned, each alone, from
        // a copy that ends with it.
        try {
            PieceReader parser(m_fileName, m_text);
            ptree* top = nullptr;
            std::string section;
            for (const TalXml::ElementSpan& span : spans) {
                if (span.depth == 1) {
                    top = &parser.AppendStartTag(span.begin, span.startEnd, span.line, tree);
                    continue;
                }
                const std::string_view name(m_text.data() + span.nameBegin, span.nameLength);
                if (!Contains(sections, name)) {
                    top->push_back(ptree::value_type(std::string(name), ptree()));
                    continue;
                }
                section.assign(m_text.data() + span.begin, span.end - span.begin);
                m_scanned = {&section, span.begin};
                FlatSectionSink sink(*this, sections, paths, tree, *top);
                const bool scanned = TalXml::ScanXml(TalXml::TextRef(section), error, sink);
                m_scanned = {};
                if (!scanned)
                    throw xml::xml_parser_error(error.message, m_fileName, span.line + error.line - 1);
            }
        } catch (const xml::xml_parser_error& e) {
            m_deferred.clear();
            ReleaseText();
            return Fail(e.line(), e.message(), errorText);
        }
    }
    m_tree.swap(tree);
    const bool anyDeferred = std::any_of(m_deferred.begin(), m_deferred.end(),
                                         [](const DeferredChildren& entry) { return !entry.flat.empty(); });
    if (!anyDeferred) {
        m_deferred.clear();
        ReleaseText();
    }
    return true;
}

CTalXmlReader::FlatText CTalXmlReader::Keep(std::string_view text) {
    if (text.data() == nullptr)
        return {FlatText::kNone, 0};
    // A part of a copy of the text scanned alone is the same part of the text.
    const std::string_view scanned = m_scanned.copy ? std::string_view(*m_scanned.copy) : m_text;
    const std::size_t at = m_scanned.copy ? m_scanned.at : 0;
    if (text.data() >= scanned.data() && text.data() + text.size() <= scanned.data() + scanned.size())
        return {std::uint32_t(at + std::size_t(text.data() - scanned.data())), std::uint32_t(text.size())};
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
            parser.Append(piece.begin, piece.end, piece.line, holder);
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
            parser.Flat(piece.begin, piece.end, piece.line, flat);
            visit(flat);
        },
        errorText);
}
