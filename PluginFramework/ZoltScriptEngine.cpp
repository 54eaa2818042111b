#include "PluginFramework/ZoltScriptEngine.h"

#include "PluginFramework/ZoltKeyRecord.h"
#include "PluginFramework/ZoltLuaPool.h"

#include "PluginFramework/BitModule.h"
#include "PluginFramework/LuaBind.h"
#include "PluginFramework/ZoltEmbeddedModules.h"
#include "PluginFramework/ZoltOutputFile.h"
#include "PluginFramework/ZoltProjectFile.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpLuaBinder.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Platform/FileCache.h"

#include <lua.hpp>

#include <lua5.1/lfs.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The C functions handed to Lua keep no C++ object alive where a Lua error can
// be raised (the error jumps over their frames); C++ work happens in noexcept
// helpers that report failure as a value.

namespace {

CZoltScriptEngine* EngineOf(lua_State* L) {
    return static_cast<CZoltScriptEngine*>(lua_touserdata(L, lua_upvalueindex(1)));
}

void CopyText(char* buffer, size_t size, const char* text) {
    std::strncpy(buffer, text ? text : "", size - 1);
    buffer[size - 1] = '\0';
}

// Keys of object pointers: a script must never make a document write one
// where it expects a number or a text.
bool IsObjectKey(const char* key) {
    static const char kSuffix[] = "_OBJECT";
    const size_t length = std::strlen(key);
    const size_t suffix = sizeof kSuffix - 1;
    if (length < suffix)
        return false;
    for (size_t i = 0; i < suffix; ++i) {
        char c = key[length - suffix + i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != kSuffix[i])
            return false;
    }
    return true;
}

// GetParam of the engine's document: nonzero when answered, -1 with failure
// filled when the document threw.
int AskDocument(CZoltScriptEngine* engine, const char* key, int valueType, int index, void* value,
                char* failure, size_t failureSize) noexcept {
    try {
        CZoltpDocument* document = engine->GetDocument();
        if (!document)
            return 0;
        const bool recording = ZoltKeyRecording();
        if (recording)
            ZoltRecordKeyRead(key);
        const int answered =
            ZoltpAskDocument(*document, key, valueType, index, ZOLTP_MODE_QUERY, value, nullptr);
        if (recording)
            ZoltRecordKeyDone(key);
        return answered ? 1 : 0;
    } catch (const std::exception& e) {
        CopyText(failure, failureSize, e.what());
    } catch (...) {
        CopyText(failure, failureSize, "unknown exception");
    }
    return -1;
}

void NoteOpened(const char* name, size_t length) noexcept {
    try {
        ZoltNoteWritten(std::string(name, length));
    } catch (...) {
        // Out of memory: not noted, which fails the script's step.
    }
}

// The object index argument; false for a number no int can hold.
bool CheckIndex(lua_State* L, int idx, int* index) {
    const lua_Number cut = std::trunc(luaL_checknumber(L, idx));
    if (!(cut >= -2147483648.0 && cut <= 2147483647.0))
        return false;
    *index = static_cast<int>(cut);
    return true;
}

// A file that cannot be written is the system's failure, not the script's:
// its message names the file and the cause, without a line of Lua.
int RaiseWithoutLocation(lua_State* L, const char* failure) {
    lua_pushstring(L, failure);
    return lua_error(L);
}

// Length of the "<module>.lua:<line>: " a message starts with when it was
// raised in a module built into the engine; 0 otherwise.
size_t EmbeddedLocationLength(const char* message, size_t length) {
    std::size_t count = 0;
    const ZoltEmbeddedModule* modules = ZoltEmbeddedModules(&count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = std::string(modules[i].name) + ".lua:";
        if (length <= name.size() || std::strncmp(message, name.c_str(), name.size()) != 0)
            continue;
        size_t at = name.size();
        const size_t digits = at;
        while (at < length && message[at] >= '0' && message[at] <= '9')
            ++at;
        if (at > digits && at + 1 < length && message[at] == ':' && message[at + 1] == ' ')
            return at + 2;
    }
    return 0;
}

// The message handler of a script's run. An error raised in a built-in
// module (a bad argument the script handed to it) is the script's: it is
// told at the innermost line of a script file (the script, or a helper of
// its plug-in), not at a line of a module its author never sees; with no
// such line, without a location.
int LocateInScript(lua_State* L) {
    size_t length = 0;
    const char* message = lua_type(L, 1) == LUA_TSTRING ? lua_tolstring(L, 1, &length) : nullptr;
    const size_t skip = message ? EmbeddedLocationLength(message, length) : 0;
    if (skip == 0)
        return 1;
    lua_Debug frame;
    for (int level = 1; lua_getstack(L, level, &frame); ++level) {
        if (lua_getinfo(L, "Sl", &frame) && frame.source && frame.source[0] == '@' && frame.currentline > 0) {
            lua_pushfstring(L, "%s:%d: ", frame.short_src, frame.currentline);
            lua_pushlstring(L, message + skip, length - skip);
            lua_concat(L, 2);
            return 1;
        }
    }
    lua_pushlstring(L, message + skip, length - skip);
    return 1;
}

// A script hands the path to io.open and lfs: the native form.
int ZoltGetOutputFile(lua_State* L) {
    const std::string& outputFile = EngineOf(L)->GetNativeOutputFile();
    lua_pushlstring(L, outputFile.data(), outputFile.size());
    return 1;
}

int ZoltGetParamString(lua_State* L) {
    const char* key = luaL_checkstring(L, 1);
    int index = 0;
    if (!CheckIndex(L, 2, &index) || IsObjectKey(key)) {
        lua_pushnil(L);
        return 1;
    }
    char answer[ZOLTP_PARAM_TEXT_SIZE];
    char failure[256];
    answer[0] = '\0';
    const int answered =
        AskDocument(EngineOf(L), key, ZOLTP_VALUE_TEXT, index, answer, failure, sizeof failure);
    if (answered < 0)
        return luaL_error(L, "ZoltGetParamString: %s", failure);
    if (!answered) {
        lua_pushnil(L);
        return 1;
    }
    answer[sizeof answer - 1] = '\0';
    lua_pushstring(L, answer);
    return 1;
}

int ZoltGetParamInteger(lua_State* L) {
    const char* key = luaL_checkstring(L, 1);
    int index = 0;
    if (!CheckIndex(L, 2, &index) || IsObjectKey(key)) {
        lua_pushinteger(L, 0);
        return 1;
    }
    // Room for a text answer as well: a query relayed to another plug-in may
    // be answered by one that does not heed the value type.
    // Only the number is read back: its bytes start zero, the rest as they come.
    union {
        int number;
        char text[ZOLTP_PARAM_TEXT_SIZE];
    } value;
    value.number = 0;
    char failure[256];
    const int answered =
        AskDocument(EngineOf(L), key, ZOLTP_VALUE_INT, index, &value, failure, sizeof failure);
    if (answered < 0)
        return luaL_error(L, "ZoltGetParamInteger: %s", failure);
    lua_pushinteger(L, answered ? value.number : 0);
    return 1;
}

// A file a writer's text goes to once the writer holds a lot of it, so that
// a large output is never held whole in memory: made in the output's folder
// without a name (nothing is left behind by a failure or a signal, and no
// one else can open it), read back when the output is written.
//   ZoltSpillFile() -> a spill, or nil where the folder cannot hold one
//   spill:write(text)
constexpr const char kSpillType[] = "ZoltSpillFile";

struct Spill {
    int fd = -1;
    std::uint64_t size = 0;
};

Spill* ToSpill(lua_State* L, int index) {
    void* data = lua_touserdata(L, index);
    if (!data || !lua_getmetatable(L, index))
        return nullptr;
    luaL_getmetatable(L, kSpillType);
    const bool spill = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return spill ? static_cast<Spill*>(data) : nullptr;
}

// Texts written together: a batch's pieces point into strings that live
// until it is written.
class PieceBatch {
public:
    bool Full() const { return m_count == kSize; }
    void Add(const char* text, size_t length) {
        if (length > 0)
            m_pieces[m_count++] = iovec{const_cast<char*>(text), length};
    }
    // write(pieces, count): false when they could not be written.
    template <class Write> bool Flush(Write&& write) {
        const int count = m_count;
        m_count = 0;
        return count == 0 || write(m_pieces, count);
    }

private:
    static constexpr int kSize = 256;
    iovec m_pieces[kSize];
    int m_count = 0;
};

// spill:write(text) or spill:write(texts): a text, or a table's texts in order.
int SpillWrite(lua_State* L) {
    Spill* spill = ToSpill(L, 1);
    if (!spill || spill->fd < 0)
        return luaL_argerror(L, 1, "a spill file expected");
    int error = 0;
    std::uint64_t size = 0;
    bool written = true;
    if (lua_type(L, 2) == LUA_TTABLE) {
        const int count = int(lua_objlen(L, 2));
        for (int i = 1; i <= count; ++i) {
            lua_rawgeti(L, 2, i);
            if (lua_type(L, -1) != LUA_TSTRING)
                return luaL_error(L, "a spill file takes texts: piece %d is a %s", i, luaL_typename(L, -1));
            lua_pop(L, 1);
        }
        PieceBatch batch;
        const auto flush = [&] {
            return batch.Flush(
                [&](iovec* pieces, int n) { return ZoltWriteAllPieces(spill->fd, pieces, n, error); });
        };
        for (int i = 1; written && i <= count; ++i) {
            lua_rawgeti(L, 2, i);
            size_t length = 0;
            const char* text = lua_tolstring(L, -1, &length);
            lua_pop(L, 1); // the table holds it
            if (batch.Full())
                written = flush();
            batch.Add(text, length);
            size += length;
        }
        written = written && flush();
    } else {
        size_t length = 0;
        const char* text = luaL_checklstring(L, 2, &length);
        written = ZoltWriteAll(spill->fd, text, length, error);
        size = length;
    }
    if (!written)
        return luaL_error(L, "Cannot write a spill file: %s", std::strerror(error));
    spill->size += size;
    return 0;
}

int SpillClose(lua_State* L) {
    if (Spill* spill = ToSpill(L, 1); spill && spill->fd >= 0) {
        ::close(spill->fd);
        spill->fd = -1;
    }
    return 0;
}

int ZoltSpillFile(lua_State* L) {
    const std::string& output = EngineOf(L)->GetNativeOutputFile();
    const std::size_t slash = output.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : output.substr(0, slash + 1);
    int fd = -1;
#ifdef O_TMPFILE
    fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
    if (fd < 0) {
        lua_pushnil(L);
        return 1;
    }
    Spill* spill = static_cast<Spill*>(lua_newuserdata(L, sizeof(Spill)));
    spill->fd = fd;
    spill->size = 0;
    if (luaL_newmetatable(L, kSpillType)) {
        lua_pushcfunction(L, &SpillClose);
        lua_setfield(L, -2, "__gc");
        lua_newtable(L);
        lua_pushcfunction(L, &SpillWrite);
        lua_setfield(L, -2, "write");
        lua_setfield(L, -2, "__index");
    }
    lua_setmetatable(L, -2);
    return 1;
}

// Hands the spill's bytes to take, in blocks and in order; false when a
// read fails (errno's code in error) or take refuses a block.
template <class Take> bool ForEachSpillBlock(const Spill& spill, int& error, Take&& take) {
    char block[1 << 16];
    for (std::uint64_t offset = 0; offset < spill.size;) {
        const size_t want = size_t(std::min<std::uint64_t>(sizeof block, spill.size - offset));
        const ssize_t got = ::pread(spill.fd, block, want, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : EIO;
            return false;
        }
        if (!take(block, size_t(got)))
            return false;
        offset += std::uint64_t(got);
    }
    return true;
}

// The bytes of a spill, in pieces, to the file.
bool CopySpill(const Spill& spill, CZoltOutputFile& file, int& error) {
    return ForEachSpillBlock(spill, error,
                             [&](const char* block, size_t size) { return file.Write(block, size, error); });
}

// Whether the spill's bytes are the next ones the check expects.
bool SpillSame(const Spill& spill, CZoltUnchangedCheck& unchanged) {
    int error = 0;
    return ForEachSpillBlock(spill, error,
                             [&](const char* block, size_t size) { return unchanged.Same(block, size); });
}

// Whether the file at path already holds the pieces of the table at index 2,
// in order: it is then kept (CZoltUnchangedCheck::Keep).
bool PiecesKept(lua_State* L, const char* path, size_t count) {
    std::uint64_t size = 0;
    for (size_t i = 1; i <= count; ++i) {
        lua_rawgeti(L, 2, int(i));
        const Spill* spill = ToSpill(L, -1);
        size += spill ? spill->size : std::uint64_t(lua_objlen(L, -1));
        lua_pop(L, 1);
    }
    CZoltUnchangedCheck unchanged(path, size);
    bool same = true;
    for (size_t i = 1; same && i <= count; ++i) {
        lua_rawgeti(L, 2, int(i));
        if (const Spill* spill = ToSpill(L, -1)) {
            same = SpillSame(*spill, unchanged);
        } else {
            size_t length = 0;
            const char* text = lua_tolstring(L, -1, &length);
            same = unchanged.Same(text, length);
        }
        lua_pop(L, 1);
    }
    return same && unchanged.Keep();
}

// Writes the pieces of the table at index 2 (strings and spills), in order,
// to the file through a temporary beside it (a file that holds them already
// is kept); false with the reason in failure. Raises no Lua error: the
// pieces are checked before.
bool WritePieces(lua_State* L, const char* path, size_t count, char* failure, size_t failureSize) noexcept {
    const char* step = "Cannot open file \"%s\" for writing: %s";
    int error = 0;
    try {
        if (PiecesKept(L, path, count))
            return true;
        CZoltOutputFile file;
        bool done = file.Create(path, error);
        if (done) {
            step = "Cannot write file \"%s\": %s";
            // The texts between spills go a batch to a system call.
            PieceBatch batch;
            const auto flush = [&] {
                return batch.Flush([&](iovec* pieces, int n) { return file.WritePieces(pieces, n, error); });
            };
            for (size_t i = 1; done && i <= count; ++i) {
                lua_rawgeti(L, 2, int(i));
                if (const Spill* spill = ToSpill(L, -1)) {
                    done = flush() && CopySpill(*spill, file, error);
                } else {
                    size_t length = 0;
                    const char* text = lua_tolstring(L, -1, &length);
                    // Held by the pieces' table until the batch is written.
                    if (batch.Full())
                        done = flush();
                    batch.Add(text, length);
                }
                lua_pop(L, 1);
            }
            done = done && flush();
        }
        if (done) {
            step = "Cannot replace file \"%s\": %s";
            done = file.Commit(error);
        }
        if (done)
            return true;
    } catch (...) {
        error = ENOMEM;
    }
    std::snprintf(failure, failureSize, step, path, std::strerror(error));
    return false;
}

// ZoltWriteFile(path, pieces): the file made of the strings of pieces, put in
// place only when whole; a Lua error naming the file and the cause when not.
int ZoltWriteFile(lua_State* L) {
    const char* path = luaL_checkstring(L, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    const size_t count = lua_objlen(L, 2);
    for (size_t i = 1; i <= count; ++i) {
        lua_rawgeti(L, 2, int(i));
        const Spill* spill = ToSpill(L, -1);
        if (lua_type(L, -1) != LUA_TSTRING && !(spill && spill->fd >= 0))
            return luaL_error(L, "ZoltWriteFile: piece %d is a %s, not a string", int(i),
                              luaL_typename(L, -1));
        lua_pop(L, 1);
    }
    char failure[PATH_MAX + 256];
    if (!WritePieces(L, path, count, failure, sizeof failure))
        return RaiseWithoutLocation(L, failure);
    return 0;
}

// A file a script opens for writing itself (io.open with "w", "a" or "+",
// io.output with a name) counts as written by it, as one written through
// ZoltWriteFile does: the driver asks after the script.
bool OpensForWriting(const char* mode) {
    return std::strpbrk(mode, "wa+") != nullptr;
}

// io.open and io.output: the library's own (upvalue 1), then the note.
int OpenNoting(lua_State* L, bool output) {
    const int arguments = lua_gettop(L);
    const bool named = lua_type(L, 1) == LUA_TSTRING;
    const bool writing = named && (output || OpensForWriting(luaL_optstring(L, 2, "r")));
    lua_pushvalue(L, 1); // the name, kept past the call
    lua_pushvalue(L, lua_upvalueindex(1));
    for (int i = 1; i <= arguments; ++i)
        lua_pushvalue(L, i);
    lua_call(L, arguments, LUA_MULTRET);
    const int results = lua_gettop(L) - arguments - 1;
    if (writing && results > 0 && !lua_isnil(L, arguments + 2)) {
        size_t length = 0;
        const char* name = lua_tolstring(L, arguments + 1, &length);
        NoteOpened(name, length);
    }
    return results;
}

int IoOpen(lua_State* L) {
    return OpenNoting(L, false);
}

int IoOutput(lua_State* L) {
    return OpenNoting(L, true);
}

// Replaces io[name] by function over the library's own.
void WrapIoFunction(lua_State* L, const char* name, lua_CFunction function) {
    lua_getglobal(L, "io");
    lua_getfield(L, -1, name);
    lua_pushcclosure(L, function, 1);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

struct InitContext {
    CZoltScriptEngine* engine;
    CZoltpLuaBinder* binder;
    char failure[512];
};

bool RegisterBinder(lua_State* L, InitContext* context) noexcept {
    try {
        context->binder->Register(L);
        std::string message;
        if (!LuaBind::TakeRegistrationError(L, message))
            return true;
        CopyText(context->failure, sizeof context->failure, message.c_str());
    } catch (const std::exception& e) {
        CopyText(context->failure, sizeof context->failure, e.what());
    } catch (...) {
        CopyText(context->failure, sizeof context->failure, "unknown exception");
    }
    return false;
}

void RegisterEngineFunction(lua_State* L, CZoltScriptEngine* engine, const char* name,
                            lua_CFunction function) {
    lua_pushlightuserdata(L, engine);
    lua_pushcclosure(L, function, 1);
    lua_setglobal(L, name);
}

// The built-in modules as the interpreter compiled them, once per process:
// each state of a generation loads the same modules, and loading compiled
// code costs a fraction of compiling the text again. The compiled form keeps
// the chunk's name and line numbers, so messages read as before.
struct CompiledModules {
    std::mutex lock;
    std::map<const ZoltEmbeddedModule*, std::string> chunks; // never changed once in
};

// Let go with the library that holds it (every state is closed by then).
CompiledModules& TheCompiledModules() {
    static CompiledModules modules;
    return modules;
}

bool FindCompiledModule(const ZoltEmbeddedModule* module, const char*& data, size_t& size) noexcept {
    CompiledModules& modules = TheCompiledModules();
    std::lock_guard<std::mutex> guard(modules.lock);
    const auto found = modules.chunks.find(module);
    if (found == modules.chunks.end())
        return false;
    data = found->second.data();
    size = found->second.size();
    return true;
}

int AppendDumped(lua_State*, const void* bytes, size_t size, void* target) {
    try {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
        return 0;
    } catch (...) {
        return 1;
    }
}

// Keeps the compiled function on the top of the stack for the next state;
// a module that cannot be kept is compiled again next time.
void KeepCompiledModule(lua_State* L, const ZoltEmbeddedModule* module) noexcept {
    try {
        std::string chunk;
        if (lua_dump(L, &AppendDumped, &chunk) != 0)
            return;
        CompiledModules& modules = TheCompiledModules();
        std::lock_guard<std::mutex> guard(modules.lock);
        modules.chunks.emplace(module, std::move(chunk));
    } catch (...) {
        // Out of memory: nothing kept.
    }
}

// The loader require finds in package.preload for a module built into the
// engine: the module's chunk, named after it, run once per state.
int LoadEmbeddedModule(lua_State* L) {
    const auto* module = static_cast<const ZoltEmbeddedModule*>(lua_touserdata(L, lua_upvalueindex(1)));
    const char* chunkName = lua_pushfstring(L, "=%s.lua", module->name);
    const char* compiled = nullptr;
    size_t compiledSize = 0;
    // The form the build compiled; an interpreter of another build refuses
    // it, and the text is compiled instead.
    const bool built = module->compiledSize > 0 &&
                       luaL_loadbuffer(L, reinterpret_cast<const char*>(module->compiled), module->compiledSize,
                                       chunkName) == 0;
    if (!built) {
        if (module->compiledSize > 0)
            lua_pop(L, 1); // why it was refused
        if (FindCompiledModule(module, compiled, compiledSize)) {
            if (luaL_loadbuffer(L, compiled, compiledSize, chunkName) != 0)
                return lua_error(L);
        } else {
            if (luaL_loadbuffer(L, reinterpret_cast<const char*>(module->text), module->size, chunkName) != 0)
                return lua_error(L);
            KeepCompiledModule(L, module);
        }
    }
    lua_pushstring(L, module->name);
    lua_call(L, 1, 1);
    return 1;
}

void PreloadEmbeddedModules(lua_State* L) {
    std::size_t count = 0;
    const ZoltEmbeddedModule* modules = ZoltEmbeddedModules(&count);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    for (std::size_t i = 0; i < count; ++i) {
        lua_pushlightuserdata(L, const_cast<ZoltEmbeddedModule*>(&modules[i]));
        lua_pushcclosure(L, &LoadEmbeddedModule, 1);
        lua_setfield(L, -2, modules[i].name);
    }
    lua_pop(L, 2);
}

// A compiled chunk as the interpreter would have compiled its text under
// chunkName: the name is kept once, by the main function (the functions in
// it take their chunk's), right after the header. Handed to the loader in
// pieces (the header, the name's length, the name, the rest of the chunk),
// so that the chunk is not copied.
class RenamedChunk {
public:
    RenamedChunk() = default;
    // The pieces point into the object itself.
    RenamedChunk(const RenamedChunk&) = delete;
    RenamedChunk& operator=(const RenamedChunk&) = delete;

    // False when the form is not that of this interpreter's build.
    bool Set(const unsigned char* compiled, size_t size, const std::string& chunkName) {
        const size_t header = 12; // signature, version, format, and the sizes of its types
        if (size < header + sizeof(size_t) || std::memcmp(compiled, LUA_SIGNATURE, 4) != 0 ||
            compiled[8] != sizeof(size_t))
            return false;
        size_t length = 0;
        std::memcpy(&length, compiled + header, sizeof length);
        const size_t rest = header + sizeof length + length;
        if (rest > size)
            return false;
        m_named = chunkName.size() + 1;
        const char* bytes = reinterpret_cast<const char*>(compiled);
        m_pieces[0] = {bytes, header};
        m_pieces[1] = {reinterpret_cast<const char*>(&m_named), sizeof m_named};
        m_pieces[2] = {chunkName.c_str(), m_named};
        m_pieces[3] = {bytes + rest, size - rest};
        m_next = 0;
        return true;
    }
    // lua_load of the chunk under name; as luaL_loadbuffer of it whole.
    int Load(lua_State* L, const char* name) {
        m_next = 0;
        return lua_load(L, &Read, this, name);
    }

private:
    static const char* Read(lua_State*, void* data, size_t* size) {
        RenamedChunk& chunk = *static_cast<RenamedChunk*>(data);
        while (chunk.m_next < 4 && chunk.m_pieces[chunk.m_next].size == 0)
            ++chunk.m_next;
        if (chunk.m_next == 4) {
            *size = 0;
            return nullptr;
        }
        const Piece& piece = chunk.m_pieces[chunk.m_next++];
        *size = piece.size;
        return piece.data;
    }

    struct Piece {
        const char* data = nullptr;
        size_t size = 0;
    };
    Piece m_pieces[4];
    size_t m_named = 0;
    int m_next = 0;
};

// What reading a file whole ended with.
enum class FileRead { kRead, kNotOpened, kNotRead };

// A file's bytes: those the process's store holds (not copied), or a copy
// read here.
struct FileText {
    Platform::SharedFileBytes whole;
    std::string read;
    std::string_view bytes;
};

// The file's bytes (native path), as lauxlib's loader reads them; the
// cause in error when it cannot be read whole.
FileRead ReadBytes(const char* path, FileText& text, int& error) {
    // A regular file comes through the process's store of whole files: a
    // script the validation read already is served again while unchanged.
    if (Platform::ReadWholeFile(path, text.whole) == Platform::FileReadResult::Read) {
        text.bytes = text.whole->view();
        return FileRead::kRead;
    }
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        error = errno;
        return FileRead::kNotOpened;
    }
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.read.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    error = errno;
    std::fclose(file);
    text.bytes = text.read;
    return failed ? FileRead::kNotRead : FileRead::kRead;
}

// Loads the file at path when it is a built script, from its compiled
// form; false (nothing pushed) when it is none or that form is refused.
bool LoadBuilt(lua_State* L, const CZoltScriptEngine& engine, const char* path) noexcept {
    try {
        FileText text;
        int error = 0;
        if (ReadBytes(path, text, error) != FileRead::kRead)
            return false;
        const ZoltEmbeddedModule* script = engine.FindBuiltText(text.bytes);
        const std::string chunkName = std::string("@") + path;
        RenamedChunk compiled;
        if (!script || !compiled.Set(script->compiled, script->compiledSize, chunkName))
            return false;
        if (compiled.Load(L, path) == 0)
            return true;
        lua_pop(L, 1); // why it was refused
        return false;
    } catch (...) {
        return false;
    }
}

// dofile as the base library has it, but a built script runs from its
// compiled form. Nothing of C++ lives across the calls that may raise.
int BuiltDofile(lua_State* L) {
    const auto* engine = static_cast<const CZoltScriptEngine*>(lua_touserdata(L, lua_upvalueindex(1)));
    const char* path = luaL_optstring(L, 1, nullptr);
    const int n = lua_gettop(L);
    if (!(path && LoadBuilt(L, *engine, path)) && luaL_loadfile(L, path) != 0)
        return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - n;
}

// One conversion of a format, as string.format reads it: its flags (at
// most five of "-+ #0"), its width and its precision (two digits each).
struct Conversion {
    bool left = false, plus = false, space = false, alternate = false, zero = false;
    int width = 0;
    bool precision = false;
    char kind = 0;
};

// Reads the conversion after the '%' at format[at]; the position after it,
// or 0 for what string.format would refuse (it then says why itself).
std::size_t ReadConversion(const char* format, std::size_t size, std::size_t at, Conversion& conversion) {
    std::size_t i = at + 1;
    int flags = 0;
    for (; i < size && std::strchr("-+ #0", format[i]) && format[i] != '\0'; ++i, ++flags) {
        conversion.left |= format[i] == '-';
        conversion.plus |= format[i] == '+';
        conversion.space |= format[i] == ' ';
        conversion.alternate |= format[i] == '#';
        conversion.zero |= format[i] == '0';
    }
    if (flags > 5)
        return 0;
    for (int digits = 0; i < size && format[i] >= '0' && format[i] <= '9'; ++i, ++digits) {
        if (digits == 2)
            return 0;
        conversion.width = conversion.width * 10 + (format[i] - '0');
    }
    if (i < size && format[i] == '.') {
        conversion.precision = true;
        ++i;
        for (int digits = 0; i < size && format[i] >= '0' && format[i] <= '9'; ++i, ++digits)
            if (digits == 2)
                return 0;
    }
    if (i >= size)
        return 0;
    conversion.kind = format[i];
    return i + 1;
}

// The text of a line made here: at most a few lines of C, which the
// interpreter then holds; a longer one is left to string.format.
struct LineText {
    char text[2048];
    std::size_t length = 0;

    bool Add(const char* piece, std::size_t size) {
        if (size > sizeof text - length)
            return false;
        std::memcpy(text + length, piece, size);
        length += size;
        return true;
    }
    bool Repeat(char c, std::size_t count) {
        if (count == 0) // most pieces are not padded
            return true;
        if (count > sizeof text - length)
            return false;
        std::memset(text + length, c, count);
        length += count;
        return true;
    }
};

// text padded to the conversion's width, as printf pads: spaces before it,
// after it with '-', or zeros after its sign with '0' (digits only).
bool AddPadded(LineText& line, const Conversion& conversion, const char* text, std::size_t length,
               std::size_t signLength, bool digits) {
    const std::size_t width = std::size_t(conversion.width);
    const std::size_t pad = width > length ? width - length : 0;
    if (conversion.left)
        return line.Add(text, length) && line.Repeat(' ', pad);
    if (digits && conversion.zero)
        return line.Add(text, signLength) && line.Repeat('0', pad) &&
               line.Add(text + signLength, length - signLength);
    return line.Repeat(' ', pad) && line.Add(text, length);
}

// The decimal digits of value, ending at end; where they begin.
char* Decimal(unsigned long long value, char* end) {
    do {
        *--end = char('0' + value % 10);
        value /= 10;
    } while (value);
    return end;
}

// Adds what string.format writes for the value at arg, for the conversions
// lines are made of; false for any other (or a value it would convert
// otherwise), which is left to string.format.
bool AddConversion(lua_State* L, int arg, const Conversion& conversion, LineText& line) {
    char digits[32];
    char* const end = digits + sizeof digits;
    const int type = lua_type(L, arg);
    if (conversion.kind == 's') {
        if (conversion.precision || conversion.plus || conversion.space || conversion.alternate || conversion.zero)
            return false;
        if (type == LUA_TSTRING) {
            std::size_t length = 0;
            const char* text = lua_tolstring(L, arg, &length);
            return AddPadded(line, conversion, text, length, 0, false);
        }
        // A number is its "%.14g": whole numbers below 10^14 are their digits.
        const lua_Number value = type == LUA_TNUMBER ? lua_tonumber(L, arg) : 0;
        if (type != LUA_TNUMBER || !(std::fabs(value) < 1e14) || value != std::trunc(value) ||
            (value == 0 && std::signbit(value)))
            return false;
        char* begin = Decimal((unsigned long long)std::fabs(value), end);
        if (value < 0)
            *--begin = '-';
        return AddPadded(line, conversion, begin, std::size_t(end - begin), 0, false);
    }
    const bool isSigned = conversion.kind == 'd' || conversion.kind == 'i';
    const int base = conversion.kind == 'x' || conversion.kind == 'X' ? 16 : conversion.kind == 'o' ? 8 : 10;
    if (!(isSigned || conversion.kind == 'u' || base != 10) || type != LUA_TNUMBER || conversion.precision ||
        conversion.alternate || (!isSigned && (conversion.plus || conversion.space)))
        return false;
    // Numbers in a long's range, taken as string.format takes them: cut to
    // the whole number; a negative one only by the signed conversions.
    const lua_Number value = lua_tonumber(L, arg);
    if (!(value > -9.2e18 && value < 9.2e18) || (!isSigned && value < 0))
        return false;
    const long long whole = (long long)value;
    const unsigned long long magnitude = whole < 0 ? 0ULL - (unsigned long long)whole : (unsigned long long)whole;
    char* begin = end;
    if (base == 10) {
        begin = Decimal(magnitude, end);
    } else {
        const char* const letters = conversion.kind == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        unsigned long long rest = magnitude;
        do {
            *--begin = letters[rest % unsigned(base)];
            rest /= unsigned(base);
        } while (rest);
    }
    std::size_t sign = 0;
    if (isSigned && (whole < 0 || conversion.plus || conversion.space)) {
        *--begin = whole < 0 ? '-' : conversion.plus ? '+' : ' ';
        sign = 1;
    }
    return AddPadded(line, conversion, begin, std::size_t(end - begin), sign, true);
}

// The line string.format writes of format and the values from arg on, made
// here when every conversion is one lines are made of and the line is not
// long; false (nothing pushed) otherwise.
bool FormatLine(lua_State* L, int formatArg) {
    const int top = lua_gettop(L);
    std::size_t size = 0;
    const char* format = lua_tolstring(L, formatArg, &size);
    LineText line;
    int arg = formatArg;
    for (std::size_t at = 0; at < size;) {
        const char* percent = static_cast<const char*>(std::memchr(format + at, '%', size - at));
        const std::size_t next = percent ? std::size_t(percent - format) : size;
        if (!line.Add(format + at, next - at))
            return false;
        if (next == size)
            break;
        if (next + 1 < size && format[next + 1] == '%') {
            if (!line.Add("%", 1))
                return false;
            at = next + 2;
            continue;
        }
        Conversion conversion;
        at = ReadConversion(format, size, next, conversion);
        if (at == 0 || ++arg > top || !AddConversion(L, arg, conversion, line))
            return false;
    }
    lua_pushlstring(L, line.text, line.length);
    return true;
}

// ZoltFormatWhole(f, format, ...): f(format, ...) (string.format), when it
// writes every value as the line's pieces would, else nothing: nothing when a
// value is a text holding a zero byte (which string.format cuts short) or f
// fails. One call where a line's values were looked over one by one. The
// state's own string.format (its upvalue) is written here for the
// conversions lines are made of, as it writes them.
int ZoltFormatWhole(lua_State* L) {
    const int top = lua_gettop(L);
    for (int i = 3; i <= top; ++i) {
        if (lua_type(L, i) != LUA_TSTRING)
            continue;
        std::size_t length = 0;
        const char* text = lua_tolstring(L, i, &length);
        if (std::memchr(text, '\0', length))
            return 0;
    }
    if (lua_type(L, 1) != LUA_TFUNCTION)
        return 0;
    if (top >= 2 && lua_type(L, 2) == LUA_TSTRING && lua_rawequal(L, 1, lua_upvalueindex(1)) && FormatLine(L, 2))
        return 1;
    return lua_pcall(L, top - 1, 1, 0) == 0 ? 1 : 0;
}

// What a state holds before its first collection. The scripts of most
// generations run in a state that stays well below this all along (a few
// hundred KiB, garbage and all), where collecting costs the scripts' steps
// more than the memory it gives back is worth. A state that grows past it
// collects from then on as Lua does by default (the next cycle once the
// memory in use has doubled since the last), so a large output's peak stays
// where it was.
constexpr std::size_t kFirstCollectionAt = 512 << 10;

// Sets the state's first collection to begin once it holds about bytes: a
// full collection of the new state (a few KiB, all in use) under a pause
// that puts the next at bytes, then Lua's own pause again for every later
// cycle. In a protected call (the collection may resize the state's tables).
void PutOffFirstCollection(lua_State* L, std::size_t bytes) {
    const std::size_t held = std::size_t(lua_gc(L, LUA_GCCOUNT, 0)) * 1024 + std::size_t(lua_gc(L, LUA_GCCOUNTB, 0));
    const std::size_t pause = held > 0 ? bytes / (held / 100 + 1) : 0;
    if (pause <= 200 || pause > std::size_t(INT_MAX))
        return;
    const int own = lua_gc(L, LUA_GCSETPAUSE, int(pause));
    lua_gc(L, LUA_GCCOLLECT, 0);
    lua_gc(L, LUA_GCSETPAUSE, own);
}

int OpenState(lua_State* L) {
    InitContext* context = static_cast<InitContext*>(lua_touserdata(L, 1));
    PutOffFirstCollection(L, kFirstCollectionAt);
    luaL_openlibs(L);
    WrapIoFunction(L, "open", &IoOpen);
    WrapIoFunction(L, "output", &IoOutput);

    lua_pushcfunction(L, &ZoltOpenBitModule);
    lua_call(L, 0, 0);

    lua_pushcfunction(L, &luaopen_lfs);
    lua_pushliteral(L, "lfs");
    lua_call(L, 1, 1);
    lua_pushvalue(L, -1);
    lua_setglobal(L, "lfs");
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaded");
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, "lfs");
    lua_pop(L, 3);

    PreloadEmbeddedModules(L);
    if (context->engine->HasBuiltScripts())
        RegisterEngineFunction(L, context->engine, "dofile", &BuiltDofile);

    RegisterEngineFunction(L, context->engine, "ZoltGetOutputFile", &ZoltGetOutputFile);
    RegisterEngineFunction(L, context->engine, "ZoltGetParamString", &ZoltGetParamString);
    RegisterEngineFunction(L, context->engine, "ZoltGetParamInteger", &ZoltGetParamInteger);
    lua_register(L, "ZoltWriteFile", &ZoltWriteFile);
    lua_getglobal(L, "string");
    lua_getfield(L, -1, "format");
    lua_pushcclosure(L, &ZoltFormatWhole, 1);
    lua_setglobal(L, "ZoltFormatWhole");
    lua_pop(L, 1);
    RegisterEngineFunction(L, context->engine, "ZoltSpillFile", &ZoltSpillFile);
    ZoltRegisterProjectFileFunctions(L);

    if (context->binder && !RegisterBinder(L, context)) {
        lua_pushstring(L, context->failure);
        return lua_error(L);
    }
    return 0;
}

struct RunContext {
    RenamedChunk* compiled; // the built form, tried first when not null
    const char* chunk;
    size_t size;
    const char* chunkName;
    std::string* errorText;
    bool failed;
};

void KeepMessage(std::string* errorText, const char* message, size_t length) noexcept {
    try {
        errorText->assign(message, length);
    } catch (...) {
        // Out of memory: the failure itself is still reported.
    }
}

int RunChunk(lua_State* L) {
    RunContext* context = static_cast<RunContext*>(lua_touserdata(L, 1));
    lua_pushcfunction(L, &LocateInScript);
    const int handler = lua_gettop(L);
    int status = 1;
    if (context->compiled) {
        status = context->compiled->Load(L, context->chunkName);
        if (status != 0)
            lua_pop(L, 1); // refused: the text is compiled
    }
    if (status != 0)
        status = luaL_loadbuffer(L, context->chunk, context->size, context->chunkName);
    if (status == 0)
        status = lua_pcall(L, 0, LUA_MULTRET, handler);
    if (status == 0)
        return 0;
    context->failed = true;
    if (!lua_isstring(L, -1))
        lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, -1));
    size_t length = 0;
    const char* message = lua_tolstring(L, -1, &length);
    KeepMessage(context->errorText, message, length);
    return 0;
}

