// Built with -O2 whatever the build type, as a program in C would be.
#include "support/native_sum.h"

#include <math.h>

double native_sum(int terms) {
    double sum = 0;
    for (int term = 1; term <= terms; ++term) {
        const double i = term;
        sum += sin(i) / i + i * i / (i + 1);
    }
    return sum;
}
