<?xml version="1.0" encoding="utf-8"?>
<!-- The TCP/IP stack section of the project export (Middle-Lirra), in English. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:template match="Middle-Lirra">
    <h2>TCP/IP (Lirra)</h2>
    <table border="1">
      <tr><th>Used</th><td><xsl:value-of select="General/CFG_LIRRA_USE"/></td></tr>
      <tr><th>Stack version</th><td><xsl:value-of select="@libversion"/></td></tr>
      <tr><th>Section version</th><td><xsl:value-of select="@fileversion"/></td></tr>
      <tr><th>Initialization task</th><td><xsl:value-of select="General/CFG_LIRRA_INITTSK"/></td></tr>
      <tr><th>Easy setting</th><td><xsl:value-of select="General/CFG_LIRRA_PARAM_MODE"/></td></tr>
      <tr><th>Customized settings</th><td><xsl:value-of select="General/CFG_LIRRA_PARAM_CUSTOMIZE"/></td></tr>
      <tr><th>Core ID</th><td><xsl:value-of select="General/CFG_LIRRA_COREID"/></td></tr>
      <tr><th>Network buffers</th><td><xsl:value-of select="General/Basic/CFG_LIRRA_NETBUF_CNT"/></td></tr>
    </table>
    <h3>Interfaces</h3>
    <table border="1">
      <tr><th>ID</th><th>Device</th><th>MTU</th><th>VLAN ID</th><th>MAC address</th><th>DHCP</th><th>IP address</th><th>Subnet mask</th><th>Default gateway</th></tr>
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
    <h3>Socket limits</h3>
    <table border="1">
      <tr><th>Dynamic TCP sockets</th><td><xsl:value-of select="SocketBasicInfo/CFG_LIRRA_DYNAMIC_TCP_MAX"/></td></tr>
      <tr><th>Dynamic UDP sockets</th><td><xsl:value-of select="SocketBasicInfo/CFG_LIRRA_DYNAMIC_UDP_MAX"/></td></tr>
      <tr><th>Static TCP sockets</th><td><xsl:value-of select="SocketBasicInfo/CFG_LIRRA_STATIC_TCP_MAX"/></td></tr>
      <tr><th>Static UDP sockets</th><td><xsl:value-of select="SocketBasicInfo/CFG_LIRRA_STATIC_UDP_MAX"/></td></tr>
    </table>
    <h3>Sockets</h3>
    <table border="1">
      <tr><th>ID</th><th>Interface</th><th>IP version</th><th>Protocol</th><th>Port</th><th>Send buffer</th><th>Receive buffer</th></tr>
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
    <h3>Network applications</h3>
    <table border="1">
      <tr><th>Application</th><th>Used</th></tr>
      <xsl:for-each select="NetApplication/*">
        <tr>
          <td><xsl:value-of select="name()"/></td>
          <td><xsl:value-of select="@enable"/></td>
        </tr>
      </xsl:for-each>
    </table>
    <h3>SSL</h3>
    <table border="1">
      <tr><th>Used</th><td><xsl:value-of select="SSL/@enable"/></td></tr>
    </table>
    <h3>Forwarding</h3>
    <table border="1">
      <tr><th>Used</th><td><xsl:value-of select="FORWARDING/@enable"/></td></tr>
    </table>
  </xsl:template>
</xsl:stylesheet>
