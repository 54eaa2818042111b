/*
 * Turns the bytes of an XML file into flat lists of records linked by 32-bit indexes, which Node
 * handles then walk. Read takes the records from a cached image when one fits; otherwise it calls
 * Build, as ReadText does, and ScanXml reports to a Builder that appends records in document
 * order. Names and values are views into m_bytes or into strings of m_texts, so no node or view
 * may be used once another read has cleared the document. A text of several pieces is joined only
 * when asked for.
 */
#include "Common/TalXmlDocument.h"

#include "Common/TalXmlFile.h"
#include "Common/UserCache.h"
#include "Common/XmlErrorText.h"

#include <cstring>

namespace TalXml {

std::string_view Node::Name() const {
    return m_document ? m_document->m_elements[m_index].name : std::string_view();
}

std::string_view Node::Text() const {
    return m_document ? m_document->TextOf(m_document->m_elements[m_index]) : std::string_view();
}

// Leaves value untouched when it returns false. The first attribute of the name wins.
bool Node::Attribute(std::string_view name, std::string_view& value) const {
    if (!m_document)
        return false;
    const auto& element = m_document->m_elements[m_index];
    // Names of one length mostly differ in their first byte ("name", "text",
    // "data"): it is compared here before the rest is.
    for (std::uint32_t i = 0; i < element.attributeCount; ++i) {
        const auto& attribute = m_document->m_attributes[element.firstAttribute + i];
        // The sizes are equal at this point, so the check for an empty name guards both uses of
        // [0].
        if (attribute.name.size() == name.size() && (name.empty() || attribute.name[0] == name[0]) &&
            attribute.name == name) {
            value = attribute.value;
            return true;
        }
    }
    return false;
}

std::string Node::AttributeOr(std::string_view name, std::string_view fallback) const {
    std::string_view value;
    return std::string(Attribute(name, value) ? value : fallback);
}

std::size_t Node::AttributeCount() const {
    return m_document ? m_document->m_elements[m_index].attributeCount : 0;
}

// Checks nothing: the node must not be empty, and index must be below AttributeCount().
std::pair<std::string_view, std::string_view> Node::AttributeAt(std::size_t index) const {
    const auto& attribute = m_document->m_attributes[m_document->m_elements[m_index].firstAttribute + index];
    return {attribute.name, attribute.value};
}

// A link of kNone becomes an empty node in Node's constructor, which is what ends the walks over
// children and siblings.
Node Node::FirstChild() const {
    return m_document ? Node(m_document, m_document->m_elements[m_index].firstChild) : Node();
}

Node Node::NextSibling() const {
    return m_document ? Node(m_document, m_document->m_elements[m_index].nextSibling) : Node();
}

Node Node::Child(std::string_view name) const {
    for (Node child = FirstChild(); child; child = child.NextSibling())
        if (child.Name() == name)
            return child;
    return Node();
}

// For "a.b" the first turn finds child a and leaves "b"; the second finds no dot, takes the whole
// rest and stops. There is no going back: if only the second a has a b, the result is none.
Node Node::Path(std::string_view dottedPath) const {
    Node at = *this;
    while (at) {
        const std::size_t dot = dottedPath.find('.');
        at = at.Child(dottedPath.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        dottedPath.remove_prefix(dot + 1);
    }
    return at;
}

namespace {

// The element into tree, each child filled where it was added: a subtree
// handed to push_back is copied whole, at every level above it.
void FillTree(const Node& node, boost::property_tree::ptree& tree) {
    tree.data() = std::string(node.Text());
    // The attribute entry comes before the child elements and is left out when there are no
    // attributes.
    if (node.HasAttributes()) {
        boost::property_tree::ptree& attributes = tree.push_back({"<xmlattr>", {}})->second;
        for (std::size_t i = 0; i < node.AttributeCount(); ++i) {
            const auto attribute = node.AttributeAt(i);
            attributes.push_back({std::string(attribute.first), boost::property_tree::ptree(std::string(attribute.second))});
        }
    }
    for (const Node child : node.Children())
        FillTree(child, tree.push_back({std::string(child.Name()), {}})->second);
}

} // namespace

// The element's own name is not in the tree, only what it holds. An empty node gives an empty
// tree.
boost::property_tree::ptree TreeOf(const Node& node) {
    boost::property_tree::ptree tree;
    FillTree(node, tree);
    return tree;
}

// Goes one level down: the attributes and children of the child elements are left out, and so is
// the element's own text.
TalXmlFlatElement FlatOf(const Node& node) {
    TalXmlFlatElement flat;
    flat.name = node.Name();
    flat.attributes.reserve(node.AttributeCount());
    for (std::size_t i = 0; i < node.AttributeCount(); ++i)
        flat.attributes.push_back(node.AttributeAt(i));
    for (const Node child : node.Children())
        flat.children.emplace_back(child.Name(), child.Text());
    return flat;
}

} // namespace TalXml

// Links the elements the scan reports into the document's records.
class CTalXmlDocument::Builder : public TalXml::ScanSink {
public:
    explicit Builder(CTalXmlDocument& document) : m_document(document) {}

