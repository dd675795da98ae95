// The stored forms of an X-Y or polar plot's format: nineteen records, and the older inline text.
#pragma once

#include <string_view>

namespace solvane {

class stream;
struct expr_node;
struct plot_format;

// True on success. A null record, or a node without one, writes nothing and succeeds.
[[nodiscard]] bool write_plot_format(stream& out, const plot_format* format);
[[nodiscard]] bool write_plot_node_format(stream& out, const expr_node* plot);

// A new record that the caller owns (see free_plot_format); null when the first line is empty.
[[nodiscard]] plot_format* read_plot_format(stream& in);

// Converts "y flags,x flags,height,width,trace letters" and attaches the record to the plot node.
void parse_inline_plot_format(std::string_view text, expr_node* plot);

// True for the "logs=..." line of the oldest settings.
[[nodiscard]] bool is_old_plot_format_line(std::string_view line);

} // namespace solvane
