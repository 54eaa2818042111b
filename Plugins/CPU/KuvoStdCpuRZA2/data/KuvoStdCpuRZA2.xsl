<?xml version="1.0" encoding="utf-8"?>
<!-- The CPU section of the project export, included by KuvoProject.xsl. The
     export names choices by the texts of the description's items. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:template match="CPU">
    <h2>CPU</h2>
    <table border="1">
      <tr><th>ベンダ</th><td><xsl:value-of select="chip/@vendor"/></td></tr>
      <tr><th>チップ</th><td><xsl:value-of select="chip/@name"/></td></tr>
      <tr><th>ボード</th><td><xsl:value-of select="chip/@target"/></td></tr>
      <tr><th>セクションのバージョン</th><td><xsl:value-of select="@fileversion"/></td></tr>
    </table>
    <h3>コア</h3>
    <table border="1">
      <tr><th>コア</th><th>例外</th><th>ハンドラ</th></tr>
      <xsl:for-each select="MPCore/Core/Exception">
        <tr>
          <td><xsl:value-of select="../@id"/></td>
          <td><xsl:value-of select="@type"/></td>
          <td><xsl:value-of select="@hdr"/></td>
        </tr>
      </xsl:for-each>
    </table>
    <h3>クロック</h3>
    <table border="1">
      <tr><th>入力 (モード 0)</th><td><xsl:value-of select="Clock/CFG_RZ_EXTAL1"/> Hz</td></tr>
      <tr><th>入力 (モード 1)</th><td><xsl:value-of select="Clock/CFG_RZ_EXTAL2"/> Hz</td></tr>
      <tr><th>クロックモード</th><td><xsl:value-of select="Clock/CFG_RZ_MD_CLK"/></td></tr>
      <tr><th>分周比</th><td><xsl:value-of select="Clock/CFG_RZ_CLK_RATIO"/></td></tr>
    </table>
    <h3>OSタイマ</h3>
    <table border="1">
      <tr><th>使用</th><td><xsl:value-of select="Timer/@enable"/></td></tr>
      <tr><th>チャネル</th><td><xsl:value-of select="Timer/CFG_TIM_CH"/></td></tr>
      <tr><th>割込みレベル</th><td><xsl:value-of select="Timer/CFG_TIM_IPL"/></td></tr>
    </table>
    <h3>UART (SCIF)</h3>
    <table border="1">
      <tr><th>チャネル</th><th>使用</th><th>デバイスID</th><th>割込みレベル</th><th>送信バッファ</th><th>受信バッファ</th><th>XOFF</th><th>XON</th></tr>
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
      <tr><th>チャネル</th><th>使用</th><th>割込みレベル</th><th>PHYアドレス</th><th>送信バッファ数</th><th>受信バッファ数</th></tr>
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
    <h3>端子</h3>
    <table border="1">
      <tr><th>端子</th><th>機能</th><th>モード</th><th>方向</th><th>出力</th></tr>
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
