#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// XXH64 (seed 0, the system's xxHash library), fed in pieces of any size:
// the digest of the installation's files. It tells a damaged or changed file
// from the one the build made; it is no protection against someone who may
// write the program folder, who could replace the program itself.
class CDigest64 {
public:
    CDigest64();
    ~CDigest64();
    CDigest64(const CDigest64&) = delete;
    CDigest64& operator=(const CDigest64&) = delete;

    void Update(const void* data, std::size_t size);
    std::uint64_t Final() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The digest of one file of the installation and its size. A program or
// library (a 64-bit ELF file) is digested over what the loader maps (its
// headers and loadable segments), not its debugging sections, which may be
// hundreds of megabytes no run reads; every other file over all its bytes,
// read into the shared store of whole files while one is open
// (Platform/FileCache.h), so that whoever reads it next is served those bytes.
// False with errno's code when the file cannot be read.
bool DigestInstalledFile(const std::string& nativePath, std::uint64_t& digest, std::uint64_t& size,
                         int& error);

// The digest as 16 lower-case hexadecimal digits.
std::string DigestText(std::uint64_t digest);
