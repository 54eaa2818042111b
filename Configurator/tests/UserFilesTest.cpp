#include "Configurator/Configuration.h"
#include "Configurator/UserProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string Options(const std::string& language) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ToolsOptions>\n"
           "  <ToolsOptionsCategory name=\"Environment\" RegisteredName=\"Environment\">\n"
           "    <ToolsOptionsCategory name=\"Internationalization\" "
           "RegisteredName=\"Internationalization\">\n"
           "      <PropertyValue name=\"Language\">" +
           language +
           "</PropertyValue>\n"
           "    </ToolsOptionsCategory>\n  </ToolsOptionsCategory>\n</ToolsOptions>\n";
}

// The locale of the test, put back after it.
class Locale {
public:
    explicit Locale(const char* lang) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::make_unique<std::string>(value) : nullptr);
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
    }
    ~Locale() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    std::vector<std::pair<const char*, std::unique_ptr<std::string>>> m_saved;
};

// The build tree keeps the options (and the small INI) beside the data
// where it may write them there; an installation is never written, whoever
// runs it.
TEST(UserFiles, OnlyTheBuildTreeKeepsTheFilesBesideTheData) {
    const std::string work = std::string(KUVO_TEST_WORK_DIR) + "/user-files";
    fs::remove_all(work);
    fs::create_directories(work + "/open");
    fs::create_directories(work + "/closed");
    std::ofstream(work + "/open/there.settings") << "x";
    std::ofstream(work + "/open/locked.settings") << "x";
    fs::permissions(work + "/open/locked.settings", fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(work + "/closed", fs::perms::owner_read | fs::perms::owner_exec);
    // Who may write anything (root) never needs the user's copy in the build tree.
    const bool everythingWritable = ::access((work + "/closed").c_str(), W_OK) == 0;
    const std::string home = "/home/u/.config";
    const struct {
        std::string dataFile;
        bool installed;
        std::string configHome;
        std::string expected;
    } cases[] = {
        {work + "/open/KuvoConfigurator.settings", false, home, work + "/open/KuvoConfigurator.settings"},
        {work + "/open/there.settings", false, home, work + "/open/there.settings"},
        {work + "/open/locked.settings", false, home,
         everythingWritable ? work + "/open/locked.settings" : home + "/kuvo-configurator/locked.settings"},
        {work + "/closed/KuvoConfigurator.ini", false, home,
         everythingWritable ? work + "/closed/KuvoConfigurator.ini"
                            : home + "/kuvo-configurator/KuvoConfigurator.ini"},
        {work + "/closed/KuvoConfigurator.ini", false, "", work + "/closed/KuvoConfigurator.ini"},
        // Installed: the user's even where the installation could be written.
        {work + "/open/KuvoConfigurator.settings", true, home,
         home + "/kuvo-configurator/KuvoConfigurator.settings"},
        {work + "/open/there.settings", true, home, home + "/kuvo-configurator/there.settings"},
        {work + "/closed/KuvoConfigurator.ini", true, home, home + "/kuvo-configurator/KuvoConfigurator.ini"},
        {work + "/open/there.settings", true, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserFileFor(c.dataFile, c.installed, c.configHome), c.expected)
            << c.dataFile << (c.installed ? " installed" : " build tree");
    fs::permissions(work + "/closed", fs::perms::owner_all);
    fs::remove_all(work);
}

// A user's first start from the installation's options: the seed is copied,
// the installation untouched, and the language is the locale's unless the
// seed holds one chosen in the options dialog ("0x…"). The language --help
// and --version answer in is found the same way, without writing.
TEST(UserFiles, AFirstStartTakesTheLocalesLanguageUnlessTheSeedHoldsAChoice) {
    const std::string work = std::string(KUVO_TEST_WORK_DIR) + "/user-seed";
    const struct {
        const char* seed; // the seed's language; null: no seed
        const char* lang;
        LANGID expected;
    } cases[] = {
        {"1033", "ja_JP.UTF-8", 1041}, // written as a default by someone else's run
        {"1041", "C.UTF-8", 1033},     {"0x409", "ja_JP.UTF-8", 1033}, // chosen
        {"0x411", "C.UTF-8", 1041},    {nullptr, "ja_JP.UTF-8", 1041}, {nullptr, "C.UTF-8", 1033},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.seed ? c.seed : "no seed") + " " + c.lang);
        Locale locale(c.lang);
        fs::remove_all(work);
        const std::string seed = work + "/share/KuvoConfigurator.settings";
        const std::string user = work + "/config/kuvo-configurator/KuvoConfigurator.settings";
        if (c.seed)
            WriteText(seed, Options(c.seed));
        else
            fs::create_directories(work + "/share");
        EXPECT_EQ(ReadStartLanguage(user, seed), c.expected);
        EXPECT_FALSE(fs::exists(work + "/config"));

        EXPECT_EQ(SeedUserOptions(seed, user), c.seed != nullptr);
        CConfigurationManager file;
        CConfiguration* options = file.Load(user);
        if (c.seed && TakeLocaleLanguage(options))
            options->SaveFile(user);
        EXPECT_EQ(ParseLanguageId(CConfigurationManager::FindProperty(
                      options, "Environment.Internationalization.Language")),
                  c.expected);
        EXPECT_TRUE(fs::is_regular_file(user)); // with or without a seed
        EXPECT_EQ(ReadStartLanguage(user, seed), c.expected);
        if (c.seed) {
            EXPECT_EQ(ReadText(seed), Options(c.seed));
        }
        // A second start keeps what the user has.
        EXPECT_FALSE(SeedUserOptions(seed, user));
    }
    // The user's own file wins over the seed and the locale; one that
    // cannot be read gives the locale's, as its defaults will.
    Locale locale("ja_JP.UTF-8");
    const std::string seed = work + "/share/KuvoConfigurator.settings";
    const std::string user = work + "/config/kuvo-configurator/KuvoConfigurator.settings";
    WriteText(seed, Options("0x409"));
    WriteText(user, Options("1033"));
    EXPECT_EQ(ReadStartLanguage(user, seed), 1033);
    WriteText(user, "<ToolsOptions");
    EXPECT_EQ(ReadStartLanguage(user, seed), 1041);
    EXPECT_EQ(ReadText(user), "<ToolsOptions");
    fs::remove_all(work);
}

} // namespace
