// Given, find and minerr.
#include "support/sheet_cases.h"

namespace solvane::test {
namespace {

// Runs solve blocks, each opened by given and closed by find or minerr, as small worksheets and
// compares the results shown. The constraints between the two are solved from the guesses defined
// above the block or passed as parameters. The later tests edit a sheet in place and look at which
// region carries an error. Region numbers count from 1 and shift with each insertion or removal.
TEST(solve_blocks, find_meets_the_constraints) {
    // A third value is the number of digits shown. Solving leaves the unknown itself alone: after
    // s:find(x), x is still 1. A parameter may be the guess, so from(-1) reaches the root -2.
    expect_results({
        {"x:1 | Given | x^2==2 | Find(x)=", "1.414", 4},
        {"x:1 | y:1 | given | x+y==3 | x-y==1 | find(x,y)=", "{2;1}", 4},
        {"x:1 | given | x^2==4 | s:find(x) | x=", "1"},
        {"z:1+1i | given | z^2==2i*4 | find(z)=", "2+2i", 3},
        {"x:1 | given | x^2==4 | x>0 | find(x)=", "2", 3},
        {"x:5 | given | x>1 | find(x)=", "5"},
        {"d:m | t:sec | given | d==6*m | d/t==2*m/sec | {a;b}:find(d,t) | a/b=", "2 m sec^-1", 3},
        {"x:1 | given | x^2==a | side(a):find(x) | side(9)+side(16)=", "7", 4},
        {"given | x^2==4 | from(x):find(x) | from(-1)=", "-2", 3},
    });
}

TEST(solve_blocks, find_solves_the_classic_test_problems) {
    const std::pair<std::string_view, std::vector<double>> problems[] = {
        {"x:-1.2 | y:1 | given | 10*(y-x^2)==0 | 1-x==0 | find(x,y)=", {1, 1}},
        {"a:3 | b:-1 | c:0 | d:1 | given | a+10*b==0 | sqrt(5)*(c-d)==0 | (b-2*c)^2==0 | sqrt(10)*(a-d)^2==0"
         "| find(a,b,c,d)=",
         {0, 0, 0, 0}},
        {"x:-1 | y:0 | z:0 | t(x,y):atan(y/x)/(2*\\p)+if(x<0,0.5,0) | given | 10*(z-10*t(x,y))==0"
         "| 10*(sqrt(x^2+y^2)-1)==0 | z==0 | find(x,y,z)=",
         {1, 0, 0}},
    };
    for (const auto& [regions, solution] : problems) {
        const std::vector<complex_number> found = sheet(regions).values();
        // The count is checked first, because a sheet that shows an error may give fewer values
        // than the loop reads.
        ASSERT_EQ(found.size(), solution.size()) << regions;
        for (std::size_t i = 0; i < found.size(); ++i) {
            // In the second problem the squared terms have zero slope at the solution, so a solver
            // closes in on it slowly and a tight tolerance would not hold.
            EXPECT_NEAR(found[i].re, solution[i], 1e-3) << regions;
        }
    }
}

TEST(solve_blocks, minerr_comes_as_near_as_it_can) {
    // Halfway between 1 and 2 each constraint misses by 0.5, so ERR is sqrt(0.25 + 0.25) = 0.7071.
    // An inequality that cannot be met still fails.
    expect_results({
        {"x:0 | given | x==1 | x==2 | find(x)=", "did not find solution"},
        {"x:0 | given | x==1 | x==2 | minerr(x)=", "1.5"},
        {"x:0 | given | x==1 | x==2 | s:minerr(x) | ERR=", "0.7071", 4},
        {"a:1 | b:1 | given | a==2 | a*exp(b)==2*exp(0.5) | a*exp(2*b)==2*e | a*exp(3*b)==2*exp(1.5) | minerr(a,b)=",
         "{2;0.5}", 3},
        {"x:0 | given | x==1 | x>2 | minerr(x)=", "did not find solution"},
    });
}

TEST(solve_blocks, mistakes_are_named) {
    // The closing call must be the whole right side: 2*find(x) is refused. One constraint x==y is
    // too few for two unknowns.
    expect_results({
        {"x:1 | find(x)=", "no matching Given"},
        {"x:1 | find(x)", "no matching Given"},
        {"given | given", "nested solve block"},
        {"x:1 | y:1 | given | x==y | find(x,y)=", "too few constraints"},
        {"given | x==1 | find(x)=", "undefined"},
        {"x:1 | given | x==1 | find(2)=", "error in list"},
        {"x:{1;2} | given | x==1 | find(x)=", "non-scalar value"},
        {"x:1 | i:1;2 | given | x==i | find(x)=", "range not allowed"},
        {"x:1 | given | x==1 | 2*find(x)=", "illegal context"},
        {"x:1 | given | x==1 | s~find(x)", "illegal context"},
        {"x:1 | TOL:2 | given | x==1 | find(x)=", "illegal TOL"},
        {"x:1e60 | given | x==1 | minerr(x)=", "overflow"},
        {"x:1e60 | given | x==1 | find(x)=", "overflow"},
        {"x:1e60 | given | x==1 | x>0 | find(x)=", "did not find solution"},
        {"x:1 | y:m | given | x==1 | y==m | find(x,y)=", "incompatible units"},
    });
}

TEST(solve_blocks, a_faulty_region_shows_its_own_error) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"y:2", "invalid"},
        {"x==y", "undefined"},
        {"1/(x-1)==1", "singularity"},
        {"x!=2", "illegal context"},
    };
    for (const auto& [region, error] : cases) {
        // The faulty region is number 3 and the closing call number 5. The call shows a general
        // error, and the cause stands at the region itself.
        sheet page("x:1 | given |" + std::string(region) + "| x==3 | find(x)=");
        EXPECT_EQ(page.shown(5), "error in solve block") << region;
        EXPECT_EQ(page.shown(3), error);
        // The new constraint holds at 3, so the block can be solved and both errors must go.
        page.replace(3, "x>0");
        EXPECT_EQ(page.shown(5), "3") << region;
        EXPECT_EQ(page.shown(3), "");
    }
}

