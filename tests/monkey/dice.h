// The monkey's source of chance. It gives the same choices for a seed with every compiler and library.
#pragma once

#include <iterator>
#include <random>

namespace solvane::test {

class dice {
public:
    explicit dice(unsigned seed) : engine_(seed) {}

    // From 0 to one less than `limit`; 0 when there is no such number.
    int below(std::ptrdiff_t limit) { return limit > 0 ? static_cast<int>(engine_() % limit) : 0; }
    int between(int first, int last) { return first + below(last - first + 1); }
    bool one_in(int chances) { return below(chances) == 0; }

    // There must be a choice.
    template <typename Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }

private:
    std::mt19937 engine_;
};

} // namespace solvane::test
