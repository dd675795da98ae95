// Variables, ranges, subscripts and user functions, and which definition a name means.
#include "support/sheet_cases.h"

namespace solvane::test {
namespace {

// Runs small worksheets written as one string, with regions separated by a bar, and compares the
// text that the last region shows with the expected one. A colon defines a name, a tilde defines
// it globally and an equals sign asks for the result, so the order of regions decides what a name
// means: x:1, x:x+1, x:x*5 gives 2 and then 10. Where one result is not enough, a test builds a
// sheet and reads its regions by number, counted from 1.
TEST(scope, a_name_means_the_nearest_good_definition_above) {
    expect_results({
        {"x:1 | x:x+1 | x:x*5 | x=", "10"},
        {"x:1 | x:1/0 | x=", "1"},
        {"x:x+1", "undefined"},
        {"x:1 | x:2 | a:0 | b:0 | c:0 | x=", "2"},
        {"sin(x):7 | sin(0)=", "7"},
        {"e:3 | e=", "3"},
    });
}

// With two global definitions the later one counts, even for a region above both, so a= shows 2. A
// global definition does not see a local one: b:1 leaves a~b undefined, and with b~1 and b:2 the
// global a takes 1.
TEST(scope, global_definitions_reach_upwards_and_see_only_each_other) {
    sheet page("a= | a~1 | a~2");
    EXPECT_EQ(page.shown(1), "2");
    // The inserted region becomes number 1 and moves a= to number 2. The local 7 above it now wins
    // over the global 2.
    page.insert_above(1, "a:7");
    EXPECT_EQ(page.shown(2), "7");
    expect_results({{"b:1 | a~b", "undefined"}, {"b~1 | b:2 | a~b | a=", "1"}});
}

// The value after the comma sets the step, so 1,1.5;3 runs in halves. The count must tolerate
// rounding: 1,1.1;2 has 11 values although 0.1 is inexact in binary. With two ranges, the later
// one steps fastest.
TEST(ranges, take_their_values_in_turn) {
    expect_results({
        {"i:3;1 | i=", "3, 2, 1"},
        {"i:1,1.5;3 | i=", "1, 1.5, 2, 2.5, 3"},
        {"i:4;4 | i=", "4"},
        {"i:1,1.1;2 | i$1=", "11"},
        {"i:1;2 | j:1;2 | 10*i+j=", "11, 12, 21, 22"},
        {"k:1,2;0", "illegal range"},
        {"k:0,0;1", "illegal range"},
        {"k:1,2,3;4", "illegal range"},
        {"k:0;2e9", "illegal range"},
        {"k:1i,2;3", "must be real"},
        {"i:1;2 | x:i", "non-scalar value"},
        {"i:1;2 | i*{1;2}=", "non-scalar value"},
    });
    // The range has 100 values, but a region keeps 50 of them.
    EXPECT_EQ(sheet("j:1;100 | j=").values().size(), 50U);
}

// Eleven ranges of two values give 2 to the 11th, or 2048, combinations, and n[0] grows by one in
// each. The factor 0 brings the ranges into the definition without changing what is added.
TEST(ranges, any_number_of_them_is_stepped) {
    sheet page("n[0]:0");
    std::string all = "0";
    for (char name = 'A'; name < 'A' + 11; ++name) {
        page.append(std::string(1, name) + ":0;1");
        all += std::string("+") + name;
    }
    page.append("n[0]:n[0]+1+0*(" + all + ") | n[0]=");
    EXPECT_EQ(page.shown(), "2048");
}

// The dollar sign sums and the hash multiplies. A sum includes the value at which until turns
// negative: 2-i is first below zero at i=3, and 1+2+3 is 6. The variable of sum or prod is its
// own, so with k:9 the sum 1+2 plus the outer k gives 12.
TEST(sums, run_over_a_range_or_between_limits) {
    expect_results({
        {"i:1;4 | i$i^2=", "30"},
        {"i:1;4 | i#i=", "24"},
        {"i:1;2 | i$i*{1;1i}=", "{3;3i}"},
        {"i:1;3 | j:1;2 | i$i*j=", "6, 12"},
        {"i:0;2 | i*(i$i)=", "0, 3, 6"},
        {"i:1;9 | i$until(2-i,i)=", "6"},
        {"sum(k,5,1,k)=", "15"},
        {"prod(k,1,3,sum(j,1,k,j))=", "18"},
        {"k:9 | sum(k,1,2,k)+k=", "12"},
        {"sum(k,2e7,2e7+1,1)=", "2"},
        {"sum(k,1e16,2e16,1)=", "subscript too large"},
        {"sum(k,1,2.5,k)=", "must be integer"},
        {"x:1 | x$x=", "must be range"},
        {"prod(k,1,2,m)=", "must be dimensionless"},
    });
}

// A sum that a zero cuts short leaves its variable unstepped, unless the region uses that elsewhere too.
TEST(sums, cut_short_by_zero_leave_the_region_its_other_values) {
    // In the last row j is used outside the sum and steps, while i is reached just through g
    // inside the skipped sum and does not, which leaves two values instead of six.
    expect_results({
        {"i:1;3 | z:0 | z*(i$i)=", "0"},
        {"i:1;3 | z:0 | z/(i#i)=", "0"},
        {"i:1;3 | z:0 | i+z*(i$i)=", "1, 2, 3"},
        {"i:1;3 | z:0 | v[i]:i+z*(i#i) | v=", "{0;1;2;3}"},
        {"i:1;3 | g(t):t+i | z:0 | z*(i$g(1))=", "0"},
        {"i:1;3 | j:1;2 | g(t):t+i | z:0 | j+z*(i$g(1))=", "1, 2"},
    });
}

// A function keeps the ORIGIN in force where it was defined. In first(v) the index 0 still means
// the first element after ORIGIN:1, so w[2]+first(w) is 6+5, or 11.
TEST(subscripts, read_elements_and_columns) {
    expect_results({
        {"i:0;3 | v[i]:i*i | v[3]=", "9"},
        {"M:{1,2;3,4} | M[1,0]=", "3"},
        {"col({1,2;3,4},1)=", "{2;4}"},
        {"ORIGIN:1 | v:{5;6} | v[1]=", "5"},
        {"first(v):v[0] | ORIGIN:1 | w:{5;6} | w[2]+first(w)=", "11"},
        {"final(v):v[last(v)] | ORIGIN:1 | final({5;6})=", "6"},
        {"v:{5;6} | v[2]=", "index out of bounds"},
        {"v:{5;6} | v[-1]=", "index out of bounds"},
        {"v:{5;6} | v[0.5]=", "must be integer"},
        {"v:{5;6} | v[2e7]=", "subscript too large"},
        {"M:{1,2} | M[0]=", "must be vector"},
        {"M:{1,2} | M[0,0,0]=", "too many subscripts"},
        {"ORIGIN:0.5 | v[1]:1", "illegal ORIGIN"},
    });
}

// Unlike a sum, a definition does not store the value at which until turns negative: for
// until(2-k,k+1) the element at k=3 is left out, giving {1;2;3}. Gaps are filled with zeros. An
// array holds at most 8000 elements, so index 7999 works and 8000 does not, and M[99,99] would
// need 10,000.
TEST(subscripts, define_and_grow_arrays) {
    expect_results({
        {"x[2]:5 | x=", "{0;0;5}"},
        {"M[0,1]:1 | M[1,2]:2i | M=", "{0,1,0;0,0,2i}"},
        {"f[0]:1 | f[1]:1 | i:2;6 | f[i]:f[i-1]+f[i-2] | f=", "{1;1;2;3;5;8;13}"},
        {"x:3 | i:0;2 | x[i]:x*i | x=", "{0;3;6}"},
        {"f(t):t*t | i:0;2 | f[i]:f(i) | f=", "{0;1;4}"},
        {"v:{1;2} | w:v | v[0]:9 | w=", "{1;2}"},
        {"i:0;9 | v[i]:7,8,9 | v=", "{7;8;9}"},
        {"M:{1;2} | col(M,1):col(M,0) | M=", "{1,1;2,2}"},
        {"M:{1,2} | col(M,0):{5;6} | M=", "{5,2;6,0}"},
        {"k:0;10 | v[k]:until(2-k,k+1) | v=", "{1;2;3}"},
        {"ORIGIN:1 | n:1,2;10 | t[n]:until(2-n,10+n) | t=", "{11;12}"},
        {"i:0;3 | M[1,i]:until(1-i,i) | M=", "{0,0;0,1}"},
        {"i:0;3 | col(M,i):until(1-i,{i;i}) | M=", "{0,1;0,1}"},
        {"i:0;3 | v[i]:until(1-i,i) | v[3]:5 | v=", "{0;1;0;5}"},
        {"i:0;3 | v[i]:until(-1,i) | v+1=", "invalid"},
        {"v[0]:0 | i:1;7999 | v[i]:i | v[7999]=", "7999"},
        {"w[8000]:1", "subscript too large"},
        {"i:0;99 | M[i,i]:1", "subscript too large"},
        {"v[0]:{1;2}", "non-scalar value"},
        {"col(M,0):1", "must be array"},
    });
}

// The right side is worked out completely before a name changes, so {a;b}:{b;a} swaps 1 and 2. The
// same holds at each step of a range: x and y go from 1,0 to 1,1, then 2,1, then 3,2.
TEST(definitions, a_matrix_of_names_takes_a_matrix_apart) {
    expect_results({
        {"a:1 | b:2 | {a;b}:{b;a} | {a;b}=", "{2;1}"},
        {"v:{1;2} | {v;w}:v | v+w=", "3"},
        {"x[0]:1 | y[0]:0 | i:0;2 | {x[i+1];y[i+1]}:{x[i]+y[i];x[i]} | x=", "{1;1;2;3}"},
        {"{v[0];v[2]}:{1;2} | v=", "{1;0;2}"},
        {"{a;a}:{1;2}", "duplicate"},
        {"{a;b}:{1,2}", "array size mismatch"},
        {"{a;b}:1", "must be array"},
        {"{a;a+1}:{1;2}", "illegal context"},
    });
}

// A function keeps the definitions above it, so a:100 comes too late and f(1) is 1+1. Parameters
// of nested calls with the same names stay apart: h(k,1) is k(1)+1, where k(1) is floor(10)+10,
// which makes 21.
TEST(user_functions, take_values_units_and_functions) {
    expect_results({
        {"f(x,y):x-y | f(5,f(3,1))=", "3"},
        {"a:1 | f(x):x+a | a:100 | f(1)=", "2"},
        {"f(x):x*x | f(2*m)/f(sec)=", "4 m^2 sec^-2"},
        {"f(x,y):x | f(m,f(sec,1))=", "1 m"},
        {"g(x):x | g({1;2})+g({3;4})=", "{4;6}"},
        {"g(x):x | g(g({1;2}*2))=", "{2;4}"},
        {"twice(f,x):f(f(x)) | s(x):x*x | twice(s,3)+twice(floor,1.5)=", "82"},
        {"h(f,x):f(x)+x | k(y):h(floor,10*y) | h(k,1)=", "21"},
        {"i:1;3 | f(x):x*i | f(2)=", "2, 4, 6"},
        {"f(x):x | f(1,2)=", "too many arguments"},
        {"f(f):1", "illegal context"},
        {"f(2):1", "error in list"},
        {"h(f):f(1) | h(h)=", "illegal context"},
        {"find(x):1", "cannot be defined"},
        {"READ(x):1", "cannot be defined"},
    });
}

// The defining region must stay free of errors, because whether 1/x+1 fails depends on the
// argument of each call.
TEST(user_functions, an_error_in_the_body_shows_at_the_call) {
    const sheet page("f(x):1/x+1 | f(2*m)= | f(0)= | f(1)=");
    EXPECT_EQ(page.shown(2), "incompatible units");
    EXPECT_EQ(page.shown(3), "singularity");
    EXPECT_EQ(page.shown(1), "");
    EXPECT_EQ(page.shown(4), "2");
}

TEST(user_functions, nesting_is_limited_with_a_message) {
    sheet page("f(x):x");
    // Each new f calls the one above it, so after 24 rounds f(0) passes through 25 functions and
    // gives 24. One more level is refused at the definition itself.
    for (int i = 0; i < 24; ++i) {
        page.append("f(x):f(x)+1");
    }
    page.append("f(0)= | f(x):f(x)+1");
    EXPECT_EQ(page.shown(page.size() - 1), "24");
    EXPECT_EQ(page.shown(), "definition stack overflow");
}

} // namespace
} // namespace solvane::test
