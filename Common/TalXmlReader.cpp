#include "Common/TalXmlReader.h"

#include "Common/TalXmlFile.h"
#include "Common/TalXmlScanner.h"
#include "Platform/MessageBox.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <memory>

namespace {

namespace xml = boost::property_tree::xml_parser;
namespace rx = boost::property_tree::detail::rapidxml;
using boost::property_tree::ptree;

// Parses pieces of a file with the property-tree library's own parser and
// turns them into trees as its reader does, so that a tree built piece by
// piece is the tree that reader builds of the same elements.
class PieceParser {
public:
    PieceParser(const std::string& fileName, const std::string& text)
        : m_fileName(fileName), m_text(text), m_document(std::make_unique<rx::xml_document<char>>()) {}

    // Appends the nodes of a piece (an element, from its '<' to the end of
    // its end tag) to the target.
    void Append(std::size_t begin, std::size_t end, std::size_t line, ptree& target) {
        m_buffer.assign(m_text, begin, end - begin);
        Convert(line, target);
    }

    // Appends the nodes of a whole text, taken over to be parsed in place.
    void AppendAll(std::string& text, ptree& target) {
        m_buffer.swap(text);
        text.clear();
        Convert(1, target);
    }

    // Appends an element made of the start tag of the piece alone (its
    // attributes without its children) and returns it.
    ptree& AppendStartTag(std::size_t begin, std::size_t startEnd, std::size_t line, ptree& target) {
        m_buffer.assign(m_text, begin, startEnd - begin);
        if (m_buffer.size() < 2 || m_buffer[m_buffer.size() - 2] != '/') {
            m_buffer.back() = '/';
            m_buffer.push_back('>');
        }
        Convert(line, target);
        return target.back().second;
    }

    // The element of a piece, parsed; it lives until the next piece is parsed.
    const rx::xml_node<char>* Parse(std::size_t begin, std::size_t end, std::size_t line) {
        m_buffer.assign(m_text, begin, end - begin);
        ParseBuffer(line);
        for (const rx::xml_node<char>* node = m_document->first_node(); node; node = node->next_sibling())
            if (node->type() == rx::node_element)
                return node;
        return nullptr;
    }

private:
    void ParseBuffer(std::size_t line) {
        m_buffer.push_back('\0');
        // Clearing also gives back what the last piece took from the pool.
        m_document->clear();
        try {
            m_document->parse<rx::parse_comment_nodes>(&m_buffer[0]);
        } catch (const rx::parse_error& e) {
            const char* where = e.where<char>();
            throw xml::xml_parser_error(e.what(), m_fileName,
                                        line + std::size_t(std::count(m_buffer.c_str(), where, '\n')));
        }
    }

    void Convert(std::size_t line, ptree& target) {
        ParseBuffer(line);
        for (rx::xml_node<char>* node = m_document->first_node(); node; node = node->next_sibling())
            xml::read_xml_node(node, target, 0);
    }

