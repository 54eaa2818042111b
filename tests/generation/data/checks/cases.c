/* The application side of cases.tvc: takes in the generated kernel_cfg.c,
 * defines what it names, and checks the memory the tables hand to the
 * kernel. Prints one line per fault; the exit status is the number of faults. */
#include "kernel_cfg.c"

#include <stdint.h>
#include <stdio.h>

/* CFG_STKMEM_SIZE of the project: stack bytes kept for tasks made at run time. */
#define USER_STACKS 64U

/* The generated file only takes the addresses of control blocks, but defining the two objects
   below needs the complete structure. */
struct kuvo_devctl {
    int state;
};
KUVO_DEVCTL sci_ctrblk;
KUVO_DEVCTL uart_ctrblk;

/* The tables need only the addresses of this and the following entry points; no check calls them.
   The void casts keep unused parameters from raising warnings. */
void t100(VP_INT exinf) {
    (void)exinf;
}
void t200(VP_INT exinf) {
    (void)exinf;
}
void zero_a(VP_INT exinf) {
    (void)exinf;
}
void zero_b(VP_INT exinf) {
    (void)exinf;
}
void t13(VP_INT exinf) {
    (void)exinf;
}
void cyc_vpu(VP_INT exinf) {
    (void)exinf;
}
void alm_vpu(VP_INT exinf) {
    (void)exinf;
}
void isr_vpu(VP_INT exinf) {
    (void)exinf;
}
void inh_vpu(void) {}
void ovr_handler(ID tskid, VP_INT exinf) {
    (void)tskid, (void)exinf;
}
ER sci_driver(ID devid, VP ctrblk) {
    return (ER)devid + (ctrblk != NULL);
}
ER uart_driver(ID devid, VP ctrblk) {
    return (ER)devid + (ctrblk != NULL);
}
ER null_driver(ID devid, VP ctrblk) {
    return (ER)devid + (ctrblk != NULL);
}

static int faults;

static void fault(const char* what, long id, long value) {
    printf("%s: %ld (%ld)\n", what, id, value);
    ++faults;
}

static long stack_offset(VP stk) {
    return (long)((UB*)stk - (UB*)_kernel_stkmem);
}

/* Bytes a stack occupies: a zero-size one still has an address of its own. */
static long stack_extent(const T_CTSK* t) {
    /* Counting 1 byte makes two empty stacks at the same offset overlap in check_stacks; with 0
       its strict comparisons would let them pass. */
    return t->stksz > 0 ? (long)t->stksz : 1;
}

static void check_stacks(void) {
    int i, j;
    /* sizeof works here only because kernel_cfg.c is included as source: the header declares the
       array without a length. */
    if (_kernel_stkmem_size != TSZ_STKMEM || TSZ_STKMEM > sizeof _kernel_stkmem)
        fault("stack area larger than its array", (long)TSZ_STKMEM, (long)sizeof _kernel_stkmem);
    for (i = 0; i < TNUM_TSKID; ++i) {
        const T_CTSK* t = &_kernel_ctsk_table[i];
        long at = stack_offset(t->stk);
        if (t->stk == NULL) {
            fault("task without a stack", i + 1, 0);
            continue;
        }
        /* The offset shows the generated layout, the address also where the array itself was
           placed. A 132-byte stack at 0 must therefore be followed by one at 136, not 132. */
        if (((uintptr_t)t->stk) % 8 != 0 || at % 8 != 0)
            fault("task stack not on an 8-byte boundary", i + 1, at);
        /* Each stack must leave USER_STACKS bytes free behind it. In the expected tables t13 is
           the last: 592 + 133 + 64 = 789, within 792. */
        if (at < 0 || at + stack_extent(t) + (long)USER_STACKS > (long)TSZ_STKMEM)
            fault("task stack outside the configured part of the area", i + 1, at);
        for (j = 0; j < i; ++j) {
            const T_CTSK* o = &_kernel_ctsk_table[j];
            long other = stack_offset(o->stk);
            /* Half-open ranges overlap when each starts before the other ends; with j below i each
               pair is compared once. Stacks 0 to 132 and 136 to 336 pass, since 136 < 132 is
               false. */
            if (at < other + stack_extent(o) && other < at + stack_extent(t))
                fault("task stack overlaps that of the task", i + 1, j + 1);
        }
    }
}

static void check_mailboxes(void) {
    int i, j;
    for (i = 0; i < TNUM_MBXID; ++i) {
        const T_CMBX* m = &_kernel_cmbx_table[i];
        if ((m->mbxatr & TA_MPRI) == 0) {
            if (m->mprihd != NULL)
                fault("mailbox without message priority has queue headers", i + 1, 0);
            continue;
        }
        if (m->mprihd == NULL)
            fault("mailbox with message priority has no queue headers", i + 1, 0);
        for (j = 0; j < i; ++j)
            if (m->mprihd != NULL && m->mprihd == _kernel_cmbx_table[j].mprihd)
                fault("mailbox shares its queue headers with the mailbox", i + 1, j + 1);
    }
}

static void check_pools(void) {
    const T_CMPF* direct = &_kernel_cmpf_table[ID_MPF_DIRECT - 1];
    const T_CMPF* msg = &_kernel_cmpf_table[ID_MPF_MSG - 1];
    const T_CMPF* hdr = &_kernel_cmpf_table[ID_MPF_HDR - 1];
    /* NULL means that the blocks come from the common pool area, which is possible when the block
       size is a plain number. */
    if (direct->mpf != NULL)
        fault("a directly sized pool has storage outside the pool area", ID_MPF_DIRECT, 0);
    if (msg->mpf == NULL || hdr->mpf == NULL || msg->mpf == hdr->mpf)
        fault("pools sized by an expression need storage of their own", ID_MPF_MSG, ID_MPF_HDR);
    /* These expressions repeat those of the project, so a change there has to be made here too. */
    if (msg->blksz != sizeof(T_MSG_PRI) + 12 || hdr->blksz != sizeof(T_MSG))
        fault("block size of a pool is not its expression", ID_MPF_MSG, (long)msg->blksz);
}

static void check_devices(void) {
    static const struct {
        ID id;
        VP ctrblk;
    } expected[] = {
        {ID_DEV_SCI, &sci_ctrblk}, {ID_DEV_SCI2, &sci_ctrblk}, {ID_DEV_UART, &uart_ctrblk},
        {ID_DEV_NONE, NULL},       {ID_DEV_NULL, NULL},        {ID_DEV_ZERO, NULL},
    };
    size_t i;
    /* Two devices may share one block, as the first two rows do, and a block given as 0 must
       compare equal to NULL. */
    for (i = 0; i < sizeof expected / sizeof expected[0]; ++i)
        if (_kernel_devinib_table[expected[i].id - 1].ctrblk != expected[i].ctrblk)
            fault("device control block", expected[i].id, 0);
}

int main(void) {
    check_stacks();
    check_mailboxes();
    check_pools();
    check_devices();
    return faults;
}
