/* Placeholder for a source file of the Lirra TCP/IP stack: the stack's own
   file is installed here in its place. Its presence marks the feature as
   installed. */
