#pragma once

#include <functional>

class CLirraStdDocument;

// The stack's answers to value queries (the host's, the other plug-ins', the
// generators'): one provider per part of the project, tried in a fixed order.
// The document's GetParam makes one for each query: it holds nothing but
// the document it reads.
// They read the document's project data, descriptions and queries; the one
// command among the keys (CFG_LIRRA_NETBUF_CNT_ADD, ZOLTP_MODE_SET) adds to
// the network buffers' pool through it.
class CLirraParams {
public:
    explicit CLirraParams(CLirraStdDocument& document) : m_document(document) {}
    CLirraParams(const CLirraParams&) = delete;
    CLirraParams& operator=(const CLirraParams&) = delete;

    // The first provider's answer: non-zero when the key is one of its own
    // and it answered into value, else 0 (no provider has the key).
    int Answer(const char* key, int index, int mode, void* value);

private:
    using Provider = int (CLirraParams::*)(const char*, int, int, void*);
    using KeySink = std::function<void(Provider provider, const char* key)>;
    // Calls add(provider, key) for every key of the applications' tables
    // (LirraClientAppKeys.cpp, LirraServerAppKeys.cpp): those providers
    // answer no other key, whatever the project holds.
    static void ForEachClientAppKey(const KeySink& add);
    static void ForEachServerAppKey(const KeySink& add);
    template <class Keys> static void AddKnownKeys(const KeySink& add, Provider provider, const Keys& keys) {
        keys.ForEachKnownKey([&](const char* key) { add(provider, key); });
    }

    // The general settings, interfaces, PPP devices, socket limits and
    // sockets (LirraParams.cpp).
    int General(const char* key, int index, int mode, void* value);
    int Interface(const char* key, int index, int mode, void* value);
    int PPP(const char* key, int index, int mode, void* value);
    int SocketBasic(const char* key, int index, int mode, void* value);
    int Socket(const char* key, int index, int mode, void* value);
    // The applications' (LirraClientAppKeys.cpp, LirraServerAppKeys.cpp).
    int DHCPClient(const char* key, int index, int mode, void* value);
    int FTPd(const char* key, int index, int mode, void* value);
    int FTPc(const char* key, int index, int mode, void* value);
    int TFTPd(const char* key, int index, int mode, void* value);
    int TFTPc(const char* key, int index, int mode, void* value);
    int BOOTPc(const char* key, int index, int mode, void* value);
    int BSDwrp(const char* key, int index, int mode, void* value);
    int HTTPd(const char* key, int index, int mode, void* value);
    int HTTPc(const char* key, int index, int mode, void* value);
    int Ping(const char* key, int index, int mode, void* value);
    int FFSYS(const char* key, int index, int mode, void* value);
    int DHCPd(const char* key, int index, int mode, void* value);
    int SMTPua(const char* key, int index, int mode, void* value);
    int POP3c(const char* key, int index, int mode, void* value);
    int SNTPd(const char* key, int index, int mode, void* value);
    int SNTPc(const char* key, int index, int mode, void* value);
    int Telnetd(const char* key, int index, int mode, void* value);
    int SNMP(const char* key, int index, int mode, void* value);
    int RSTP(const char* key, int index, int mode, void* value);
    int MQTTc(const char* key, int index, int mode, void* value);
    // SSL's and forwarding's, while their extensions are installed (LirraSslKeys.cpp).
    int SSL(const char* key, int index, int mode, void* value);
    int Forwarding(const char* key, int index, int mode, void* value);

    CLirraStdDocument& m_document;
};
