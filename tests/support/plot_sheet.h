// Writes the text of a worksheet of equations and plots, for tests that need more than they care to type.
#pragma once

#include "plots/plot_format.h"

#include <string>
#include <string_view>

namespace solvane::test {

// Expressions are in the stored form, but with bare names. Places are in grid steps, in the order of the sheet.
class plot_sheet {
public:
    plot_sheet& setting(std::string_view command);
    plot_sheet& equation(int row, int column, std::string_view expression);

    // An axis is its expressions, or "upper&lower&(marker&marker)&expressions" with "_" for an empty place.
    plot_sheet& plot(int row, int column, std::string_view y, std::string_view x, const plot_format& format = {});
    plot_sheet& plot3d(int row, int column, std::string_view matrices, std::string_view format);

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    void add_region(int row, int column, std::string_view body);

    std::string text_ = ".SLVN 303020000 1 74 9999 0\n";
    int row_ = 0;
    int column_ = 0;
    int regions_ = 0;
};

} // namespace solvane::test
