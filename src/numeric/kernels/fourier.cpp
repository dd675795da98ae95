// A self-sorting mixed-radix transform. Each pass takes one factor out of the length and writes into a second
// buffer in the order that the next pass reads, so no permutation is left at the end.

#include "numeric/kernels/fourier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace solvane::kernels {
namespace {

// Without the recovery from infinities that makes std::complex's product slow.
complex times(complex a, complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// The product of a and i times factor, without a full complex multiplication: 1 with a factor of
// -1 gives -i.
complex times_i(complex a, double factor) {
    return {-factor * a.imag(), factor * a.real()};
}

// exp(sign 2 pi i k / n) for every k below n; exact at the quarter turns.
std::vector<complex> roots_of_unity(int n, double sign) {
    // Entry 0 keeps the 1 it is filled with. The rest must be made in ascending order, since later
    // entries are turned or mirrored from earlier ones. For n = 8 only k = 1 needs polar, and k =
    // 2 is entry 0 turned by a quarter; for n = 6, k = 4 is the conjugate of entry 2.
    std::vector<complex> roots(n, 1);
    for (int k = 1; k < n; ++k) {
        if (n % 4 == 0 && 4 * k >= n)
            roots[k] = times_i(roots[k - n / 4], sign);
        else if (2 * k > n)
            roots[k] = std::conj(roots[n - k]);
        else
            roots[k] = 2 * k == n ? -1 : std::polar(1.0, sign * 2 * std::numbers::pi * k / n);
    }
    return roots;
}

// Takes fours first, as one pass of four replaces two passes of two, then the smallest prime. 360
// gives 4, 2, 3, 3, 5 in successive calls. A prime comes back whole, however large.
int next_factor(int n) {
    if (n % 4 == 0)
        return 4;
    for (int factor = 2; factor * factor <= n; ++factor) {
        if (n % factor == 0)
            return factor;
    }
    return n;
}

std::array<complex, 2> butterfly(const std::array<complex, 2>& x, double /*sign*/) {
    return {x[0] + x[1], x[0] - x[1]};
}

// Outputs 1 and 2 are conjugate turns of 120 degrees, so they share the cosine part (-1/2) and
// differ only in the sign of the sine part (sqrt 3 / 2).
std::array<complex, 3> butterfly(const std::array<complex, 3>& x, double sign) {
    const complex sum = x[1] + x[2];
    const complex even = x[0] - 0.5 * sum;
    const complex odd = times_i(x[1] - x[2], sign * std::numbers::sqrt3 / 2);
    return {x[0] + sum, even + odd, even - odd};
}

std::array<complex, 4> butterfly(const std::array<complex, 4>& x, double sign) {
    const complex even_sum = x[0] + x[2];
    const complex even_difference = x[0] - x[2];
    const complex odd_sum = x[1] + x[3];
    const complex odd_difference = times_i(x[1] - x[3], sign);
    return {even_sum + odd_sum, even_difference + odd_difference, even_sum - odd_sum, even_difference - odd_difference};
}

// Inputs 1 and 4, and 2 and 3, turn by opposite angles, so their sums go with cosines and their
// differences with sines. Output 2 turns input 2 by 288 degrees, whose sine is -sin 72: hence the
// minus in odd_2.
std::array<complex, 5> butterfly(const std::array<complex, 5>& x, double sign) {
    constexpr double cos_72 = 0.30901699437494742;
    constexpr double sin_72 = 0.95105651629515357;
    constexpr double cos_144 = -0.80901699437494742;
    constexpr double sin_144 = 0.58778525229247313;
    const complex outer_sum = x[1] + x[4];
    const complex inner_sum = x[2] + x[3];
    const complex outer_difference = x[1] - x[4];
    const complex inner_difference = x[2] - x[3];
    const complex even_1 = x[0] + cos_72 * outer_sum + cos_144 * inner_sum;
    const complex even_2 = x[0] + cos_144 * outer_sum + cos_72 * inner_sum;
    const complex odd_1 = times_i(sin_72 * outer_difference + sin_144 * inner_difference, sign);
    const complex odd_2 = times_i(sin_144 * outer_difference - sin_72 * inner_difference, sign);
    return {x[0] + outer_sum + inner_sum, even_1 + odd_1, even_2 + odd_2, even_2 - odd_2, even_1 - odd_1};
}

// Transforms `lanes` interleaved sequences of one length at once.
class transform {
public:
    transform(int length, int lanes, exponent_sign sign)
        : length_(length), lanes_(lanes), sign_(static_cast<int>(sign)), roots_(roots_of_unity(length, sign_)),
          spare_(static_cast<std::size_t>(length) * lanes) {}

    bool run(std::span<complex> data, const stop_request& stop) {
        complex* from = data.data();
        complex* to = spare_.data();
        // Each pass reads one buffer and writes the other, so after the swap `from` holds the
        // newest result. A length of 1 makes no pass and leaves the data as they are.
        for (int done = 1; done < length_; std::swap(from, to)) {
            const int radix = next_factor(length_ / done);
            // done * radix * groups is the length in each pass. Length 12 with one lane runs radix
            // 4 with 3 groups and stride 1, then radix 3 with 1 group and stride 4.
            const pass step{from, to, done, length_ / done / radix, done * lanes_};
            switch (radix) {
            case 2: small_factor_pass<2>(step); break;
            case 3: small_factor_pass<3>(step); break;
            case 4: small_factor_pass<4>(step); break;
            case 5: small_factor_pass<5>(step); break;
            default:
                if (!large_factor_pass(step, radix, stop))
                    return false;
            }
            done *= radix;
        }
        // After an odd number of passes the result lies in the spare buffer.
        if (from != data.data())
            std::ranges::copy(spare_, data.begin());
        return true;
    }

private:
    struct pass {
        const complex* from;
        complex* to;
        int done;   // the product of the factors taken so far
        int groups; // the product of the factors left after this one
        int stride; // between the elements of one sequence
    };

    template <int radix>
    void small_factor_pass(const pass& step) const {
        for (int group = 0; group < step.groups; ++group) {
            for (int lane = 0; lane < step.stride; ++lane) {
                std::array<complex, radix> x;
#pragma GCC unroll 5
                for (int j = 0; j < radix; ++j)
                    x[j] = step.from[lane + step.stride * (group + step.groups * j)];
                x = butterfly(x, sign_);
                // Inputs lie stride * groups apart, but outputs only one stride apart. This
                // reordering in each pass is what sorts the result.
                complex* out = step.to + lane + step.stride * radix * group;
                out[0] = x[0];
#pragma GCC unroll 5
                // Output 0 needs no root, as its factor is 1. The index stays below the length
                // without a remainder, since group < groups, k < radix and done * groups * radix
                // is the length.
                for (int k = 1; k < radix; ++k)
                    out[step.stride * k] = times(x[k], roots_[step.done * group * k]);
            }
        }
    }

    // The sum as it is defined, which is slow enough for a large prime that the user may want to stop it.
    [[nodiscard]] bool large_factor_pass(const pass& step, int radix, const stop_request& stop) const {
        const int root_step = length_ / radix;
        for (int k = 0; k < radix; ++k) {
            // Asked once for each output of the factor. The passes for small factors never ask.
            if (stop())
                return false;
            for (int group = 0; group < step.groups; ++group) {
                for (int lane = 0; lane < step.stride; ++lane) {
                    complex sum;
                    // `turn` is j * k modulo radix, kept in range by a subtraction instead of a
                    // division: for radix 7 and k = 5 it runs 0, 5, 3, 1, 6, 4, 2.
                    for (int j = 0, turn = 0; j < radix; ++j, turn += turn + k < radix ? k : k - radix)
                        sum +=
                            times(step.from[lane + step.stride * (group + step.groups * j)], roots_[root_step * turn]);
                    step.to[lane + step.stride * (radix * group + k)] = times(sum, roots_[step.done * group * k]);
                }
            }
        }
        return true;
    }

    int length_;
    int lanes_;
    // Must stay declared before roots_, whose initialiser reads it.
    double sign_;
    std::vector<complex> roots_;
    std::vector<complex> spare_;
};

} // namespace

bool mixed_radix_fft(complex_matrix& data, exponent_sign sign, const stop_request& stop) {
    // One object serves all the columns, so the roots and the spare buffer are made once.
    transform down_a_column(data.rows(), 1, sign);
    for (int column = 0; column < data.columns(); ++column) {
        if (!down_a_column.run(data.column(column), stop))
            return false;
    }
    // Elements next to each other in a row lie one column length apart in memory, so the rows are
    // transformed together as data.rows() interleaved lanes.
    return data.columns() == 1 || transform(data.columns(), data.rows(), sign).run(data.elements(), stop);
}

} // namespace solvane::kernels
