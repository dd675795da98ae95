// Statistics that keep their digits when the data lie far from zero.

#include "numeric/kernels/statistics.h"

#include "numeric/kernels/interpolation.h"

#include <algorithm>
#include <cmath>

namespace solvane::kernels {
namespace {

constexpr double largest_sum = 1e150;

// Measures from the first element before centring, so that constant data deviate by exactly zero.
class centred_data {
public:
    explicit centred_data(std::span<const complex> data) : data_(data) {
        for (const complex& value : data)
            offset_ += value - data.front();
        offset_ /= static_cast<double>(data.size());
    }

    [[nodiscard]] complex mean() const { return data_.front() + offset_; }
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

} // namespace

std::optional<complex> sum_with_limit(std::span<const complex> data) {
    complex sum;
    for (const complex& value : data) {
        sum += value;
        if (std::abs(sum.real()) > largest_sum || std::abs(sum.imag()) > largest_sum)
            return std::nullopt;
    }
    return sum;
}

double variance(std::span<const complex> data) {
    return centred_data(data).sum_of_squares() / static_cast<double>(data.size());
}

regression_moments regression_sums(std::span<const complex> x, std::span<const complex> y) {
    const centred_data xs(x);
    const centred_data ys(y);
    regression_moments moments{xs.mean(), ys.mean(), xs.sum_of_squares(), ys.sum_of_squares()};
    for (std::size_t index = 0; index < x.size(); ++index)
        moments.products += std::conj(xs.deviation(index)) * ys.deviation(index);
    return moments;
}

std::vector<double> histogram(std::span<const double> limits, std::span<const double> data) {
    std::vector<double> counts(limits.size() - 1);
    for (const double value : data) {
        if (limits.front() <= value && value < limits.back())
            ++counts[spline_find_interval(limits, value)];
    }
    return counts;
}

std::vector<int> sorted_order(std::span<const double> keys) {
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(keys.size());
    for (const double key : keys)
        keyed.emplace_back(key, static_cast<int>(keyed.size()));
    std::ranges::stable_sort(keyed, {}, &std::pair<double, int>::first);
    std::vector<int> order(keys.size());
    std::ranges::transform(keyed, order.begin(), &std::pair<double, int>::second);
    return order;
}

} // namespace solvane::kernels
