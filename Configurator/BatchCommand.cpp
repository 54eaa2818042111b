#include "Configurator/BatchCommand.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Configurator/Configuration.h"
#include "Configurator/HostStrings.h"
#include "Configurator/PluginManager.h"
#include "Configurator/Project.h"
#include "Platform/NumberReader.h"
#include "Platform/Process.h"

#include <cstring>
#include <filesystem>
#include <initializer_list>

namespace {

constexpr int kCompact = 1;  // available in profile 0
constexpr int kStandard = 2; // available in profile 1
constexpr int kBoth = kCompact | kStandard;

struct Field {
    const char* word;
    const char* key;
    bool number;
};

struct Kind {
    const char* word;
    int profiles;
    const char* countKey;
    const char* findKey;
    bool foundByNumber;
    const char* ownField;
    std::initializer_list<Field> fields;
};

const Kind kKinds[] = {
    {"tsk",
     kBoth,
     "CFG_TSK_COUNT",
     "CFG_TSKID",
     false,
     "taskid",
     {{"task", "CFG_TASK", false},
      {"itskpri", "CFG_ITSKPRI", true},
      {"exinf", "CFG_TSKEXINF", false},
      {"tskatr", "CFG_TSKATR", true},
      {"stksz", "CFG_STKSZ", true}}},
    {"sem",
     kBoth,
     "CFG_SEM_COUNT",
     "CFG_SEMID",
     false,
     "semid",
     {{"isemcnt", "CFG_ISEMCNT", true}, {"maxsem", "CFG_MAXSEM", true}, {"sematr", "CFG_SEMATR", true}}},
    {"flg",
     kBoth,
     "CFG_FLG_COUNT",
     "CFG_FLGID",
     false,
     "flgid",
     {{"iflgptn", "CFG_IFLGPTN", true}, {"flgatr", "CFG_FLGATR", true}}},
    {"dtq",
     kBoth,
     "CFG_DTQ_COUNT",
     "CFG_DTQID",
     false,
     "dtqid",
     {{"dtqcnt", "CFG_DTQCNT", true}, {"dtqatr", "CFG_DTQATR", true}}},
    {"mbx",
     kBoth,
     "CFG_MBX_COUNT",
     "CFG_MBXID",
     false,
     "mbxid",
     {{"mbxmpri", "CFG_MAXMPRI", true}, {"mbxatr", "CFG_MBXATR", true}}},
    {"mtx",
     kStandard,
     "CFG_MTX_COUNT",
     "CFG_MTXID",
     false,
     "mtxid",
     {{"ceilpri", "CFG_CEILPRI", true}, {"mtxatr", "CFG_MTXATR", true}}},
    {"mbf",
     kStandard,
     "CFG_MBF_COUNT",
     "CFG_MBFID",
     false,
     "mbfid",
     {{"maxmsz", "CFG_MAXMSZ", true}, {"mbfsz", "CFG_MBFSZ", true}, {"mbfatr", "CFG_MBFATR", true}}},
    {"por",
     kStandard,
     "CFG_POR_COUNT",
     "CFG_PORID",
     false,
     "porid",
     {{"maxcmsz", "CFG_MAXCMSZ", true}, {"maxrmsz", "CFG_MAXRMSZ", true}, {"poratr", "CFG_PORATR", true}}},
    {"mpf",
     kBoth,
     "CFG_MPF_COUNT",
     "CFG_MPFID",
     false,
     "mpfid",
     {{"blkcnt", "CFG_BLKCNT", true},
      {"blksz", "CFG_BLKSZ", true},
      {"direct", "CFG_MPFDIRECT", true},
      {"expression", "CFG_MPFEXP", false},
      {"mpfatr", "CFG_MPFATR", true}}},
    {"mpl",
     kStandard,
     "CFG_MPL_COUNT",
     "CFG_MPLID",
     false,
     "mplid",
     {{"mplsz", "CFG_MPLSZ", true}, {"mplatr", "CFG_MPLATR", true}}},
    {"cyc",
     kBoth,
     "CFG_CYC_COUNT",
     "CFG_CYCID",
     false,
     "cycid",
     {{"cychdr", "CFG_CYCHDR", false},
      {"exinf", "CFG_CYCEXINF", false},
      {"cyctim", "CFG_CYCTIM", true},
      {"cycphs", "CFG_CYCPHS", true},
      {"cycatr", "CFG_CYCATR", true}}},
    {"alm",
     kStandard,
     "CFG_ALM_COUNT",
     "CFG_ALMID",
     false,
     "almid",
     {{"almhdr", "CFG_ALMHDR", false}, {"exinf", "CFG_ALMEXINF", false}, {"almatr", "CFG_ALMATR", true}}},
    {"inh",
     kStandard,
     "CFG_INH_COUNT",
     "CFG_INHNO",
     true,
     "inhno",
     {{"inthdr", "CFG_INTHDR", false}, {"imask", "CFG_INHIMASK", true}, {"inhatr", "CFG_INHATR", true}}},
    {"isr",
     kBoth,
     "CFG_ISR_COUNT",
     "CFG_ISRID",
     false,
     "isrid",
     {{"intno", "CFG_ISRINTNO", true},
      {"isr", "CFG_ISR", false},
      {"exinf", "CFG_ISREXINF", false},
      {"imask", "CFG_ISRIMASK", true},
      {"isratr", "CFG_ISRATR", true}}},
    {"dev",
     kStandard,
     "CFG_DEV_COUNT",
     "CFG_DEVID",
     false,
     "devid",
     {{"ctrblk", "CFG_CTRBLK", false}, {"devhdr", "CFG_DEVHDR", false}}},
    {"nki", kCompact, "CFG_NKISR_COUNT", "CFG_NKISRINTNO", true, "nkino", {{"isr", "CFG_NKISR", false}}},
    {"sst", kCompact, "CFG_SSTK_COUNT", "CFG_SSTKID", false, "sstkid", {{"sstksz", "CFG_SSTKSZ", true}}},
};

// Asked of every loaded plug-in; the kernel plug-in answers.
int AskNumber(CPluginManager& plugins, const char* key, int index) {
    int value = 0;
    ZoltpParamRequest request{key, ZOLTP_VALUE_INT, index, ZOLTP_MODE_QUERY, &value, nullptr};
    plugins.BroadcastRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request));
    return value;
}

