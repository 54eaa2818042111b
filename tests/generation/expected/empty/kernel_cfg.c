/* kernel_cfg.c: made by the configurator from the project's kernel settings;
 * changes are lost at the next generation. */

#include "kernel_cfg.h"
#include "kernel_id.h"

/* Tasks and handlers of the configuration */

/* Memory areas: kernel work area, task stacks (configured tasks first, in
 * list order), memory for queues, buffers and pools. */
KUVO_MEM_T _kernel_sysmem[187];
KUVO_MEM_T _kernel_stkmem[1];
KUVO_MEM_T _kernel_mplmem[1];
const SIZE _kernel_sysmem_size = TSZ_SYSMEM;
const SIZE _kernel_stkmem_size = TSZ_STKMEM;
const SIZE _kernel_mplmem_size = TSZ_MPLMEM;

#define KUVO_STK(offset) ((VP)((UB *)_kernel_stkmem + (offset)))

const IDLE_FP _kernel_idle = NULL;
