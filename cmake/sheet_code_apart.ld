/* The game's sheet code (the text, Markdown, JSON and tabletop writers and the flow
   that reads a file for them) in 64 KiB windows of its own, before the
   rest of the code: the kernel maps a program's pages 64 KiB around each
   one touched, so code that start-up never runs, laid among the code it
   does run, would be mapped at every start. */
SECTIONS
{
  .text.sheets : ALIGN(0x10000)
  {
    *libchargen_answers.a:*(.text .text.*)
    *libchargen_sheet.a:sheet_json.cpp.o(.text .text.*)
    *libchargen_sheet.a:sheet_markdown.cpp.o(.text .text.*)
    *libchargen_sheet.a:owned_goods.cpp.o(.text .text.*)
    *libchargen_sheet.a:report_text.cpp.o(.text .text.*)
    *libchargen_sheet.a:json_number.cpp.o(.text .text.*)
    *libchargen_sheet.a:tabletop_*.cpp.o(.text .text.*)
    *libchargen_sheet.a:foundry_*.cpp.o(.text .text.*)
    . = ALIGN(0x10000);
  }
}
INSERT BEFORE .text;
