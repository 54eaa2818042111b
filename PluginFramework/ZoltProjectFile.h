#pragma once

#include <cstdint>
#include <string>

struct lua_State;

// Files that a project names (an HTTP server's content, a certificate or a
// key) are read for the generators under one set of rules, by the C++ steps
// and by the scripts alike:
// - the path is the project's, code page 932, and is opened in its native
//   form;
// - only a regular file is taken: a folder, a pipe, a socket or a device is
//   refused at once, never waited on or read without end;
// - its size is capped at kZoltProjectFileMaxSize: what a target's program
//   flash holds beside the program. Every byte becomes about six characters
//   of C, so a larger file would also make a source of more than 100 MB.
constexpr std::uint64_t kZoltProjectFileMaxSize = std::uint64_t(16) << 20;

// The file's bytes: true, else false with the cause ("no such file", "a
// folder, not a file", ...).
bool ZoltReadProjectFile(const std::string& path, std::string& bytes, std::string& cause,
                         std::uint64_t maxSize = kZoltProjectFileMaxSize);
// Whether the file could be read: true with its size, else false with the
// cause. Nothing is read.
bool ZoltTestProjectFile(const std::string& path, std::uint64_t& size, std::string& cause,
                         std::uint64_t maxSize = kZoltProjectFileMaxSize);
// The line of a failure: the path in quotes and the cause.
std::string ZoltProjectFileFailure(const std::string& path, const std::string& cause);

// The scripts' face, three global functions:
//   ZoltReadProjectFile(path) -> the bytes, or nil and the failure's line
//   ZoltTestProjectFile(path) -> the size, or nil and the failure's line
//   ZoltByteRows(bytes, first, last) -> bytes first..last as rows of C
//     ("    0x12, 0xAB, ...,", sixteen to a row, joined by line breaks)
// ZoltGen's project_file() turns a failure into the script's error, and its
// byte_array() writes the rows.
void ZoltRegisterProjectFileFunctions(lua_State* L);
