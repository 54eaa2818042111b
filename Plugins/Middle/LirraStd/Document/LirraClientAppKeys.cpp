// The value providers of the client applications and the file system: one
// table per application, each key with its answer and what it answers when
// the project has no model of the application. A key answered as it is
// stored has no row: its entry in the model's table says so.

#include "LirraAppSupport.h"
#include "LirraParams.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"

using namespace LirraApp;

namespace {

// Three of the answers a row can give when the project has no model. kZero and kEmpty write a
// value; kUntouched reports the key as answered but writes nothing. A row that names no such
// answer falls back to Answer::None, so its query returns 0. The tables copy these constants on
// their first call, so that call must come after this file's constants are initialised.
const Answer kZero = Answer::Int(0);
const Answer kEmpty = Answer::Text("");
const Answer kUntouched = Answer::Untouched();

// The ID of template socket 0 of the description's IPv4 category; "" without the category.
template <class M> Reply<M> IPv4SocketId() {
    // No socket where the description's category has none.
    const ZoltCRole optionalId{ZoltCRoleKind::kIdName, ZoltCType::kNone, true};
    // The socket comes from the document's settings, not from the application's element, so
    // q.element plays no part. There are three outcomes: no IPv4 category answers an empty text, a
    // category without sockets is not answered at all, and otherwise the first socket's ID is
    // given whatever the index.
    return {optionalId, [](const Query<M>& q) {
                const DEXML::CZoltDexmlIPVer* ipv4 = q.document.GetLirraSettings().GetIPVer(false);
                if (!ipv4)
                    return Answer::Text("");
                const auto& sockets = ipv4->GetSockets();
                return sockets.empty() ? Answer::None() : Answer::Text(sockets.front().socid());
            }};
}

// The ID of one MQTT client's object: the template of that ID numbered with
// the client (the index); answered untouched when no template has the ID.
template <class T> Reply<CLirraMqttc> PerClientId(const char* id) {
    // The lambda keeps only the pointer to id, and the table holding it lives until the program
    // ends, so pass a string literal. The index is appended as it comes, without a check against
    // the number of clients.
    return {ZoltCRole::IdName(), [id](const Query<CLirraMqttc>& q) {
                // The template lookup only tests that the ID exists; the text is built from id
                // itself. For "ID_MQTTC_FLG" and index 2 the answer is "ID_MQTTC_FLG2".
                // NumberedCopy builds its IDs with the same Numbered, so a change to the format
                // has to stay in that one function.
                return NamedTemplate<T>(q.element, id) ? Answer::Text(Numbered(id, q.index))
                                                       : Answer::Untouched();
            }};
}

// Without a model the retry count answers 10 and the sample output 0, while the other rows stay
// unanswered. The sample's function name and flag are fixed to template 0, but the task ID follows
// the query's index: index 1 asks for the second task's ID and still gets the first task's
// function.
const Provider<CLirraDhcpCli>& DhcpClientKeys() {
    using M = CLirraDhcpCli;
    // The name finds both the model and the description's element, so it must match the name the
    // model is held under. If it does not, or the model is of another class, every row gives its
    // answer for a missing model.
    static const Provider<M> provider{"DHCPClient",
                                      {
                                          StoredRow(&M::retryCount, Answer::Int(10)),
                                          WhenEnabledRow(&M::sampleOutput),
                                          {"CFG_LIRRA_DHCPC_SAMPLE_TASK", TaskFunction<M>(0)},
                                          {"CFG_LIRRA_DHCPC_SAMPLE_TSKID", TemplateId<M, CZoltTask>()},
                                          {"CFG_LIRRA_DHCPC_SAMPLE_FLG", TemplateId<M, CZoltEventFlag>(0)},
                                          {"CFG_LIRRA_DHCPC_SOCID", IPv4SocketId<M>()},
                                      }};
    return provider;
}

// The SSL flag depends on the installed extension and not on the enable flag. Without the
// extension it answers 0 even if the model stores true; with it, a disabled client still answers
// what is stored.
const Provider<CLirraFtpc>& FtpClientKeys() {
    using M = CLirraFtpc;
    static const Provider<M> provider{"FTPc",
                                      {
                                          UseRow<M>(),
                                          WhenSslRow(&M::ssl),
                                      }};
    return provider;
}

// The socket ID is that of template 0 for every index. If the model, the element or the template
// is missing, the query returns 0 and the caller's value stays.
const Provider<CLirraTftpc>& TftpClientKeys() {
    using M = CLirraTftpc;
    static const Provider<M> provider{"TFTPc",
                                      {
                                          UseRow<M>(),
                                          {"CFG_LIRRA_TFTPC_SOCID", TemplateId<M, CZoltSocket>(0)},
                                      }};
    return provider;
}

const Provider<CLirraBootpc>& BootpClientKeys() {
    using M = CLirraBootpc;
    // The final false skips the element lookup, and nullptr only fills the place before it.
    // Queries then carry a null element, so a TemplateId or TaskFunction row added here would
    // never find a template.
    static const Provider<M> provider{"BOOTPc",
                                      {
                                          UseRow<M>(),
                                      },
                                      nullptr,
                                      false};
    return provider;
}

// The task count comes from the document's kernel limit, not from the model. Buffer rows take the
// index as the buffer number: with two buffers, index 2 is not answered, whereas a missing model
// answers an empty ID and size 0. The nullopt roles keep both buffer keys out of the role map,
// though queries still answer them.
const Provider<CLirraBSDwrp>& BsdWrapperKeys() {
    using M = CLirraBSDwrp;
    static const Provider<M> provider{
        "BSDwrp",
        {
            UseRow<M>(),
            {"CFG_LIRRA_BSDWRP_TSKS_NUM",
             {kCountRole, [](const Query<M>& q) { return Answer::Int(q.document.GetKernelTaskIdMax()); }},
             kZero},
            {"CFG_LIRRA_BSDWRP_BUFS_NUM", RecordCount(&M::buffers), kZero},
            // No generator writes the buffers.
            {"CFG_LIRRA_BSDWRP_BUF_ID", RecordField(&M::buffers, &BSDwrpBuffer::id, std::nullopt), kEmpty},
            {"CFG_LIRRA_BSDWRP_BUF_SIZE", RecordField(&M::buffers, &BSDwrpBuffer::size, std::nullopt), kZero},
        },
        nullptr,
        false};
    return provider;
}

// Header rows take the index as the header number and are not answered past the list. Without a
// model the name and value count as answered but leave the caller's text alone, while the two
// flags answer 0.
const Provider<CLirraHttpc>& HttpClientKeys() {
    using M = CLirraHttpc;
    static const Provider<M> provider{
        "HTTPc",
        {
            UseRow<M>(),
            WhenSslRow(&M::ssl),
            {"CFG_LIRRA_HTTPC_CHDR_NAME", RecordField(&M::headers, &CustomHeader::name), kUntouched},
            {"CFG_LIRRA_HTTPC_CHDR_VALUE", RecordField(&M::headers, &CustomHeader::value), kUntouched},
            {"CFG_LIRRA_HTTPC_CHDR_REQUEST", RecordField(&M::headers, &CustomHeader::request), kZero},
            {"CFG_LIRRA_HTTPC_CHDR_RESPONSE", RecordField(&M::headers, &CustomHeader::response), kZero},
            {"CFG_LIRRA_HTTPC_MPFID",
             {ZoltCRole::IdName(),
              [](const Query<M>& q) {
                  // This pool belongs to the settings, not to the templates of the application's
                  // element, so the ID is found even when the description has no such element. The
                  // model must still exist.
                  return Answer::Text(q.document.GetLirraSettings().GetHttpcMemPool().mpfid());
              }}},
        }};
    return provider;
}

// One row does not mean one key: Respond also answers entries of the model's table marked
// kKeyAnswered. Without a model, those answer 0 or an empty text only if they carry all bits of
// kKeyAnsweredZero.
const Provider<CLirraPing>& PingKeys() {
    using M = CLirraPing;
    static const Provider<M> provider{"Ping", {UseRow<M>()}, nullptr, false};
    return provider;
}

const Provider<CLirraFfsys>& FileSystemKeys() {
    using M = CLirraFfsys;
    // The include file's key is spelled out here instead of being taken from the model's entry,
    // but its C role still comes from that entry.
    static const Provider<M> provider{"FFSYS",
                                      {
                                          UseRow<M>(),
                                          {"CFG_LIRRA_FFSYS_OTHER_INC", Field(&M::includeFile)},
                                      },
                                      nullptr,
                                      false};
    return provider;
}

const Provider<CLirraSmtpua>& SmtpKeys() {
    using M = CLirraSmtpua;
    static const Provider<M> provider{"SMTPua",
                                      {
                                          UseRow<M>(),
                                          WhenSslRow(&M::ssl),
                                          {"CFG_LIRRA_SMTPUA_SOCID", TemplateId<M, CZoltSocket>(0)},
                                      }};
    return provider;
}

// Without a model the socket ID answers an empty text, unlike SMTP's, which is not answered. With
// a model but no socket template, neither is answered.
const Provider<CLirraPop3c>& Pop3Keys() {
    using M = CLirraPop3c;
    static const Provider<M> provider{
        "POP3c",
        {
            UseRow<M>(),
            // Named without the C of POP3C, as the stack's sources spell it.
            {"CFG_LIRRA_POP3_AUTH_PBS", FieldWhenEnabled(&M::popBeforeSmtp), kZero},
            WhenSslRow(&M::ssl),
            {"CFG_LIRRA_POP3C_SOCID", TemplateId<M, CZoltSocket>(0), kEmpty},
        }};
    return provider;
}

// As for DHCP, only the sample's task ID follows the index; its function, flag and socket are
// fixed to template 0. The sample output reads 0 while the client is disabled.
const Provider<CLirraSntpc>& SntpClientKeys() {
    using M = CLirraSntpc;
    static const Provider<M> provider{"SNTPc",
                                      {
                                          UseRow<M>(),
                                          WhenEnabledRow(&M::sampleOutput),
                                          {"CFG_LIRRA_SNTPC_SAMPLE_TASK", TaskFunction<M>(0)},
                                          {"CFG_LIRRA_SNTPC_SAMPLE_TSKID", TemplateId<M, CZoltTask>()},
                                          {"CFG_LIRRA_SNTPC_SAMPLE_FLG", TemplateId<M, CZoltEventFlag>(0)},
                                          {"CFG_LIRRA_SNTPC_SOCID", TemplateId<M, CZoltSocket>(0)},
                                      }};
    return provider;
}

// Each object row follows the index in description order, so the task function and task ID of one
// index belong to the same template. With two tasks, indexes 0 and 1 are answered and 2 returns 0.
// The enable flag does not affect these rows.
const Provider<CLirraRSTP>& RstpKeys() {
    using M = CLirraRSTP;
    static const Provider<M> provider{"RSTP",
                                      {
                                          UseRow<M>(),
                                          {"CFG_LIRRA_RSTP_TASK", TaskFunction<M>()},
                                          {"CFG_LIRRA_RSTP_TSKID", TemplateId<M, CZoltTask>()},
                                          {"CFG_LIRRA_RSTP_SEMID", TemplateId<M, CZoltSemaphore>()},
                                          {"CFG_LIRRA_RSTP_FLGID", TemplateId<M, CZoltEventFlag>()},
                                          {"CFG_LIRRA_RSTP_MBXID", TemplateId<M, CZoltMailbox>()},
                                      }};
    return provider;
}

// The per-client rows look templates up by these exact IDs. If the description lacks one, the key
// counts as answered but nothing is written; without a model it is not answered.
const Provider<CLirraMqttc>& MqttClientKeys() {
    using M = CLirraMqttc;
    static const Provider<M> provider{
        "MQTTc",
        {
            UseRow<M>(),
            // Answered as stored: the MQTT client checks SSL itself.
            StoredRow(&M::clientId, kUntouched),
            StoredRow(&M::receiveCallback, kUntouched),
            {"CFG_LIRRA_MQTTC_SND_TSKID", PerClientId<CZoltTask>("ID_MQTTC_SND_TSK")},
            {"CFG_LIRRA_MQTTC_RCV_TSKID", PerClientId<CZoltTask>("ID_MQTTC_RCV_TSK")},
            {"CFG_LIRRA_MQTTC_APPRCV_TSKID", PerClientId<CZoltTask>("ID_MQTTC_APPRCV_TSK")},
            {"CFG_LIRRA_MQTTC_SEMID", PerClientId<CZoltSemaphore>("ID_MQTTC_LOC_SEM")},
            {"CFG_LIRRA_MQTTC_FLGID", PerClientId<CZoltEventFlag>("ID_MQTTC_FLG")},
            {"CFG_LIRRA_MQTTC_SND_MPFID", PerClientId<CZoltFixedMemPool>("ID_MQTTC_SND_MPF")},
            {"CFG_LIRRA_MQTTC_RCV_MPFID", PerClientId<CZoltFixedMemPool>("ID_MQTTC_RCV_MPF")},
            {"CFG_LIRRA_MQTTC_SOCID", PerClientId<CZoltSocket>("ID_MQTTC_SOC")},
        }};
    return provider;
}

} // namespace

