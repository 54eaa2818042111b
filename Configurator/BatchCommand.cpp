/*
 * Expands the macros of a post-generation command and runs the result through the shell.
 * RunPostGenerationBatch has ExpandBatchMacros cut the command at blanks; each word is tried as a
 * directory macro first and as an object macro second. Object macros are looked up in a table that
 * turns their words into parameter keys, and the values are then asked of the loaded plug-ins by
 * broadcast. A word that matches no macro stays in the command as written.
 */
#include "Configurator/BatchCommand.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Configurator/Configuration.h"
#include "Configurator/HostStrings.h"
#include "Configurator/PluginManager.h"
#include "Configurator/Project.h"
#include "Platform/NumberReader.h"
#include "Platform/Process.h"
#include "PluginFramework/ZoltKernelKeys.h"

#include <cstring>
#include <filesystem>
#include <initializer_list>

namespace {

namespace K = ZoltKernelKeys;

// The profiles are bits, so one mask can name both and a single & tests it: kBoth & kStandard is
// 2, while kCompact & kStandard is 0.
constexpr int kCompact = 1;  // available in profile 0
constexpr int kStandard = 2; // available in profile 1
constexpr int kBoth = kCompact | kStandard;

// Links the word after a macro's dot to the plug-in parameter that answers it. The number flag
// decides whether AskNumber or AskText is used, so it must match the type the plug-in gives for
// that key.
struct Field {
    const char* word;
    const char* key;
    bool number;
};

// Describes one kind of kernel object. countKey gives how many there are, and findKey is asked for
// each index until the object named in the brackets turns up, compared as a number when
// foundByNumber is set and as text otherwise. ownField is the field that repeats the bracket text
// itself.
struct Kind {
    const char* word;
    int profiles;
    const char* countKey;
    const char* findKey;
    bool foundByNumber;
    const char* ownField;
    // An initializer_list does not own its elements. They last here because the lists are written
    // in place inside the static table; a list built in a function and assigned later would point
    // at dead elements.
    std::initializer_list<Field> fields;
};

// Each kind's word must be unique, as the search keeps the last match. Field words need to be
// unique only within their kind: "exinf" leads to kTskexinf under "tsk" but to kCycexinf under
// "cyc".
const Kind kKinds[] = {
    {"tsk",
     kBoth,
     K::kTskCount.key,
     K::kTskid.key,
     false,
     "taskid",
     {{"task", K::kTask.key, false},
      {"itskpri", K::kItskpri.key, true},
      {"exinf", K::kTskexinf.key, false},
      {"tskatr", K::kTskatr.key, true},
      {"stksz", K::kStksz.key, true}}},
    {"sem",
     kBoth,
     K::kSemCount.key,
     K::kSemid.key,
     false,
     "semid",
     {{"isemcnt", K::kIsemcnt.key, true},
      {"maxsem", K::kMaxsem.key, true},
      {"sematr", K::kSematr.key, true}}},
    {"flg",
     kBoth,
     K::kFlgCount.key,
     K::kFlgid.key,
     false,
     "flgid",
     {{"iflgptn", K::kIflgptn.key, true}, {"flgatr", K::kFlgatr.key, true}}},
    {"dtq",
     kBoth,
     K::kDtqCount.key,
     K::kDtqid.key,
     false,
     "dtqid",
     {{"dtqcnt", K::kDtqcnt.key, true}, {"dtqatr", K::kDtqatr.key, true}}},
    {"mbx",
     kBoth,
     K::kMbxCount.key,
     K::kMbxid.key,
     false,
     "mbxid",
     {{"mbxmpri", K::kMaxmpri.key, true}, {"mbxatr", K::kMbxatr.key, true}}},
    {"mtx",
     kStandard,
     K::kMtxCount.key,
     K::kMtxid.key,
     false,
     "mtxid",
     {{"ceilpri", K::kCeilpri.key, true}, {"mtxatr", K::kMtxatr.key, true}}},
    {"mbf",
     kStandard,
     K::kMbfCount.key,
     K::kMbfid.key,
     false,
     "mbfid",
     {{"maxmsz", K::kMaxmsz.key, true}, {"mbfsz", K::kMbfsz.key, true}, {"mbfatr", K::kMbfatr.key, true}}},
    {"por",
     kStandard,
     K::kPorCount.key,
     K::kPorid.key,
     false,
     "porid",
     {{"maxcmsz", K::kMaxcmsz.key, true},
      {"maxrmsz", K::kMaxrmsz.key, true},
      {"poratr", K::kPoratr.key, true}}},
    {"mpf",
     kBoth,
     K::kMpfCount.key,
     K::kMpfid.key,
     false,
     "mpfid",
     {{"blkcnt", K::kBlkcnt.key, true},
      {"blksz", K::kBlksz.key, true},
      {"direct", K::kMpfdirect.key, true},
      {"expression", K::kMpfexp.key, false},
      {"mpfatr", K::kMpfatr.key, true}}},
    {"mpl",
     kStandard,
     K::kMplCount.key,
     K::kMplid.key,
     false,
     "mplid",
     {{"mplsz", K::kMplsz.key, true}, {"mplatr", K::kMplatr.key, true}}},
    {"cyc",
     kBoth,
     K::kCycCount.key,
     K::kCycid.key,
     false,
     "cycid",
     {{"cychdr", K::kCychdr.key, false},
      {"exinf", K::kCycexinf.key, false},
      {"cyctim", K::kCyctim.key, true},
      {"cycphs", K::kCycphs.key, true},
      {"cycatr", K::kCycatr.key, true}}},
    {"alm",
     kStandard,
     K::kAlmCount.key,
     K::kAlmid.key,
     false,
     "almid",
     {{"almhdr", K::kAlmhdr.key, false},
      {"exinf", K::kAlmexinf.key, false},
      {"almatr", K::kAlmatr.key, true}}},
    {"inh",
     kStandard,
     K::kInhCount.key,
     K::kInhno.key,
     true,
     "inhno",
     {{"inthdr", K::kInthdr.key, false},
      {"imask", K::kInhimask.key, true},
      {"inhatr", K::kInhatr.key, true}}},
    {"isr",
     kBoth,
     K::kIsrCount.key,
     K::kIsrid.key,
     false,
     "isrid",
     {{"intno", K::kIsrintno.key, true},
      {"isr", K::kIsr.key, false},
      {"exinf", K::kIsrexinf.key, false},
      {"imask", K::kIsrimask.key, true},
      {"isratr", K::kIsratr.key, true}}},
    {"dev",
     kStandard,
     K::kDevCount.key,
     K::kDevid.key,
     false,
     "devid",
     {{"ctrblk", K::kCtrblk.key, false}, {"devhdr", K::kDevhdr.key, false}}},
    {"nki", kCompact, K::kNkisrCount.key, K::kNkisrintno.key, true, "nkino", {{"isr", K::kNkisr.key, false}}},
    {"sst", kCompact, K::kSstkCount.key, K::kSstkid.key, false, "sstkid", {{"sstksz", K::kSstksz.key, true}}},
};

// Asked of every loaded plug-in; the kernel plug-in answers.
int AskNumber(CPluginManager& plugins, const char* key, int index) {
    // Stays 0 when no plug-in fills it in, so an unanswered count means no objects. The request
    // points at this local, so the answer has to be written before the broadcast returns.
    int value = 0;
    ZoltpParamRequest request{key, ZOLTP_VALUE_INT, index, ZOLTP_MODE_QUERY, &value, nullptr};
    plugins.BroadcastRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request));
    return value;
}

