#pragma once

#include "Common/TalXmlReader.h"
#include "Common/TalXmlScanner.h"
#include "Platform/FileCache.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CTalXmlDocument;

namespace TalXml {

// An element of a CTalXmlDocument, or none. It holds what a property tree of
// the element holds: its name, its attributes (in the tree under
// "<xmlattr>"), its text (the text and CDATA directly inside it, joined, as
// the tree's value) and its child elements in document order; comments are
// not kept. Views and nodes live as long as their document.
class Node {
public:
    Node() = default;

    explicit operator bool() const { return m_document != nullptr; }

    std::string_view Name() const;
    std::string_view Text() const;
    // The value of the attribute, references replaced; false when there is none.
    bool Attribute(std::string_view name, std::string_view& value) const;
    // The value of the attribute, or the fallback.
    std::string AttributeOr(std::string_view name, std::string_view fallback) const;
    bool HasAttributes() const { return AttributeCount() > 0; }
    // Each attribute in document order: name and value, references replaced.
    std::size_t AttributeCount() const;
    std::pair<std::string_view, std::string_view> AttributeAt(std::size_t index) const;

    // The first child element of that name (as the tree's find), or none.
    Node Child(std::string_view name) const;
    // The element at a path of child names separated by '.' (each the first
    // of its name), or none.
    Node Path(std::string_view dottedPath) const;
    Node FirstChild() const;
    Node NextSibling() const;
    bool HasChildren() const { return bool(FirstChild()); }

    // The child elements, in document order: for (TalXml::Node child : node.Children()).
    struct Range;
    Range Children() const;

private:
    friend class ::CTalXmlDocument;
    static constexpr std::uint32_t kNone = UINT32_MAX;
    Node(const CTalXmlDocument* document, std::uint32_t index)
        : m_document(index == kNone ? nullptr : document), m_index(index) {}

    const CTalXmlDocument* m_document = nullptr;
    std::uint32_t m_index = kNone;
};

struct Node::Range {
    class Iterator {
    public:
        explicit Iterator(Node node) : m_node(node) {}
        Node operator*() const { return m_node; }
        Iterator& operator++() {
            m_node = m_node.NextSibling();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_node.m_index != other.m_node.m_index; }

    private:
        Node m_node;
    };
    Node first;
    Iterator begin() const { return Iterator(first); }
    Iterator end() const { return Iterator(Node()); }
};

inline Node::Range Node::Children() const {
    return Range{FirstChild()};
}

// The element as a property tree, as the tree reader builds it (comments
// aside): for the few readers of a description's elements written for trees.
boost::property_tree::ptree TreeOf(const Node& node);
// The element's attributes and the names and texts of its child elements,
// as views of the document (a record read like one of a project's lists).
TalXmlFlatElement FlatOf(const Node& node);

} // namespace TalXml

// Reads a read-only file whose elements are walked once (the descriptions
// and the installed definitions) into a compact form: one record per element
// and per attribute, their names and values views into the file's bytes (a
// value with references replaced, or a text of several pieces, held beside
// them). It is built by the one scan that checks the file (TalXmlScanner.h),
// so no parser runs and no property tree is made; the elements hold what the
// tree reader's tree of the file holds. Bytes are taken as they are, from
// the store of files, and only regular files are read.
class CTalXmlDocument {
public:
    // The file name is code page 932; nothing is read yet.
    explicit CTalXmlDocument(const std::string& fileName);
    CTalXmlDocument(const CTalXmlDocument&) = delete;
    CTalXmlDocument& operator=(const CTalXmlDocument&) = delete;

    // True on success; on failure the error text is the tree reader's
    // (CTalXmlReader::Read) for the same file, and the document is empty.
    bool Read(std::string& errorText);
    // The same for a text of no file (the file name names it in messages).
    bool ReadText(std::string_view text, std::string& errorText);

    // The first element of the file, or none before a successful read.
    TalXml::Node Root() const;
    // The first top-level element of that name, or none.
    TalXml::Node Top(std::string_view name) const;

    const std::string& GetFileName() const { return m_fileName; }

private:
    friend class TalXml::Node;
    class Builder;

    struct Element {
        std::string_view name;
        // Its one piece of text, or its pieces joined once asked for.
        mutable std::string_view text;
        std::uint32_t firstAttribute = 0;
        std::uint32_t attributeCount = 0;
        std::uint32_t firstChild = UINT32_MAX;
        std::uint32_t nextSibling = UINT32_MAX;
        std::uint32_t firstPiece = UINT32_MAX;
        std::uint32_t lastPiece = UINT32_MAX;
        mutable bool joined = false;
    };
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };
    // A piece of an element's text, linked to its next piece: an element's
    // pieces lie between those of its children.
    struct Piece {
        std::string_view text;
        std::uint32_t next = UINT32_MAX;
    };

    std::string_view TextOf(const Element& element) const;

    bool Build(std::string& errorText);
    void Clear();

    // The records of a file built once kept in the user's cache as an image
    // (TalXmlDocumentImage.cpp), for the next run that reads the same bytes.
    // The image's file for these bytes, or "" when none is kept (a small
    // file, no cache); with the digest of the bytes.
    std::string ImageFile(std::uint64_t& digest) const;
    // The records from the image; false, with nothing taken, when there is
    // none or it is not one of these bytes (of that digest).
    bool LoadImage(const std::string& imageFile, std::uint64_t digest);
    // The image of the records just built (before any text is joined); ""
    // when there is none to keep.
    std::string MakeImage(std::uint64_t digest) const;

    std::string m_fileName;
    Platform::SharedFileBytes m_bytes;
    std::vector<Element> m_elements; // in document order; the top level linked from element 0
    std::vector<Attribute> m_attributes;
    std::vector<Piece> m_pieces;
    // Values and texts with references replaced, texts of several pieces joined.
    mutable std::deque<std::string> m_texts;
};
