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
}
INSERT BEFORE .text;
