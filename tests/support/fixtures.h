// Test fixtures over the scenario driver, whose calls they offer as their own.
#pragma once

#include "support/driver.h"
#include "support/worksheet_view.h"

#include <gmock/gmock.h>

namespace solvane::test {

// The program as it starts, with no document. A script that is never used fails the test.
class program : public ::testing::Test, public driver {
protected:
    explicit program(const driver_options& options = {}) : driver(options) {}

    void TearDown() override { EXPECT_EQ(unused_scripts(), 0); }

    [[nodiscard]] std::string saved_text() { return test::saved_text(*this); }
    std::string open_worksheet(std::string_view file_text, std::string_view name = "sheet.swd") {
        return test::open_worksheet(*this, file_text, name);
    }
};

// The program with an empty Scratchpad that has the keyboard.
class scratchpad : public program {
protected:
    explicit scratchpad(const driver_options& options = {});
};

} // namespace solvane::test
