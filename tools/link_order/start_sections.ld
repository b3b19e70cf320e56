/* The runtime's first and last functions (.init, .fini) and the calls through the C library's
   processor-chosen functions (.iplt) run in every start of the program: they lie just before the
   ordered code, not after all of it. The code begins on a 64 KB boundary, so that the kernel's
   read-around of its first page maps a whole window of ordered code. */
SECTIONS {
  .init ALIGN(0x10000) : { KEEP (*(SORT_NONE(.init))) }
  .fini : { KEEP (*(SORT_NONE(.fini))) }
  .iplt : { *(.iplt) }
} INSERT BEFORE .text;
