#include "PluginFramework/ZoltProjectFile.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Platform/FileCache.h"

#include <lua.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string TooLarge(std::uint64_t maxSize) {
    return "larger than " + std::to_string(maxSize) + " bytes, more than a target holds";
}

// The opened file, or -1 with the cause. O_NONBLOCK: opening a pipe must not
// wait for a writer; the type is checked on what was opened, so a link to a
// device is refused too.
int OpenRegular(const std::string& path, std::uint64_t maxSize, std::uint64_t& size, std::string& cause) {
    if (path.empty()) {
        cause = "no file is named";
        return -1;
    }
    const int fd = ::open(ToNativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        cause = code == ENOENT ? "no such file" : SystemErrorText(code);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        cause = SystemErrorText(errno);
    else if (S_ISDIR(info.st_mode))
        cause = "a folder, not a file";
    else if (!S_ISREG(info.st_mode))
        cause = "not a regular file (a pipe, a socket or a device)";
    else if (std::uint64_t(info.st_size) > maxSize)
        cause = TooLarge(maxSize);
    if (!cause.empty()) {
        ::close(fd);
        return -1;
    }
    size = std::uint64_t(info.st_size);
    return fd;
}

// A copy in malloc'd memory: what a Lua function still holds when Lua is
// called must be safe to lose, since a Lua error (out of memory) jumps over
// its frame; C++ objects are gone by then.
char* CopyOut(const std::string& text) noexcept {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// The bytes, or null with *error set (either may be null when out of memory).
char* ReadForLua(const char* path, size_t* size, char** error) noexcept {
    try {
        std::string bytes;
        std::string text;
        if (ZoltReadProjectFile(path, bytes, text)) {
            *size = bytes.size();
            return CopyOut(bytes);
        }
        *error = CopyOut(ZoltProjectFileFailure(path, text));
    } catch (...) {
        *error = CopyOut("out of memory");
    }
    return nullptr;
}

int PushFailure(lua_State* L, char* error) {
    lua_pushnil(L);
    lua_pushstring(L, error ? error : "out of memory");
    std::free(error);
    return 2;
}

int LuaRead(lua_State* L) {
    const char* path = luaL_checkstring(L, 1);
    size_t size = 0;
    char* error = nullptr;
    char* bytes = ReadForLua(path, &size, &error);
    if (!bytes)
        return PushFailure(L, error);
    lua_pushlstring(L, bytes, size);
    std::free(bytes);
    return 1;
}

// The size, or -1 with *error set.
double TestForLua(const char* path, char** error) noexcept {
    try {
        std::uint64_t size = 0;
        std::string text;
        if (ZoltTestProjectFile(path, size, text))
            return double(size);
        *error = CopyOut(ZoltProjectFileFailure(path, text));
    } catch (...) {
        *error = CopyOut("out of memory");
    }
    return -1;
}

int LuaTest(lua_State* L) {
    const char* path = luaL_checkstring(L, 1);
    char* error = nullptr;
    const double size = TestForLua(path, &error);
    if (size < 0)
        return PushFailure(L, error);
    lua_pushnumber(L, size);
    return 1;
}

// ZoltByteRows(bytes, first, last): the C text of bytes first..last (from
// 1, as string.sub counts; first the first of a row), sixteen to a row,
// each row "    0x12, 0xAB, ...," and the rows joined by line breaks.
int LuaByteRows(lua_State* L) {
    size_t size = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(luaL_checklstring(L, 1, &size));
    const lua_Integer first = luaL_optinteger(L, 2, 1);
    const lua_Integer last = luaL_optinteger(L, 3, lua_Integer(size));
    luaL_argcheck(L, first >= 1, 2, "no byte before the first");
    luaL_argcheck(L, last <= lua_Integer(size), 3, "past the last byte");
    // "0xAB, " of every byte, in eight bytes each: one store a byte.
    static const auto kTexts = [] {
        static const char digits[] = "0123456789ABCDEF";
        std::array<std::array<char, 8>, 256> texts{};
        for (int b = 0; b < 256; ++b)
            texts[b] = {'0', 'x', digits[b >> 4], digits[b & 15], ',', ' ', ' ', ' '};
        return texts;
    }();
    constexpr size_t kRowMax =
        1 + 4 + 16 * 6 + 2; // a line break, "    ", sixteen "0xAB, ", the slack of the last
    static_assert(kRowMax <= LUAL_BUFFERSIZE, "a row fits the buffer");
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    char* out = luaL_prepbuffer(&buffer);
    size_t used = 0;
    for (size_t at = size_t(first) - 1; at < size_t(last < first ? first - 1 : last); at += 16) {
        if (LUAL_BUFFERSIZE - used < kRowMax) {
            luaL_addsize(&buffer, used);
            out = luaL_prepbuffer(&buffer);
            used = 0;
        }
        char* p = out + used;
        if (at != size_t(first) - 1)
            *p++ = '\n';
        std::memcpy(p, "    ", 4);
        p += 4;
        const size_t end = std::min(at + 16, size_t(last));
        for (size_t i = at; i < end; ++i) {
            std::memcpy(p, kTexts[bytes[i]].data(), 8);
            p += 6;
        }
        --p; // the row ends at its last comma
        used = size_t(p - out);
    }
    luaL_addsize(&buffer, used);
    luaL_pushresult(&buffer);
    return 1;
}

} // namespace

std::string ZoltProjectFileFailure(const std::string& path, const std::string& cause) {
    return "\"" + path + "\": " + cause;
}

bool ZoltReadProjectFile(const std::string& path, std::string& bytes, std::string& cause,
                         std::uint64_t maxSize) {
    bytes.clear();
    cause.clear();
    // A file the host's reading holds already is not read again; nothing
    // read here is kept, since a generation reads each file once.
    if (!path.empty()) {
        if (const auto kept = Platform::FindCachedFile(ToNativePath(path)); kept && kept->size() <= maxSize) {
            bytes.assign(kept->data(), kept->size());
            return true;
        }
    }
    std::uint64_t size = 0;
    const int fd = OpenRegular(path, maxSize, size, cause);
    if (fd < 0)
        return false;
    bytes.reserve(size_t(size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            cause = SystemErrorText(errno);
            break;
        }
        if (got == 0)
            break;
        // A file that grows while it is read is held to the same cap.
        if (bytes.size() + size_t(got) > maxSize) {
            cause = TooLarge(maxSize);
            break;
        }
        bytes.append(buffer, size_t(got));
    }
    ::close(fd);
    if (cause.empty())
        return true;
    bytes.clear();
    return false;
}

bool ZoltTestProjectFile(const std::string& path, std::uint64_t& size, std::string& cause,
                         std::uint64_t maxSize) {
    size = 0;
    cause.clear();
    const int fd = OpenRegular(path, maxSize, size, cause);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void ZoltRegisterProjectFileFunctions(lua_State* L) {
    lua_register(L, "ZoltReadProjectFile", &LuaRead);
    lua_register(L, "ZoltTestProjectFile", &LuaTest);
    lua_register(L, "ZoltByteRows", &LuaByteRows);
}
