#pragma once

// What the SSL pages share: the SSL category of the description, and the
// reading of a certificate or key file into its DER bytes with the boxes
// that tell why it failed.

#include "Platform/CertificateDecode.h"

#include <string>
#include <vector>

namespace DEXML {
class CZoltDexmlSSL;
} // namespace DEXML

class CLirraStdDocument;

// The SSL category of the document's SSL extension description; null without one.
DEXML::CZoltDexmlSSL* SslCategory(CLirraStdDocument& document);

// The DER bytes of the file at path (code page 932): true, else false after
// a box that says why (the file cannot be read, or its Base64 text cannot
// be decoded: then nothing at all is decoded).
bool ReadCertificateFile(const std::string& path, std::vector<unsigned char>& der);

// A decoding error in its box (error icon, topmost); cause in UTF-8.
void ShowDecodeError(const std::string& cause);
