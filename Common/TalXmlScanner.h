#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One linear pass over an XML text before either parser (the property-tree
// reader or TinyXML) sees it. Both parsers recurse once per element level,
// and TinyXML slows down with the square of the depth and of the attributes
// of one element, so the pass bounds those first. It also checks the form of
// the whole text (names, quoted attributes, comments, character references,
// matching end tags) in the dialect both parsers read alike, so that a reader
// may build trees of only the parts it needs and still refuse a file that is
// malformed anywhere. Messages for faults the property-tree reader also
// finds are worded as that reader words them.
namespace TalXml {

// A text the scan reads: its bytes and a NUL after them, as a std::string or
// a file's bytes as the store keeps them hold it.
struct TextRef {
    TextRef(const std::string& text) : data(text.c_str()), size(text.size()) {}
    TextRef(const char* nulTerminated)
        : data(nulTerminated), size(std::char_traits<char>::length(nulTerminated)) {}
    // data[size] must be a NUL.
    TextRef(const char* nulTerminated, std::size_t size) : data(nulTerminated), size(size) {}

    const char* data;
    std::size_t size;
};

// Far above real files, which nest about six levels and give an element at
// most a handful of attributes.
constexpr int kMaxDepth = 256;
constexpr int kMaxAttributes = 256;

struct ScanError {
    std::size_t offset = 0; // where reading stopped
    std::size_t line = 0;   // from 1
    std::size_t column = 0; // from 1, in bytes
    std::string message;
    bool limit = false; // too deep or too many attributes, as opposed to a fault of form
};

// An element seen by the scan. Offsets are into the scanned text.
struct ElementSpan {
    std::size_t begin = 0;    // its '<'
    std::size_t startEnd = 0; // just after the '>' of its start tag
    std::size_t end = 0;      // just after its end tag (startEnd for an empty-element tag)
    std::size_t line = 0;     // the line of its '<', from 1
    std::size_t nameBegin = 0;
    std::size_t nameLength = 0;
    int depth = 0; // 1 for a top-level element
};

// Scans the text up to its first NUL (where both parsers stop). True when it
// is well-formed within the limits; otherwise the first fault in document
// order is described. With spans given, every element whose depth is at most
// reportDepth is appended to them in the order of their starts.
bool ScanXml(TextRef text, ScanError& error, std::vector<ElementSpan>* spans = nullptr, int reportDepth = 0);

// The same scan, reporting the top-level elements and the children of every
// reported element that opens answers true for. It is asked at the end of
// the start tag of each reported element that has content (its end not yet
// known), in document order, so a caller can follow the path down.
bool ScanXml(TextRef text, ScanError& error, std::vector<ElementSpan>& spans,
             const std::function<bool(const ElementSpan&)>& opens);

// What a scan that builds is told, in document order: each element's start
// and end, its attributes, each piece of text a tree of it holds (each run of
// text between markup, blanks included, and the content of each CDATA
// section: outside every element, only a CDATA section) and each comment.
// Values and texts are as written: their references are replaced by
// AppendDecoded. The views live for the call and lie in the scanned text.
// A sink that has no use for what an element holds (its attributes, texts,
// comments and children) answers false when told of its start: it is then
// told of that element's end only.
class ScanSink {
public:
    virtual ~ScanSink() = default;
    virtual bool StartElement(std::string_view name) = 0;
    virtual void Attribute(std::string_view name, std::string_view value) = 0;
    virtual void Text(std::string_view text, bool cdata) = 0;
    virtual void Comment(std::string_view) {}
    // The element ended: all of it, from its '<' to just past its end.
    virtual void EndElement(std::string_view element) = 0;
};

// The same scan, telling the sink what it reads. What it was told of a text
// found malformed is no document.
bool ScanXml(TextRef text, ScanError& error, ScanSink& sink);

// The same scan, also reporting the elements down to reportDepth as the scan
// with spans does: one pass that builds and leaves where elements lie.
bool ScanXml(TextRef text, ScanError& error, ScanSink& sink, std::vector<ElementSpan>& spans, int reportDepth);

// Scans only the element the text begins with, and stops at its end: for an
// element of a text a whole scan found well-formed, read again in place.
// What follows it is not read, and what the sink declines is passed over
// without being checked again.
bool ScanElement(TextRef text, ScanError& error, ScanSink& sink);

// The same up to the end of the start tag of that element: the sink is told
// of its start and its attributes, and of nothing more (not of its end).
bool ScanStartTag(TextRef text, ScanError& error, ScanSink& sink);

// Appends a value or text the scan found well-formed with its references
// replaced, as the readers replace them.
void AppendDecoded(std::string_view text, std::string& out);

struct Attribute {
    std::string name;
    std::string value; // character references replaced
};

// The name and attributes of the first element of the text, read from its
// start tag alone (what comes before it is checked as the scan does).
// Returns 1 when read, 0 when the text ends before the start tag does, -1
// when the text is malformed before that point or has no element.
int ReadFirstStartTag(TextRef text, std::string& name, std::vector<Attribute>& attributes);

} // namespace TalXml
