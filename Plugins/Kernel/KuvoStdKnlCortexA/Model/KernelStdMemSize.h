#pragma once

#include <cstdint>

class CKernelStdConfigs;

// The kernel's RAM estimate from the project data (byte counts).

// The kernel's work area: ID tables, priority queue headers, SSBs and the
// control blocks of the configured objects.
uint32_t KernelStdCalcSystemMemSize(const CKernelStdConfigs& configs);
// The part of it taken by the priority queues of mailboxes with message priority.
uint32_t KernelStdCalcMailboxPriorityMemSize(const CKernelStdConfigs& configs);
// The stacks of the configured tasks.
uint32_t KernelStdCalcTaskStackSize(const CKernelStdConfigs& configs);
// The memory of data queues, message buffers and memory pools.
uint32_t KernelStdCalcMemPoolSize(const CKernelStdConfigs& configs);