std::string AskText(CPluginManager& plugins, const char* key, int index) {
    // Zero-filled, so a request nobody answers gives an empty text.
    char buffer[ZOLTP_PARAM_TEXT_SIZE] = {};
    ZoltpParamRequest request{key, ZOLTP_VALUE_TEXT, index, ZOLTP_MODE_QUERY, buffer, nullptr};
    plugins.BroadcastRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request));
    // Ends the text even when a plug-in has filled the whole buffer.
    buffer[sizeof(buffer) - 1] = '\0';
    return buffer;
}

} // namespace

// The returned reference is to the words member, so the next call overwrites an earlier result.
// Only the blank separates; a tab stays part of its word.
const std::vector<std::string>& ZoltCStringSplit::Split(const std::string& text) {
    words.clear();
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t blank = text.find(' ', begin);
        const std::size_t end = blank == std::string::npos ? text.size() : blank;
        // Skips the empty pieces between neighbouring blanks: "a  b" gives "a" and "b".
        if (end > begin)
            words.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return words;
}

std::string ExpandDirectoryMacro(const std::string& word, CConfiguration* options) {
    if (word == "$OutputDir") {
        // A missing or empty option falls back to the documents folder, so this macro does not
        // expand to an empty option value.
        CConfigurationElement* option =
            CConfigurationManager::FindProperty(options, "SourceGen.General.OutputFolder");
        if (option && !option->value.empty())
            return option->value;
        return GetMyDocumentsPath();
    }
    if (word == "$CurrentDir") {
        // With an error code the call reports a vanished current folder instead of throwing, and
        // the macro is then left as it is.
        std::error_code ec;
        const std::string current = std::filesystem::current_path(ec).string();
        // A folder code page 932 cannot hold would reach the command as another.
        std::string held;
        return !ec && FromNativePathExact(current, held) ? held : word;
    }
    return word;
}

