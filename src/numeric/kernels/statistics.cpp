// Statistics that keep their digits when the data lie far from zero.

#include "numeric/kernels/statistics.h"

#include "numeric/kernels/interpolation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace solvane::kernels {
namespace {

// Data pass through as spans and are never changed. Variance and regression both work on
// deviations from `centred_data`, which takes the first element off each value before averaging,
// so a large common offset cancels before any squaring. The plain sum gives up early instead of
// overflowing. Counting checks the outer limits before it looks up an interval, and sorting turns
// the keys into whole numbers whose bytes can be sorted one at a time.
constexpr double largest_sum = 1e150;

// Measures from the first element before centring, so that constant data deviate by exactly zero.
class centred_data {
public:
    explicit centred_data(std::span<const complex> data) : data_(data) {
        for (const complex& value : data)
            offset_ += value - data.front();
        // Here `offset_` becomes the mean less the first element. No data make it 0/0, which is
        // NaN.
        offset_ /= static_cast<double>(data.size());
    }

    [[nodiscard]] complex mean() const { return data_.front() + offset_; }
    // The first element goes before the offset. For 1e16 and 1e16 + 2 the mean, 1e16 + 1, is no
    // double, yet the offset 1 gives exact deviations of -1 and 1.
    [[nodiscard]] complex deviation(std::size_t index) const { return data_[index] - data_.front() - offset_; }

    [[nodiscard]] double sum_of_squares() const {
        double sum = 0;
        for (std::size_t index = 0; index < data_.size(); ++index)
            sum += std::norm(deviation(index));
        return sum;
    }

private:
    std::span<const complex> data_;
    complex offset_;
};

// Whole numbers in the order of the doubles; the two zeros get the same.
std::uint64_t rank_of(double key) {
    constexpr auto middle = std::bit_cast<std::uint64_t>(-0.0);
    const auto size = std::bit_cast<std::uint64_t>(std::abs(key));
    // A larger size means a smaller negative number, hence the subtraction. NaN is never below 0,
    // so it ranks above infinity.
    return key < 0 ? middle - size : middle + size;
}

} // namespace

std::optional<complex> sum_with_limit(std::span<const complex> data) {
    complex sum;
    for (const complex& value : data) {
        sum += value;
        // Tested after each addition, so a sum that would come back within the limit fails too.
        // NaN passes, as it compares false.
        if (std::abs(sum.real()) > largest_sum || std::abs(sum.imag()) > largest_sum)
            return std::nullopt;
    }
    return sum;
}

double variance(std::span<const complex> data) {
    return centred_data(data).sum_of_squares() / static_cast<double>(data.size());
}

// Needs at least one x, and as many y as x: the loop runs over the x and indexes both.
regression_moments regression_sums(std::span<const complex> x, std::span<const complex> y) {
    const centred_data xs(x);
    const centred_data ys(y);
    regression_moments moments{xs.mean(), ys.mean(), xs.sum_of_squares(), ys.sum_of_squares()};
    for (std::size_t index = 0; index < x.size(); ++index)
        moments.products += std::conj(xs.deviation(index)) * ys.deviation(index);
    return moments;
}

std::vector<double> histogram(std::span<const double> limits, std::span<const double> data) {
    // Needs at least one limit, or the unsigned size wraps round.
    std::vector<double> counts(limits.size() - 1);
    for (const double value : data) {
        // Keeps out values without an interval: those outside, the last limit itself and NaN.
        if (limits.front() <= value && value < limits.back())
            ++counts[spline_find_interval(limits, value)];
    }
    return counts;
}

// A radix sort, from the lowest byte up.
std::vector<int> sorted_order(std::span<const double> keys) {
    std::vector<std::uint64_t> ranks(keys.size());
    std::ranges::transform(keys, ranks.begin(), rank_of);
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> reordered(keys.size());
    for (std::size_t byte = 0; byte < sizeof(std::uint64_t); ++byte) {
        const auto digit = [&](int index) { return static_cast<unsigned char>(ranks[index] >> (CHAR_BIT * byte)); };
        std::array<int, UCHAR_MAX + 1> places{};
        for (const int index : order)
            ++places[digit(index)];
        // Counts become first places: 2, 0, 3 turn into 0, 2, 2.
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0);
        // Going forward keeps indices with equal bytes in the order of the earlier passes, on
        // which the whole sort rests.
        for (const int index : order)
            reordered[places[digit(index)]++] = index;
        order.swap(reordered);
    }
    return order;
}

} // namespace solvane::kernels