// AddRole uses emplace, so the first role stored for a key stays and the order of these calls
// decides between duplicates. Within one provider the rows come before the table's entries.
void LirraApp::AddClientRoles(RoleMap& roles) {
    DhcpClientKeys().AddRoles(roles);
    FtpClientKeys().AddRoles(roles);
    TftpClientKeys().AddRoles(roles);
    BootpClientKeys().AddRoles(roles);
    BsdWrapperKeys().AddRoles(roles);
    HttpClientKeys().AddRoles(roles);
    PingKeys().AddRoles(roles);
    FileSystemKeys().AddRoles(roles);
    SmtpKeys().AddRoles(roles);
    Pop3Keys().AddRoles(roles);
    SntpClientKeys().AddRoles(roles);
    RstpKeys().AddRoles(roles);
    MqttClientKeys().AddRoles(roles);
}

// Each line pairs a query method with the table that method responds from. Keep the pairs in step
// with the methods below, or keys are listed for a method that does not answer them. A new
// provider needs a line here, one in AddClientRoles and its own method.
void CLirraParams::ForEachClientAppKey(const KeySink& add) {
    AddKnownKeys(add, &CLirraParams::DHCPClient, DhcpClientKeys());
    AddKnownKeys(add, &CLirraParams::FTPc, FtpClientKeys());
    AddKnownKeys(add, &CLirraParams::TFTPc, TftpClientKeys());
    AddKnownKeys(add, &CLirraParams::BOOTPc, BootpClientKeys());
    AddKnownKeys(add, &CLirraParams::BSDwrp, BsdWrapperKeys());
    AddKnownKeys(add, &CLirraParams::HTTPc, HttpClientKeys());
    AddKnownKeys(add, &CLirraParams::Ping, PingKeys());
    AddKnownKeys(add, &CLirraParams::FFSYS, FileSystemKeys());
    AddKnownKeys(add, &CLirraParams::SMTPua, SmtpKeys());
    AddKnownKeys(add, &CLirraParams::POP3c, Pop3Keys());
    AddKnownKeys(add, &CLirraParams::SNTPc, SntpClientKeys());
    AddKnownKeys(add, &CLirraParams::RSTP, RstpKeys());
    AddKnownKeys(add, &CLirraParams::MQTTc, MqttClientKeys());
}

