<?xml version="1.0" encoding="utf-8"?>
<!-- The kernel section of the project export, included by KuvoProject.xsl. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:template match="Kernel">
    <h2>Kernel</h2>
    <table border="1">
      <tr><th>Highest priority</th><td><xsl:value-of select="General/CFG_MAXTSKPRI"/></td></tr>
      <tr><th>Tick</th><td><xsl:value-of select="General/CFG_TICK"/></td></tr>
      <tr><th>System memory</th><td><xsl:value-of select="General/CFG_SYSMEM_SIZE"/></td></tr>
      <tr><th>Stack memory</th><td><xsl:value-of select="General/CFG_STKMEM_SIZE"/></td></tr>
      <tr><th>Memory pools</th><td><xsl:value-of select="General/CFG_MPLMEM_SIZE"/></td></tr>
    </table>
    <h3>Tasks</h3>
    <table border="1">
      <tr><th>ID</th><th>Function</th><th>Priority</th><th>Stack</th><th>Attributes</th></tr>
      <xsl:for-each select="Task">
        <tr>
          <td><xsl:value-of select="@CFG_TSKID"/></td>
          <td><xsl:value-of select="CFG_TASK"/></td>
          <td><xsl:value-of select="CFG_ITSKPRI"/></td>
          <td><xsl:value-of select="CFG_STKSZ"/></td>
          <td><xsl:value-of select="CFG_TSKATR"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>
</xsl:stylesheet>