    // Links by index, since the list may move as it grows. For <a><b/><c/></a>, a is 0, b is 1 and
    // becomes the first child of 0, and c is 2 and becomes the next sibling of 1.
    bool StartElement(std::string_view name) override {
        const auto index = std::uint32_t(m_document.m_elements.size());
        Element element;
        element.name = name;
        element.firstAttribute = std::uint32_t(m_document.m_attributes.size());
        m_document.m_elements.push_back(element);
        // The last element seen at this level, whether among the open element's children or at the
        // top.
        std::uint32_t& previous = m_open.empty() ? m_lastTop : m_open.back().lastChild;
        if (previous != kNone)
            m_document.m_elements[previous].nextSibling = index;
        else if (!m_open.empty())
            m_document.m_elements[m_open.back().index].firstChild = index;
        // Must be set before the push below, which may move the entries of m_open and leave this
        // reference dangling.
        previous = index;
        m_open.push_back({index, kNone});
        return true;
    }

    // Needs an open element, and must come before the next StartElement: an element's attributes
    // are one unbroken run from firstAttribute.
    void Attribute(std::string_view name, std::string_view value) override {
        ++m_document.m_elements[m_open.back().index].attributeCount;
        m_document.m_attributes.push_back({name, Decoded(value)});
    }

    void Text(std::string_view text, bool cdata) override {
        if (m_open.empty())
            return; // a CDATA section outside every element belongs to none
        const auto index = std::uint32_t(m_document.m_pieces.size());
        // CDATA is kept as it stands, because an '&' in it is an ordinary character.
        m_document.m_pieces.push_back({cdata ? text : Decoded(text), kNone});
        Element& element = m_document.m_elements[m_open.back().index];
        // In <a>x<b>y</b>z</a> the pieces are x = 0, y = 1 and z = 2, and a's chain goes from 0 to
        // 2. The first piece also becomes the element's text, so a single piece needs no joining.
        if (element.lastPiece == kNone) {
            element.firstPiece = index;
            element.text = m_document.m_pieces[index].text;
        } else {
            m_document.m_pieces[element.lastPiece].next = index;
        }
        element.lastPiece = index;
    }

    void EndElement(std::string_view) override { m_open.pop_back(); }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // Text without an '&' stays a view of the file's bytes. Decoded text goes into a deque because
    // adding at its end leaves earlier strings in place; in a vector, short strings would move and
    // their views would dangle.
    std::string_view Decoded(std::string_view raw) {
        if (!std::memchr(raw.data(), '&', raw.size()))
            return raw;
        std::string& decoded = m_document.m_texts.emplace_back();
        TalXml::AppendDecoded(raw, decoded);
        return decoded;
    }

    // An element whose end has not been reported yet, with its latest child, or kNone before the
    // first one.
    struct Open {
        std::uint32_t index;
        std::uint32_t lastChild;
    };

