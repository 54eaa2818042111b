/*
 * Gives the SSL pages the description's SSL category, a box for decoding errors, and a reader that
 * turns a certificate or key file into DER bytes.
 */
#include "Plugins/Middle/LirraStd/UI/Ssl/SslSupport.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"

#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/ZoltProjectFile.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Encoding/Babel.h"

DEXML::CZoltDexmlSSL* SslCategory(CLirraStdDocument& document) {
    return document.GetSSLSettings().GetSSL();
}

void ShowDecodeError(const std::string& cause) {
    CZoltpStaticModuleResource resources;
    Platform::ShowMessage(babel::utf8_to_sjis_cp932(cause), MB_ICONERROR | MB_TOPMOST);
}

bool ReadCertificateFile(const std::string& path, std::vector<unsigned char>& der) {
    // Cleared first, so a file that cannot be read leaves no bytes of an earlier one with the
    // caller.
    der.clear();
    std::string contents;
    std::string cause;
    if (!ZoltReadProjectFile(path, contents, cause)) {
        GUI::ShowMessage(IDS_SSL_FILE_UNREADABLE, {path, cause}, MB_ICONERROR | MB_TOPMOST);
        return false;
    }
    std::string error;
    // The result is kept so that the wipe runs either way, before an error box waits for the user.
    const bool read = Platform::CertificateFileBytes(contents, der, error);
    // The file may hold a private key: its text goes as soon as it is decoded.
    Platform::CleanseBytes(contents);
    if (!read)
        ShowDecodeError(error);
    return read;
}
