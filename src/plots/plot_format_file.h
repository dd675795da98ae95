// The stored forms of an X-Y or polar plot's format: nineteen records, and the older inline text.
#pragma once

#include <string_view>

namespace solvane {

class stream;
struct expr_node;
struct plot_format;

// True on success. A null record writes nothing and succeeds.
[[nodiscard]] bool write_plot_format(stream& out, const plot_format* format);
// The reader always takes the records, so a plot that has never been laid out stores the built-in format.
[[nodiscard]] bool write_plot_node_format(stream& out, const expr_node* plot);

// A new record that the caller owns (see free_plot_format); null when the first line is empty, or is a format of the
// older one-line form, which is passed over.
[[nodiscard]] plot_format* read_plot_format(stream& in);

// True for the older one-line form, "logs=%d,%d subdivs=%d,%d size=%d,%d type=%s", which is no longer read.
[[nodiscard]] bool is_old_plot_format_line(std::string_view line);

// Converts "y flags,x flags,height,width,trace letters" and attaches the record to the plot node.
void parse_inline_plot_format(std::string_view text, expr_node* plot);

} // namespace solvane
