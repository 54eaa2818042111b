// The value providers of SSL (its settings, its kernel objects, the
// certificates and keys as DER files) and of IP forwarding with its routes
// and filters. Neither answers anything while its extension is missing.

#include "LirraAppSupport.h"
#include "LirraParams.h"

#include "Common/PathUtils.h"
#include "Platform/MessageBox.h"
#include "Platform/WinApp.h"
#include "PluginFramework/ZoltpApp.h"

using namespace LirraApp;

namespace {

// A key's answer from the document and the index.
using KeyReply = std::function<Answer(CLirraStdDocument&, int index)>;
struct KeyRow {
    const char* key;
    // What the answer becomes in the C a generator writes.
    std::optional<ZoltCRole> role;
    KeyReply reply;
};

// The row of the key answers while the extension is installed (asked only for the rows' keys).
int Respond(const std::vector<KeyRow>& rows, const CLirraNameIndex& index,
            bool (CLirraStdDocument::*installed)() const, CLirraStdDocument& document, const char* key,
            int position, void* value) {
    const size_t found = index.Find(key);
    if (found == CLirraNameIndex::npos)
        return 0;
    return (document.*installed)() ? rows[found].reply(document, position).Deliver(value) : 0;
}

// The rows of a list by key; the list is made once and kept.
CLirraNameIndex KeyIndex(const std::vector<KeyRow>& rows) {
    return CLirraNameIndex(rows, [](const KeyRow& row, auto add) { add(row.key); });
}

// A record of a list: its field, not answered past the list.
template <class R, class F> Answer RecordAt(const std::vector<R>& records, int index, F R::*field) {
    if (index < 0 || size_t(index) >= records.size())
        return Answer::None();
    return FieldAnswer<R>(records[size_t(index)].*field);
}

// The ID of template n of a kind of the SSL category; "" without the category.
template <class T> KeyReply SslTemplateId(size_t n) {
    return [n](CLirraStdDocument& d, int) {
        const DEXML::CZoltDexmlSSL* ssl = d.GetSSLSettings().GetSSL();
        if (!ssl)
            return Answer::Text("");
        const std::vector<T>& list = ssl->GetTemplates().Get<T>();
        return n < list.size() ? Answer::Text(ObjectId<T>::Get(list[n])) : Answer::None();
    };
}

template <class R> KeyReply DerPath(std::vector<R> CLirraSSL::*list, CertificateSlot slot) {
    return [list, slot](CLirraStdDocument& d, int index) {
        const std::vector<R>& records = d.GetLirraConfigs().ssl.*list;
        if (index < 0 || size_t(index) >= records.size())
            return Answer::None();
        return Answer::Text(d.GetDerFile(records[size_t(index)].path, slot));
    };
}

const std::vector<KeyRow>& SslRows() {
    using S = CLirraSSL;
    static const std::vector<KeyRow> rows = {
        {"CFG_LIRRA_SSL_AVAILABLE", ZoltCRole::Choice(),
         [](CLirraStdDocument&, int) { return Answer::Int(1); }},
        {"CFG_LIRRA_SSL_CIPHER_SPEC", ZoltCRole::Choice(),
         [](CLirraStdDocument& d, int index) {
             const auto& flags = d.GetLirraConfigs().ssl.cipherSpec;
             return index >= 0 && size_t(index) < flags.size() ? Answer::Flag(flags[size_t(index)])
                                                               : Answer::None();
         }},
        {"CFG_LIRRA_SSL_CRYP_SEMID", ZoltCRole::IdName(), SslTemplateId<CZoltSemaphore>(0)},
        {"CFG_LIRRA_SSL_HASH_SEMID", ZoltCRole::IdName(), SslTemplateId<CZoltSemaphore>(1)},
        {"CFG_LIRRA_SSL_MPFID", ZoltCRole::IdName(), SslTemplateId<CZoltFixedMemPool>(0)},
        // The stack's own crypto code unless the CPU offers exactly one crypto unit.
        {"CFG_LIRRA_SSL_GENERIC", ZoltCRole::Choice(),
         [](CLirraStdDocument& d, int) { return Answer::Int(d.GetCpuCryptoCount() == 1 ? 0 : 1); }},
        {"CFG_SSL_RCERT_INFO_COUNT", kCountRole,
         [](CLirraStdDocument& d, int) {
             return Answer::Int(int32_t(d.GetLirraConfigs().ssl.rootCertificates.size()));
         }},
        {"CFG_SSL_CCERT_INFO_COUNT", kCountRole,
         [](CLirraStdDocument& d, int) {
             return Answer::Int(int32_t(d.GetLirraConfigs().ssl.clientCertificates.size()));
         }},
        {"CFG_SSL_PKEY_INFO_COUNT", kCountRole,
         [](CLirraStdDocument& d, int) {
             return Answer::Int(int32_t(d.GetLirraConfigs().ssl.clientPrivateKeys.size()));
         }},
        // Each names an array of lirra_ssl_cfg.c.
        {"CFG_SSL_RCERT_INFO_VARIABLE_NAME", ZoltCRole::Name(),
         [](CLirraStdDocument& d, int index) {
             return RecordAt(d.GetLirraConfigs().ssl.rootCertificates, index, &CertificateInfo::variableName);
         }},
        {"CFG_SSL_CCERT_INFO_VARIABLE_NAME", ZoltCRole::Name(),
         [](CLirraStdDocument& d, int index) {
             return RecordAt(d.GetLirraConfigs().ssl.clientCertificates, index,
                             &CertificateInfo::variableName);
         }},
        {"CFG_SSL_PKEY_INFO_VARIABLE_NAME", ZoltCRole::Name(),
         [](CLirraStdDocument& d, int index) {
             return RecordAt(d.GetLirraConfigs().ssl.clientPrivateKeys, index, &PrivateKeyInfo::variableName);
         }},
        // The DER file made of the record's file: its bytes are written.
        {"CFG_SSL_RCERT_INFO_PATH", ZoltCRole::File(),
         DerPath(&S::rootCertificates, CertificateSlot::Certificate)},
        {"CFG_SSL_CCERT_INFO_PATH", ZoltCRole::File(),
         DerPath(&S::clientCertificates, CertificateSlot::Certificate)},
        {"CFG_SSL_PKEY_INFO_PATH", ZoltCRole::File(),
         DerPath(&S::clientPrivateKeys, CertificateSlot::PrivateKey)},
    };
    return rows;
}

// The settings the model's table answers as stored, then the rows above.
const std::vector<KeyRow>& SslAnswers() {
    static const std::vector<KeyRow> rows = [] {
        std::vector<KeyRow> all;
        for (const NetAppKey<CLirraSSL>& entry : CLirraSSL::Keys()) {
            if (!(entry.flags & kKeyAnswered))
                continue;
            // The generator names a setting by its description parameter.
            const char* name = entry.parameter ? entry.parameter : entry.key;
            all.push_back({name, entry.CRole(), [name](CLirraStdDocument& d, int) {
                               return AnsweredValue(d.GetLirraConfigs().ssl, name);
                           }});
        }
        all.insert(all.end(), SslRows().begin(), SslRows().end());
        return all;
    }();
    return rows;
}

// A setting under the name it is asked by (the enable flag's is its box's).
template <class F> KeyRow ForwardingValue(F CLirraForwarding::*field) {
    return {NetAppAskedNameOf(field), FieldRole(field), [field](CLirraStdDocument& d, int) {
                return FieldAnswer<CLirraForwarding>(d.GetLirraConfigs().forwarding.*field);
            }};
}

template <class R, class F> KeyRow ForwardingRecord(std::vector<R> CLirraForwarding::*list, F R::*field) {
    return {NetAppStoredNameOf(field), FieldRole(field), [list, field](CLirraStdDocument& d, int index) {
                return RecordAt(d.GetLirraConfigs().forwarding.*list, index, field);
            }};
}

// A filter's number kept as text, "0" where none is given.
KeyRow ForwardingNumber(std::string ForwardingFilter::*field) {
    return {NetAppStoredNameOf(field), FieldRole(field), [field](CLirraStdDocument& d, int index) {
                const Answer text = RecordAt(d.GetLirraConfigs().forwarding.filters, index, field);
                if (index >= 0 && size_t(index) < d.GetLirraConfigs().forwarding.filters.size() &&
                    (d.GetLirraConfigs().forwarding.filters[size_t(index)].*field).empty())
                    return Answer::Text("0");
                return text;
            }};
}

// An address of a route or filter as "0x%08X" (an empty text is 0x00000000).
template <class R> KeyRow ForwardingAddress(std::vector<R> CLirraForwarding::*list, std::string R::*field) {
    return {NetAppStoredNameOf(field), FieldRole(field), [list, field](CLirraStdDocument& d, int index) {
                const std::vector<R>& records = d.GetLirraConfigs().forwarding.*list;
                if (index < 0 || size_t(index) >= records.size())
                    return Answer::None();
                return Answer::Text(IPv4Hex(records[size_t(index)].*field));
            }};
}

// The number of records of a list, under the name of the model's Count row.
template <class R> KeyRow ForwardingCount(std::vector<R> CLirraForwarding::*list) {
    return {NetAppCountKeyOf(list), kCountRole, [list](CLirraStdDocument& d, int) {
                return Answer::Int(int32_t((d.GetLirraConfigs().forwarding.*list).size()));
            }};
}

const std::vector<KeyRow>& ForwardingRows() {
    using F = CLirraForwarding;
    static const std::vector<KeyRow> rows = {
        ForwardingValue(&F::enable),
        ForwardingValue(&F::natConvert),
        ForwardingValue(&F::sessionWatch),
        ForwardingValue(&F::globalDevice),
        ForwardingValue(&F::natTableSize),
        ForwardingValue(&F::filterTableSize),
        ForwardingValue(&F::lifeTimeTcp),
        ForwardingValue(&F::lifeTimeUdp),
        ForwardingValue(&F::lifeTimeIcmp),
        ForwardingCount(&F::routes),
        ForwardingAddress(&F::routes, &ForwardingRoute::ipaddr),
        ForwardingAddress(&F::routes, &ForwardingRoute::subnet),
        ForwardingAddress(&F::routes, &ForwardingRoute::gateway),
        ForwardingRecord(&F::routes, &ForwardingRoute::device),
        ForwardingCount(&F::filters),
        ForwardingNumber(&ForwardingFilter::proto),
        ForwardingNumber(&ForwardingFilter::dstport),
        ForwardingNumber(&ForwardingFilter::type),
        ForwardingNumber(&ForwardingFilter::fwport),
        ForwardingRecord(&F::filters, &ForwardingFilter::unset),
        ForwardingRecord(&F::filters, &ForwardingFilter::icmp),
        ForwardingAddress(&F::filters, &ForwardingFilter::fwip),
    };
    return rows;
}

} // namespace

