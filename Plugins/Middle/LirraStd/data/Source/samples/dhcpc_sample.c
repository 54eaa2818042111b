/* Placeholder for a sample source of the Lirra TCP/IP stack: the stack's own
   sample is installed here in its place. Its presence lets the sample task
   be generated. */
typedef int lirra_dhcpc_sample_placeholder;
