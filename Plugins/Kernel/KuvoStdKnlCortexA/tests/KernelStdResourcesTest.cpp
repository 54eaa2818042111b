/*
 * Checks the JSON text written for the kernel's objects and the files the document makes of it.
 * The checks build on each other: Format is compared with what Boost's property tree writer
 * prints, and the piecewise CKindWriter is then compared with Format. The last test runs
 * OutputResource on real folders and reads both the files and the reported lines, for a good
 * folder, an absent one and one where a single name is blocked.
 */
#include "Encoding/Babel.h"
#include "PluginFramework/testsupport/TestFiles.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdJsonWriter.h"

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
    // The tree keeps its children in the order they were added, so the count must go in before the
    // item array to match Format's order.
    pt::ptree tree;
    tree.put("sems.count", "2");
    pt::ptree array;
    for (const auto& item : items) {
        pt::ptree element;
        for (const auto& member : item)
            element.put(member.first, member.second);
        // A property tree has no array type: children with an empty key are what write_json prints
        // as array elements.
        array.push_back({"", element});
    }
    tree.add_child("sems.item", array);
    std::ostringstream boostText;
    pt::write_json(boostText, tree, true);
    EXPECT_EQ(KernelStdJson::Format("sems", items), boostText.str());

    // An empty array is written as an empty string.
    pt::ptree empty;
    // A node with neither children nor data is printed as "", which is why an empty list does not
    // come out as [].
    empty.put("devs.count", "0");
    empty.add_child("devs.item", pt::ptree());
    std::ostringstream emptyText;
    pt::write_json(emptyText, empty, true);
    EXPECT_EQ(KernelStdJson::Format("devs", {}), emptyText.str());
    // The literal text fixes the layout independently of what the Boost writer prints.
    EXPECT_EQ(KernelStdJson::Format("devs", {}), "{\n    \"devs\": {\n        \"count\": \"0\",\n"
                                                 "        \"item\": \"\"\n    }\n}\n");
}

// Written through a sink, with one buffer for several files, the text is
// Format's whatever the size: items longer than the room first guessed,
// files of many pieces, and a file after a larger one.
TEST(KernelJson, ASinkIsHandedFormatsTextInPieces) {
    // Each pri value grows when escaped: the byte 0x83 turns into six characters and the slash
    // into two, so two bytes become eight. A size guessed from the raw text is too small.
    const auto items = [](std::size_t count, std::size_t width) {
        std::vector<KernelStdJson::Item> made;
        for (std::size_t i = 0; i < count; ++i)
            made.push_back({{"name", "ID_" + std::to_string(i) + std::string(width, 'x')}, {"pri", "\x83/"}});
        return made;
    };
    // Lives outside the loop so that every round gets the buffer the round before has used. Text
    // left over from the 3000 items would show up in the file of two items that follows.
    std::string buffer;
    const std::pair<std::size_t, std::size_t> sizes[] = {{0, 0}, {1, 5000}, {3000, 10}, {2, 1}, {40, 20000}};
    for (const auto& [count, width] : sizes) {
        const std::vector<KernelStdJson::Item> list = items(count, width);
        std::string handed;
        {
            // The number of items is given up front because the count stands before the items in
            // the text. The sink joins the pieces in the order they arrive, so a lost, repeated or
            // misplaced piece shows in the comparison, while the size of the pieces is left open.
            KernelStdJson::CKindWriter writer("tasks", list.size(), buffer, [&](std::string_view piece) {
                handed.append(piece);
                return true;
            });
            for (const KernelStdJson::Item& item : list) {
                writer.BeginItem();
                for (const auto& member : item)
                    writer.Text(member.first, member.second);
            }
            // The text is complete only after this call, which must follow the last item.
            EXPECT_TRUE(writer.FinishToSink());
        }
        EXPECT_EQ(handed, KernelStdJson::Format("tasks", list)) << count << " " << width;
    }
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
    // The callback captures nothing, so it can only reach storage that is static. Such storage
    // outlives a run of the test, hence the clear below.
    static std::vector<std::pair<int, std::string>> lines;
    lines.clear();
    const LogCallback record = [](const ZoltpLogMessage* m) { lines.emplace_back(m->file, m->text); };
    ASSERT_EQ(document.OutputResource(dir.c_str(), record), 0);
    // One result line a file, which the run's summary counts.
    ASSERT_EQ(lines.size(), 15u);
    // The lines are expected in the order of ResourceFileNames, with their text in code page 932.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], std::make_pair(int(ZOLTP_FILE_WRITTEN),
                                           dir + "/" + CKernelStdDocument::ResourceFileNames()[i] + " :" +
                                               babel::utf8_to_sjis_cp932("成功")));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"almsinfo.json", "cycsinfo.json", "devsinfo.json", "dtqsinfo.json",
                                        "flgsinfo.json", "inhsinfo.json", "isrsinfo.json", "mbfsinfo.json",
                                        "mbxsinfo.json", "mpfsinfo.json", "mplsinfo.json", "mtxsinfo.json",
                                        "porsinfo.json", "semsinfo.json", "tasksinfo.json"}));
    // The pattern in decimal.
    pt::ptree flags;
    pt::read_json(dir + "/flgsinfo.json", flags);
    // The empty part between the two dots is the empty key of an array element, so the path leads
    // to the first event flag.
    EXPECT_EQ(flags.get<std::string>("flgs.item..iflgptn"), "255");

    // Every file is tried: each fails on its own line, with its cause.
    lines.clear();
    const std::string missing = dir + "/missing";
    EXPECT_EQ(document.OutputResource(missing.c_str(), record), CKernelStdDocument::kGenerateFailed);
    // Fifteen files give two lines each: file i has its result at 2 * i and its cause right after
    // it, so file 3 is at 6 and 7.
    ASSERT_EQ(lines.size(), 30u);
    for (std::size_t i = 0; i < 15; ++i) {
        const std::string file = missing + "/" + CKernelStdDocument::ResourceFileNames()[i];
        EXPECT_EQ(lines[2 * i],
                  std::make_pair(int(ZOLTP_FILE_FAILED), file + " :" + babel::utf8_to_sjis_cp932("失敗")));
        EXPECT_EQ(lines[2 * i + 1],
                  std::make_pair(int(ZOLTP_FILE_NONE), "\t" + file + ": No such file or directory"));
    }
    // A folder that does not exist is an error and is not created on the way.
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A name taken by a folder fails alone; the others are written.
    std::filesystem::remove_all(dir);
    // A folder cannot be opened as a file for writing, which blocks just this name. The work
    // folder was emptied before, so files found afterwards come from this run and not from the
    // first.
    std::filesystem::create_directories(dir + "/semsinfo.json");
    lines.clear();
    EXPECT_EQ(document.OutputResource(dir.c_str(), record), CKernelStdDocument::kGenerateFailed);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) { return line.first == ZOLTP_FILE_WRITTEN; }),
              14);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) { return line.first == ZOLTP_FILE_FAILED; }),
              1);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/devsinfo.json"));
}

} // namespace
