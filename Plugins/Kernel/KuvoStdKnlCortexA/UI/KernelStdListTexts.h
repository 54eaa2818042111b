#pragma once

// What the object list pages show: the columns of each kind's page and the
// text of every cell, built from the object alone (no window needed). Words
// and headers come from the plug-in's string table (its language library
// when one is loaded); all texts are code page 932.

#include "PluginFramework/ZoltKernelObjects.h"

#include "Platform/Types.h"

#include <string>
#include <vector>

// One column of a list page: its header string and its width in pixels.
struct KernelStdColumn {
    UINT header;
    int width;
};

// The attribute words of the cells; "" for a value not in the function's table.
std::string GetTaskAttributeText(int value);
std::string GetCoprocessorAttributeText(int value);
std::string GetWaitQueueAttributeText(int value);
std::string GetMessageQueueAttributeText(int value);
std::string GetEventFlagAttributeText(int value);
std::string GetMutexAttributeText(int value);
std::string GetCyclicAttributeText(int value);
std::string GetDormantStateText();

// The columns of a kind's page, in order; empty for a kind without a page.
const std::vector<KernelStdColumn>& KernelStdListColumns(int kind);

// The texts of an object's row, one per column of its kind's page.
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltTask& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltSemaphore& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltEventFlag& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltDataQueue& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltMailbox& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltMutex& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltMessageBuffer& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltRendezvous& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltFixedMemPool& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltVariableMemPool& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltCyclicHandler& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltAlarmHandler& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltIntHandler& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltIsr& object);
std::vector<std::string> KernelStdRowTexts(const Kernel::Standard::CZoltDev& object);
