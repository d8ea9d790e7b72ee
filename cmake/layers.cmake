# The layers of src/, from the bottom, and what each may include and link.
# This table is the only statement of the rule: the libraries below are
# built from it, and the include check (check_includes.cmake) reads it.
# A layer is a folder of src/ or a room inside one (platform/disk); a file
# belongs to the deepest layer whose folder holds it.
#
#   data      the name tables, the catalog, the character record, indexes
#   rules     the game's rules as functions of the record and the tables:
#             minimums, race and class pairs, alignments, racial
#             adjustments, the derived-value tables, starting gold, used
#             prices; the dice they draw from
#   ports     the interfaces the platform fills and what they carry: the
#             disk, the printer port, the pause, the error codes their
#             failures travel with; no code of their own
#   console   the 80x25 model and the terminal it is shown on, output,
#             number text, replies, the printer channel, the program context
#   sheet, create, files, trading
#             the activities; an activity uses another only by design:
#             creation and reading end on the sheet, checkout saves
#   platform  everything that calls the operating system, in four rooms
#             that do not use each other except the system's:
#     platform/system    signals, their holding and the wake pipe, the
#                        child process, the sleeping pause, the seeded
#                        random source and the seed from the system, the
#                        standard descriptors held
#     platform/disk      the file-system disk, the safe save, its calls
#     platform/print     the print service: its loader, talk and port
#     platform/terminal  the full-screen backend, line mode, keys and escape sequences
#   formats   the sheet's formats: the report's text, Markdown, JSON, the
#             goods they list, and the names of the formats and papers
#   answers   what a program answers a command line with, for both
#             programs: the one Answer and its delivery, the exit codes,
#             the export program's arguments and hand-off as both build
#             and read them, and a character file's sheet written out
#             (the text formats here, a PDF only through the export
#             program)
#   exports   the PDF sheet and the export program's main: the layer that
#             links the drawing libraries, beside app; the game links none of it
#   app       start-up, the main menu, the command line, main.cpp
set(CHARGEN_LAYERS data rules ports console sheet create files trading
                   platform/system platform/disk platform/print platform/terminal formats answers exports app)
set(CHARGEN_USES_data "")
set(CHARGEN_USES_rules data)
set(CHARGEN_USES_ports "")
set(CHARGEN_USES_console ports rules data)
set(CHARGEN_USES_sheet console ports rules data)
set(CHARGEN_USES_create sheet console ports rules data)
set(CHARGEN_USES_files sheet console ports rules data)
set(CHARGEN_USES_trading files sheet console ports rules data)
set(CHARGEN_USES_platform/system ports rules data)
set(CHARGEN_USES_platform/disk platform/system ports data)
set(CHARGEN_USES_platform/print platform/system ports data)
set(CHARGEN_USES_platform/terminal platform/system console data)
set(CHARGEN_USES_formats sheet console ports data)
set(CHARGEN_USES_answers formats platform/disk files sheet console ports rules data)
set(CHARGEN_USES_exports formats answers platform/disk platform/system files sheet console ports rules data)
set(CHARGEN_USES_app formats answers platform/terminal platform/print platform/disk platform/system
                     trading files create sheet console ports rules data)

# Within a layer, a file and its header are one unit, and no units include
# each other in a circle: what calls another never is called back by it
# (the command line calls the party's answer, which takes what both need
# from below them).
#
# The activities hold the questions and the screens; a rule is a unit
# whose includes, followed through its own layer, reach the game's data and
# rules and nothing else (no console, no port, no other activity). A rule
# belongs in rules/, and the check refuses it in an activity.
set(CHARGEN_ACTIVITIES sheet create files trading)
set(CHARGEN_RULE_LAYERS data rules)
