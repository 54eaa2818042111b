#pragma once

#include "Platform/MessageBox.h"
#include "Platform/Types.h"

#include <boost/property_tree/ptree.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The host's options tree, mirroring the options file. Values are code page
// 932 in memory and UTF-8 in the file.
class CConfigurationElement {
public:
    using Children = std::map<std::string, std::unique_ptr<CConfigurationElement>>;

    CConfigurationElement() = default;
    virtual ~CConfigurationElement();
    CConfigurationElement(const CConfigurationElement&) = delete;
    CConfigurationElement& operator=(const CConfigurationElement&) = delete;

    virtual void Clear();
    virtual void Read(const boost::property_tree::ptree& node, CConfigurationElement* owner) = 0;
    virtual void Write(boost::property_tree::ptree& parent) const = 0;
    // False when a child of that name exists; the caller keeps the element then.
    virtual bool AddChild(const std::string& name, std::unique_ptr<CConfigurationElement>& element);

    CConfigurationElement* owner = nullptr;
    std::string name;
    Children children; // byte-wise name order, the order they are written in
    std::string value;

protected:
    void ReadChildren(const boost::property_tree::ptree& node);
};

class CConfigurationCategory : public CConfigurationElement {
public:
    void Read(const boost::property_tree::ptree& node, CConfigurationElement* owner) override;
    void Write(boost::property_tree::ptree& parent) const override;

    std::string RegisteredName;
};

class CConfigurationProperty : public CConfigurationElement {
public:
    void Read(const boost::property_tree::ptree& node, CConfigurationElement* owner) override;
    void Write(boost::property_tree::ptree& parent) const override;
};

// The root, the ToolsOptions element.
class CConfiguration : public CConfigurationCategory {
public:
    void Read(const boost::property_tree::ptree& node, CConfigurationElement* owner) override;
    void Write(boost::property_tree::ptree& parent) const override;
    // Replaces the file only when it is completely written; the writer's
    // error to the message sink otherwise (not once the options are known
    // to be kept nowhere).
    virtual bool SaveFile(const std::string& path) const;
    // The same, the error in errorText.
    bool WriteFile(const std::string& path, std::string& errorText) const;
    virtual void SetDefaults();
    // The options file could not be made: a run goes on with the options in
    // memory, said once, and later failed saves say nothing more.
    void KeptNowhere() { m_keptNowhere = true; }

    // Where SaveFile reports; none: the process's sink. The manager that
    // reads the options hands its own.
    void SetMessageSink(Platform::MessageSink& messages) { m_messages = &messages; }
    Platform::MessageSink& Messages() const { return m_messages ? *m_messages : Platform::ProcessMessageSink(); }

private:
    Platform::MessageSink* m_messages = nullptr;
    bool m_keptNowhere = false;
};

// What reading the options file had to say, for the caller to say once the
// UI language is known.
struct OptionsNotice {
    std::string path;
    std::string kept;   // where the unreadable file was kept; empty: it could not be
    std::string reason; // the reader's (the writer's when unwritten); empty: the file holds no options
    // There was none and none could be made: no error, the run goes on with
    // the default options.
    bool unwritten = false;
    // The line, in the host's language of the moment.
    std::string Text() const;
};

// The options of one options file.
class CConfigurationManager {
public:
    // What goes wrong reading and writing the options goes to messages.
    explicit CConfigurationManager(Platform::MessageSink& messages = Platform::ProcessMessageSink())
        : m_messages(&messages) {}

    // Only the first call reads (defaults written when the file is missing
    // or unreadable); later calls return the same root. What there is to
    // say about the file goes to notices when given, else to the message sink.
    CConfiguration* Load(const std::string& path, std::vector<OptionsNotice>* notices = nullptr);
    CConfiguration* GetRoot() const { return m_root.get(); }
    // The sink of this manager and of the root it read.
    void SetMessageSink(Platform::MessageSink& messages);

    // The element at the dotted path below start; null when a part is missing or the path is empty.
    static CConfigurationElement* FindProperty(CConfigurationElement* start, const std::string& path);

private:
    Platform::MessageSink* m_messages;
    std::unique_ptr<CConfiguration> m_root;
};

// True only for the value texts "true" and "1".
bool ParseBoolOption(const CConfigurationElement* option);
bool ParseBoolText(const std::string& text);
// The whole text as a language id: "0x" and hexadecimal digits, else
// unsigned decimal; 0 when it is no 16-bit number.
LANGID ParseLanguageId(const CConfigurationElement* option);
LANGID ParseLanguageIdText(const std::string& text);

// The user's UI language from LC_ALL, LC_MESSAGES or LANG: 1041 for "ja...",
// else 1033.
LANGID GetUserDefaultUILanguage();
