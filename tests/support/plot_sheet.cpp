// Puts worksheet text together.
#include "support/plot_sheet.h"

#include "core/base/stream.h"
#include "core/base/text.h"
#include "plots/plot_format_file.h"

#include <algorithm>
#include <stdexcept>

namespace solvane::test {
namespace {

// Each run of letters becomes one name, a lone "_" becomes the mark for an empty place, and other
// characters are copied. So "ab+_" gives "{0:ab}NAME+_n_u_l_l_".
std::string stored_form(std::string_view expression) {
    std::string stored;
    for (auto at = expression.begin(); at != expression.end();) {
        const auto name_end = std::find_if_not(at, expression.end(), [](char c) { return is_letter(c); });
        if (name_end != at)
            stored += "{0:" + std::string(at, name_end) + "}NAME";
        else
            stored += *at == '_' ? std::string("_n_u_l_l_") : std::string(1, *at);
        // Without a letter here name_end equals at, so the step is one character; after a name the
        // whole run is skipped.
        at = std::max(name_end, at + 1);
    }
    return stored;
}

// A single "&" marks the axis as written in full; otherwise empty limits and markers are put
// before the expressions.
std::string stored_axis(std::string_view axis) {
    const bool whole = axis.find('&') != std::string_view::npos;
    return stored_form((whole ? "" : "_&_&(_&_)&") + std::string(axis)) + '\n';
}

} // namespace

void plot_sheet::add_region(int row, int column, std::string_view body) {
    // Places are stored relative to the region before: rows 5 and then 12 are written as 5 and 7.
    text_ += format_text(".EQN %d %d %d 0\n", row - row_, column - column_, ++regions_);
    text_.append(body).append("\x11\n");
    row_ = row;
    column_ = column;
}

plot_sheet& plot_sheet::setting(std::string_view command) {
    text_.append(".CMD ").append(command).append("\n");
    return *this;
}

plot_sheet& plot_sheet::equation(int row, int column, std::string_view expression) {
    add_region(row, column, stored_form(expression));
    return *this;
}

plot_sheet& plot_sheet::plot(int row, int column, std::string_view y, std::string_view x, const plot_format& format) {
    add_region(row, column, stored_axis(y) + '@' + stored_axis(x));
    stream records;
    if (!write_plot_format(records, &format))
        throw std::runtime_error("the plot format was not written");
    std::string lines = records.bytes();
    std::erase(lines, '\r');
    text_ += lines;
    return *this;
}

plot_sheet& plot_sheet::plot3d(int row, int column, std::string_view matrices, std::string_view format) {
    // Only the matrices are put into the stored form; the format goes in as given, so its letters
    // do not turn into names.
    add_region(row, column, stored_form(matrices) + '{' + std::string(format) + "}{57}\x1B");
    return *this;
}

} // namespace solvane::test
