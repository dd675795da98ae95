// Which help topic explains a name, an error, an operator or a command. The topics are in resources/help/dirorad.md.

#include "shell/help_contexts.h"

#include "core/base/number_text.h"
#include "core/base/text.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/editor_state.h"
#include "plots/plot3d_commands.h"
#include "plots/plot_format.h"
#include "resources/command_texts.h"
#include "shell/command_sets.h"

#include <algorithm>

namespace solvane {
namespace {

// Turns a token, a node kind, a command id or the place of the cursor into the number of a help
// topic, with no_help_context, which is 0, when nothing fits. Names and node kinds are looked up
// in two constant tables, while a command's number is computed from its id. The lookup for the
// cursor chains these: the text there, then the error, then the node. At that last step polar
// plots, contour plots and matrices are told apart before the kind table is asked.
constexpr help_context complex_numbers_topic = 10104;
constexpr help_context polar_plot_topic = 10846;
constexpr help_context contour_plot_topic = 10847;

// A context may have several rows, as 10112 does, so that "given" is matched in any case while
// "root" is not.
struct keyword_topic {
    help_context context;
    std::string_view names; // parted by blanks; a backslash makes the next letter Greek
    bool any_case = false;
};

// Searched from the top, and the first row with the name wins. Names are compared whole, so "sin"
// does not catch "sinh", and both spellings of "fft" and "FFT" have to be listed.
constexpr keyword_topic keyword_topics[] = {
    {10100, "sin cos tan sec csc cot asin acos atan angle"},
    {10101, "sinh cosh tanh sech csch coth asinh acosh atanh"},
    {10102, "exp ln log"},
    {10103, "J0 J1 Jn Y0 Y1 Yn I0 I1 In K0 K1 Kn"},
    {complex_numbers_topic, "Re Im arg i j"},
    {10105, "erf cnorm \\G"},
    {10106, "floor ceil mod if until \\F \\d \\e"},
    {10107, "rows cols length last max min identity augment tr eigenvals eigenvec"},
    {10108, "sort csort rsort reverse"},
    {10109, "mean var stdev corr slope intercept hist rnd"},
    {10110, "linterp lspline pspline cspline interp"},
    {10111, "fft ifft cfft icfft FFT IFFT CFFT ICFFT"},
    {10112, "root"},
    {10112, "given find minerr", true},
    {10113, "READ WRITE APPEND READPRN WRITEPRN APPENDPRN"},
    {10114, "TOL ORIGIN PRNCOLWIDTH PRNPRECISION"},
    {10115, "e % \\p \\\xA5"},
};

struct kind_topic {
    node_kind kind;
    help_context context;
};

// Kinds are put through plain_kind before the search, so a row must hold the plain form. A kind
// without a row has no topic.
constexpr kind_topic kind_topics[] = {
    {node_kind::compute, 10800},    {node_kind::ovalue, 10800},    {node_kind::odisp, 10800},
    {node_kind::vstack, 10800},     {node_kind::define, 10801},    {node_kind::globeq, 10802},
    {node_kind::range, 10803},      {node_kind::plus, 10804},      {node_kind::minus, 10804},
    {node_kind::uminus, 10804},     {node_kind::times, 10804},     {node_kind::divide, 10804},
    {node_kind::opholder, 10804},   {node_kind::power, 10805},     {node_kind::sqrt, 10806},
    {node_kind::absval, 10807},     {node_kind::factorial, 10808}, {node_kind::conjugate, 10809},
    {node_kind::parens, 10810},     {node_kind::lparen, 10810},    {node_kind::pair, 10810},
    {node_kind::func, 10810},       {node_kind::sequence, 10810},  {node_kind::subscript, 10811},
    {node_kind::sum, 10812},        {node_kind::vbindsum, 10812},  {node_kind::sigmasum, 10812},
    {node_kind::prod, 10813},       {node_kind::vbindprod, 10813}, {node_kind::integral, 10814},
    {node_kind::derivative, 10815}, {node_kind::nthderiv, 10815},  {node_kind::lthan, 10816},
    {node_kind::gthan, 10816},      {node_kind::lteq, 10816},      {node_kind::gteq, 10816},
    {node_kind::equals, 10816},     {node_kind::notequals, 10816}, {node_kind::inarray, 10817},
    {node_kind::transpose, 10817},  {node_kind::matcol, 10817},    {node_kind::crossprod, 10817},
    {node_kind::vectorize, 10818},  {node_kind::eqnsplit, 10819},  {node_kind::solve, 10820},
    {node_kind::indefintg, 10820},  {node_kind::limit, 10820},     {node_kind::limitplus, 10820},
    {node_kind::limitmin, 10820},   {node_kind::null, 10825},      {node_kind::plot, 10845},
    {node_kind::surface, 10848},    {node_kind::sketch, 10849},    {node_kind::bitmap, 10849},
    {node_kind::gui, 10849},        {node_kind::picture, 10849},   {node_kind::metafile, 10849},
};

// Of all the numerals only the imaginary ones have a topic.
help_context help_context_for_numeral(std::string_view numeral) {
    // The test for the suffix also ensures that the numeral is not empty, so the length less one
    // cannot wrap. For "2.5i" the length passed on is 3, which leaves out the suffix.
    const bool imaginary = numeral.ends_with('i') || numeral.ends_with('j');
    return imaginary && decimal_literal_ok(numeral, numeral.size() - 1) ? complex_numbers_topic : no_help_context;
}

help_context help_context_at_cursor() {
    const std::optional<node_kind> kind = get_cursor_kind();
    // An empty optional equals no kind, so these comparisons need no check of their own. Polar and
    // contour plots must be caught here, because the kind table would give them the X-Y and
    // surface topics.
    if (kind == node_kind::plot && plot_region_kind(eqn_editor.cursorBoxNode) == plot_kind::polar)
        return polar_plot_topic;
    if (kind == node_kind::surface && current_plot_is_contour())
        return contour_plot_topic;
    // Comes before the general lookup, so being on a matrix outweighs the kind of the node at the
    // cursor.
    if (cursor_on_matrix())
        return help_context_for_node_kind(node_kind::inarray);
    return kind ? help_context_for_node_kind(*kind) : no_help_context;
}

} // namespace

help_context help_context_for_token(std::string_view token) {
    // Reading the first character below needs a token that is not empty.
    if (token.empty())
        return no_help_context;
    // A leading digit or point settles it: such a token is not looked for among the names, even
    // when it turns out to have no topic.
    if (is_digit(token.front()) || token.front() == '.')
        return help_context_for_numeral(token);
    for (const keyword_topic& topic : keyword_topics) {
        for (const std::string_view name : split_text(topic.names, ' ')) {
            if (topic.any_case ? equal_ignoring_case(name, token) : name == token)
                return topic.context;
        }
    }
    return no_help_context;
}

help_context help_context_for_node_kind(node_kind kind) {
    const auto* topic = std::ranges::find(kind_topics, plain_kind(kind), &kind_topic::kind);
    return topic != std::end(kind_topics) ? topic->context : no_help_context;
}

help_context help_context_for_command(menu_id id) {
    // The item that stands for the rule packs borrows the text of the first pack. Other ids are
    // folded, so that related commands can share one text.
    const menu_id folded = id == menu_id::rule_packs ? menu_id::first_rule_pack : fold_command_id(id);
    // An id of 57 gives 20057, and the help pages subtract the same base to get the id back.
    // Commands without a text get no number, since there would be nothing to show.
    return find_command_text(folded) != nullptr ? command_context_base + static_cast<int>(folded) : no_help_context;
}

help_context help_context_for_cursor() {
    // Works as a test because no_help_context is 0.
    if (const help_context context = help_context_for_token(get_cursor_text()))
        return context;
    // The error's number serves as the context unchanged, which is why topics of other sorts start
    // at 10000.
    if (const int error = get_cursor_error())
        return error;
    return help_context_at_cursor();
}

} // namespace solvane
