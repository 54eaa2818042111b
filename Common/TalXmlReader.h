#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

// Reads one XML file into a property tree: elements in document order,
// attributes under "<xmlattr>", comments as "<xmlcomment>", element text as
// the value with its whitespace. Bytes are taken as they are (no encoding
// conversion).
class CTalXmlReader {
public:
    // The file name is code page 932; nothing is read yet.
    explicit CTalXmlReader(const std::string& fileName);
    virtual ~CTalXmlReader();

    // True on success. On failure the error text is set to
    //   XMLException Error at file "<file>", line <n>\n  Message: <message>
    // and, when asked, shown in an error message box without owner or caption.
    bool Read(std::string& errorText, bool showMessage = true);

    const std::string& GetFileName() const { return m_fileName; }

    // Filled by a successful Read; read it directly.
    boost::property_tree::ptree m_tree;

private:
    std::string m_fileName;
};
