<?xml version="1.0" encoding="utf-8"?>
<!-- The TCP/IP stack section of the project export (Middle-Lirra). -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:template match="Middle-Lirra">
    <h2>TCP/IP (Lirra)</h2>
    <table border="1">
      <tr><th>使用</th><td><xsl:value-of select="General/CFG_LIRRA_USE"/></td></tr>
      <tr><th>スタックのバージョン</th><td><xsl:value-of select="@libversion"/></td></tr>
      <tr><th>セクションのバージョン</th><td><xsl:value-of select="@fileversion"/></td></tr>
      <tr><th>初期化タスク</th><td><xsl:value-of select="General/CFG_LIRRA_INITTSK"/></td></tr>
      <tr><th>かんたん設定</th><td><xsl:value-of select="General/CFG_LIRRA_PARAM_MODE"/></td></tr>
      <tr><th>詳細設定のカスタマイズ</th><td><xsl:value-of select="General/CFG_LIRRA_PARAM_CUSTOMIZE"/></td></tr>
      <tr><th>コアID</th><td><xsl:value-of select="General/CFG_LIRRA_COREID"/></td></tr>
      <tr><th>ネットワークバッファ数</th><td><xsl:value-of select="General/Basic/CFG_LIRRA_NETBUF_CNT"/></td></tr>
    </table>
    <h3>インタフェース</h3>
    <table border="1">
      <tr><th>ID</th><th>デバイス</th><th>MTU</th><th>VLAN ID</th><th>MACアドレス</th><th>DHCP</th><th>IPアドレス</th><th>サブネットマスク</th><th>デフォルトゲートウェイ</th></tr>
      <xsl:for-each select="NetIf">
        <tr>
          <td><xsl:value-of select="@CFG_LIRRA_IFID"/></td>
          <td><xsl:value-of select="CFG_LIRRA_IFDEV"/></td>
          <td><xsl:value-of select="CFG_LIRRA_IFMTU"/></td>
          <td><xsl:value-of select="CFG_LIRRA_IFVLAN"/></td>
          <td><xsl:value-of select="CFG_LIRRA_IFMAC"/></td>
          <td><xsl:value-of select="IPv4/CFG_LIRRA_IF_DHCP_USE"/></td>
          <td><xsl:value-of select="IPv4/CFG_LIRRA_IF_IPADDR"/></td>
          <td><xsl:value-of select="IPv4/CFG_LIRRA_IF_SUBNET"/></td>
          <td><xsl:value-of select="IPv4/CFG_LIRRA_IF_GATEWAY"/></td>
        </tr>
      </xsl:for-each>
    </table>
    <h3>ソケット数</h3>
    <table border="1">
      <tr><th>動的TCPソケット</th><td><xsl:value-of select="SocketBasicInfo/CFG_LIRRA_DYNAMIC_TCP_MAX"/></td></tr>
      <tr><th>動的UDPソケット</th><td><xsl:value-of select="SocketBasicInfo/CFG_LIRRA_DYNAMIC_UDP_MAX"/></td></tr>
      <tr><th>静的TCPソケット</th><td><xsl:value-of select="SocketBasicInfo/CFG_LIRRA_STATIC_TCP_MAX"/></td></tr>
      <tr><th>静的UDPソケット</th><td><xsl:value-of select="SocketBasicInfo/CFG_LIRRA_STATIC_UDP_MAX"/></td></tr>
    </table>
    <h3>ソケット</h3>
    <table border="1">
      <tr><th>ID</th><th>インタフェース</th><th>IPバージョン</th><th>プロトコル</th><th>ポート</th><th>送信バッファ</th><th>受信バッファ</th></tr>
      <xsl:for-each select="Socket">
        <tr>
          <td><xsl:value-of select="@CFG_LIRRA_SOCID"/></td>
          <td><xsl:value-of select="CFG_LIRRA_SOC_BINDIF"/></td>
          <td><xsl:value-of select="CFG_LIRRA_SOC_IPVER"/></td>
          <td><xsl:value-of select="CFG_LIRRA_SOCPROTO"/></td>
          <td><xsl:value-of select="CFG_LIRRA_SOCPORT"/></td>
          <td><xsl:value-of select="CFG_LIRRA_SOC_SNDBUF"/></td>
          <td><xsl:value-of select="CFG_LIRRA_SOC_RCVBUF"/></td>
        </tr>
      </xsl:for-each>
    </table>
    <h3>ネットアプリケーション</h3>
    <table border="1">
      <tr><th>アプリケーション</th><th>使用</th></tr>
      <xsl:for-each select="NetApplication/*">
        <tr>
          <td><xsl:value-of select="name()"/></td>
          <td><xsl:value-of select="@enable"/></td>
        </tr>
      </xsl:for-each>
    </table>
    <h3>SSL</h3>
    <table border="1">
      <tr><th>使用</th><td><xsl:value-of select="SSL/@enable"/></td></tr>
    </table>
    <h3>転送機能</h3>
    <table border="1">
      <tr><th>使用</th><td><xsl:value-of select="FORWARDING/@enable"/></td></tr>
    </table>
  </xsl:template>
</xsl:stylesheet>
