#pragma once

// The names the stack's generated files see besides the IDs of kernel_id.h
// and lirra_cfg.h: what the types headers they include define, declare or
// use (lirra_cfg_types.h and the others, kernel_types.h through them, the
// standard headers), the guards of kernel_id.h and lirra_cfg.h, and what the
// generator scripts write of their own: the tables and functions of each
// file ("lirra_netif%d_ops" stands for every number), the parameters of the
// prototypes they declare. Every file includes kernel_id.h and lirra_cfg.h
// first, so an ID of either is a macro over all of them.

#include "PluginFramework/ZoltCSeenNames.h"
#include "PluginFramework/ZoltKeptReading.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CLirraSeenNames {
public:
    // Reads the headers the generated files include from templates (the
    // stack's), looking for the kernel's in kernelTemplates, and the scripts
    // of the scripts folder. A file that cannot be read adds nothing. What
    // it finds is kept in the user's cache, and taken from there while every
    // file it looked at is as it was.
    void Read(const std::string& templates, const std::string& kernelTemplates, const std::string& scripts);
    // What Read found, as it is kept; for tests.
    std::string Kept() const;
    // A function a generated file declares that the scripts take from
    // elsewhere (the drivers' operations of lirra_cfg.c).
    void AddDeclared(const std::string& name, const std::string& origin);

    // Why an ID macro cannot be name (kernel_id.h's or lirra_cfg.h's): any
    // name the files see after it. stackOnly: only what the stack's own
    // files hold (the kernel checks its headers itself). "" when none.
    std::string MacroProblem(const std::string& name, bool stackOnly = false) const;
    // Why a function or table a generated file declares cannot be name: a
    // macro, type or declaration the files see, a table of the scripts' own,
    // a function of the C library. "" when none.
    std::string DeclarationProblem(const std::string& name) const;

    // The headers' names, read in full.
    const CZoltCSeenNames& Headers() const;

private:
    // The headers are read when a name asked about is among their words:
    // most validations ask only about names they do not hold. Until then
    // the readings wait in order: a header to read, or a name added (a
    // header's guard when it cannot be read).
    struct HeaderStep {
        std::string path; // the header to read; "" to add the name alone
        std::string name;
        CZoltCSeenNames::Kind kind = CZoltCSeenNames::Kind::kWord;
        std::string origin;
    };
    // The headers' entry for name, or null.
    const CZoltCSeenNames::Name* FindInHeaders(const std::string& name) const;
    // Whether name is among the words the steps could add.
    bool HeaderWordsHave(const std::string& name) const;
    // Every such word, as Kept writes them.
    std::string HeaderWordsJoined() const;

    struct Own {
        std::string pattern; // %d: digits, %s: word characters
        std::string origin;  // the generated file
    };
    const Own* FindOwn(const std::string& name) const;
    void Clear();
    void ReadFiles(const std::string& templates, const std::string& scripts, CZoltKeptReading& kept);
    // Takes back what Kept wrote; false (some of it taken) when it cannot.
    bool Restore(std::string_view kept);
    void ReadScript(const std::string& path, const std::vector<std::string_view>& literals);
    void AddOwn(std::string pattern, const std::string& origin);
    void AddParameter(std::string name, std::string origin);

    mutable CZoltCSeenNames m_headers;
    mutable std::vector<HeaderStep> m_headerSteps; // not yet taken into m_headers
    std::vector<std::string> m_headerFolders;      // where the headers' includes are looked for
    CZoltCWords m_headerWords;                     // every name the steps could add
    // The words a kept reading gave back, besides m_headerWords: in byte
    // order, looked up by halves. A validation asks about few names; a set
    // of the thousands of words costs more to build than all its questions.
    // The text is shared, so that a copy's words stay where they are.
    std::shared_ptr<const std::string> m_keptWordsText;
    std::vector<std::string_view> m_keptWords;
    std::vector<Own> m_own;
    // The positions in m_own of the patterns without a placeholder, by
    // pattern (the first of each), and of those with one, in order.
    std::unordered_map<std::string, size_t> m_exact;
    std::vector<size_t> m_placeholders;
    std::unordered_set<std::string> m_patterns; // every pattern of m_own
    CZoltCSeenNames m_parameters; // words of the files, with their file
    std::vector<std::pair<std::string, std::string>> m_parameterList; // as added: name, file
};

// Whether name matches pattern, where "%d" stands for one or more digits and
// "%s" for one or more letters, digits or '_' (other conversions as "%d").
bool LirraMatchesNamePattern(std::string_view name, std::string_view pattern);
