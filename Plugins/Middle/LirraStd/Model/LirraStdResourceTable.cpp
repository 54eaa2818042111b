#include "LirraStdResourceTable.h"

#include "PluginFramework/ZoltpModuleResource.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiTexts.h"

#include "PluginFramework/ZoltpResourceTable.h"

namespace {

const Platform::ResourceTable kPluginTexts = ZoltpBuiltInTable({
    {IDS_LIRRA_PLUGIN_NAME, "TCP/IP"},
    {IDS_LIRRA_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
    {IDS_LIRRA_MEMORY_USAGE, "TCP/IP"},
    {IDS_LIRRA_GENERATE_SUCCESS, "成功"},
    {IDS_LIRRA_GENERATE_FAILURE, "失敗"},
    {IDS_LIRRA_PPP_UART_INVALID, "%s に割り当てたUARTデバイスIDが無効です。( UARTデバイスID: %s )"},
    {IDS_LIRRA_PPP_UART_SHARED,
     "UARTデバイスIDを複数のPPPデバイスに割り当てることはできません。( UARTデバイスID: %s )"},
    {IDS_LIRRA_PPP_USER_EMPTY, "%s : ユーザー名が空白です。"},
    {IDS_LIRRA_PPP_PASSWORD_EMPTY, "%s : パスワードが空白です。"},
    {IDS_LIRRA_PPP_DIAL_EMPTY, "%s : ダイアルが空白です。"},
    {IDS_LIRRA_RAW_NEEDS_INTERFACE,
     "RAWソケットはインタフェース・Ethernetタイプの指定が必須です。( ソケットID: %s )"},
    {IDS_LIRRA_RAW_ONE_PER_DEVICE, "RAWソケットは1デバイス1ソケットで作成してください。( %s )"},
    {IDS_LIRRA_SNMP_SYSDESCR_EMPTY, "[SNMP] MIBシステム設定のsysDescrが空白です。"},
    {IDS_LIRRA_SNMP_SYSOBJECTID_EMPTY, "[SNMP] MIBシステム設定のsysObjectIDが空白です。"},
    {IDS_LIRRA_SNMP_SYSCONTACT_EMPTY, "[SNMP] MIBシステム設定のsysContactが空白です。"},
    {IDS_LIRRA_SNMP_SYSNAME_EMPTY, "[SNMP] MIBシステム設定のsysNameが空白です。"},
    {IDS_LIRRA_SNMP_SYSLOCATION_EMPTY, "[SNMP] MIBシステム設定のsysLocationが空白です。"},
    {IDS_LIRRA_SNMP_SYS_TOO_LONG,
     "[SNMP] MIBシステム設定の%s文字列長はMIBオブジェクトのデータサイズ以下にしてください。"},
    {IDS_LIRRA_TELNETD_NO_LOGIN_USER,
     "[Telnetd] Loginプロンプトが有効ですが，ログインユーザが見つかりません。"},
    {IDS_LIRRA_DHCPD_NO_SERVER, "[DHCPd] 1つ以上のサーバーが必要です。"},
    {IDS_LIRRA_TFTPD_NO_SERVER, "[TFTPd] １つ以上のサーバーが必要です。"},
    {IDS_LIRRA_SNTPD_NO_SERVER, "[SNTPd] １つ以上のサーバーが必要です。"},
    {IDS_LIRRA_SMTPUA_BOUNDARY, "[SMTPua] 「MIME boundary」は1文字以上～70文字以内で設定してください。"},
    {IDS_LIRRA_SMTPUA_NEEDS_FFSYS,
     "[SMTPua] SMTP User Agentを使用するにはファイルシステムを有効にしてください。"},
    {IDS_LIRRA_FTPD_NEEDS_FFSYS, "[FTPd] FTPサーバーを使用するにはファイルシステムを有効にしてください。"},
    {IDS_LIRRA_FTPC_NEEDS_FFSYS,
     "[FTPc] FTPクライアントを使用するにはファイルシステムを有効にしてください。"},
    {IDS_LIRRA_TFTPD_NEEDS_FFSYS, "[TFTPd] TFTPサーバーを使用するにはファイルシステムを有効にしてください。"},
    {IDS_LIRRA_TFTPC_NEEDS_FFSYS,
     "[TFTPc] TFTPクライアントを使用するにはファイルシステムを有効にしてください。"},
    {IDS_LIRRA_DHCPD_OPT_NO_ORDER, "[DHCPd] バイナリ形式のオプション %s にバイトオーダーがありません。"},
    {IDS_LIRRA_DHCPD_MAC_FORMAT, "[DHCPd] MACアドレスが\"XX-XX-XX-XX-XX-XX\"形式になっていません。(%s)"},
    {IDS_LIRRA_POP3C_NEEDS_FFSYS,
     "[POP3c] POP3クライアントを使用するにはファイルシステムを有効にしてください。"},
    {IDS_LIRRA_APP_IF_MISSING, "[%s]登録されたネットワークインタフェースが存在しない。(%s)"},
    {IDS_LIRRA_APP_NEEDS_SSL, "[%s]SSL対応プロトコルを使用する場合、SSLを有効にしてください。"},
    {IDS_LIRRA_SNTPC_SAMPLE, "[SNTPc] サンプルタスクの設定が正しくありません。"},
    {IDS_LIRRA_DHCPC_SAMPLE, "[DHCPc] サンプルタスクの設定が正しくありません。"},
    {IDS_LIRRA_AUTH_CALLBACK, "[%s] ユーザ認証コールバックの関数名が不正です。"},
    {IDS_LIRRA_FWD_GLOBAL_IF_MISSING, "ネットワークインタフェース削除によって転送機能で選択しているグロー"
                                      "バルインタフェースのデータが存在しません。（%s）"},
    {IDS_LIRRA_FWD_ROUTE_IF_MISSING, "ネットワークインタフェース削除によって転送機能で登録しているルーテ"
                                     "ィングテーブルのインタフェースのデータが存在しません。（%s）"},
    {IDS_LIRRA_SSL_VERSION_RANGE, "使用するSSLバージョンと切断対象とするSSLバージョンの範囲が不正です。"},
    {IDS_LIRRA_FILE_NODE_MISSING, "エラー: ファイル \"%s\" に %s 要素がありません。"},
    {IDS_LIRRA_PROJECT_UNREADABLE, "エラー: プロジェクトファイル \"%s\" のTCP/IPの設定を読み込めません。"},
    {IDS_LIRRA_CERT_FILE_UNREADABLE, "エラー: 証明書または鍵のファイル \"%s\" を読み込めません。(%s)"},
    {IDS_LIRRA_CERT_DECODE_FAILED, "エラー: 証明書または鍵のファイル \"%s\" を復号できません。(%s)"},
    {IDS_LIRRA_DER_FILE_FAILED,
     "エラー: 証明書または鍵のファイル \"%s\" のDERファイルを作成できません。(%s)"},
    {IDS_LIRRA_CERT_NO_PEM_LINE, "\"-----BEGIN\" の行が PEM の行ではありません。"},
    {IDS_LIRRA_CERT_NO_PEM_END,
     "PEM ブロック \"-----BEGIN %s-----\" に \"-----END %s-----\" の行がありません。"},
    {IDS_LIRRA_CERT_ENCRYPTED, "暗号化された鍵です。ターゲットには暗号化されていない鍵が必要です。"},
    {IDS_LIRRA_CERT_PEM_HEADERS, "PEM ブロックにヘッダがあり、ターゲットでは使えません。"},
    {IDS_LIRRA_CERT_NOT_BASE64,
     "PEM ブロックが Base64 ではありません (Base64 以外の文字か、4 の倍数でない長さ)。"},
    {IDS_LIRRA_CERT_NO_DER, "PEM ブロックに DER の証明書も鍵もありません。"},
    {IDS_LIRRA_CERT_NOT_PEM_OR_DER, "PEM でも DER でもありません。"},
    {IDS_LIRRA_CERT_SEVERAL_BLOCKS,
     "PEM ブロックが %s 個あります (%s)。1 つのファイルには証明書か鍵を 1 つだけ入れてください。"},
    {IDS_LIRRA_CERT_WRONG_KIND, "%sが入っています。ここには%sが必要です。"},
    {IDS_LIRRA_CERT_LABEL_MISMATCH, "PEM ブロック \"%s\" に%sが入っています。"},
    {IDS_LIRRA_CERT_DECODER_FAILED, "復号できません (%s)。"},
    {IDS_LIRRA_CERT_NO_FILE, "ファイルが指定されていません。"},
    {IDS_LIRRA_CERT_READ_FAILED, "ファイルを読み込めません (%s)。"},
    {IDS_LIRRA_CERT_TOO_LARGE, "証明書は %s バイトで、CFG_LIRRA_SSL_CERT_SIZE を超えています。"},
    {IDS_LIRRA_CERT_TOO_MANY_ROOTS, "ルート証明書が %s 個あり、CFG_LIRRA_SSL_CA_CERT_MAX を超えています。"},
    {IDS_LIRRA_CERT_KIND_CERTIFICATE, "X.509 証明書"},
    {IDS_LIRRA_CERT_KIND_RSA_KEY, "RSA 秘密鍵"},
    {IDS_LIRRA_CERT_KIND_OTHER_KEY, "%s の秘密鍵"},
    {IDS_LIRRA_CERT_KIND_PUBLIC_KEY, "公開鍵"},
    {IDS_LIRRA_CERT_KIND_UNKNOWN, "証明書でも鍵でもないデータ"},
    {IDS_LIRRA_CERT_LIBRARY, "%s"},
    {IDS_LIRRA_INSTALLATION_UNUSABLE, "エラー: TCP/IPのインストールのファイル \"%s\" を使えません。(%s)"},
    {IDS_LIRRA_OBJECT_MISSING, "%s %s が必要ですが、カーネルにありません。"},
    {IDS_LIRRA_OBJECT_DIFFERS, "%s %s には %s が必要ですが、カーネルでは %s です。"},
    {IDS_LIRRA_KIND_TASK, "タスク"},
    {IDS_LIRRA_KIND_SEMAPHORE, "セマフォ"},
    {IDS_LIRRA_KIND_EVENTFLAG, "イベントフラグ"},
    {IDS_LIRRA_KIND_MAILBOX, "メールボックス"},
    {IDS_LIRRA_KIND_FIXEDMEMPOOL, "固定長メモリプール"},
    {IDS_LIRRA_KIND_ISR, "割込みサービスルーチン"},
    {IDS_LIRRA_OBJECT_LEFT, "%s %s を必要としませんが、カーネルに残っています。"},
    {IDS_LIRRA_OBJECT_LEFT_UNUSED, "どのインタフェースも使っていませんが、カーネルに %s %s が残っています。"},
    {IDS_LIRRA_SOCKET_MISSING, "ソケット %s が必要ですが、ソケットの一覧にありません。"},
    {IDS_LIRRA_TOO_MANY_INTERFACES, "インタフェースが %s 個あります (最大 %s 個)。"},
    {IDS_LIRRA_VALUE_IPV4, "IPv4アドレスではありません。"},
    {IDS_LIRRA_VALUE_IPV6, "IPv6アドレスではありません。"},
    {IDS_LIRRA_VALUE_MAC, "MACアドレス (XX-XX-XX-XX-XX-XX) ではありません。"},
    {IDS_LIRRA_VALUE_DEVICE, "このスタックのデバイス (%s) ではありません。"},
    {IDS_LIRRA_VALUE_INTERFACE, "どのインタフェース (%s) でもありません。"},
    {IDS_LIRRA_VALUE_TOTAL, "合計 %s が範囲 0～%s の外です。"},
    {IDS_LIRRA_VALUE_TEXT_CHOICE, "どの選択肢 (%s) でもありません。"},
    {IDS_LIRRA_VALUE_NAME_TAKEN, "%s と同じ名前です。"},
    {IDS_LIRRA_VALUE_ADDRESS_NEEDED, "指定したアドレスを使う設定ですが、アドレスがありません。"},
});

// With the windows' texts.
const Platform::ResourceTable kTable = [] {
    Platform::ResourceTable table = kPluginTexts;
    LirraAddUiTexts(table);
    return table;
}();

} // namespace

const Platform::ResourceTable& LirraStdResourceTable() {
    return kTable;
}

HMODULE LirraStdRegisterResources() {
    return ZoltpRegisterModuleResources(&kTable, "LirraStd");
}
