#pragma once

// What a plug-in works out from installed files alone (the names the
// generated files see, say), kept in the user's cache between runs with
// every file and folder the working out looked at. A later run takes it only
// while each of them is as it was then (its device, inode, size and times;
// a file looked for and not found is still not there; a folder listed has
// had no entry added, removed or renamed) and the plug-in's own library is
// the one that kept it. Anything else (no cache, a file of it damaged, cut
// short or of another format) is worked out again.
//
//   CZoltKeptReading kept("lirra-names", {templates, scripts});
//   std::string payload;
//   if (!kept.Find(payload)) {
//       ... read, calling kept.Looked(path) for each file read or looked
//       for and kept.Listed(folder) for each folder listed ...
//       kept.Keep(payload);
//   }

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pieces of a payload: counts and texts, written in order and read back
// in the same order. A reader that meets the end early, or a length past
// it, fails and stays failed.
class CZoltKeptWriter {
public:
    void Number(std::uint64_t value);
    void Text(std::string_view text);
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

class CZoltKeptReader {
public:
    explicit CZoltKeptReader(std::string_view bytes) : m_rest(bytes) {}
    bool Number(std::uint64_t& value);
    bool Text(std::string_view& text);
    // Whether every piece read so far was whole and nothing is left over.
    bool Done() const { return m_good && m_rest.empty(); }
    bool Good() const { return m_good; }

private:
    std::string_view m_rest;
    bool m_good = true;
};

class CZoltKeptReading {
public:
    // kind names what is kept; the parts (paths, folders, options) tell one
    // reading of that kind from another. Native paths.
    CZoltKeptReading(std::string_view kind, const std::vector<std::string>& parts);

    // The kept payload when there is one and nothing it was made from has
    // changed; false otherwise.
    bool Find(std::string& payload) const;

    // A file the reading is about to read, or looks for (found or not), as
    // it is now: before it is read, so that a change meanwhile sets the
    // kept reading aside. Native path.
    void Looked(const std::string& path);
    // A folder whose entries the reading is about to list. Native path.
    void Listed(const std::string& folder);

    // Keeps the payload with what was looked at; false when it could not be
    // written (nothing is left behind, and the next run reads again), or
    // when something looked at changed so lately that a change to come
    // could leave its status as it is (a file's times are those of the
    // system's clock tick, or of the second on some file systems).
    bool Keep(std::string_view payload) const;

    // The cache file (empty without a user cache): for tests.
    const std::string& File() const { return m_file; }

private:
    std::string m_file;
    std::string m_parts;      // as written into the file, to be found again
    CZoltKeptWriter m_looked; // the library's status, then each file's and folder's
    std::uint64_t m_lookedCount = 0;
    // When the last of them changed, to the nanosecond; and whether some
    // file system gave its times in whole seconds.
    std::int64_t m_lastChange = 0;
    bool m_wholeSeconds = false;
};