std::string AskText(CPluginManager& plugins, const char* key, int index) {
    char buffer[ZOLTP_PARAM_TEXT_SIZE] = {};
    ZoltpParamRequest request{key, ZOLTP_VALUE_TEXT, index, ZOLTP_MODE_QUERY, buffer, nullptr};
    plugins.BroadcastRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request));
    buffer[sizeof(buffer) - 1] = '\0';
    return buffer;
}

} // namespace

const std::vector<std::string>& ZoltCStringSplit::Split(const std::string& text) {
    words.clear();
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t blank = text.find(' ', begin);
        const std::size_t end = blank == std::string::npos ? text.size() : blank;
        if (end > begin)
            words.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return words;
}

std::string ExpandDirectoryMacro(const std::string& word, CConfiguration* options) {
    if (word == "$OutputDir") {
        CConfigurationElement* option =
            CConfigurationManager::FindProperty(options, "SourceGen.General.OutputFolder");
        if (option && !option->value.empty())
            return option->value;
        return GetMyDocumentsPath();
    }
    if (word == "$CurrentDir") {
        std::error_code ec;
        const std::string current = std::filesystem::current_path(ec).string();
        // A folder code page 932 cannot hold would reach the command as another.
        std::string held;
        return !ec && FromNativePathExact(current, held) ? held : word;
    }
    return word;
}

std::string ExpandObjectMacro(const std::string& word, int profile, CPluginManager& plugins) {
    if (word.empty() || word[0] != '$')
        return word;
    std::string kindWord;
    std::string indexText;
    std::string rest;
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
    const std::size_t fieldDot = rest.find('.');
    const std::string field = fieldDot == std::string::npos ? rest : rest.substr(fieldDot + 1);

    const Kind* kind = nullptr;
    for (const Kind& candidate : kKinds) {
        if (kindWord == candidate.word)
            kind = &candidate;
    }
    const int profileBit = profile == 0 ? kCompact : profile == 1 ? kStandard : 0;
    if (!kind || !(kind->profiles & profileBit))
        return word;
    const int count = AskNumber(plugins, kind->countKey, 0);
    if (indexText.empty())
        return field == "count" ? std::to_string(count) : word;

    // A kind found by a number is named by the whole index text read as an
    // int: a text that is no such number names no object.
    int64_t wanted = 0;
    if (kind->foundByNumber && !Platform::ParseInteger(indexText, INT32_MIN, INT32_MAX, wanted))
        return word;
    int object = -1;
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
    if (field == kind->ownField)
        return indexText;
    for (const Field& f : kind->fields) {
        if (field == f.word)
            return f.number ? std::to_string(AskNumber(plugins, f.key, object))
                            : AskText(plugins, f.key, object);
    }
    return word;
}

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

int RunPostGenerationBatch(const std::string& outputFolder, const CMProjectPropGeneral& properties,
                           int profile, const BatchMacroSources& sources,
                           const std::function<void(const std::string&)>& outputLine) {
    const std::string command = ExpandBatchMacros(properties.runCommand, profile, sources);
    outputLine("\n");
    outputLine(LoadHostString(IDS_BATCH_START));
    const int exitCode =
        RunBatchCommand(outputFolder, command, properties.consoleMode ? 0 : CREATE_NO_WINDOW);
    outputLine("\n");
    outputLine(FormatHostString(IDS_BATCH_RESULT, {command, std::to_string(exitCode)}));
    outputLine("\n");
    outputLine(LoadHostString(IDS_BATCH_END));
    return exitCode;
}
