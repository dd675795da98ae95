// The special characters and words of the stored form, shared by its writer and its reader.
#pragma once

#include <string_view>

namespace solvane {

namespace stored {

inline constexpr char end_code = '\x11';
inline constexpr char extended_code = '\x1B'; // after the operator's index in braces
inline constexpr char switched_off_code = '\x1F';
inline constexpr char matrix_element_code = '\xF6';
inline constexpr char integral_code = '`';
inline constexpr char derivative_code = '"';

inline constexpr std::string_view placeholder = "_n_u_l_l_";
// Follows "{tag:text}", so that the name may hold characters that are operators outside the braces.
inline constexpr std::string_view name_word = "NAME";

} // namespace stored

} // namespace solvane
