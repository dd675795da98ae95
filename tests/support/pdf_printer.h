// A printer for scenarios.
#pragma once

#include "support/temporary_folder.h"

namespace solvane::test {

// For `driver_options::prepare`: whatever is printed goes to "out.pdf" in the home.
inline void name_pdf_file(const temporary_folder& home) {
    home.write(".config/solvane/win.ini", "[windows]\ndevice=PDF,pdf," + home.path("out.pdf") + "\n");
}

} // namespace solvane::test
