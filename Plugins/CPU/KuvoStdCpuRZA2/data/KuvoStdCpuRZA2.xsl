<?xml version="1.0" encoding="utf-8"?>
<!-- The CPU section of the project export, included by KuvoProject.xsl. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:template match="CPU">
    <h2>CPU</h2>
    <table border="1">
      <tr><th>ベンダ</th><td><xsl:value-of select="chip/@vendor"/></td></tr>
      <tr><th>チップ</th><td><xsl:value-of select="chip/@name"/></td></tr>
      <tr><th>ボード</th><td><xsl:value-of select="chip/@target"/></td></tr>
      <tr><th>セクションのバージョン</th><td><xsl:value-of select="@fileversion"/></td></tr>
    </table>
  </xsl:template>
</xsl:stylesheet>
