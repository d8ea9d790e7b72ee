/* The game's sheet code (the formats' writers and the flow that reads a
   file for them) in 64 KiB windows of its own, before the rest of the
   code: the kernel maps a program's pages 64 KiB around each one touched,
   so code that start-up never runs, laid among the code it does run,
   would be mapped at every start. What goes here is chosen by library, so
   that a file renamed or added in those layers stays apart. */
SECTIONS
{
  .text.sheets : ALIGN(0x10000)
  {
    *libchargen_formats.a:*(.text .text.*)
    *libchargen_answers.a:*(.text .text.*)
    . = ALIGN(0x10000);
  }
  /* The dialogues after the menu (creation, its rules, the trading post,
     the sheet on screen, the character files): none runs before the
     menu's first reply. Only the program's own functions: a library
     template the linker happens to take from these libraries first (a
     string's push_back) is start-up's too. */
  .text.dialogues : ALIGN(0x10000)
  {
    *libchargen_create.a:*(.text._ZN7chargen* .text._ZNK7chargen* .text._ZZN7chargen*)
    *libchargen_rules.a:*(.text._ZN7chargen* .text._ZNK7chargen* .text._ZZN7chargen*)
    *libchargen_trading.a:*(.text._ZN7chargen* .text._ZNK7chargen* .text._ZZN7chargen*)
    *libchargen_sheet.a:*(.text._ZN7chargen* .text._ZNK7chargen* .text._ZZN7chargen*)
    *libchargen_files.a:*(.text._ZN7chargen* .text._ZNK7chargen* .text._ZZN7chargen*)
    . = ALIGN(0x10000);
  }
}
INSERT BEFORE .text;

/* Constant data from a 64 KiB boundary: start-up reads most of it, which
   then lies in one window of the kernel's mapping instead of two. */
SECTIONS
{
  . = ALIGN(0x10000);
}
INSERT BEFORE .rodata;
