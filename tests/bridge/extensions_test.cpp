// Extensions written in C, loaded through the real bridge library and called from worksheets.

#include "bridge/host_interface.h"
#include "dialogs/insert_dialogs.h"
#include "eval/extensions/extension_host.h"
#include "eval/values/function_registry.h"
#include "support/extensions.h"
#include "support/fixtures.h"
#include "support/run_tool.h"
#include "support/sheet_cases.h"

#include <algorithm>
#include <cstdlib>

namespace solvane::test {
namespace {

class extensions : public testing::Test {
protected:
    extensions() {
        install_extensions(folder_, "library", {"kinds", "twice"});
        setenv("VOROZEDA", folder_.path("library").c_str(), 1);
        load_bridge_dll();
    }

    ~extensions() override {
        unload_extension_dlls();
        unsetenv("VOROZEDA");
    }

private:
    temporary_folder folder_;
};

TEST_F(extensions, every_kind_goes_in_and_comes_out) {
    expect_results({
        {"twice(21)=", "42"},
        {"swap(1+2i)=", "2+1i"},
        {"swapall({1,2i;3,4})=", "{1i,2;3i,4i}"},
        {"swapall({1,2;3,4})=", "{1i,2i;3i,4i}"},
        {"i:0;2|j:0;1|M[i,j]:i+10*j|flip(M)=", "{0,1,2;10,11,12}"},
        {"next(3.00000000001)=", "4"},
        {"ORIGIN:1|settings(2000)=", "3"},
        {"vec(twice({1;2}))=", "{2;4}"},
        {"sin(4)=", "0.25"},
    });
}

TEST_F(extensions, a_result_that_the_program_could_not_free_is_copied_or_refused) {
    expect_results({
        {"both({1;2})=", "{1+1i;2+2i}"},
        {"pair(1)+pair(2)=", "{3;3}"},
        {"head({1;2;3},2)=", "{1;2}"},
        {"head({1;2;3},4)=", "no memory allocated for return array"},
        {"head({1;2;3},9000)=", "not enough memory"},
    });
}

TEST_F(extensions, errors_show_on_the_equation) {
    expect_results({
        {"twice(-1)=", "negative"},
        {"fail(1)=", "went wrong"},
        {"fail(2)=", "unrecognized error"},
        {"sin(0)=", "floating point error"},
        {"next(32767)=", "integer too large"},
        {"odd(1)=", "invalid argument prototype"},
        {"dozen(1,2,3,4,5,6,7,8,9,10,11,12i)=", "invalid dll function"},
        {"dozen(1i,2,3,4,5,6,7,8,9,10,11,12)=", "must be real"},
    });
}

TEST_F(extensions, a_function_argument_is_evaluated_by_the_program) {
    expect_results({
        {"f(t):twice(t)+1|apply(f,3)=", "7"},
        {"apply(cos,0)=", "1"},
        {"f(v):2*v|again(f,{1;2})=", "{4;8}"},
        {"f(v):{1;2;3}|again(f,{1;2})=", "incompatible array dimensions"},
        {"f(t):1/t|apply(f,0)=", "singularity"},
        {"f(t):sin(t)|apply(f,0)=", "invalid"},
        {"f(s,t):s|apply(f,3)=", "illegal context"},
        {"apply(2,3)=", "must be function"},
    });
}

struct example_extension : scratchpad {
    example_extension() : scratchpad(with_extensions({"twice"})) {}
};

TEST_F(example_extension, is_listed_and_can_be_typed) {
    type("twice(21)=\n");
    EXPECT_EQ(shown_result(1), "42");
    pick_menu("Math/Insert Function");
    dialog_user user = dialog("Insert Function");
    user.choose(insert_control::functions, "twice(x)");
    EXPECT_EQ(user->text(insert_control::description), "Twice x, which must not be negative.");
}

#ifndef SOLVANE_SANITIZE
TEST(loading_extensions, the_program_exports_the_callbacks_and_nothing_else) {
    const std::string symbols = run_tool("nm -D --defined-only '" SOLVANE_BIN_DIR "/slvn' | grep -v @");
    EXPECT_EQ(std::ranges::count(symbols, '\n'), sizeof(efi::host_callback_table) / sizeof(void (*)())) << symbols;
    EXPECT_THAT(symbols, testing::HasSubstr(" T GET_STACK_TYPE\n"));
}
#endif

TEST(loading_extensions, an_old_or_a_planted_one_is_passed_over_in_silence) {
    const driver_options planted{
        .prepare = [](const temporary_folder& home) { install_extensions(home, ".", {"twice"}); }};
    for (const driver_options& options : {with_extensions({"outdated"}), planted}) {
        driver program(options);
        EXPECT_EQ(function_count(), builtin_function_count + 1);
        EXPECT_THAT(program.take_boxes(), testing::IsEmpty());
    }
}

} // namespace
} // namespace solvane::test
