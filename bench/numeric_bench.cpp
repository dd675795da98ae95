// The numeric kernels beside the GNU Scientific Library, each with its set-up counted.

#include "numeric/kernels/eigen.h"
#include "numeric/kernels/fourier.h"
#include "numeric/kernels/lu.h"
#include "numeric/kernels/statistics.h"
#include "support/targets.h"

#include <benchmark/benchmark.h>
#include <gsl/gsl_eigen.h>
#include <gsl/gsl_fft_complex.h>
#include <gsl/gsl_linalg.h>
#include <gsl/gsl_sort.h>

#include <random>

namespace solvane {
namespace {

using namespace kernels;

// Times inversion, eigenvalues, Fourier transforms and sorting in pairs, one benchmark for the
// program's kernel and one for GSL. Both sides of a pair draw the same input from random_matrix
// before the loop. The GSL side allocates and frees its workspaces inside the loop, so their cost
// counts in every round. The targets at the end compare the pairs by registered name.
constexpr int inverse_size = 89;
constexpr int eigen_size = 60;
constexpr int sort_size = 8000;

template <class Number>
matrix<Number> random_matrix(int rows, int columns) {
    // The generator starts from its default seed at each call, so equal sizes give equal numbers,
    // in both benchmarks of a pair and from run to run.
    std::minstd_rand generator;
    std::uniform_real_distribution<double> uniform(-1, 1);
    matrix<Number> result(rows, columns);
    for (Number& element : result.elements())
        element = uniform(generator);
    return result;
}

// The view borrows the elements and copies nothing, so the matrix must outlive it and GSL's writes
// land in the matrix. GSL counts rows first: a matrix of 2 rows and 3 columns is seen as 3 by 2.
// The matrices passed here are square.
gsl_matrix_view view_of(real_matrix& a) {
    return gsl_matrix_view_array(a.elements().data(), a.columns(), a.rows());
}

void our_inverse(benchmark::State& state) {
    const auto a = random_matrix<double>(inverse_size, inverse_size);
    for (auto _ : state)
        benchmark::DoNotOptimize(inverse(a));
}

void gsl_inverse(benchmark::State& state) {
    const auto a = random_matrix<double>(inverse_size, inverse_size);
    for (auto _ : state) {
        // The decomposition and the inversion both overwrite their matrix. Without a fresh copy,
        // the second round would invert the inverse.
        real_matrix copy = a;
        gsl_matrix_view view = view_of(copy);
        gsl_permutation* pivots = gsl_permutation_alloc(inverse_size);
        int sign = 0;
        gsl_linalg_LU_decomp(&view.matrix, pivots, &sign);
        gsl_linalg_LU_invx(&view.matrix, pivots);
        gsl_permutation_free(pivots);
    }
}

void our_eigenvalues(benchmark::State& state) {
    const auto a = random_matrix<double>(eigen_size, eigen_size);
    for (auto _ : state)
        benchmark::DoNotOptimize(eigenvalues(a));
}

void gsl_eigenvalues(benchmark::State& state) {
    const auto a = random_matrix<double>(eigen_size, eigen_size);
    for (auto _ : state) {
        // GSL destroys the matrix while it finds the eigenvalues, so each round needs its own
        // copy.
        real_matrix copy = a;
        gsl_matrix_view view = view_of(copy);
        gsl_vector_complex* values = gsl_vector_complex_alloc(eigen_size);
        gsl_eigen_nonsymm_workspace* workspace = gsl_eigen_nonsymm_alloc(eigen_size);
        gsl_eigen_nonsymm(&view.matrix, values, workspace);
        gsl_eigen_nonsymm_free(workspace);
        gsl_vector_complex_free(values);
    }
}

void our_transform(benchmark::State& state) {
    const auto signal = random_matrix<complex>(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        // The copy is made inside the round, as in gsl_transform, so both sides pay for it.
        complex_matrix data = signal;
        benchmark::DoNotOptimize(mixed_radix_fft(data, exponent_sign::negative));
    }
}

void gsl_transform(benchmark::State& state) {
    const auto signal = random_matrix<complex>(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        complex_matrix data = signal;
        gsl_fft_complex_wavetable* table = gsl_fft_complex_wavetable_alloc(data.rows());
        gsl_fft_complex_workspace* workspace = gsl_fft_complex_workspace_alloc(data.rows());
        // GSL takes complex data as pairs of doubles, real part first, and transforms it in place.
        // The stride of 1 counts complex numbers, not doubles.
        gsl_fft_complex_forward(reinterpret_cast<double*>(data.elements().data()), 1, data.rows(), table, workspace);
        gsl_fft_complex_workspace_free(workspace);
        gsl_fft_complex_wavetable_free(table);
    }
}

void our_sort(benchmark::State& state) {
    const auto keys = random_matrix<double>(sort_size, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(sorted_order(keys.elements()));
}

void gsl_index_sort(benchmark::State& state) {
    const auto keys = random_matrix<double>(sort_size, 1);
    for (auto _ : state) {
        std::vector<std::size_t> order(sort_size);
        // Only the order is written and the keys stay unsorted, so every round sorts the same
        // input without a copy.
        gsl_sort_index(order.data(), keys.elements().data(), 1, sort_size);
    }
}

BENCHMARK(our_inverse);
BENCHMARK(gsl_inverse);
BENCHMARK(our_eigenvalues);
BENCHMARK(gsl_eigenvalues);
// 4096 is a power of two, while 6000 is 16*3*125 and so brings in the factors 3 and 5.
BENCHMARK(our_transform)->Arg(4096)->Arg(6000);
BENCHMARK(gsl_transform)->Arg(4096)->Arg(6000);
BENCHMARK(our_sort);
BENCHMARK(gsl_index_sort);

// Each kernel may take up to one and a half times as long as GSL. A benchmark with an argument is
// named with it, after a slash.
const bench::ratio_target targets[] = {
    {"our_inverse", "gsl_inverse", 1.5},
    {"our_eigenvalues", "gsl_eigenvalues", 1.5},
    {"our_transform/4096", "gsl_transform/4096", 1.5},
    {"our_transform/6000", "gsl_transform/6000", 1.5},
    {"our_sort", "gsl_index_sort", 1.5},
};

} // namespace
} // namespace solvane
