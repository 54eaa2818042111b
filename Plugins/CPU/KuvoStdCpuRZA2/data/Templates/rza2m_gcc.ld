/* rza2m_gcc.ld: the memory of the RZ/A2M for the GNU linker: code in the
 * serial flash (mapped from 0x20000000), data in the 4 MB on-chip RAM. */
OUTPUT_FORMAT("elf32-littlearm")
OUTPUT_ARCH(arm)
ENTRY(reset_handler)

MEMORY
{
    FLASH (rx)  : ORIGIN = 0x20000000, LENGTH = 0x04000000
    RAM   (rwx) : ORIGIN = 0x80020000, LENGTH = 0x003E0000
}

SECTIONS
{
    .text : {
        KEEP(*(.vectors))
        *(.text*)
        *(.rodata*)
    } > FLASH

    .data : {
        __data_start = .;
        *(.data*)
        __data_end = .;
    } > RAM AT > FLASH
    __data_load = LOADADDR(.data);

    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss*)
        *(COMMON)
        __bss_end = .;
    } > RAM

    .stack (NOLOAD) : ALIGN(8) {
        . += 0x2000;
        __stack_top = .;
    } > RAM
}