// The interpreter's message names files in their native form: taken into code
// page 932 when it holds the whole message, else left as it is (a message
// that also carries code page 932 text of the project). The name of a long
// script is cut to "..." and its tail, which may begin inside a character.
std::string MessageInCp932(const std::string& message) {
    std::size_t start = 0;
    if (message.compare(0, 3, "...") == 0) {
        start = 3;
        while (start < message.size() && (static_cast<unsigned char>(message[start]) & 0xC0) == 0x80)
            ++start;
    }
    std::string held;
    if (!FromNativePathExact(message.substr(start), held))
        return message;
    return message.substr(0, std::min<std::size_t>(start, 3)) + held;
}

// The script's bytes (path, and nativePath its native form), as lauxlib's
// loader reads a file; false with Lua's wording when it cannot be read.
bool ReadScript(const std::string& path, const std::string& nativePath, FileText& chunk, std::string& errorText) {
    int error = 0;
    const FileRead read = ReadBytes(nativePath.c_str(), chunk, error);
    if (read != FileRead::kRead) {
        errorText = (read == FileRead::kNotOpened ? "cannot open " : "cannot read ") + path + ": " +
                    std::strerror(error);
        return false;
    }
    // A first line starting with '#' (an interpreter line) is skipped; its
    // line end stays so that line numbers hold.
    std::string_view& bytes = chunk.bytes;
    if (!bytes.empty() && bytes[0] == '#') {
        const size_t end = bytes.find('\n');
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end);
    }
    return true;
}

