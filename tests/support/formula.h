// A one-line notation from which tests build expression trees, without the editor.
//
//   x:5   x~5   x=   x=cm   i:0;9   i:0,2;8   f(x,y):x*y   n!   _ (an empty place)
//   + - * / ^   < > <= >= == !=   i$term   i#factor   v[i]   M[i,j]   {1,2;3,4} (two rows)   {1;2} (a column)
//   sqrt(x)  abs(x)  conj(z)  transpose(M)  total(v)  vec(x)  cross(a,b)  col(M,j)  sketch(file)
//   sum(i,from,to,term)  prod(i,from,to,factor)  integral(x,from,to,f)  diff(x,f)  diff(x,n,f)
//
// A backslash makes a letter Greek, as in \p and \G(x). 1e-3 is short for the number with all its digits.
#pragma once

#include <string_view>

namespace solvane {
struct expr_node;
}

namespace solvane::test {

// The caller owns the tree. Throws std::invalid_argument for what is not in the notation.
[[nodiscard]] expr_node* parse_formula(std::string_view text);

} // namespace solvane::test
