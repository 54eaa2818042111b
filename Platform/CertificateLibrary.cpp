#include "Platform/CertificateLibrary.h"

#include "Platform/ModulePath.h"

#include <dlfcn.h>
#include <unistd.h>

namespace Platform {

namespace {

std::string LibraryName() {
    return std::string("the certificate support library ") + kCertificateLibraryFile;
}

// The folder of this platform library (a native path): the certificate
// library is taken from there alone, never from the working folder or a
// search path, so nothing a user's folder holds can stand in for it.
std::string PlatformFolder() {
    const std::string path = NativeModulePathOfAddress(reinterpret_cast<const void*>(&CertificateLibrary));
    return path.substr(0, path.rfind('/'));
}

// The loader's reason, the library named by its file name rather than its
// full path (messages carrying it go out in the program's own code page).
std::string LoaderReason(const std::string& path) {
    const char* text = dlerror();
    std::string reason = text ? text : "cannot be loaded";
    if (reason.compare(0, path.size(), path) == 0)
        reason.replace(0, path.size(), kCertificateLibraryFile);
    return reason;
}

} // namespace

const CertificateFunctions* LoadCertificateLibrary(const std::string& folder, std::string& error) {
    error.clear();
    const std::string path = folder + "/" + kCertificateLibraryFile;
    if (folder.empty() || access(path.c_str(), F_OK) != 0) {
        error = LibraryName() + " is missing";
        return nullptr;
    }
    // Kept for the rest of the process: decoding may come at any time.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = LibraryName() + " cannot be loaded: " + LoaderReason(path);
        return nullptr;
    }
    const auto entry =
        reinterpret_cast<CertificateFunctionsEntry>(dlsym(library, kCertificateFunctionsSymbol));
    const CertificateFunctions* functions = entry ? entry() : nullptr;
    if (!functions || functions->version != kCertificateFunctionsVersion ||
        functions->size != sizeof(CertificateFunctions)) {
        error = LibraryName() + " is not the one this program was built with";
        dlclose(library);
        return nullptr;
    }
    return functions;
}

const CertificateFunctions* CertificateLibrary(std::string& error) {
    struct Loaded {
        const CertificateFunctions* functions = nullptr;
        std::string error;
    };
    static const Loaded loaded = [] {
        Loaded result;
        result.functions = LoadCertificateLibrary(PlatformFolder(), result.error);
        return result;
    }();
    error = loaded.error;
    return loaded.functions;
}

} // namespace Platform
