<?xml version="1.0" encoding="utf-8"?>
<!-- The CPU section of the project export, included by KuvoProject.1033.xsl. The
     export names choices by the texts of the description's items. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:template match="CPU">
    <h2>CPU</h2>
    <table border="1">
      <tr><th>Vendor</th><td><xsl:value-of select="chip/@vendor"/></td></tr>
      <tr><th>Chip</th><td><xsl:value-of select="chip/@name"/></td></tr>
      <tr><th>Board</th><td><xsl:value-of select="chip/@target"/></td></tr>
      <tr><th>Section version</th><td><xsl:value-of select="@fileversion"/></td></tr>
    </table>
    <h3>Cores</h3>
    <table border="1">
      <tr><th>Core</th><th>Exception</th><th>Handler</th></tr>
      <xsl:for-each select="MPCore/Core/Exception">
        <tr>
          <td><xsl:value-of select="../@id"/></td>
          <td><xsl:value-of select="@type"/></td>
          <td><xsl:value-of select="@hdr"/></td>
        </tr>
      </xsl:for-each>
    </table>
    <h3>Clock</h3>
    <table border="1">
      <tr><th>Input (mode 0)</th><td><xsl:value-of select="Clock/CFG_RZ_EXTAL1"/> Hz</td></tr>
      <tr><th>Input (mode 1)</th><td><xsl:value-of select="Clock/CFG_RZ_EXTAL2"/> Hz</td></tr>
      <tr><th>Clock mode</th><td><xsl:value-of select="Clock/CFG_RZ_MD_CLK"/></td></tr>
      <tr><th>Ratio</th><td><xsl:value-of select="Clock/CFG_RZ_CLK_RATIO"/></td></tr>
    </table>
    <h3>OS timer</h3>
    <table border="1">
      <tr><th>In use</th><td><xsl:value-of select="Timer/@enable"/></td></tr>
      <tr><th>Channel</th><td><xsl:value-of select="Timer/CFG_TIM_CH"/></td></tr>
      <tr><th>Interrupt level</th><td><xsl:value-of select="Timer/CFG_TIM_IPL"/></td></tr>
    </table>
    <h3>UART (SCIF)</h3>
    <table border="1">
      <tr><th>Channel</th><th>In use</th><th>Device ID</th><th>Interrupt level</th><th>Transmit buffer</th><th>Receive buffer</th><th>XOFF</th><th>XON</th></tr>
      <xsl:for-each select="UART">
        <tr>
          <td><xsl:value-of select="@name"/></td>
          <td><xsl:value-of select="@enable"/></td>
          <td><xsl:value-of select="CFG_UARTID"/></td>
          <td><xsl:value-of select="CFG_UART_IPL"/></td>
          <td><xsl:value-of select="CFG_UART_TXBUFSZ"/></td>
          <td><xsl:value-of select="CFG_UART_RXBUFSZ"/></td>
          <td><xsl:value-of select="CFG_UART_XOFF"/></td>
          <td><xsl:value-of select="CFG_UART_XON"/></td>
        </tr>
      </xsl:for-each>
    </table>
    <h3>Ethernet</h3>
    <table border="1">
      <tr><th>Channel</th><th>In use</th><th>Interrupt level</th><th>PHY address</th><th>Transmit buffers</th><th>Receive buffers</th></tr>
      <xsl:for-each select="Ethernet">
        <tr>
          <td><xsl:value-of select="@name"/></td>
          <td><xsl:value-of select="@enable"/></td>
          <td><xsl:value-of select="CFG_ETHER_INTILVL"/></td>
          <td><xsl:value-of select="CFG_ETHER_PHYID"/></td>
          <td><xsl:value-of select="CFG_ETHER_TXBUFFERCNT"/></td>
          <td><xsl:value-of select="CFG_ETHER_RXBUFFERCNT"/></td>
        </tr>
      </xsl:for-each>
    </table>
    <h3>Pins</h3>
    <table border="1">
      <tr><th>Pin</th><th>Function</th><th>Mode</th><th>Direction</th><th>Output</th></tr>
      <xsl:for-each select="GPIO/PORT/Pin">
        <tr>
          <td><xsl:value-of select="@name"/></td>
          <td><xsl:value-of select="CFG_FUNC"/></td>
          <td><xsl:value-of select="CFG_PMR"/></td>
          <td><xsl:value-of select="CFG_PDR"/></td>
          <td><xsl:value-of select="CFG_PODR"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>
</xsl:stylesheet>
