#include "KernelStdDocument.h"
#include "KernelStdJsonWriter.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

using namespace Kernel::Standard;
namespace pt = boost::property_tree;

namespace {

TEST(KernelJson, Escapes) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"ID_TASK1", "ID_TASK1"},
        // Code page 932 bytes, one escape per byte.
        {"\x83\x81\x83\x43", "\\u0083\\u0081\\u0083C"},
        {"a/b", "a\\/b"},
        {"\"q\" \\", "\\\"q\\\" \\\\"},
        {"\t\n\r\b\f", "\\t\\n\\r\\b\\f"},
        {std::string("\x01\x1f\x7f\xff", 4), "\\u0001\\u001F\x7f\\u00FF"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KernelStdJson::Escape(c.text), c.json) << c.text;
}

// For ASCII texts the files are laid out as the property tree's writer lays
// out the same tree: values as strings, four blanks per level.
TEST(KernelJson, LayoutOfThePropertyTreeWriter) {
    const std::vector<KernelStdJson::Item> items = {
        {{"semid", "ID_SEM1"}, {"isemcnt", "0"}, {"name", "a \"b\""}},
        {{"semid", "ID_SEM2"}, {"isemcnt", "3"}, {"name", ""}},
    };
    pt::ptree tree;
    tree.put("sems.count", "2");
    pt::ptree array;
    for (const auto& item : items) {
        pt::ptree element;
        for (const auto& member : item)
            element.put(member.first, member.second);
        array.push_back({"", element});
    }
    tree.add_child("sems.item", array);
    std::ostringstream boostText;
    pt::write_json(boostText, tree, true);
    EXPECT_EQ(KernelStdJson::Format("sems", items), boostText.str());

    // An empty array is written as an empty string.
    pt::ptree empty;
    empty.put("devs.count", "0");
    empty.add_child("devs.item", pt::ptree());
    std::ostringstream emptyText;
    pt::write_json(emptyText, empty, true);
    EXPECT_EQ(KernelStdJson::Format("devs", {}), emptyText.str());
    EXPECT_EQ(KernelStdJson::Format("devs", {}), "{\n    \"devs\": {\n        \"count\": \"0\",\n"
                                                 "        \"item\": \"\"\n    }\n}\n");
}

TEST(KernelJson, FifteenFilesAndAnUnwritableFolder) {
    const std::string dir = testsupport::TestWorkFolder();
    CKernelStdDocument document;
    document.Initialize();
    CKernelStdConfigs& c = *document.GetConfigs();
    c.eventFlags.resize(1);
    c.eventFlags[0].set_iflgptn(255);
    c.overrunHandlers.resize(1); // has no file
    c.excs.resize(1);            // neither
    ASSERT_EQ(document.OutputResource(dir.c_str(), nullptr), 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"almsinfo.json", "cycsinfo.json", "devsinfo.json", "dtqsinfo.json",
                                        "flgsinfo.json", "inhsinfo.json", "isrsinfo.json", "mbfsinfo.json",
                                        "mbxsinfo.json", "mpfsinfo.json", "mplsinfo.json", "mtxsinfo.json",
                                        "porsinfo.json", "semsinfo.json", "tasksinfo.json"}));
    // The pattern in decimal.
    pt::ptree flags;
    pt::read_json(dir + "/flgsinfo.json", flags);
    EXPECT_EQ(flags.get<std::string>("flgs.item..iflgptn"), "255");

    static std::vector<std::string> errors;
    errors.clear();
    const LogCallback record = [](const ZoltpLogMessage* m) { errors.emplace_back(m->text); };
    const std::string missing = dir + "/missing";
    EXPECT_EQ(document.OutputResource(missing.c_str(), record), CKernelStdDocument::kGenerateFailed);
    EXPECT_EQ(errors, std::vector<std::string>{missing + "/tasksinfo.json: No such file or directory"});
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
