// A book of four sections for scenarios: Start, Contents (a link to Waves), Waves (a popup and three equations), Index.
#pragma once

#include <string>

namespace solvane::test {

class temporary_folder;

// Writes "demo.hbk" and "demo/" under `folder`, which is empty or ends in '/', and returns the contents file's path.
std::string write_demo_book(const temporary_folder& home, const std::string& folder = {}, bool upper_case = false);

} // namespace solvane::test