// An error outside any protected call, as the auxiliary library's own state reports it.
int Panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n", message ? message : "?");
    return 0;
}

} // namespace

CZoltScriptEngine::CZoltScriptEngine(CZoltpDocument* document) : m_document(document) {}

CZoltScriptEngine::~CZoltScriptEngine() {
    if (m_L) {
        // Most of what closing does is freeing the state's small blocks, all
        // of which the pool lets go of at once after it.
        lua_setallocf(m_L, &CZoltLuaPool::Release, m_pool.get());
        lua_close(m_L);
    }
}

CZoltpDocument* CZoltScriptEngine::GetDocument() const {
    return m_document;
}

bool CZoltScriptEngine::Initialize(CZoltpLuaBinder* binder) {
    if (m_L)
        return true;
    m_initializeError.clear();
    auto pool = std::make_unique<CZoltLuaPool>();
    lua_State* L = lua_newstate(&CZoltLuaPool::Allocate, pool.get());
    if (!L) {
        m_initializeError = "cannot create the Lua state: not enough memory";
        return false;
    }
    lua_atpanic(L, &Panic);
    InitContext context{this, binder, {}};
    if (lua_cpcall(L, &OpenState, &context) != 0) {
        const char* message = lua_tostring(L, -1);
        m_initializeError = message ? message : "the Lua state could not be prepared";
        lua_close(L);
        return false;
    }
    m_pool = std::move(pool);
    m_L = L;
    return true;
}

