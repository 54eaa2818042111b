#pragma once

#include "PluginFramework/ZoltDexmlElement.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// What the CPU plug-in's description elements share while they read.
namespace DEXML {

// A category in a list whose categories must be named has no name: it ends
// the reading of the whole list (the reader that owns the list catches it).
class CategoryWithoutName : public std::runtime_error {
public:
    CategoryWithoutName() : std::runtime_error("Category without name") {}
};

// An attribute's text, or the default when the element has none of that name.
std::string CpuAttribute(const DexmlNode& node, const char* name, const std::string& defaultValue = "");
// The `name` attribute of a category that must have one.
std::string RequiredCategoryName(const DexmlNode& node);

// Adds a new element as a child under its own name, once it has read its
// node; a name already taken keeps the first element and the new one is
// deleted. The element read, or null when it was deleted.
CZoltDexmlElement* AddReadElement(CZoltDexmlElement& owner, std::unique_ptr<CZoltDexmlElement> element,
                                  const DexmlNode& node);
// The element the framework's factory makes for the tag, read and added as
// above; nothing for a tag the factory does not know.
CZoltDexmlElement* AddFactoryElement(CZoltDexmlElement& owner, std::string_view tag, const DexmlNode& node);

// The children of a category list (`Configurations`): each `Category`
// becomes the element makeCategory gives for it, any other child what the
// factory makes for its tag; each is read and added under its name. An
// exception (a category without the name it needs) ends the list silently:
// the elements read before stay.
void ReadCategoryList(
    CZoltDexmlElement& owner, const DexmlNode& list,
    const std::function<std::unique_ptr<CZoltDexmlElement>(const DexmlNode&)>& makeCategory);

// A category of a CPU description that treats some children itself; every
// other child becomes what the framework's factory makes for its tag.
class CCpuDexmlCategory : public CZoltDexmlCategory {
public:
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;

protected:
    // Whether the category took the child itself.
    virtual bool TreatChild(const DexmlNode&) { return false; }
};

// Why a description file could not be read: the reader's message on one
// line (or why the file was refused unread), or nothing when the file reads
// but holds no `Settings` element (an empty file, blanks only, a
// declaration only).
struct DescriptionFault {
    std::string readerError;
    // What the user must be told of it now (a file refused for its size),
    // shown by the plug-in; "" for none.
    std::string message;
};

// Reads a description file as CZoltDexmlSettings::Load does, without a
// message box (the caller reports the fault and its message); false with the fault when the
// file cannot be read or its root element is no `Settings`.
bool LoadDescriptionFile(CZoltDexmlSettings& description, const std::string& path, DescriptionFault& fault);
// The reading of LoadDescriptionFile into a document of the caller's: false
// with the fault as above.
bool ReadDescriptionDocument(CTalXmlDocument& document, DescriptionFault& fault);

// A kernel object of a description. Descriptions are UTF-8; the texts shown
// to the user are held in code page 932 like every other text.
template <class T> T LoadKernelObject(const DexmlNode& node);

} // namespace DEXML
