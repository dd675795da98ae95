// Parsing DDE execute texts.

#include "exchange/dde_command.h"

#include "core/base/text.h"

#include <algorithm>

namespace solvane {
namespace {

// Turns an execute text into a verb and its arguments, working from left to right on a view that
// shrinks as tokens are taken. parse() chains the steps with &&, so the first failure notes its
// error and stops the rest. The table gives the number of quoted texts for each command, which
// decides what read_arguments() looks for. The verb and some arguments may be set before a later
// step fails, so a caller must test the error first.
struct command_row {
    std::string_view name;
    dde_verb verb;
    int argument_count = 0;
};

// Names are matched exactly, capitals included: "Saveas" is found, "SaveAs" is not. They must
// consist of letters only, since a token ends at the first other character.
constexpr command_row dde_command_table[] = {
    {"Open", dde_verb::open, 1},
    {"Print", dde_verb::print},
    {"Save", dde_verb::save},
    {"Close", dde_verb::close},
    {"Manual", dde_verb::manual},
    {"Automatic", dde_verb::automatic},
    {"Saveas", dde_verb::save_as, 1},
    {"Calculatedoc", dde_verb::calculate_document},
    {"Associate", dde_verb::associate, 2},
};

// Each step returns false after noting what is wrong.
class command_parser {
public:
    explicit command_parser(std::string_view text) : rest_(text) {}

    dde_command parse() {
        using enum dde_syntax_error;
        if (expect("[", malformed) && find_dde_command() && expect("(", no_opening_parenthesis) && read_arguments() &&
            expect(")", no_closing_parenthesis))
            expect("]", malformed);
        return command_;
    }

private:
    bool fail(dde_syntax_error error) {
        command_.error = error;
        return false;
    }

    // A run of letters, or one other character; empty at the end.
    std::string_view dde_next_token() {
        // When only blanks are left, find_first_not_of() gives npos, which the minimum turns into
        // the whole length.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const auto letters = std::ranges::find_if_not(rest_, is_letter) - rest_.begin();
        // The text "Print()]" yields "Print", "(", ")" and "]". At least one character is asked
        // for, so that punctuation makes a token, and at the end substr() gives an empty one.
        const std::string_view token = rest_.substr(0, std::max<std::size_t>(letters, 1));
        rest_.remove_prefix(token.size());
        return token;
    }

    bool expect(std::string_view wanted, dde_syntax_error otherwise) {
        const std::string_view token = dde_next_token();
        // An empty token means that the text ran out, which is reported as such in place of the
        // caller's error.
        return token == wanted || fail(token.empty() ? dde_syntax_error::unexpected_end : otherwise);
    }

    bool find_dde_command() {
        const std::string_view name = dde_next_token();
        const auto* row = std::ranges::find(dde_command_table, name, &command_row::name);
        if (row == std::end(dde_command_table))
            return fail(name.empty() ? dde_syntax_error::unexpected_end : dde_syntax_error::unknown_command);
        command_.verb = row->verb;
        argument_count_ = row->argument_count;
        return true;
    }

    bool read_arguments() {
        if (argument_count_ == 0)
            return true;
        // Whatever follows the parenthesis opens the first text.
        rest_.remove_prefix(std::min<std::size_t>(rest_.size(), 1));
        if (!dde_quoted_string())
            return false;
        // In ("data", "a.prn") the first text ends at the quote after data. The search then passes
        // the comma and the next opening quote, and the second text ends at the quote after a.prn.
        return argument_count_ == 1 || (skip_past(',') && skip_past('"') && dde_quoted_string());
    }

    bool skip_past(char character) {
        const std::size_t found = rest_.find(character);
        // If the character is missing, npos + 1 wraps round to 0 and nothing is removed.
        rest_.remove_prefix(found + 1);
        return found != std::string_view::npos || fail(dde_syntax_error::malformed);
    }

    bool dde_quoted_string() {
        // The opening quote is already behind. There are no escapes, so a text cannot contain a
        // quote, and backslashes in paths stay as they are. Two quotes in a row give an empty
        // argument, which still counts.
        const std::size_t quote = rest_.find('"');
        if (quote == std::string_view::npos)
            return fail(dde_syntax_error::unterminated_text);
        command_.arguments.emplace_back(rest_.substr(0, quote));
        rest_.remove_prefix(quote + 1);
        return true;
    }

    std::string_view rest_;
    int argument_count_ = 0;
    dde_command command_;
};

} // namespace

dde_command parse_dde_command(std::string_view text) {
    // The parser only views the text, but the arguments are copied into strings, so the result may
    // outlive it.
    return command_parser(text).parse();
}

} // namespace solvane
