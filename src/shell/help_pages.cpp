// The pages of the help viewer. A help file is Markdown; each further topic in it starts with "# Title {#context}".

#include "shell/help_pages.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "eval/values/function_id.h"
#include "numeric/builtins/catalogue.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "resources/command_texts.h"
#include "resources/menus.h"
#include "shell/help_contexts.h"

#include <algorithm>

namespace solvane {
namespace {

// Builds the Markdown of a help page from a file name or a context number. A number is sorted by
// range: commands get a page made from their texts, other numbers are looked up in the main help
// file, and errors without a written topic get a general page around their message. Written topics
// are extended with the functions that belong to them, or with the list of menu commands. Texts
// from the program's tables are escaped on the way, while the prose of the files is taken as it
// is.
constexpr std::string_view topic_start = "\n# ";

std::optional<std::string> read_help_file(std::string_view name) {
    return platform::read_file(platform::program_directory() + "/help/" + platform::file_name_of(name) + ".md");
}

// The text must begin at its own heading, without the line break before it, or the search would
// stop at once. In the last topic nothing is found and the rest of the file is taken. The added
// line break replaces the one that the cut removed.
std::string first_topic(std::string_view text) {
    return std::string(text.substr(0, text.find(topic_start))) + "\n";
}

std::optional<std::string> written_topic(help_context context) {
    // A file that cannot be read counts as empty, so it leads to the same result as a missing
    // topic.
    std::string file = read_help_file(main_help_page).value_or("");
    // The closing brace is part of the mark, so that 1010 does not match the heading of 10104.
    const std::string mark = format_text(" {#%d}", context);
    const std::size_t place = file.find(mark);
    if (place == std::string::npos)
        return std::nullopt;
    // The mark is removed so that the reader does not see it. The place stays valid, as it now
    // points just behind the title.
    file.erase(place, mark.size());
    // Searches back from the title to the start of its heading, and the 1 skips the line break. If
    // the heading opens the file, nothing is found and npos + 1 wraps to 0, the right start.
    return first_topic(std::string_view(file).substr(file.rfind(topic_start, place) + 1));
}

// One of the program's texts, with nothing in it that Markdown would act on.
std::string plain(std::string_view text) {
    std::string escaped;
    for (const char character : platform::to_utf8(text)) {
        // The characters to escape are plain ASCII, so none of them can match a byte inside a
        // longer UTF-8 sequence.
        if (std::string_view("\\`*_[]<>|#&").find(character) != std::string_view::npos)
            escaped += '\\';
        // A line break becomes a blank, which keeps headings and list items on one line.
        escaped += character == '\n' ? ' ' : character;
    }
    return escaped;
}

std::string shown_name(std::string_view name) {
    // A backslash and a letter name a Greek one: \G becomes &#915;, a capital gamma. This must
    // bypass the escaping, which would break up the entity.
    if (name.size() == 2 && name.front() == '\\')
        return format_text("&#%u;", static_cast<unsigned>(platform::symbol_to_unicode(name.back())));
    return plain(name);
}

std::string functions_of_topic(help_context context) {
    std::string list;
    for (int number = 1; number <= builtin_function_count; ++number) {
        const auto id = static_cast<function_id>(number);
        // Uses the same lookup as help at the cursor, so a function is listed under the topic that
        // its name opens. One that is missing from the keyword table appears on no page.
        if (help_context_for_token(builtin_name(id)) != context)
            continue;
        const std::string parameters(trim_blanks(builtin_parameter_text(id)));
        list += "\n### " + shown_name(builtin_name(id)) + (parameters.empty() ? "" : "(" + plain(parameters) + ")");
        list += "\n\n" + plain(builtin_description_text(id)) + "\n";
    }
    return list;
}

std::string menu_name(menu_popup popup) {
    std::string name(popup_title(popup));
    // Menu titles carry an ampersand before their access key, which would show up in the text.
    std::erase(name, '&');
    return name;
}

std::string commands_of_popup(menu_popup popup) {
    std::string list;
    for (const menu_entry& entry : popup_entries(popup)) {
        // The commands of a submenu are listed in place, without a heading. Entries that have
        // neither a submenu nor a command text are left out.
        if (entry.submenu)
            list += commands_of_popup(*entry.submenu);
        else if (const command_text* text = find_command_text(entry.id))
            list += "- **" + plain(text->title) + "**: " + plain(text->prompt) + "\n";
    }
    return list;
}

std::string command_list() {
    std::string list;
    for (const menu_popup popup : menu_bar_popups())
        list += "\n## " + menu_name(popup) + "\n\n" + commands_of_popup(popup);
    return list;
}

// Which menu has the command, and its key.
std::string way_to_command(menu_id id) {
    const auto popup = find_popup_of(id);
    if (!popup)
        return {};
    // The result is used without a check, so the popup found must list the id among its own
    // entries.
    const std::string_view item = std::ranges::find(popup_entries(*popup), id, &menu_entry::id)->text;
    // The key follows a tab in the item's text: "Copy\tCtrl+C" would give "Ctrl+C". Without a tab
    // the sentence about the key is dropped.
    const std::size_t tab = item.find('\t');
    const std::string key = tab == std::string_view::npos ? "" : " Its key is **" + plain(item.substr(tab + 1)) + "**.";
    return "It is in the **" + menu_name(*popup) + "** menu." + key + "\n\n";
}

std::optional<std::string> command_topic(menu_id id) {
    const command_text* text = find_command_text(id);
    if (text == nullptr)
        return std::nullopt;
    return "# " + plain(text->title) + "\n\n" + plain(text->prompt) + "\n\n" + way_to_command(id) +
           format_text("[All menu commands](%d)\n", command_list_context);
}

std::string error_topic(message number) {
    return "# Error\n\n**" + plain(message_text(number)) +
           "**\n\nThe message points at the part of the equation that could not be calculated. Check that part, and "
           "the definitions above that it uses.\n\n[Calculation and errors](10011)\n";
}

std::optional<std::string> topic(help_context context) {
    // Tested first, because command numbers have no upper limit here: 20057 is command 57.
    if (context >= command_context_base)
        return command_topic(static_cast<menu_id>(context - command_context_base));
    // Comes before the test for errors, so an error with a topic of its own in the file gets that
    // one. For topics without functions the added list is empty.
    if (const auto text = written_topic(context))
        return *text + (context == command_list_context ? command_list() : functions_of_topic(context));
    if (context < first_topic_context)
        return error_topic(static_cast<message>(context));
    return std::nullopt;
}

} // namespace

std::optional<std::string> read_help_page(const std::string& page) {
    // A page name that reads as a number is a context, so a help file cannot be opened by a purely
    // numeric name.
    if (const auto context = parse_integer(page))
        return topic(*context);
    const auto file = read_help_file(page);
    return file ? std::optional(first_topic(*file)) : std::nullopt;
}

} // namespace solvane