    const std::string& m_fileName;
    const std::string& m_text;
    std::unique_ptr<rx::xml_document<char>> m_document; // large: it holds its first memory block
    std::string m_buffer;
};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string_view ViewOf(const char* text, std::size_t size) {
    return std::string_view(text, size);
}

// The element as the tree reader would see it (read_xml_node): attribute
// values as they stand, and a child's text joined from its text and CDATA
// nodes, nothing else.
void Flatten(const rx::xml_node<char>& node, TalXmlFlatElement& flat) {
    flat.name = ViewOf(node.name(), node.name_size());
    flat.attributes.clear();
    flat.children.clear();
    flat.joined.clear();
    for (const rx::xml_attribute<char>* a = node.first_attribute(); a; a = a->next_attribute())
        flat.attributes.emplace_back(ViewOf(a->name(), a->name_size()), ViewOf(a->value(), a->value_size()));
    for (const rx::xml_node<char>* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() != rx::node_element)
            continue;
        std::string_view text;
        std::string* joined = nullptr;
        for (const rx::xml_node<char>* part = child->first_node(); part; part = part->next_sibling()) {
            if (part->type() != rx::node_data && part->type() != rx::node_cdata)
                continue;
            const std::string_view piece = ViewOf(part->value(), part->value_size());
            if (joined) {
                joined->append(piece);
            } else if (text.data() == nullptr) {
                text = piece;
            } else {
                joined = &flat.joined.emplace_back(text);
                joined->append(piece);
            }
        }
        flat.children.emplace_back(ViewOf(child->name(), child->name_size()),
                                   joined ? std::string_view(*joined) : text);
    }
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

bool CTalXmlReader::Fail(std::size_t line, const std::string& message, std::string& errorText,
                         bool showMessage) {
    errorText = "XMLException Error at file \"" + m_fileName + "\", line " + std::to_string(line) +
                "\n  Message: " + message;
    if (showMessage)
        MessageBox(nullptr, errorText.c_str(), nullptr, MB_ICONERROR);
    return false;
}

bool CTalXmlReader::Read(std::string& errorText, bool showMessage) {
    m_deferred.clear();
    std::string message;
    if (!ReadRegularFile(m_fileName, m_text, message))
        return Fail(0, message, errorText, showMessage);
    TalXml::ScanError error;
    if (!TalXml::ScanXml(m_text, error))
        return Fail(error.line, error.message, errorText, showMessage);
    try {
        ptree tree;
        PieceParser(m_fileName, m_text).AppendAll(m_text, tree);
        m_tree.swap(tree);
    } catch (const xml::xml_parser_error& e) {
        return Fail(e.line(), e.message(), errorText, showMessage);
    }
    return true;
}

bool CTalXmlReader::Check(std::string& errorText, bool showMessage) {
    std::string text;
    std::string message;
    if (!ReadRegularFile(m_fileName, text, message))
        return Fail(0, message, errorText, showMessage);
    TalXml::ScanError error;
    if (!TalXml::ScanXml(text, error))
        return Fail(error.line, error.message, errorText, showMessage);
    return true;
}

bool CTalXmlReader::ReadSections(const std::vector<std::string>& sections, std::string& errorText,
                                 bool showMessage, const std::vector<std::string>& deferred) {
    m_deferred.clear();
    std::string message;
    if (!ReadRegularFile(m_fileName, m_text, message))
        return Fail(0, message, errorText, showMessage);
    TalXml::ScanError error;
    std::vector<TalXml::ElementSpan> spans;
    if (!TalXml::ScanXml(m_text, error, &spans, deferred.empty() ? 2 : 3))
        return Fail(error.line, error.message, errorText, showMessage);
    try {
        ptree tree;
        PieceParser parser(m_fileName, m_text);
        ptree* top = nullptr;
        ptree* section = nullptr; // a kept section whose children are taken one by one
        for (const TalXml::ElementSpan& span : spans) {
            const std::string name = m_text.substr(span.nameBegin, span.nameLength);
            if (span.depth == 1) {
                top = &parser.AppendStartTag(span.begin, span.startEnd, span.line, tree);
                section = nullptr;
            } else if (span.depth == 2) {
                section = nullptr;
                if (!Contains(sections, name))
                    top->push_back(ptree::value_type(name, ptree()));
                else if (deferred.empty() || span.end == span.startEnd)
                    parser.Append(span.begin, span.end, span.line, *top);
                else
                    section = &parser.AppendStartTag(span.begin, span.startEnd, span.line, *top);
                if (section)
                    m_deferred.push_back({section, {}});
            } else if (section) {
                if (Contains(deferred, name))
                    m_deferred.back().children.push_back({span.begin, span.end, span.line});
                else
                    parser.Append(span.begin, span.end, span.line, *section);
            }
        }
        m_tree.swap(tree);
    } catch (const xml::xml_parser_error& e) {
        m_deferred.clear();
        return Fail(e.line(), e.message(), errorText, showMessage);
    }
    if (m_deferred.empty())
        std::string().swap(m_text);
    return true;
}

bool CTalXmlReader::HasDeferred(const ptree& section) const {
    for (const DeferredChildren& entry : m_deferred)
        if (entry.section == &section)
            return !entry.children.empty();
    return false;
}

// Each child of the section that ReadSections left out, parsed in turn by
// one parser and handed to each(parser, piece); a parse error fails the read.
template <class Each>
bool CTalXmlReader::ForEachDeferredPiece(const ptree& section, Each each, std::string& errorText,
                                         bool showMessage) {
    for (const DeferredChildren& entry : m_deferred) {
        if (entry.section != &section)
            continue;
        try {
            PieceParser parser(m_fileName, m_text);
            for (const Piece& piece : entry.children)
                each(parser, piece);
        } catch (const xml::xml_parser_error& e) {
            return Fail(e.line(), e.message(), errorText, showMessage);
        }
    }
    return true;
}

bool CTalXmlReader::ForEachDeferred(const ptree& section,
                                    const std::function<void(const ptree::value_type&)>& visit,
                                    std::string& errorText, bool showMessage) {
    ptree holder;
    return ForEachDeferredPiece(
        section,
        [&](PieceParser& parser, const Piece& piece) {
            holder.clear();
            parser.Append(piece.begin, piece.end, piece.line, holder);
            visit(holder.front());
        },
        errorText, showMessage);
}

bool CTalXmlReader::ForEachDeferredFlat(const ptree& section,
                                        const std::function<void(const TalXmlFlatElement&)>& visit,
                                        std::string& errorText, bool showMessage) {
    TalXmlFlatElement flat;
    return ForEachDeferredPiece(
        section,
        [&](PieceParser& parser, const Piece& piece) {
            if (const rx::xml_node<char>* node = parser.Parse(piece.begin, piece.end, piece.line)) {
                Flatten(*node, flat);
                visit(flat);
            }
        },
        errorText, showMessage);
}
