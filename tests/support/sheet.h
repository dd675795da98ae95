// A worksheet without a window, for tests of what is calculated. Regions are written as in formula.h, from top to
// bottom with "|" between them, and count from 1. Not for use together with the scenario driver.
#pragma once

#include "eval/values/value_entry.h"

#include <string>
#include <string_view>
#include <vector>

namespace solvane {
struct eqn_region;
}

namespace solvane::test {

class sheet {
public:
    // A new current document with the default settings. Nothing is calculated until a result is asked for.
    explicit sheet(std::string_view regions = {});
    ~sheet();
    sheet(const sheet&) = delete;
    sheet& operator=(const sheet&) = delete;

    // These flag the regions that depend on the change, as editing does.
    void append(std::string_view regions);
    void insert_above(int region, std::string_view formula);
    void replace(int region, std::string_view formula);
    void remove(int region);

    [[nodiscard]] int size() const { return static_cast<int>(equations_.size()); }
    [[nodiscard]] eqn_region* equation(int region) const;

    // Recalculates as far as drawing the region would.
    void calculate(int region) const;

    // What the region shows, to so many significant digits: the text of its oldest error, or "2.5", "1-2i",
    // "{1,2;3,4}", "3 kg m^2", or "0, 1, 4" for a list. Empty for a definition without an error. 0 is the last region.
    [[nodiscard]] std::string shown(int region = 0, int digits = 6) const;

    // The numbers of its result, an array's column by column; none after an error.
    [[nodiscard]] std::vector<complex_number> values(int region = 0) const;

private:
    eqn_region* place(int row, std::string_view formula);

    int document_;
    std::vector<eqn_region*> equations_;
};

// What the last region of a new worksheet shows.
[[nodiscard]] std::string evaluate(std::string_view regions, int digits = 6);

} // namespace solvane::test
