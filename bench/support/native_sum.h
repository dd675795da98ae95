// The sum that the benchmarks give the evaluator, as a C compiler makes it: the yardstick of the evaluator's speed.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The sum over i from 1 to `terms` of sin(i)/i + i*i/(i+1).
double native_sum(int terms);

#ifdef __cplusplus
}
#endif
