<?xml version="1.0" encoding="utf-8"?>
<!-- The CPU section of the project export, included by KuvoProject.1033.xsl. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:template match="CPU">
    <h2>CPU</h2>
    <table border="1">
      <tr><th>Vendor</th><td><xsl:value-of select="chip/@vendor"/></td></tr>
      <tr><th>Chip</th><td><xsl:value-of select="chip/@name"/></td></tr>
      <tr><th>Board</th><td><xsl:value-of select="chip/@target"/></td></tr>
      <tr><th>Section version</th><td><xsl:value-of select="@fileversion"/></td></tr>
    </table>
  </xsl:template>
</xsl:stylesheet>