TEST(solve_blocks, no_constraint_is_silently_left_out) {
    sheet page("x:1 | given");
    for (int i = 0; i < 51; ++i) {
        page.append("x==2");
    }
    page.append("find(x)=");
    EXPECT_EQ(page.shown(), "error in solve block");
    // The mark falls on the 51st constraint, which is region 53 of 54.
    EXPECT_EQ(page.shown(page.size() - 1), "too many constraints");
}

TEST(solve_blocks, follow_changes_above_and_inside_them) {
    sheet page("k:1 | x:1 | given | x==k*a | f(a):find(x) | f(2)= | f(3)=");
    EXPECT_EQ(page.shown(), "3");
    page.replace(1, "k:2");
    EXPECT_EQ(page.shown(), "6");
    page.replace(4, "x==k+a");
    EXPECT_EQ(page.shown(), "5");
    // Without its given the block is gone, and the definition of f, now region 4, reports it.
    page.remove(3);
    EXPECT_EQ(page.shown(4), "no matching Given");
}

TEST(solve_blocks, what_follows_them_keeps_up_with_the_closing_call) {
    sheet page("x:0 | given | x==1 | x==2 | y:5 | ERR= | y=");
    // The block is still open here, so y:5 inside it defines nothing.
    EXPECT_EQ(page.shown(), "undefined");
    page.insert_above(5, "minerr(x)=");
    EXPECT_EQ(page.shown(), "5");
    EXPECT_EQ(page.shown(7, 4), "0.7071");
    // With given removed, minerr closes nothing and sets no ERR, which is now region 6.
    page.remove(2);
    EXPECT_EQ(page.shown(6), "undefined");
}

TEST(solve_blocks, lose_their_errors_with_their_closing_call) {
    sheet page("x:0 | given | x==y | find(x)=");
    EXPECT_EQ(page.shown(3), "undefined");
    page.remove(4);
    // Constraints are evaluated for their closing call, so without one the undefined y is no
    // longer reported.
    EXPECT_EQ(page.shown(3), "");
}

} // namespace
} // namespace solvane::test
