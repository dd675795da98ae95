// Reads the processor's record of which parts of its state are in use (XGETBV with ECX = 1).
#include "support/vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace solvane::test {
namespace {

#if defined(__x86_64__) || defined(__i386__)
constexpr unsigned state_leaf = 0xD;
constexpr unsigned xgetbv_in_use_bit = 1U << 2; // in the leaf's sub-leaf 1, EAX
constexpr unsigned upper_halves_component = 1U << 2;
#endif

} // namespace

bool can_see_vector_state() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    return __builtin_cpu_supports("avx") && __get_cpuid_count(state_leaf, 1, &eax, &ebx, &ecx, &edx) != 0 &&
           (eax & xgetbv_in_use_bit) != 0;
#else
    return false;
#endif
}

void leave_upper_vector_state_in_use() {
#if defined(__x86_64__) || defined(__i386__)
    // All ones in ymm0, by an instruction of the first AVX.
    __asm__ volatile("vcmpps $15, %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
#endif
}

bool upper_vector_state_in_use() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned low = 0;
    unsigned high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & upper_halves_component) != 0;
#else
    return false;
#endif
}

} // namespace solvane::test
