// Commands as lines of text.

#include "core/commands/text_command.h"

#include "core/base/messages.h"
#include "core/base/text.h"

#include <array>

namespace solvane {
namespace {

// In the order of the codes, from -1 down.
constexpr auto command_names = std::to_array<std::string_view>({"activatewin",
                                                                "align_horz",
                                                                "align_vert",
                                                                "annot",
                                                                "append",
                                                                "apply_baseline_offset",
                                                                "apply_fontstyle",
                                                                "apply_fontinfo",
                                                                "apply_greek_font",
                                                                "define_default_text_font",
                                                                "automatic",
                                                                "backward",
                                                                "bmcmem",
                                                                "breakpages",
                                                                "calculate",
                                                                "center",
                                                                "clear",
                                                                "clear_regions",
                                                                "closewin",
                                                                "configsave",
                                                                "contourformat",
                                                                "copy",
                                                                "cut",
                                                                "deleteline",
                                                                "dimensions",
                                                                "dimensions_analysis",
                                                                "dont_annot",
                                                                "drag",
                                                                "drag_end",
                                                                "drag_selection",
                                                                "equation",
                                                                "escape",
                                                                "execute",
                                                                "filename",
                                                                "define_fontstyle",
                                                                "define_fontstyle_name",
                                                                "format",
                                                                "forward",
                                                                "goto",
                                                                "goto_page",
                                                                "handbook",
                                                                "",
                                                                "",
                                                                "",
                                                                "",
                                                                "help",
                                                                "header_footer",
                                                                "header_footer_font",
                                                                "hideshadow",
                                                                "",
                                                                "incopy",
                                                                "incut",
                                                                "inpaste",
                                                                "insertfun",
                                                                "insertline",
                                                                "insertunit",
                                                                "justify",
                                                                "lab",
                                                                "margin",
                                                                "load",
                                                                "manual",
                                                                "linelength",
                                                                "textmark",
                                                                "markreg",
                                                                "matrix",
                                                                "memory",
                                                                "move",
                                                                "newwin",
                                                                "mousepick",
                                                                "mousepick",
                                                                "pagelength",
                                                                "pagebreak",
                                                                "paste",
                                                                "pastespecial",
                                                                "plotformat",
                                                                "print",
                                                                "print_setup",
                                                                "process",
                                                                "quit",
                                                                "randomize",
                                                                "redraw",
                                                                "reinit_win",
                                                                "replace",
                                                                "replace_all",
                                                                "reset",
                                                                "reset_color",
                                                                "resize_region",
                                                                "restoreedit",
                                                                "restoreorig",
                                                                "rightmargin",
                                                                "rule_pack",
                                                                "save",
                                                                "saveall",
                                                                "savesection",
                                                                "screenright",
                                                                "screenleft",
                                                                "search",
                                                                "select_all",
                                                                "select_init",
                                                                "select_extend",
                                                                "select_end",
                                                                "select_control_click",
                                                                "select_shift_click",
                                                                "selectprinter",
                                                                "separate",
                                                                "set",
                                                                "showshadow",
                                                                "sizewin",
                                                                "sketchformat",
                                                                "wordselect",
                                                                "skipchar",
                                                                "skipline",
                                                                "skiplinectrl",
                                                                "skiphome",
                                                                "skiphomectrl",
                                                                "skipparagraph",
                                                                "skipsentence",
                                                                "skipword",
                                                                "ovelin",
                                                                "space",
                                                                "split",
                                                                "stretch_region",
                                                                "surfaceformat",
                                                                "switch",
                                                                "textband",
                                                                "units",
                                                                "unsplit",
                                                                "undo",
                                                                "view",
                                                                "viewedit",
                                                                "vieworig",
                                                                "width",
                                                                "zoom"});

static_assert(command_names.size() == -static_cast<int>(command_code::zoom));

struct name_matches {
    int count = 0;
    command_code code = command_code::none;
};

// A whole name wins over the longer ones that it is the start of.
name_matches find_command(std::string_view word) {
    name_matches matches;
    for (std::size_t index = 0; index < command_names.size(); ++index) {
        if (!starts_with_ignoring_case(command_names[index], word))
            continue;
        const auto code = static_cast<command_code>(-static_cast<int>(index + 1));
        if (command_names[index].size() == word.size())
            return {1, code};
        matches = {matches.count + 1, code};
    }
    return matches;
}

// A document slot is taken, made current and given back by its window; a line that did so would leave a window
// without a document, or a document that nobody sees but that takes the keys typed into another window.
constexpr bool only_windows_send(command_code code) {
    return code == command_code::newwin || code == command_code::closewin || code == command_code::activatewin;
}

} // namespace

std::span<const std::string_view> command_name_table() {
    return command_names;
}

std::optional<engine_command> parse_text_command(std::string_view line) {
    text_scanner fields(line);
    const std::string_view word = fields.word();
    const name_matches matches = find_command(word);
    if (matches.count != 1 || only_windows_send(matches.code)) {
        show_error_message(matches.count > 1 ? message::ambiguous_command : message::unrecognized_command);
        return std::nullopt;
    }
    fields.skip_blanks();
    return engine_command{matches.code, std::string(fields.rest())};
}

bool run_text_command(std::string_view line, bool post) {
    const std::optional<engine_command> command = parse_text_command(line);
    if (command)
        (post ? post_command : queue_command)(command->code, command->text);
    return command.has_value();
}

} // namespace solvane
