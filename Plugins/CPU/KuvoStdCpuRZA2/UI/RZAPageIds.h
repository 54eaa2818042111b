#pragma once

// Numbers of the RZ/A2 pages' resources: dialog templates, strings and the
// controls of each template. Ids are per template, so the same number may
// stand for different controls of different pages.

// The settings' labels are strings of the model's table, beside the
// other strings of the plug-in (PluginResourceTable.h): the settings' entries
// name them.
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "Platform/Types.h"

// Dialog templates.
constexpr UINT IDD_CORE_VIEW = 1001;
constexpr UINT IDD_CORE_EXCEPTIONS = 1002;
constexpr UINT IDD_CORE_EXCEPTION_EDIT = 1003;
constexpr UINT IDD_CORE_LOWPOWER = 1004;
constexpr UINT IDD_TIMER_VIEW = 9001;
constexpr UINT IDD_UART_VIEW = 9002;
constexpr UINT IDD_CLOCK_VIEW = 9003;
constexpr UINT IDD_GPIO_VIEW = 9004;
constexpr UINT IDD_ETHER_VIEW = 9005;
constexpr UINT IDD_GPIO_PORT = 107;

// Strings of the page tree and the pages.
constexpr UINT IDS_RZA_PAGE_CORE = 1003; // "Cortex-A%d"
constexpr UINT IDS_RZA_PAGE_CLOCK = 1004;
constexpr UINT IDS_RZA_PAGE_TIMER = 1007;
constexpr UINT IDS_RZA_COLUMN_EXCNO = 1011;
constexpr UINT IDS_RZA_COLUMN_EXCTYPE = 1012;
constexpr UINT IDS_RZA_COLUMN_EXCHDR = 1013;
constexpr UINT IDS_RZA_PAGE_ETHER = 1017; // "Ethernet", the channel follows
constexpr UINT IDS_RZA_PAGE_GPIO = 9002;
constexpr UINT IDS_RZA_PAGE_SCIF = 9003; // "SCIF", the channel follows
// The low-power page's.
constexpr UINT IDS_RZA_LOWPOWER = 9104;
// A GPIO port page's: its caption (the tab shows the port's name), the
// interrupt column's heading (the other columns are headed by their
// settings' labels) and the pin numbers' placeholders (the first, the others).
constexpr UINT IDS_RZA_GPIO_PORT = 9106;
constexpr UINT IDS_RZA_PIN_INTERRUPT = 9112;
constexpr UINT IDS_RZA_PIN_FIRST = 9113;
constexpr UINT IDS_RZA_PIN_OTHER = 9114;
// The exception handler's edit dialog: its caption and the function name's
// label (the number's and the type's are the list's column headings).
constexpr UINT IDS_RZA_EXCEPTION_HANDLER = 9116;
constexpr UINT IDS_RZA_FUNCTION_NAME = 9117;
// The Ethernet page's.
constexpr UINT IDS_RZA_ETH_INTNO = 9118;
constexpr UINT IDS_RZA_ETH_DEFAULTS = 9128;
constexpr UINT IDS_RZA_HZ = 9129; // "(Hz)"
// The exception handlers' page.
constexpr UINT IDS_RZA_EXCEPTIONS = 9130;
// The UART page's.
constexpr UINT IDS_RZA_UART_FIFO = 9138;
// The clock page's.
constexpr UINT IDS_RZA_CLK_PLACEHOLDER = 9144; // a value before it is computed
constexpr UINT IDS_RZA_CLK_FACTOR = 9145;      // "x5" before the mode's factor is shown
constexpr UINT IDS_RZA_CLK_CKIO = 9146;
constexpr UINT IDS_RZA_CLK_ICLK = 9148;
constexpr UINT IDS_RZA_CLK_GCLK = 9149;
constexpr UINT IDS_RZA_CLK_BCLK = 9150;
constexpr UINT IDS_RZA_CLK_P1CLK = 9151;
constexpr UINT IDS_RZA_CLK_P0CLK = 9152;