void CZoltScriptEngine::SetBuiltScripts(const ZoltEmbeddedModule* scripts, std::size_t count) {
    m_builtScripts = scripts;
    m_builtScriptCount = scripts ? count : 0;
}

const ZoltEmbeddedModule* CZoltScriptEngine::FindBuiltText(std::string_view text) const {
    for (std::size_t i = 0; i < m_builtScriptCount; ++i) {
        const ZoltEmbeddedModule& script = m_builtScripts[i];
        if (script.size == text.size() && std::memcmp(script.text, text.data(), text.size()) == 0)
            return &script;
    }
    return nullptr;
}

bool CZoltScriptEngine::RunScript(const char* scriptFile, const char* outputFile, std::string& errorText) {
    m_scriptFile = scriptFile ? scriptFile : "";
    m_outputFile = outputFile ? outputFile : "";
    m_nativeOutputFile = ToNativePath(m_outputFile);
    if (!m_L) {
        errorText = m_initializeError.empty() ? "the script engine is not initialised"
                                              : "the script engine is not initialised: " + m_initializeError;
        return false;
    }
    // The script finds its own folder (dofile of its helpers) in its chunk
    // name: the native form too.
    const std::string nativeScript = ToNativePath(m_scriptFile);
    const std::string chunkName = "@" + nativeScript;
    FileText chunk;
    if (!ReadScript(m_scriptFile, nativeScript, chunk, errorText))
        return false;
    const ZoltEmbeddedModule* built = FindBuiltText(chunk.bytes);
    RenamedChunk compiled;
    const bool renamed = built && compiled.Set(built->compiled, built->compiledSize, chunkName);
    std::string message;
    RunContext context{renamed ? &compiled : nullptr, chunk.bytes.data(), chunk.bytes.size(), chunkName.c_str(),
                       &message, false};
    const int top = lua_gettop(m_L);
    // The script's own failure comes back in context; an error of RunChunk
    // itself (out of memory) is left on the stack.
    if (lua_cpcall(m_L, &RunChunk, &context) != 0) {
        context.failed = true;
        const char* text = lua_tostring(m_L, -1);
        message = text ? text : "not enough memory";
    }
    lua_settop(m_L, top);
    if (context.failed)
        errorText = MessageInCp932(message);
    return !context.failed;
}

