// Tables of worksheets and what their last regions must show.
#pragma once

#include "support/sheet.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace solvane::test {

struct sheet_case {
    std::string_view regions;
    std::string_view shown;
    int digits = 6;
};

inline void expect_results(std::initializer_list<sheet_case> cases) {
    for (const sheet_case& one : cases) {
        EXPECT_EQ(evaluate(one.regions, one.digits), one.shown) << one.regions;
    }
}

} // namespace solvane::test
