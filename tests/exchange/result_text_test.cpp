// Results as text for other programs: the numbers that the region shows, in its units.

#include "equation/results/result_format.h"
#include "eval/values/value_entry.h"
#include "exchange/value_text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <vector>

namespace solvane {
namespace {

constexpr double kilometre = 1000;
constexpr double millimetre = 0.001;
constexpr double day = 86400;

class result_text : public testing::Test {
protected:
    // Every digit, and numbers down to the smallest that a region can show.
    result_text() : saved_(numfmt_get_defaults()) {
        result_format_settings settings = saved_;
        settings.precision = max_precision;
        settings.zero_threshold = max_zero_threshold;
        numfmt_set_globals(settings);
    }

    ~result_text() override { numfmt_set_globals(saved_); }

    // The elements make one row.
    static std::optional<std::string> text_of(const std::vector<complex_number>& row, double unit_scale) {
        std::vector<double> re;
        std::vector<double> im;
        for (const complex_number z : row) {
            re.push_back(z.re);
            im.push_back(z.im);
        }
        value_entry matrix;
        matrix.type = value_type::complex | value_type::array;
        matrix.array = {re.data(), im.data(), 1, static_cast<int>(row.size()), 1, 0};
        return format_matrix_as_text(matrix, unit_scale, 0);
    }

private:
    result_format_settings saved_;
};

TEST_F(result_text, keeps_the_sign_and_both_parts_and_refuses_what_overflows_in_the_units) {
    struct result_case {
        std::vector<complex_number> row;
        double unit_scale;
        std::optional<std::string> text;
    };
    const result_case cases[] = {
        // Without units nothing is divided, so nothing leaves the range.
        {{{-std::pow(2.0, 1021), 0}}, 1, "-2.247116418577895E+307\r\n"},
        {{{std::exp(-706) * std::cos(1), std::exp(-706) * std::sin(1)}},
         1,
         "1.320482339791978E-307+2.056529396262405E-307*i\r\n"},
        {{{-std::pow(2.0, 1021), 0}, {3, 0}}, 1, "-2.247116418577895E+307\t3\r\n"},
        // In kilometres and days. A quotient below the checked range is 0, as the region shows it, even where the
        // zero threshold would let the number through.
        {{{15000, 0}}, kilometre, "15\r\n"},
        {{{-15000, 2}}, kilometre, "-15+0.002*i\r\n"},
        {{{5e-305, 0}}, kilometre, "0\r\n"},
        {{{std::ldexp(-1.6, -1004), 0}}, day, "0\r\n"},
        // Too large to show in millimetres: the region shows "overflow".
        {{{1e307, 0}}, millimetre, std::nullopt},
        {{{-1e307, 0}}, millimetre, std::nullopt},
        {{{1, -1e306}}, millimetre, std::nullopt},
        {{{3, 0}, {-1e306, 0}}, millimetre, std::nullopt},
    };
    for (const auto& [row, unit_scale, text] : cases)
        EXPECT_EQ(text_of(row, unit_scale), text) << row.front().re << " " << row.front().im << " / " << unit_scale;
}

} // namespace
} // namespace solvane