// Core view and its pages.
constexpr int IDC_CORE_SHEET_FRAME = 1001;
constexpr int IDC_EXC_LIST = 1002;
constexpr int IDC_EXC_NUMBER = 1004;
constexpr int IDC_EXC_TYPE = 1005;
constexpr int IDC_EXC_HANDLER = 1006;
constexpr int IDC_SLEEP = 1007;

// Clock page.
constexpr int IDC_CLK_EXTAL1 = 9017;
constexpr int IDC_CLK_EXTAL1_SPIN = 9018;
constexpr int IDC_CLK_EXTAL2 = 9019;
constexpr int IDC_CLK_EXTAL2_SPIN = 9020;
constexpr int IDC_CLK_RD_EXTAL1 = 9021;
constexpr int IDC_CLK_RD_EXTAL2 = 9022;
constexpr int IDC_CLK_RATIO0 = 9023;
constexpr int IDC_CLK_RATIO1 = 9024;
constexpr int IDC_CLK_CKIO = 9025;
constexpr int IDC_CLK_ICLK = 9026;
constexpr int IDC_CLK_GCLK = 9027;
constexpr int IDC_CLK_FACTOR = 9028;
constexpr int IDC_CLK_BCLK = 9029;
constexpr int IDC_CLK_P1CLK = 9030;
constexpr int IDC_CLK_P0CLK = 9031;

// Timer and UART pages.
constexpr int IDC_USE = 9001;
constexpr int IDC_TIM_CHANNEL = 9002;
constexpr int IDC_IPL = 1009;
constexpr int IDC_IPL_SPIN = 1010;
constexpr int IDC_TIM_CLKIN = 9005;
constexpr int IDC_TIM_CLKIN_SPIN = 9006;
constexpr int IDC_UART_DEVID = 9007;
constexpr int IDC_UART_TXBUF = 9008;
constexpr int IDC_UART_TXBUF_SPIN = 9009;
constexpr int IDC_UART_RXBUF = 9010;
constexpr int IDC_UART_RXBUF_SPIN = 9011;
constexpr int IDC_UART_XOFF = 9012;
constexpr int IDC_UART_XOFF_SPIN = 9013;
constexpr int IDC_UART_XON = 9014;
constexpr int IDC_UART_XON_SPIN = 9015;
constexpr int IDC_CHANNEL_GROUP = 9016; // also the Ethernet page's
constexpr int IDC_UART_RTRG = 9081;
constexpr int IDC_UART_TTRG = 9082;
constexpr int IDC_UART_RSTRG = 9083;

// Ethernet page.
constexpr int IDC_ETH_INTNO = 9084;
constexpr int IDC_ETH_INTNO_SPIN = 9092;
constexpr int IDC_ETH_INTLVL = 9085;
constexpr int IDC_ETH_INTLVL_SPIN = 1011;
constexpr int IDC_ETH_PHYID = 9005;
constexpr int IDC_ETH_PHYID_SPIN = 9006;
constexpr int IDC_ETH_PHYMODE = 9080;
constexpr int IDC_ETH_FILTERMODE = 9081;
constexpr int IDC_ETH_MIIMODE = 9087;
constexpr int IDC_ETH_MDIOCLK = 9007;
constexpr int IDC_ETH_MDIOCLK_SPIN = 9008;
constexpr int IDC_ETH_TXBUF = 9076;
constexpr int IDC_ETH_TXBUF_SPIN = 9077;
constexpr int IDC_ETH_RXBUF = 9078;
constexpr int IDC_ETH_RXBUF_SPIN = 9079;
constexpr int IDC_ETH_BUFSIZE = 9082;
constexpr int IDC_ETH_BUFSIZE_SPIN = 9083;
constexpr int IDC_ETH_DEFAULTS = 9093;

// GPIO view and its port pages: row k of a port page uses the first id + k.
constexpr int IDC_GPIO_SHEET_FRAME = 1001;
constexpr int IDC_PIN_LABEL = 9027;
constexpr int IDC_PIN_FUNCTION = 9043;
constexpr int IDC_PIN_DIRECTION = 9059;
constexpr int IDC_PIN_MODE = 9067;
constexpr int IDC_PIN_OUTPUT = 9075;
constexpr int IDC_PIN_INPUT = 9083;
constexpr int IDC_PIN_ISEL = 9094;
