// The certificate library is taken from the folder it is asked for and only
// when it is the library of this build; anything else is refused with a
// cause that names it, and decoding then fails instead of crashing.

#include "Platform/CertificateLibrary.h"

#include "Platform/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(CertificateLibrary, OnlyTheLibraryOfThisBuildIsTaken) {
    const std::string empty = testsupport::TestWorkFolder("empty");
    const std::string other = testsupport::TestWorkFolder("other");
    fs::copy_file(KUVO_MODULE_FIXTURE, other + "/libKuvoCertificates.so");
    const std::string text = testsupport::TestWorkFolder("text");
    std::ofstream(text + "/libKuvoCertificates.so") << "no library\n";
    const std::string name = "the certificate support library libKuvoCertificates.so";
    const struct {
        const char* what;
        std::string folder;
        std::string error; // "" when it is taken
    } cases[] = {
        {"the build's own", KUVO_BIN_DIR, ""},
        {"a folder without it", empty, name + " is missing"},
        {"no folder", "", name + " is missing"},
        {"another library by its name", other, name + " is not the one this program was built with"},
        // The loader's reason, naming the file but not the folder it is in.
        {"a file that is no library", text, name + " cannot be loaded: libKuvoCertificates.so: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error = "stale";
        const Platform::CertificateFunctions* functions = Platform::LoadCertificateLibrary(c.folder, error);
        if (c.error.empty()) {
            ASSERT_NE(functions, nullptr) << error;
            EXPECT_EQ(error, "");
            std::vector<unsigned char> der;
            EXPECT_EQ(functions->decodePemOrBase64("MAMCAQA=", der, error),
                      Platform::PemDecodeResult::Decoded);
            EXPECT_EQ(std::string(der.begin(), der.end()), std::string("\x30\x03\x02\x01\x00", 5));
            continue;
        }
        EXPECT_EQ(functions, nullptr);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
        if (!c.folder.empty()) {
            EXPECT_EQ(error.find(c.folder), std::string::npos) << error;
        }
    }
}

// The platform's own functions take the library beside the platform layer.
TEST(CertificateLibrary, ThePlatformTakesTheLibraryBesideItself) {
    std::string error = "stale";
    const Platform::CertificateFunctions* beside = Platform::CertificateLibrary(error);
    ASSERT_NE(beside, nullptr) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(beside, Platform::LoadCertificateLibrary(KUVO_BIN_DIR, error));
}

} // namespace
