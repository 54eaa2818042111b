#pragma once

#include "Common/TalXmlScanner.h"
#include "Platform/FileCache.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An element handed over without a tree: its name, its attributes and, of
// each of its child elements, the name and the text (the text and CDATA
// directly inside it, joined), each in document order and holding what a
// tree of the element would hold there. The views live for the call only.
struct TalXmlFlatElement {
    using Entry = std::pair<std::string_view, std::string_view>; // name, value

    std::string_view name;
    std::vector<Entry> attributes;
    std::vector<Entry> children;

    // The value of the first attribute or child element of that name, as the
    // tree's "<xmlattr>.name" and "name" paths find it; false when there is none.
    bool Attribute(std::string_view attributeName, std::string_view& value) const;
    bool Child(std::string_view childName, std::string_view& value) const;

    // Comments directly inside it: a tree of the element holds them as children.
    std::size_t comments = 0;

    // Texts of child elements made of more than one piece.
    std::deque<std::string> joined;
};

// Reads one XML file into a property tree: elements in document order,
// attributes under "<xmlattr>", comments as "<xmlcomment>", element text as
// the value with its whitespace. Bytes are taken as they are (no encoding
// conversion). Only regular files are read, and the whole file is checked in
// one linear pass before it is parsed: a file nested too deeply, with too
// many attributes on one element or malformed anywhere is refused like any
// other XML error.
class CTalXmlReader {
public:
    using ptree = boost::property_tree::ptree;

    // The file name is code page 932; nothing is read yet.
    explicit CTalXmlReader(const std::string& fileName);
    virtual ~CTalXmlReader();

    // True on success. On failure the error text is set to
    //   XMLException Error at file "<file>", line <n>\n  Message: <message>
    // and nothing is shown: the caller that has the user's attention decides
    // whether it becomes a message.
    bool Read(std::string& errorText);

    // Checks the whole file as Read does, without building a tree.
    bool Check(std::string& errorText);

    // Reads a part of the file, for readers that need one section of a large
    // file: every top-level element with its attributes and, of its child
    // elements, those named in `sections`, whole. The other children are in
    // the tree by name only, empty, so their order and number stay visible.
    // The file is checked whole all the same, and fails as Read fails: by
    // the scan that reads it, or, for bytes of the store of files that
    // another reader found well-formed already, not again (then only the
    // sections kept are scanned).
    // Elements of a kept section named by `deferred` are left out of the
    // tree, to be handed over one at a time by ForEachDeferred: a name is a
    // child of the section, a path "a/b/c" the elements c of the elements b
    // of the children a of the section (the elements on the way are in the
    // tree with their other children). The text and comments of a kept
    // section and of the elements on such a path are left out too.
    bool ReadSections(const std::vector<std::string>& sections, std::string& errorText,
                      const std::vector<std::string>& deferred = {});

    // The same read for a reader that takes the elements left out flat only
    // (ForEachDeferredFlat, never ForEachDeferred): the scan that reads
    // keeps what each element left out holds, so that no element is scanned
    // a second time when it is handed over.
    bool ReadSectionsFlat(const std::vector<std::string>& sections, const std::vector<std::string>& deferred,
                          std::string& errorText);

    // Whether ReadSections left children of this element of m_tree out (of
    // that name only, when one is given).
    bool HasDeferred(const ptree& element) const;
    bool HasDeferred(const ptree& element, std::string_view name) const;
    // How many of them there are.
    std::size_t CountDeferred(const ptree& element, std::string_view name) const;

    // Calls visit with each child of the element that ReadSections left out,
    // in document order, each a tree of its own that lives for the call.
    // Fails as Read fails, and after ReadSectionsFlat.
    bool ForEachDeferred(const ptree& element, const std::function<void(const ptree::value_type&)>& visit,
                         std::string& errorText);
    // Those of one name only.
    bool ForEachDeferred(const ptree& element, std::string_view name,
                         const std::function<void(const ptree::value_type&)>& visit, std::string& errorText);

    // The same children, each as a flat element: for readers that take a
    // few values of each of many elements, with no tree built for any.
    bool ForEachDeferredFlat(const ptree& element, const std::function<void(const TalXmlFlatElement&)>& visit,
                             std::string& errorText);
    bool ForEachDeferredFlat(const ptree& element, std::string_view name,
                             const std::function<void(const TalXmlFlatElement&)>& visit,
                             std::string& errorText);

    const std::string& GetFileName() const { return m_fileName; }

    // Filled by a successful Read; read it directly.
    ptree m_tree;

private:
    bool Fail(std::size_t line, const std::string& message, std::string& errorText);

    // The file's bytes, shared with the store of files and its other readers.
    bool ReadText(Platform::SharedFileBytes& bytes, std::string& errorText);
    void ReleaseText();

    // A part of m_text: an element, from its '<' to the end of its end tag.
    struct Piece {
        std::size_t begin;
        std::size_t end;
    };
    // What ReadSectionsFlat keeps of a text: a part of m_text, a text of
    // m_flatTexts (kStored length) or none (kNone offset).
    struct FlatText {
        static constexpr std::uint32_t kNone = UINT32_MAX;
        static constexpr std::uint32_t kStored = UINT32_MAX;
        std::uint32_t at;
        std::uint32_t length;
    };
    struct FlatEntry {
        FlatText name;
        FlatText value;
    };
    // An element kept flat: its entries in m_flatEntries from first, its
    // attributes, then its children.
    struct FlatChild {
        FlatText name;
        std::uint32_t first;
        std::uint32_t attributes;
        std::uint32_t children;
        std::uint32_t comments;
    };
    struct DeferredChildren {
        const ptree* element;
        std::vector<Piece> children;
        std::deque<FlatChild> flat; // after ReadSectionsFlat, in place of the pieces
    };
    class SectionSink;

    // ReadSections and ReadSectionsFlat: the file checked and the sections
    // read in one scan, or only the sections scanned when another reader
    // found the same bytes well-formed.
    bool ReadSectionsOnce(const std::vector<std::string>& sections, const std::vector<std::string>& deferred,
                          bool flat, std::string& errorText);

    std::string_view FlatView(FlatText text) const;
    FlatText Keep(std::string_view text);
    void KeepFlat(std::size_t entry, const TalXmlFlatElement& flat);
    bool IsNamed(const FlatChild& child, std::string_view name) const;
    // How many children left out the element has (of the name), up to enough.
    std::size_t CountDeferred(const ptree& element, std::string_view name, std::size_t enough) const;

    // Whether the piece is an element of that name; of any name when it is empty.
    bool IsNamed(const Piece& piece, std::string_view name) const;
    template <class Each>
    bool ForEachDeferredPiece(const ptree& element, std::string_view name, Each each, std::string& errorText);

    std::string m_fileName;
    Platform::SharedFileBytes m_bytes;        // kept after ReadSections for ForEachDeferred
    std::string_view m_text;                  // of m_bytes
    std::vector<DeferredChildren> m_deferred; // one per element on the way to deferred children
    bool m_readFlat = false;                  // m_deferred holds flat children
    // In blocks: a large section's entries never wait in twice the room they need.
    std::deque<FlatEntry> m_flatEntries;
    std::deque<std::string> m_flatTexts; // texts of flat children that are no part of m_text
};
