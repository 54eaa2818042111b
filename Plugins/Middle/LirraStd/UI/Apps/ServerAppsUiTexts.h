#pragma once

// The texts of the FTP, HTTP, MQTT, Telnet and SNMP windows in both
// languages, a part of the stack's string table.

namespace Platform {
struct ResourceTable;
} // namespace Platform

// Appends the texts of the table's language.
void ServerAppsAddUiTexts(Platform::ResourceTable& table);