namespace {

// The source's bytes and times into the temporary of file; false with the
// text of the step that failed.
bool CopyInto(CZoltOutputFile& file, const std::string& source, const std::string& target,
              std::string& errorText) {
    // Regular files only: a device may never end, a pipe may never answer
    // (hence not blocking on the open).
    const int in = ::open(ToNativePath(source).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    std::string why;
    if (in < 0 || ::fstat(in, &info) != 0)
        why = SystemErrorText(errno);
    else if (S_ISDIR(info.st_mode))
        why = SystemErrorText(EISDIR);
    else if (!S_ISREG(info.st_mode))
        why = "not a regular file";
    if (!why.empty()) {
        if (in >= 0)
            ::close(in);
        errorText = "Cannot open file \"" + source + "\" for reading: " + why;
        return false;
    }
    char buffer[65536];
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            errorText = "Cannot read file \"" + source + "\": " + SystemErrorText(errno);
            break;
        }
        if (got == 0)
            break;
        if (!file.Write(buffer, size_t(got), error)) {
            errorText = "Cannot write file \"" + target + "\": " + SystemErrorText(error);
            break;
        }
    }
    ::close(in);
    if (!errorText.empty())
        return false;
    const timespec times[2] = {info.st_atim, info.st_mtim};
    if (::futimens(file.Descriptor(), times) != 0) {
        errorText = "Cannot set the file times of \"" + target + "\"";
        return false;
    }
    return true;
}

} // namespace

