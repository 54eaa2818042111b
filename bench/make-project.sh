#!/usr/bin/env bash
# Writes a project with COUNT kernel objects spread evenly over fifteen kinds
# (tasks, semaphores, event flags, data queues, mailboxes, mutexes, message
# buffers, rendezvous ports, both memory pools, cyclic and alarm handlers,
# interrupt handlers, ISRs, device drivers) for the RZ/A2M sample board, with
# the OS timer's ISR the CPU's defaults ask for. Interrupt handlers take the
# chip's interrupt IDs 32 to 511 once each; past them the kind's share goes
# to semaphores. With KIND, all COUNT objects are of that one kind (at most
# 480 interrupt handlers).
#   make-project.sh COUNT [KIND] > project.tvc
#   KIND: task semaphore eventflag dataqueue mailbox mutex msgbuffer rendezvous
#         fixedpool variablepool cyclic alarm inthandler isr device
# With "net", writes the network sample (samples/RZA2M-Net) with COUNT more
# records in one of the TCP/IP stack's lists: user sockets, the HTTP
# server's contents (CGI functions, so no file is read), the HTTP client's
# custom headers, the Telnet shell's commands or login users, the FTP
# server's login users, the SNMP agent's communities, managers or trap
# destinations, the forwarding's
# routes or filters (forwarding turned on), the reserved addresses (leases)
# of a DHCP server (the server turned on, on the first interface, with its
# socket and kernel objects, 253 leases), or SSL client certificates (the
# sample's certificate file under other names). The interfaces (at most 4),
# a DHCP server's options (one for each of 7 codes) and the SSL root
# certificates (at most 16) are bounded by the description. The project refers to files beside the sample (the HTTP
# server's page, the certificate): copy them too.
#   make-project.sh net KIND COUNT > project.tvc
#   KIND: sockets contents headers commands users ftpusers communities managers
#         traps routes filters leases certificates
# With "apps", the same on the project with every application on
# (tests/generation/data/apps, its files named by absolute paths), so that the
# SNMP agent's managers or trap destinations, the FTP server's login users, the
# HTTP client's headers and SSL client private keys (a key of the fuzz seeds
# under other names) are generated too.
#   make-project.sh apps KIND COUNT > project.tvc
#   KIND: managers traps ftpusers headers keys
set -euo pipefail
usage="usage: make-project.sh COUNT [KIND] | make-project.sh net|apps KIND COUNT"
if [ "${1:-}" = net ] || [ "${1:-}" = apps ]; then
  mode=$1
  kind=${2:?$usage}
  count=${3:?$usage}
  root=$(cd "$(dirname "$0")/.." && pwd)
  source=$root/samples/RZA2M-Net/KuvoProject.tvc
  [ "$mode" = net ] || source=$root/tests/generation/data/apps/KuvoProject.tvc
  case "$mode $kind" in
    "net sockets") before='<Socket CFG_LIRRA_SOCID="ID_SOC1"' ;;
    "net contents") before='</HTTPd>' ;;
    "net commands") before='</Telnetd>' ;;
    "net users") before='<CFG_LIRRA_SH_USE_AUTHCBK>' ;;
    "net communities") before='</SNMP>' ;;
    "net routes" | "net filters") before='</FORWARDING>' ;;
    "net leases") before='</DHCPd>' ;;
    "net certificates") before='</SSL>' ;;
    *" managers" | *" traps") before='</SNMP>' ;;
    *" ftpusers") before='</FTPd>' ;;
    *" headers") before='</HTTPc>' ;;
    "apps keys") before='</SSL>' ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  LC_ALL=C exec awk -v kind="$kind" -v count="$count" -v before="$before" -v root="$root" '
    # The part the list belongs to, turned on.
    kind ~ /^(routes|filters)$/ { sub(/<FORWARDING enable="false">/, "<FORWARDING enable=\"true\">") }
    # The fixture names its files from its own folder.
    { gsub(/\.\.\/\.\.\/\.\.\/\.\.\//, root "/") }
    kind == "leases" {
      sub(/<DHCPd enable="false">/, "<DHCPd enable=\"true\">")
      sub(/<CFG_LIRRA_DHCPD_USE>false</, "<CFG_LIRRA_DHCPD_USE>true<")
    }
    kind == "leases" && index($0, "</Kernel>") {
      # The server'"'"'s kernel objects.
      printf "    <Task name=\"\" externaluse=\"true\" objname=\"dhcps\" CFG_TSKID=\"ID_DHCPS_TSK1\">\n      <CFG_TASK>dhcps_tsk1</CFG_TASK>\n      <CFG_ITSKPRI>6</CFG_ITSKPRI>\n      <CFG_TSKEXINF>0</CFG_TSKEXINF>\n      <CFG_TSKATR>0</CFG_TSKATR>\n      <CFG_STKSZ>2048</CFG_STKSZ>\n    </Task>\n"
      printf "    <Task name=\"\" externaluse=\"true\" objname=\"dhcps_rcv\" CFG_TSKID=\"ID_DHCPS_RCV_TSK1\">\n      <CFG_TASK>dhcps_rcv_tsk</CFG_TASK>\n      <CFG_ITSKPRI>5</CFG_ITSKPRI>\n      <CFG_TSKEXINF>1</CFG_TSKEXINF>\n      <CFG_TSKATR>0</CFG_TSKATR>\n      <CFG_STKSZ>1024</CFG_STKSZ>\n    </Task>\n"
      printf "    <Mailbox name=\"\" externaluse=\"true\" objname=\"dhcps\" CFG_MBXID=\"ID_DHCPS_MBX1\">\n      <CFG_MBXATR>0</CFG_MBXATR>\n      <CFG_MAXMPRI>1</CFG_MAXMPRI>\n    </Mailbox>\n"
      printf "    <FixedMemPool name=\"\" externaluse=\"true\" objname=\"dhcps\" CFG_MPFID=\"ID_DHCPS_MPF1\">\n      <CFG_MPFATR>0</CFG_MPFATR>\n      <CFG_BLKCNT>4</CFG_BLKCNT>\n      <CFG_BLKSZ>576</CFG_BLKSZ>\n      <CFG_MPFDIRECT>true</CFG_MPFDIRECT>\n      <CFG_MPFEXP/>\n    </FixedMemPool>\n"
    }
    kind == "leases" && index($0, "<Socket CFG_LIRRA_SOCID=\"ID_SOC1\"") {
      # The server'"'"'s own socket.
      printf "    <Socket CFG_LIRRA_SOCID=\"ID_SOC_DHCPD1\" externaluse=\"true\">\n      <CFG_LIRRA_SOC_BINDIF>Ethernet0</CFG_LIRRA_SOC_BINDIF>\n      <CFG_LIRRA_SOC_IPVER>0</CFG_LIRRA_SOC_IPVER>\n      <CFG_LIRRA_SOCPROTO>17</CFG_LIRRA_SOCPROTO>\n      <CFG_LIRRA_SOCPORT>67</CFG_LIRRA_SOCPORT>\n      <CFG_LIRRA_SOC_SNDBUF>1024</CFG_LIRRA_SOC_SNDBUF>\n      <CFG_LIRRA_SOC_RCVBUF>1024</CFG_LIRRA_SOC_RCVBUF>\n      <CFG_LIRRA_SOC_SNDTMO>-1</CFG_LIRRA_SOC_SNDTMO>\n      <CFG_LIRRA_SOC_RCVTMO>-1</CFG_LIRRA_SOC_RCVTMO>\n      <CFG_LIRRA_SOC_CONTMO>-1</CFG_LIRRA_SOC_CONTMO>\n      <CFG_LIRRA_SOC_CLSTMO>-1</CFG_LIRRA_SOC_CLSTMO>\n    </Socket>\n"
    }
    index($0, before) && !done {
      done = 1
      if (kind == "leases")
        printf "        <Server>\n          <CFG_LIRRA_DHCPD_LEASE_NUM>%d</CFG_LIRRA_DHCPD_LEASE_NUM>\n          <CFG_LIRRA_DHCPD_BINDIF>ID_NETIF_DEV1</CFG_LIRRA_DHCPD_BINDIF>\n          <CFG_LIRRA_DHCPD_IFDEV>Ethernet0</CFG_LIRRA_DHCPD_IFDEV>\n          <CFG_LIRRA_DHCPD_IPADDR>192.168.1.200</CFG_LIRRA_DHCPD_IPADDR>\n          <CFG_LIRRA_DHCPD_SUBNET>255.255.255.0</CFG_LIRRA_DHCPD_SUBNET>\n          <CFG_LIRRA_DHCPD_GATEWAY>192.168.1.1</CFG_LIRRA_DHCPD_GATEWAY>\n          <CFG_LIRRA_DHCPD_ALT_CALLBACK/>\n          <CFG_LIRRA_DHCPD_SOCK_ID>ID_SOC_DHCPD1</CFG_LIRRA_DHCPD_SOCK_ID>\n          <CFG_LIRRA_DHCPD_TASK_ID>ID_DHCPS_TSK1</CFG_LIRRA_DHCPD_TASK_ID>\n          <CFG_LIRRA_DHCPD_TASK_NAME>dhcps_tsk1</CFG_LIRRA_DHCPD_TASK_NAME>\n          <CFG_LIRRA_DHCPD_RCVTASK_ID>ID_DHCPS_RCV_TSK1</CFG_LIRRA_DHCPD_RCVTASK_ID>\n          <CFG_LIRRA_DHCPD_RCVTASK_NAME>dhcps_rcv_tsk</CFG_LIRRA_DHCPD_RCVTASK_NAME>\n          <CFG_LIRRA_DHCPD_MBX_ID>ID_DHCPS_MBX1</CFG_LIRRA_DHCPD_MBX_ID>\n          <CFG_LIRRA_DHCPD_MEMPOOL_ID>ID_DHCPS_MPF1</CFG_LIRRA_DHCPD_MEMPOOL_ID>\n", 253
      for (i = 1; i <= count; i++) {
        if (kind == "sockets")
          printf "    <Socket CFG_LIRRA_SOCID=\"ID_USOC%d\" externaluse=\"false\">\n      <CFG_LIRRA_SOC_BINDIF>Ethernet0</CFG_LIRRA_SOC_BINDIF>\n      <CFG_LIRRA_SOC_IPVER>0</CFG_LIRRA_SOC_IPVER>\n      <CFG_LIRRA_SOCPROTO>%d</CFG_LIRRA_SOCPROTO>\n      <CFG_LIRRA_SOCPORT>%d</CFG_LIRRA_SOCPORT>\n      <CFG_LIRRA_SOC_SNDBUF>1024</CFG_LIRRA_SOC_SNDBUF>\n      <CFG_LIRRA_SOC_RCVBUF>1024</CFG_LIRRA_SOC_RCVBUF>\n      <CFG_LIRRA_SOC_SNDTMO>-1</CFG_LIRRA_SOC_SNDTMO>\n      <CFG_LIRRA_SOC_RCVTMO>-1</CFG_LIRRA_SOC_RCVTMO>\n      <CFG_LIRRA_SOC_CONTMO>-1</CFG_LIRRA_SOC_CONTMO>\n      <CFG_LIRRA_SOC_CLSTMO>-1</CFG_LIRRA_SOC_CLSTMO>\n    </Socket>\n", i, i % 2 ? 6 : 17, 10000 + int((i - 1) / 2)
        else if (kind == "contents")
          printf "        <Content>\n          <CFG_LIRRA_HTTPD_CONTENT_URL>/cgi/f%d</CFG_LIRRA_HTTPD_CONTENT_URL>\n          <CFG_LIRRA_HTTPD_CONTENT_TYPE>cgi</CFG_LIRRA_HTTPD_CONTENT_TYPE>\n          <CFG_LIRRA_HTTPD_CONTENT_RES>cgi_f%d</CFG_LIRRA_HTTPD_CONTENT_RES>\n          <CFG_LIRRA_HTTPD_CONTENT_EXT>0</CFG_LIRRA_HTTPD_CONTENT_EXT>\n        </Content>\n", i, i
        else if (kind == "commands")
          printf "        <Command>\n          <CFG_LIRRA_TELNETD_CMD_NAME>cmd%d</CFG_LIRRA_TELNETD_CMD_NAME>\n          <CFG_LIRRA_TELNETD_CMD_FUNC>shell_cmd_%d</CFG_LIRRA_TELNETD_CMD_FUNC>\n          <CFG_LIRRA_TELNETD_CMD_DESCR>Command %d</CFG_LIRRA_TELNETD_CMD_DESCR>\n          <CFG_LIRRA_TELNETD_CMD_USAGE/>\n          <CFG_LIRRA_TELNETD_CMD_ARGNUM>%d</CFG_LIRRA_TELNETD_CMD_ARGNUM>\n        </Command>\n", i, i, i, i % 4
        else if (kind == "headers")
          printf "        <CustomHeader>\n          <CFG_LIRRA_HTTPC_HEADER_NAME>X-Header-%d</CFG_LIRRA_HTTPC_HEADER_NAME>\n          <CFG_LIRRA_HTTPC_VALUE>value %d</CFG_LIRRA_HTTPC_VALUE>\n          <CFG_LIRRA_HTTPC_REQUEST>%s</CFG_LIRRA_HTTPC_REQUEST>\n          <CFG_LIRRA_HTTPC_RESPONSE>%s</CFG_LIRRA_HTTPC_RESPONSE>\n        </CustomHeader>\n", i, i, i % 2 ? "true" : "false", i % 3 ? "false" : "true"
        else if (kind == "users" || kind == "ftpusers")
          printf "        <LoginUser>\n          <CFG_LIRRA_LOGINUSER_USER_NAME>user%d</CFG_LIRRA_LOGINUSER_USER_NAME>\n          <CFG_LIRRA_LOGINUSER_USER_PASS>pass%d</CFG_LIRRA_LOGINUSER_USER_PASS>\n        </LoginUser>\n", i, i
        else if (kind == "communities")
          printf "        <Community>\n          <CFG_LIRRA_SNMP_COM_NAME>community%d</CFG_LIRRA_SNMP_COM_NAME>\n          <CFG_LIRRA_SNMP_COM_STS>%d</CFG_LIRRA_SNMP_COM_STS>\n        </Community>\n", i, i % 2 ? 2 : 6
        else if (kind == "managers")
          printf "        <Node>\n          <CFG_LIRRA_SNMP_MNGR_PORT>%d</CFG_LIRRA_SNMP_MNGR_PORT>\n          <CFG_LIRRA_SNMP_MNGR_IPVER>0</CFG_LIRRA_SNMP_MNGR_IPVER>\n          <CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM>ID_NETIF_DEV1</CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM>\n          <CFG_LIRRA_SNMP_MNGR_IPADDR>10.%d.%d.%d</CFG_LIRRA_SNMP_MNGR_IPADDR>\n        </Node>\n", 161 + i % 1000, int(i / 65536) % 256, int(i / 256) % 256, i % 256
        else if (kind == "traps")
          printf "        <Trap>\n          <CFG_LIRRA_SNMP_COM_NAME>trap%d</CFG_LIRRA_SNMP_COM_NAME>\n          <CFG_LIRRA_SNMP_MNGR_PORT>162</CFG_LIRRA_SNMP_MNGR_PORT>\n          <CFG_LIRRA_SNMP_MNGR_IPVER>0</CFG_LIRRA_SNMP_MNGR_IPVER>\n          <CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM>ID_NETIF_DEV1</CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM>\n          <CFG_LIRRA_SNMP_MNGR_IPADDR>10.%d.%d.%d</CFG_LIRRA_SNMP_MNGR_IPADDR>\n          <CFG_LIRRA_SNMP_TRAP_VER>%d</CFG_LIRRA_SNMP_TRAP_VER>\n        </Trap>\n", i, int(i / 65536) % 256, int(i / 256) % 256, i % 256, i % 2
        else if (kind == "routes")
          printf "      <RTE>\n        <CFG_LIRRA_FORWARDING_RTE_GDEVICE>false</CFG_LIRRA_FORWARDING_RTE_GDEVICE>\n        <CFG_LIRRA_FORWARDING_RTE_IPADDR>10.%d.%d.0</CFG_LIRRA_FORWARDING_RTE_IPADDR>\n        <CFG_LIRRA_FORWARDING_RTE_SUBNET>255.255.255.0</CFG_LIRRA_FORWARDING_RTE_SUBNET>\n        <CFG_LIRRA_FORWARDING_RTE_GATEWAY>192.168.1.1</CFG_LIRRA_FORWARDING_RTE_GATEWAY>\n        <CFG_LIRRA_FORWARDING_RTE_DEVICE>ID_NETIF_DEV1</CFG_LIRRA_FORWARDING_RTE_DEVICE>\n      </RTE>\n", int(i / 256) % 256, i % 256
        else if (kind == "filters")
          printf "      <FLT>\n        <CFG_LIRRA_FORWARDING_FLT_PROTO>%d</CFG_LIRRA_FORWARDING_FLT_PROTO>\n        <CFG_LIRRA_FORWARDING_FLT_UNSET>false</CFG_LIRRA_FORWARDING_FLT_UNSET>\n        <CFG_LIRRA_FORWARDING_FLT_ICMP>false</CFG_LIRRA_FORWARDING_FLT_ICMP>\n        <CFG_LIRRA_FORWARDING_FLT_DSTPORT>%d</CFG_LIRRA_FORWARDING_FLT_DSTPORT>\n        <CFG_LIRRA_FORWARDING_FLT_TYPE>0</CFG_LIRRA_FORWARDING_FLT_TYPE>\n        <CFG_LIRRA_FORWARDING_FLT_FWIP>192.168.1.%d</CFG_LIRRA_FORWARDING_FLT_FWIP>\n        <CFG_LIRRA_FORWARDING_FLT_FWPORT>%d</CFG_LIRRA_FORWARDING_FLT_FWPORT>\n      </FLT>\n", i % 2 ? 6 : 17, 1 + (i - 1) % 65535, 2 + i % 250, 1 + (i - 1) % 65535
        else if (kind == "leases")
          printf "          <CFG_LIRRA_DHCPD_RESERV_MAC>74-90-51-%02X-%02X-%02X</CFG_LIRRA_DHCPD_RESERV_MAC>\n", int(i / 65536) % 256, int(i / 256) % 256, i % 256
        else if (kind == "keys")
          printf "      <ClientPrivateKeyInfo>\n        <CFG_LIRRA_SSL_VARIABLE_NAME>client_key_%d</CFG_LIRRA_SSL_VARIABLE_NAME>\n        <CFG_LIRRA_SSL_PATH>%s/fuzz/seeds/certificates/rsa-pkcs1.pem</CFG_LIRRA_SSL_PATH>\n        <CFG_LIRRA_SSL_KEY_LENGTH>2048</CFG_LIRRA_SSL_KEY_LENGTH>\n        <CFG_LIRRA_SSL_PUBLIC_EXPONENT>65537</CFG_LIRRA_SSL_PUBLIC_EXPONENT>\n      </ClientPrivateKeyInfo>\n", i, root
        else
          printf "      <ClientCertificateInfo>\n        <CFG_LIRRA_SSL_VARIABLE_NAME>client_cert_%d</CFG_LIRRA_SSL_VARIABLE_NAME>\n        <CFG_LIRRA_SSL_PATH>certs/root-ca.pem</CFG_LIRRA_SSL_PATH>\n        <CFG_LIRRA_SSL_CIPHER_NAME>sha256RSA</CFG_LIRRA_SSL_CIPHER_NAME>\n        <CFG_LIRRA_SSL_KEY_LENGTH>2048</CFG_LIRRA_SSL_KEY_LENGTH>\n        <CFG_LIRRA_SSL_SUBJECT>C=JP, O=Kuvo Sample, CN=RZA2M-EVB Sample Root CA</CFG_LIRRA_SSL_SUBJECT>\n      </ClientCertificateInfo>\n", i
      }
      if (kind == "leases")
        printf "          <CFG_LIRRA_DHCPD_LEASE_PERIOD>86400</CFG_LIRRA_DHCPD_LEASE_PERIOD>\n          <CFG_LIRRA_DHCPD_OPT_USE>false</CFG_LIRRA_DHCPD_OPT_USE>\n          <CFG_LIRRA_DHCPD_OPT_COUNT>0</CFG_LIRRA_DHCPD_OPT_COUNT>\n        </Server>\n"
    }
    { print }' "$source"
fi
count=${1:?$usage}
kinds=(task semaphore eventflag dataqueue mailbox mutex msgbuffer rendezvous fixedpool variablepool cyclic alarm
  inthandler isr device)
only=-1
if [ -n "${2:-}" ]; then
  for i in "${!kinds[@]}"; do [ "${kinds[$i]}" != "$2" ] || only=$i; done
  [ "$only" -ge 0 ] || { echo "$usage" >&2; exit 2; }
  [ "$2" != inthandler ] || [ "$count" -le 480 ] || { echo "make-project.sh: at most 480 interrupt handlers" >&2; exit 2; }
fi

cat <<'HEAD'
<?xml version="1.0" encoding="utf-8"?>
<KuvoProject fileversion="300" appversion="300" profile="Standard" compiler="GCC">
  <Plugins>
    <guid>{1666791D-4A75-4ECE-B6DB-53F6169B21CE}</guid>
    <guid>{FFADF68A-AD71-4F83-8F45-82C97B8FB624}</guid>
  </Plugins>
  <Propertys>
    <RunModule>false</RunModule>
    <RunCommand/>
    <ConsoleMode>false</ConsoleMode>
    <OutputResource>true</OutputResource>
  </Propertys>
  <Kernel fileversion="301" pluginversion="100" kernelversion="180">
    <General>
      <CFG_PROFILE>0</CFG_PROFILE>
      <CFG_MAXTSKPRI>32</CFG_MAXTSKPRI>
      <CFG_TICK>1</CFG_TICK>
      <CFG_SSB_NUM>10</CFG_SSB_NUM>
      <CFG_SYSMEM_SIZE>1024</CFG_SYSMEM_SIZE>
      <CFG_STKMEM_SIZE>0</CFG_STKMEM_SIZE>
      <CFG_MPLMEM_SIZE>0</CFG_MPLMEM_SIZE>
      <CFG_IDLEFUNC/>
      <CFG_INISTK>STACK_ZERO_INIT</CFG_INISTK>
      <CFG_ADDHEADER/>
    </General>
    <Isr name="OSTM0" externaluse="true" objname="ostm0" CFG_ISRID="ID_ISR_TIM0">
      <CFG_ISRINTNO>88</CFG_ISRINTNO>
      <CFG_ISR>ostm_isr</CFG_ISR>
      <CFG_ISREXINF>0</CFG_ISREXINF>
      <CFG_ISRIMASK>248</CFG_ISRIMASK>
      <CFG_ISRATR>0</CFG_ISRATR>
    </Isr>
HEAD
awk -v count="$count" -v only="$only" 'BEGIN {
  for (i = 0; i < count; i++) {
    n = only < 0 ? int(i / 15) + 1 : i + 1
    k = only < 0 ? i % 15 : only
    a = "    <%s name=\"\" externaluse=\"false\" objname=\"obj%d\""
    if (k == 0)
      printf a " CFG_TSKID=\"ID_TASK%d\">\n      <CFG_TASK>task%d</CFG_TASK>\n      <CFG_ITSKPRI>%d</CFG_ITSKPRI>\n      <CFG_TSKEXINF>%d</CFG_TSKEXINF>\n      <CFG_TSKATR>2</CFG_TSKATR>\n      <CFG_STKSZ>512</CFG_STKSZ>\n    </Task>\n", "Task", i, n, n, n % 32 + 1, n
    else if (k == 1)
      printf a " CFG_SEMID=\"ID_SEM%d\">\n      <CFG_ISEMCNT>0</CFG_ISEMCNT>\n      <CFG_MAXSEM>4</CFG_MAXSEM>\n      <CFG_SEMATR>%d</CFG_SEMATR>\n    </Semaphore>\n", "Semaphore", i, n, n % 2
    else if (k == 2)
      printf a " CFG_FLGID=\"ID_FLG%d\">\n      <CFG_FLGATR>2</CFG_FLGATR>\n      <CFG_IFLGPTN>0x%x</CFG_IFLGPTN>\n    </EventFlag>\n", "EventFlag", i, n, n
    else if (k == 3)
      printf a " CFG_DTQID=\"ID_DTQ%d\">\n      <CFG_DTQATR>0</CFG_DTQATR>\n      <CFG_DTQCNT>8</CFG_DTQCNT>\n    </DataQueue>\n", "DataQueue", i, n
    else if (k == 4)
      printf a " CFG_MBXID=\"ID_MBX%d\">\n      <CFG_MBXATR>3</CFG_MBXATR>\n      <CFG_MAXMPRI>4</CFG_MAXMPRI>\n    </Mailbox>\n", "Mailbox", i, n
    else if (k == 5)
      printf a " CFG_MTXID=\"ID_MTX%d\">\n      <CFG_MTXATR>2</CFG_MTXATR>\n      <CFG_CEILPRI>1</CFG_CEILPRI>\n    </Mutex>\n", "Mutex", i, n
    else if (k == 6)
      printf a " CFG_MBFID=\"ID_MBF%d\">\n      <CFG_MBFATR>0</CFG_MBFATR>\n      <CFG_MAXMSZ>16</CFG_MAXMSZ>\n      <CFG_MBFSZ>128</CFG_MBFSZ>\n    </MessageBuffer>\n", "MessageBuffer", i, n
    else if (k == 7)
      printf a " CFG_PORID=\"ID_POR%d\">\n      <CFG_PORATR>0</CFG_PORATR>\n      <CFG_MAXCMSZ>8</CFG_MAXCMSZ>\n      <CFG_MAXRMSZ>8</CFG_MAXRMSZ>\n    </Rendezvous>\n", "Rendezvous", i, n
    else if (k == 8)
      printf a " CFG_MPFID=\"ID_MPF%d\">\n      <CFG_MPFATR>0</CFG_MPFATR>\n      <CFG_BLKCNT>4</CFG_BLKCNT>\n      <CFG_BLKSZ>32</CFG_BLKSZ>\n      <CFG_MPFDIRECT>true</CFG_MPFDIRECT>\n      <CFG_MPFEXP/>\n    </FixedMemPool>\n", "FixedMemPool", i, n
    else if (k == 9)
      printf a " CFG_MPLID=\"ID_MPL%d\">\n      <CFG_MPLATR>0</CFG_MPLATR>\n      <CFG_MPLSZ>256</CFG_MPLSZ>\n    </VariableMemPool>\n", "VariableMemPool", i, n
    else if (k == 10)
      printf a " CFG_CYCID=\"ID_CYC%d\">\n      <CFG_CYCHDR>cyc%d</CFG_CYCHDR>\n      <CFG_CYCEXINF>0</CFG_CYCEXINF>\n      <CFG_CYCTIM>100</CFG_CYCTIM>\n      <CFG_CYCPHS>0</CFG_CYCPHS>\n      <CFG_CYCATR>2</CFG_CYCATR>\n    </CyclicHandler>\n", "CyclicHandler", i, n, n
    else if (k == 11)
      printf a " CFG_ALMID=\"ID_ALM%d\">\n      <CFG_ALMHDR>alm%d</CFG_ALMHDR>\n      <CFG_ALMEXINF/>\n      <CFG_ALMATR>0</CFG_ALMATR>\n    </AlarmHandler>\n", "AlarmHandler", i, n, n
    else if (k == 12 && n <= 480)
      printf a ">\n      <CFG_INHNO>%d</CFG_INHNO>\n      <CFG_INTHDR>inh%d</CFG_INTHDR>\n      <CFG_INHIMASK>10</CFG_INHIMASK>\n      <CFG_INHATR>0</CFG_INHATR>\n    </IntHandler>\n", "IntHandler", i, n + 31, n
    else if (k == 12)
      printf a " CFG_SEMID=\"ID_SEMX%d\">\n      <CFG_ISEMCNT>1</CFG_ISEMCNT>\n      <CFG_MAXSEM>1</CFG_MAXSEM>\n      <CFG_SEMATR>0</CFG_SEMATR>\n    </Semaphore>\n", "Semaphore", i, n
    else if (k == 13)
      printf a " CFG_ISRID=\"ID_ISR%d\">\n      <CFG_ISRINTNO>%d</CFG_ISRINTNO>\n      <CFG_ISR>isr%d</CFG_ISR>\n      <CFG_ISREXINF>%d</CFG_ISREXINF>\n      <CFG_ISRIMASK>10</CFG_ISRIMASK>\n      <CFG_ISRATR>0</CFG_ISRATR>\n    </Isr>\n", "Isr", i, n, 32 + n % 480, n, n
    else
      printf a " CFG_DEVID=\"ID_DEV%d\">\n      <CFG_CTRBLK/>\n      <CFG_DEVHDR>dev%d</CFG_DEVHDR>\n    </Dev>\n", "Dev", i, n, n
  }
}'
cat <<'TAIL'
  </Kernel>
  <CPU fileversion="300" pluginversion="100">
    <chip vendor="Kuvo" name="RZ/A2M" target="RZ/A2M Evaluation Board"/>
  </CPU>
</KuvoProject>
TAIL