void LirraApp::AddSslRoles(RoleMap& roles) {
    for (const KeyRow& row : SslAnswers())
        AddRole(roles, row.key, row.role);
    for (const KeyRow& row : ForwardingRows())
        AddRole(roles, row.key, row.role);
}

void CLirraParams::ForEachSslKey(const KeySink& add) {
    for (const KeyRow& row : SslAnswers())
        add(&CLirraParams::SSL, row.key);
    for (const KeyRow& row : ForwardingRows())
        add(&CLirraParams::Forwarding, row.key);
}

int CLirraParams::SSL(const char* key, int index, int, void* value) {
    static const CLirraNameIndex keys = KeyIndex(SslAnswers());
    return Respond(SslAnswers(), keys, &CLirraStdDocument::IsSSLAvailable, m_document, key, index, value);
}

int CLirraParams::Forwarding(const char* key, int index, int, void* value) {
    static const CLirraNameIndex keys = KeyIndex(ForwardingRows());
    return Respond(ForwardingRows(), keys, &CLirraStdDocument::IsForwardingAvailable, m_document, key, index,
                   value);
}

std::string CLirraStdDocument::GetDerFile(const std::string& path, CertificateSlot slot) {
    const std::string file = path.empty() ? path : ResolveProjectPath(path);
    return DerFileOf(file, slot, m_derFiles, [this](const std::string& text) {
        // A headless run is never held up by a box: the text is a line of the output.
        if (m_messages && m_messages->Attended())
            m_messages->Report(text, MB_TOPMOST | MB_ICONERROR);
        else
            LogLine(GetLog(), text, ZOLTP_LOG_ERROR);
    });
}