// Cuts the word into kind, index and field, finds the object among the plug-ins' objects and asks
// for the field. "$tsk[ID_A].stksz" becomes kind "tsk", index "ID_A" and field "stksz";
// "$tsk.count" has no index. Each step that fails to match gives the word back unchanged.
std::string ExpandObjectMacro(const std::string& word, int profile, CPluginManager& plugins) {
    if (word.empty() || word[0] != '$')
        return word;
    std::string kindWord;
    std::string indexText;
    std::string rest;
    // The bracket is looked for before the dot, so an index may contain dots: "$tsk[a.b].task" has
    // the index "a.b".
    const std::size_t bracket = word.find('[');
    if (bracket != std::string::npos) {
        kindWord = word.substr(1, bracket - 1);
        const std::size_t close = word.find(']', bracket + 1);
        if (close != std::string::npos) {
            indexText = word.substr(bracket + 1, close - bracket - 1);
            rest = word.substr(close + 1);
        } else {
            rest = word.substr(bracket + 1);
        }
    } else {
        const std::size_t dot = word.find('.');
        if (dot == std::string::npos)
            return word;
        kindWord = word.substr(1, dot - 1);
        rest = word.substr(dot + 1);
    }
    // After a bracket the rest still starts with its dot, as in ".stksz"; without one it is
    // already the bare field, as in "count".
    const std::size_t fieldDot = rest.find('.');
    const std::string field = fieldDot == std::string::npos ? rest : rest.substr(fieldDot + 1);

    const Kind* kind = nullptr;
    for (const Kind& candidate : kKinds) {
        if (kindWord == candidate.word)
            kind = &candidate;
    }
    // A profile other than 0 or 1 gives no bit, so no kind is available and the word is kept.
    const int profileBit = profile == 0 ? kCompact : profile == 1 ? kStandard : 0;
    if (!kind || !(kind->profiles & profileBit))
        return word;
    const int count = AskNumber(plugins, kind->countKey, 0);
    // Without an index only the count can be answered, so "$tsk[].count" means the same as
    // "$tsk.count".
    if (indexText.empty())
        return field == "count" ? std::to_string(count) : word;

    // A kind found by a number is named by the whole index text read as an
    // int: a text that is no such number names no object.
    int64_t wanted = 0;
    if (kind->foundByNumber && !Platform::ParseInteger(indexText, INT32_MIN, INT32_MAX, wanted))
        return word;
    int object = -1;
    // Stops at the first match, so the lowest index wins among duplicates. Each turn costs one
    // broadcast.
    for (int i = 0; i < count && object < 0; ++i) {
        if (kind->foundByNumber) {
            if (AskNumber(plugins, kind->findKey, i) == wanted)
                object = i;
        } else if (AskText(plugins, kind->findKey, i) == indexText) {
            object = i;
        }
    }
    if (object < 0)
        return word;
    // Answered from the word itself, but only once the object is known to exist:
    // "$tsk[ID_A].taskid" gives "ID_A", and an unknown id leaves the macro unchanged.
    if (field == kind->ownField)
        return indexText;
    for (const Field& f : kind->fields) {
        if (field == f.word)
            return f.number ? std::to_string(AskNumber(plugins, f.key, object))
                            : AskText(plugins, f.key, object);
    }
    return word;
}

// Reads on in the command while writing to a separate result, which is why inserted values are not
// scanned again. Blanks are copied one by one, so runs of them keep their length.
std::string ExpandBatchMacros(const std::string& command, int profile, const BatchMacroSources& sources) {
    std::string result;
    std::size_t begin = 0;
    while (begin < command.size()) {
        if (command[begin] == ' ') {
            result += ' ';
            ++begin;
            continue;
        }
        std::size_t end = command.find(' ', begin);
        if (end == std::string::npos)
            end = command.size();
        const std::string word = command.substr(begin, end - begin);
        std::string value = ExpandDirectoryMacro(word, sources.options);
        // An unchanged word is the sign that it was no directory macro, or one without a value.
        if (value == word)
            value = ExpandObjectMacro(word, profile, sources.plugins);
        result += value;
        begin = end;
    }
    return result;
}

int RunBatchCommand(const std::string& folder, const std::string& command, DWORD creationFlags) {
    return Platform::RunShellCommand(folder, command, creationFlags);
}

// Writes the start line before the command runs and the result and end lines after it, whatever
// the exit code. outputLine must hold a function, as calling an empty one throws.
int RunPostGenerationBatch(const std::string& outputFolder, const CMProjectPropGeneral& properties,
                           int profile, const BatchMacroSources& sources,
                           const std::function<void(const std::string&)>& outputLine) {
    const std::string command = ExpandBatchMacros(properties.runCommand, profile, sources);
    outputLine("\n");
    outputLine(LoadHostString(IDS_BATCH_START));
    const int exitCode =
        RunBatchCommand(outputFolder, command, properties.consoleMode ? 0 : CREATE_NO_WINDOW);
    outputLine("\n");
    // Logs the command with its macros replaced, as the shell received it.
    outputLine(FormatHostString(IDS_BATCH_RESULT, {command, std::to_string(exitCode)}));
    outputLine("\n");
    outputLine(LoadHostString(IDS_BATCH_END));
    return exitCode;
}
