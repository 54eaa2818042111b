/*
 * Turns the XML of CPU descriptions into a tree of elements and loads whole description files. A
 * file passes a size check, is parsed into a document and must have the right root before the
 * settings object is filled from it. Further down, each element reads its own node before it is
 * hung on its owner, so a category's children are in place before the category itself is added. No
 * state is kept here between calls.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuDexmlSupport.h"

#include "PluginFramework/ZoltKernelObjects.h"

#include "Common/PathUtils.h"
#include "Common/TalXmlDocument.h"
#include "Common/XmlErrorText.h"

#include "Encoding/Babel.h"

namespace DEXML {

std::string CpuAttribute(const DexmlNode& node, const char* name, const std::string& defaultValue) {
    return node.AttributeOr(name, defaultValue);
}

std::string RequiredCategoryName(const DexmlNode& node) {
    std::string_view name;
    if (node.Attribute("name", name))
        return std::string(name);
    throw CategoryWithoutName();
}

CZoltDexmlElement* AddReadElement(CZoltDexmlElement& owner, std::unique_ptr<CZoltDexmlElement> element,
                                  const DexmlNode& node) {
    if (!element)
        return nullptr;
    // Read has to come before AddChild: the key is GetName(), and a category gets its name from
    // its node only in Read.
    element->Read(node, &owner);
    CZoltDexmlElement* added = element.get();
    if (!owner.AddChild({element->GetName(), added}))
        return nullptr; // the unique_ptr deletes it
    // The owner takes over only after AddChild has accepted the element. Until then a refusal or
    // an exception from Read still deletes it.
    element.release();
    return added;
}

// A null from the factory needs no test here, as AddReadElement returns null for it before
// touching the node.
CZoltDexmlElement* AddFactoryElement(CZoltDexmlElement& owner, std::string_view tag, const DexmlNode& node) {
    return AddReadElement(owner, std::unique_ptr<CZoltDexmlElement>(CreateElement(tag)), node);
}

void ReadCategoryList(
    CZoltDexmlElement& owner, const DexmlNode& list,
    const std::function<std::unique_ptr<CZoltDexmlElement>(const DexmlNode&)>& makeCategory) {
    // The try surrounds the whole loop, not one pass of it: if the second of three categories
    // throws, the first stays and the third is not read.
    try {
        for (const DexmlNode child : list.Children()) {
            if (child.Name() == "Category")
                AddReadElement(owner, makeCategory(child), child);
            else
                AddFactoryElement(owner, child.Name(), child);
        }
    } catch (...) {
        // The elements read so far stay; the rest of the list is dropped.
    }
}

bool ReadDescriptionDocument(CTalXmlDocument& document, DescriptionFault& fault) {
    // Cleared first, so that a wrong root returns false with both texts empty, which is how the
    // caller tells it from a read error.
    fault = DescriptionFault();
    const std::string& path = document.GetFileName();
    std::string error;
    // A file too large for a description is refused with its message.
    if (!CheckDataFileSize(path, error)) {
        fault.message = XmlErrorText(path, 0, error);
        fault.readerError = error;
        return false;
    }
    if (!document.Read(error)) {
        fault.readerError = ZoltReaderCause(error);
        return false;
    }
    return document.Root().Name() == "Settings";
}

bool LoadDescriptionFile(CZoltDexmlSettings& description, const std::string& path, DescriptionFault& fault) {
    CTalXmlDocument document(path);
    if (!ReadDescriptionDocument(document, fault))
        return false;
    // The document just read is the description: the file is not read again.
    description.LoadDocument(document);
    return true;
}

void CCpuDexmlCategory::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    m_name = CpuAttribute(node, "name");
    // TreatChild is asked first, with the category's own name already set. A child it declines
    // goes to the factory, whose null result for an unknown tag is ignored.
    for (const DexmlNode child : node.Children())
        if (!TreatChild(child))
            AddFactoryElement(*this, child.Name(), child);
}

template <class T> T LoadKernelObject(const DexmlNode& node) {
    T object;
    object.LoadFrom(Kernel::CZoltKernelObjNodeSource(node));
    // Only these two texts are converted, in place after the load; the object's other values stay
    // as LoadFrom left them.
    object.set_userinf(babel::utf8_to_sjis_cp932(object.userinf()));
    object.set_name(babel::utf8_to_sjis_cp932(object.name()));
    return object;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A further kernel object type needs its own line.
template Kernel::Standard::CZoltTask LoadKernelObject(const DexmlNode&);
template Kernel::Standard::CZoltSemaphore LoadKernelObject(const DexmlNode&);
template Kernel::Standard::CZoltEventFlag LoadKernelObject(const DexmlNode&);
template Kernel::Standard::CZoltMailbox LoadKernelObject(const DexmlNode&);
template Kernel::Standard::CZoltIsr LoadKernelObject(const DexmlNode&);
template Kernel::Standard::CZoltDev LoadKernelObject(const DexmlNode&);

} // namespace DEXML
