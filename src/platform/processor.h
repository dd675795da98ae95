// What the program asks of the processor itself: state that other code in the process may leave behind.
#pragma once

#if defined(__AVX__)
#include <immintrin.h>
#endif

namespace solvane::platform {

// Marks the upper halves of the vector registers unused. Our code is built for the first x86-64, and its SSE
// instructions are many times slower while another's code (the C library's AVX-512 routines, the toolkit's drawing,
// an extension) has left those halves in use: a term of a sum then costs twenty times the same loop in C. Call it
// where long arithmetic begins, and after calling out to such code in its course. It costs a few cycles.
inline void clear_upper_vector_state() {
#if defined(__AVX__)
    _mm256_zeroupper();
#elif defined(__x86_64__) || defined(__i386__)
    // The instruction is an AVX one; without AVX, nothing can have used the upper halves.
    if (__builtin_cpu_supports("avx"))
        __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

} // namespace solvane::platform