// The unnamed third argument is ignored here and in the methods that follow. An unanswered key
// returns 0 and leaves value as it was.
int CLirraParams::DHCPClient(const char* key, int index, int, void* value) {
    return DhcpClientKeys().Respond(m_document, key, index, value);
}

int CLirraParams::FTPc(const char* key, int index, int, void* value) {
    return FtpClientKeys().Respond(m_document, key, index, value);
}

int CLirraParams::TFTPc(const char* key, int index, int, void* value) {
    return TftpClientKeys().Respond(m_document, key, index, value);
}

int CLirraParams::BOOTPc(const char* key, int index, int, void* value) {
    return BootpClientKeys().Respond(m_document, key, index, value);
}

// The index picks a buffer for the ID and size keys and has no effect on the two counts.
int CLirraParams::BSDwrp(const char* key, int index, int, void* value) {
    return BsdWrapperKeys().Respond(m_document, key, index, value);
}

int CLirraParams::HTTPc(const char* key, int index, int, void* value) {
    return HttpClientKeys().Respond(m_document, key, index, value);
}

int CLirraParams::Ping(const char* key, int index, int, void* value) {
    return PingKeys().Respond(m_document, key, index, value);
}

int CLirraParams::FFSYS(const char* key, int index, int, void* value) {
    return FileSystemKeys().Respond(m_document, key, index, value);
}

int CLirraParams::SMTPua(const char* key, int index, int, void* value) {
    return SmtpKeys().Respond(m_document, key, index, value);
}

int CLirraParams::POP3c(const char* key, int index, int, void* value) {
    return Pop3Keys().Respond(m_document, key, index, value);
}

int CLirraParams::SNTPc(const char* key, int index, int, void* value) {
    return SntpClientKeys().Respond(m_document, key, index, value);
}

int CLirraParams::RSTP(const char* key, int index, int, void* value) {
    return RstpKeys().Respond(m_document, key, index, value);
}

// The index is the client's number for the object IDs; stored fields of the model ignore it.
int CLirraParams::MQTTc(const char* key, int index, int, void* value) {
    return MqttClientKeys().Respond(m_document, key, index, value);
}