    CTalXmlDocument& m_document;
    std::vector<Open> m_open;
    // Chains several top-level elements as siblings, which is how Top reaches those after element
    // 0.
    std::uint32_t m_lastTop = kNone;
};

CTalXmlDocument::CTalXmlDocument(const std::string& fileName) : m_fileName(fileName) {}

std::string_view CTalXmlDocument::TextOf(const Element& element) const {
    // Without any piece both ends are kNone and so equal, and the empty text is returned.
    if (element.joined || element.firstPiece == element.lastPiece)
        return element.text;
    // Joined the first time it is asked for: most elements with several
    // pieces (blanks between children) are never asked for their text.
    std::string& joined = m_texts.emplace_back();
    for (std::uint32_t piece = element.firstPiece; piece != TalXml::Node::kNone; piece = m_pieces[piece].next)
        joined.append(m_pieces[piece].text);
    // The view stays valid because the string is not changed again. This writes to the document
    // from a const method, so threads that share one must take turns.
    element.text = joined;
    element.joined = true;
    return element.text;
}

void CTalXmlDocument::Clear() {
    m_elements.clear();
    m_attributes.clear();
    m_pieces.clear();
    m_texts.clear();
    m_bytes.reset();
}

bool CTalXmlDocument::Read(std::string& errorText) {
    Clear();
    std::string message;
    if (!ReadRegularFile(m_fileName, m_bytes, message)) {
        errorText = XmlErrorText(m_fileName, 0, message);
        return false;
    }
    // A file read before comes from its image: what its scan built, without
    // the scan. Only a file the scan found well-formed has one.
    std::uint64_t digest = 0;
    // Empty for a file under 8192 bytes, among other cases; digest is then not set, and the code
    // below does not use it.
    const std::string image = ImageFile(digest);
    if (!image.empty() && LoadImage(image, digest))
        return true;
    // A failed LoadImage has taken nothing, so the lists are still empty from Clear when the scan
    // fills them.
    if (!Build(errorText))
        return false;
    // Done before any caller can ask for a text, as a joined text would add to m_texts. The read
    // has succeeded by now, whatever becomes of the image.
    if (!image.empty())
        if (const std::string made = MakeImage(digest); !made.empty())
            WriteUserCacheFile(image, made);
    return true;
}

bool CTalXmlDocument::ReadText(std::string_view text, std::string& errorText) {
    Clear();
    m_bytes = Platform::FileBytes::Of(text);
    return Build(errorText);
}

// Expects m_bytes to be set and the lists to be empty.
bool CTalXmlDocument::Build(std::string& errorText) {
    // Room for every element, attribute and piece of text at once: every
    // one starts at a '<', ends at a '>' or holds a '=', so the counts of
    // those bound them, and the lists are never copied as they grow.
    const char* const begin = m_bytes->data();
    const char* const end = begin + m_bytes->size();
    const auto count = [&](char mark) {
        std::size_t n = 0;
        for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, mark, std::size_t(end - p))));
             ++p)
            ++n;
        return n;
    };
    // For <a x="1">t</a> this gives 2 and 1, enough for its one element, one attribute and one
    // piece.
    const std::size_t opens = count('<');
    const std::size_t equals = count('=');
    m_elements.reserve(opens);
    m_attributes.reserve(equals);
    m_pieces.reserve(opens);
    Builder builder(*this);
    TalXml::ScanError error;
    // The scan may have added records before it met the error; clearing them keeps a half-built
    // document from being seen.
    if (!TalXml::ScanXml(TalXml::TextRef(m_bytes->data(), m_bytes->size()), error, builder)) {
        Clear();
        errorText = XmlErrorText(m_fileName, error.line, error.message);
        return false;
    }
    return true;
}

// The scan reports elements in document order, so element 0 is the first one at the top level.
TalXml::Node CTalXmlDocument::Root() const {
    return m_elements.empty() ? TalXml::Node() : TalXml::Node(this, 0);
}

TalXml::Node CTalXmlDocument::Top(std::string_view name) const {
    for (TalXml::Node top = Root(); top; top = top.NextSibling())
        if (top.Name() == name)
            return top;
    return TalXml::Node();
}