namespace {

// How a copy's target stands against its source.
enum class Comparison {
    kDiffers,   // other bytes, no target, or a file that cannot be read
    kSameBytes, // a regular file of the source's bytes (and time, when asked)
    kSameFile,  // the source itself
};

// The target against the source: the same file, the same bytes (and, with
// sameTime, the same modification time) in regular files, or neither. The
// target's identity (st_dev, st_ino) in device and inode when it is there.
Comparison CompareFiles(const std::string& nativeSource, const std::string& nativeTarget, bool sameTime,
                        std::uint64_t& device, std::uint64_t& inode) {
    const int a = ::open(nativeSource.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int b = a < 0 ? -1 : ::open(nativeTarget.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat infoA {};
    struct stat infoB {};
    const bool both = b >= 0 && ::fstat(a, &infoA) == 0 && ::fstat(b, &infoB) == 0;
    Comparison result = Comparison::kDiffers;
    if (both && infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino) {
        result = Comparison::kSameFile;
    } else if (both && S_ISREG(infoA.st_mode) && S_ISREG(infoB.st_mode) && infoA.st_size == infoB.st_size &&
               (!sameTime || (infoA.st_mtim.tv_sec == infoB.st_mtim.tv_sec &&
                              infoA.st_mtim.tv_nsec == infoB.st_mtim.tv_nsec))) {
        // Room for a block of each, no larger than the files (most are a few
        // KiB), and not cleared first: only what is read is compared.
        const std::size_t block = std::size_t(std::min<off_t>(infoA.st_size, 65536));
        const std::unique_ptr<char[]> bufferA(block ? new char[block] : nullptr);
        const std::unique_ptr<char[]> bufferB(block ? new char[block] : nullptr);
        bool same = true;
        for (off_t at = 0; same && at < infoA.st_size;) {
            const ssize_t gotA = ::pread(a, bufferA.get(), block, at);
            const ssize_t gotB = gotA <= 0 ? -1 : ::pread(b, bufferB.get(), size_t(gotA), at);
            same = gotA > 0 && gotB == gotA && std::memcmp(bufferA.get(), bufferB.get(), size_t(gotA)) == 0;
            at += gotA;
        }
        if (same)
            result = Comparison::kSameBytes;
    }
    if (both) {
        device = std::uint64_t(infoB.st_dev);
        inode = std::uint64_t(infoB.st_ino);
    }
    if (a >= 0)
        ::close(a);
    if (b >= 0)
        ::close(b);
    return result;
}

} // namespace

bool CopyFileIfChanged(const char* source, const char* target, std::string& errorText, bool force) {
    const std::string from = source ? source : "";
    const std::string to = target ? target : "";
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // A copy onto itself has nothing to do. A target that already holds the
    // source's bytes is this generation's copy: left as it is, its time too,
    // so that nothing is built again. A forced copy gives the target the
    // source's time as well: one that has both already is what the copy
    // would make.
    switch (CompareFiles(ToNativePath(from), ToNativePath(to), force, device, inode)) {
    case Comparison::kSameFile:
        return true;
    case Comparison::kSameBytes:
        ZoltNoteWrittenFile(device, inode);
        return true;
    case Comparison::kDiffers:
        break;
    }
    // Made beside the target and put in place when whole, with the source's times.
    CZoltOutputFile file;
    int error = 0;
    if (!file.Create(ToNativePath(to), error)) {
        errorText = "Cannot open file \"" + to + "\" for writing: " + SystemErrorText(error);
        return false;
    }
    if (!CopyInto(file, from, to, errorText))
        return false;
    if (!file.Commit(error)) {
        errorText = "Cannot replace file \"" + to + "\": " + SystemErrorText(error);
        return false;
    }
    return true;
}

std::string ZoltScriptOutputFile(const std::string& outputDir, const std::string& scriptFile) {
    std::string name = GetFileName(scriptFile);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return JoinPath(outputDir, name);
}
