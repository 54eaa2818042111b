# cmake -DBUILD=<build tree> -DPREFIX=<folder> -P InstallIntoPrefix.cmake:
# the build installed anew into PREFIX, for the installation's tests. The
# options file a maker may put beside the data is put there too.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} --prefix ${PREFIX} failed: ${_result}")
endif()
file(WRITE ${PREFIX}/share/kuvo-configurator/KuvoConfigurator.settings [=[<?xml version="1.0" encoding="utf-8"?>
<ToolsOptions>
  <ToolsOptionsCategory name="Environment" RegisteredName="Environment">
    <ToolsOptionsCategory name="Internationalization" RegisteredName="Internationalization">
      <PropertyValue name="Language">1033</PropertyValue>
    </ToolsOptionsCategory>
  </ToolsOptionsCategory>
  <ToolsOptionsCategory name="SourceGen" RegisteredName="SourceGen">
    <ToolsOptionsCategory name="General" RegisteredName="General">
      <PropertyValue name="Backup">true</PropertyValue>
      <PropertyValue name="BackupExtension">bak</PropertyValue>
      <PropertyValue name="OpenOutputFolder">false</PropertyValue>
      <PropertyValue name="OutputFolder">/installed/default</PropertyValue>
      <PropertyValue name="SaveOutputFolder">true</PropertyValue>
    </ToolsOptionsCategory>
  </ToolsOptionsCategory>
</ToolsOptions>
]=])
