#pragma once

// The numbers of the IP address query view.

#include "Platform/Types.h"

enum AddressQueryStringId : UINT {
    IDS_LIRRA_PAGE_ADDRESS_QUERY = 7041,
    IDS_ARP_NOTICE = 7042,
    IDS_ARP_ASKING = 7043,
    IDS_ARP_FAILED = 7044,
    IDS_ARP_FOUND = 7045,
    IDS_ARP_TABLE_SIZE = 7107,
    IDS_ARP_TABLE_MEMORY = 7108,
    IDS_ARP_TABLE_READ = 7109,
    IDS_ARP_TARGET = 7110,
    IDS_ARP_INTRO = 9300,
    IDS_ARP_COL_ID,
    IDS_ARP_COL_DEVICE,
    IDS_ARP_COL_MAC,
    IDS_ARP_COL_ADDRESS,
    IDS_ARP_QUERY,
};

enum AddressQueryTemplateId : UINT {
    IDD_ARP_VIEW = 330,
};

enum AddressQueryControlId : int {
    IDC_ARP_LIST = 7026,
    IDC_ARP_QUERY = 7046,
};

namespace Platform {
struct ResourceTable;
} // namespace Platform

// Appends the texts of the table's language (AddressQueryUiTexts.cpp).
void AddressQueryAddUiTexts(Platform::ResourceTable& table);
