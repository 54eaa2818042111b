#pragma once

#include <array>
#include <cstdint>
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
    // The same, trying every provider in turn: what Answer must answer for
    // any key, though it tries only the providers of the key's names.
    int AnswerTryingEvery(const char* key, int index, int mode, void* value);
    // Calls f(key) for every name Answer looks up among the providers' own.
    static void ForEachIndexedKey(const std::function<void(const char* key)>& f);

private:
    using Provider = int (CLirraParams::*)(const char*, int, int, void*);
    using KeySink = std::function<void(Provider provider, const char* key)>;
    // The providers in the order they are tried.
    static const std::array<Provider, 27>& Providers();
    // Calls add(provider, key) for every key of the applications' tables
    // (LirraClientAppKeys.cpp, LirraServerAppKeys.cpp): those providers
    // answer no other key, whatever the project holds.
    static void ForEachClientAppKey(const KeySink& add);
    static void ForEachServerAppKey(const KeySink& add);
    // Every name the other providers may answer (LirraParams.cpp,
    // LirraSslKeys.cpp), more than they do at times; the sockets' numbered
    // Ethernet types are the only keys of theirs left out.
    static void ForEachStackKey(const KeySink& add);
    static void ForEachSslKey(const KeySink& add);
    // The answer of the first of the providers in tried (one bit each, in
    // the order of the list) that answers.
    int AnswerTrying(std::uint32_t tried, const char* key, int index, int mode, void* value);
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
