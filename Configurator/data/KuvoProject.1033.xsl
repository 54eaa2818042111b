<?xml version="1.0" encoding="utf-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="utf-8"/>
  <xsl:template match="/KuvoProject">
    <html>
      <head><title>Kuvo Configurator project</title></head>
      <body>
        <h1>Project</h1>
        <table border="1">
          <tr><th>Profile</th><td><xsl:value-of select="@profile"/></td></tr>
          <tr><th>Compiler</th><td><xsl:value-of select="@compiler"/></td></tr>
          <tr><th>File version</th><td><xsl:value-of select="@fileversion"/></td></tr>
        </table>
        <h2>Plug-ins</h2>
        <ul>
          <xsl:for-each select="Plugins/plugin"><li><xsl:value-of select="."/></li></xsl:for-each>
        </ul>
        <xsl:apply-templates select="*[name() != 'Plugins']"/>
      </body>
    </html>
  </xsl:template>
  <!-- Sections no plug-in style sheet handles stay out of the page. -->
  <xsl:template match="*"/>
</xsl:stylesheet>
