// Extensions written in C, loaded through the real bridge library and called from worksheets.

#include "bridge/host_interface.h"
#include "bridge/include/solvane/extension.h"
#include "dialogs/insert_dialogs.h"
#include "eval/extensions/extension_host.h"
#include "eval/extensions/host_callbacks.h"
#include "eval/values/function_registry.h"
#include "platform/files.h"
#include "platform/library.h"
#include "support/extensions.h"
#include "support/fixtures.h"
#include "support/run_tool.h"
#include "support/sheet_cases.h"

#include <algorithm>
#include <cfenv>
#include <cstdlib>
#include <filesystem>
#include <span>

#include <sys/wait.h>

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
        {"fail(9)=", "unrecognized error"},
        {"sin(0)=", "floating point error"},
        {"next(32767)=", "integer too large"},
        {"odd(1)=", "invalid argument prototype"},
        {"dozen(1,2,3,4,5,6,7,8,9,10,11,12i)=", "invalid dll function"},
        {"dozen(1i,2,3,4,5,6,7,8,9,10,11,12)=", "must be real"},
    });
}

TEST_F(extensions, a_fault_leaves_the_floating_point_settings_as_they_were) {
    const int traps = fegetexcept();
    const int rounding = fegetround();
    EXPECT_EQ(evaluate("sin(2)+sin(0)="), "floating point error");
    EXPECT_EQ(evaluate("sin(2)="), "0.5");
    EXPECT_EQ(fegetexcept(), traps);
    EXPECT_EQ(fegetround(), rounding);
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
        {"f(t):t|nothing(f,3)=", "Solvane Null Pointer error "},
        {"f(v):2*v|twiceover(f,{1;2})=", "general protection error"},
    });
}

// The bridge's entries called one by one, as the program and the extensions would.
class bridge_entries : public testing::Test {
protected:
    bridge_entries() {
        install_extensions(folder_, "library", {"kinds", "twice"});
        bridge_ = platform::library::load(folder_.path("library/libslvnll16.so"));
    }

    template <class Entry>
    Entry& entry(const char* name) {
        Entry* found = bridge_->find<Entry>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    struct tables {
        void* root = &root;
        const efi::host_function_record* functions = nullptr;
        int function_count = -1;
        const char* const* messages = nullptr;
        int message_count = -1;
    };

    tables initialise(const efi::host_callback_table* callbacks) {
        tables out;
        out.root = entry<decltype(INITDLL)>("INITDLL")(&out.functions, &out.function_count, callbacks, &out.messages,
                                                       &out.message_count, nullptr);
        return out;
    }

    [[nodiscard]] const char* text_of(const char* entry_name, int index) {
        const char* text = "unset";
        EXPECT_EQ(entry<decltype(GETPARAMETERS)>(entry_name)(index, &text), text);
        return text;
    }

private:
    temporary_folder folder_;
    std::optional<platform::library> bridge_;
};

TEST_F(bridge_entries, before_the_version_is_known_nothing_is_loaded_or_run) {
    const tables found = initialise(nullptr);
    EXPECT_NE(found.root, nullptr);
    EXPECT_TRUE(found.functions == nullptr && found.function_count == 0);
    EXPECT_TRUE(found.messages == nullptr && found.message_count == 0);
    EXPECT_EQ(text_of("GETPARAMETERS", 0), nullptr);
    void* table = &table;
    EXPECT_EQ(entry<decltype(GETTRANSLATIONTABLE)>("GETTRANSLATIONTABLE")(&table), 0);
    EXPECT_EQ(table, nullptr);
    // Without callbacks, a call that reached the program would crash.
    entry<decltype(EXECUTEEFI)>("EXECUTEEFI")(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(entry<decltype(UNLOADUSERDLLS)>("UNLOADUSERDLLS")(), 0);
    EXPECT_EQ(entry<decltype(UNLOADUSERDLLS)>("UNLOADUSERDLLS")(), 0);
}

TEST_F(bridge_entries, the_tables_follow_the_order_of_loading_and_registration) {
    float version = 0;
    entry<decltype(EFI_VERSION)>("EFI_VERSION")(&version, 5.01F);
    EXPECT_EQ(version, 5.01F);
    const tables found = initialise(&build_callback_table());
    ASSERT_EQ(found.function_count, 17);
    const std::span functions(found.functions, found.function_count);
    EXPECT_STREQ(functions.front().name, "swap");
    EXPECT_STREQ(functions.back().name, "twice");
    // A function of twelve arguments keeps its count, and the first ten type codes.
    const auto dozen =
        std::ranges::find_if(functions, [](const auto& row) { return row.name == std::string("dozen"); });
    ASSERT_NE(dozen, functions.end());
    EXPECT_EQ(dozen->argument_count, 12);
    EXPECT_THAT(dozen->argument_types, testing::Each(static_cast<std::uint8_t>(arg_type_code::real)));

    // The bridge's own 21 texts come first, then each extension's in the order of loading.
    ASSERT_EQ(found.message_count, 23);
    EXPECT_STREQ(found.messages[0], "floating point error");
    EXPECT_STREQ(found.messages[21], "went wrong");
    EXPECT_STREQ(found.messages[22], "negative");
    EXPECT_STREQ(text_of("GETPARAMETERS", 16), "x");
    EXPECT_STREQ(text_of("GETDESCRIPTION", 16), "Twice x, which must not be negative.");
    EXPECT_EQ(text_of("GETDESCRIPTION", 17), nullptr);
    EXPECT_EQ(text_of("GETPARAMETERS", -1), nullptr);

    // Once loading is over, nothing more can be registered, and nothing is allocated for nothing.
    EXPECT_EQ(entry<decltype(CREATESLVNFUNCTIONPACK)>("CREATESLVNFUNCTIONPACK")(0, 5.0F), 0);
    static const std::int32_t real[] = {SLVN_REAL_SCALAR};
    EXPECT_EQ(entry<decltype(CREATESLVNFUNCTIONEX)>("CREATESLVNFUNCTIONEX")(0, "late", SLVN_ANY_FONT, "", "", nullptr,
                                                                            SLVN_REAL_SCALAR, 1, real, 0, 0),
              nullptr);
    EXPECT_EQ(entry<decltype(SOLVANEALLOCATE)>("SOLVANEALLOCATE")(0), nullptr);
    double stranger = 0;
    entry<decltype(SOLVANEFREE)>("SOLVANEFREE")(&stranger);
    EXPECT_EQ(entry<decltype(UNLOADUSERDLLS)>("UNLOADUSERDLLS")(), 0);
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

// The status with which the program ends, started on a display of its own with a worksheet, and with no bus, so that
// it is the only copy. There its windows are open and its second thread paints while an extension loads or calculates.
int status_on_a_display(const temporary_folder& home, const std::string& worksheet) {
    const std::string folder = "'" + home.path() + "'";
    const std::string command = "cd " + folder +
                                " && env -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM HOME=" + folder +
                                " XDG_CONFIG_HOME=" + folder + "/.config XDG_RUNTIME_DIR=" + folder +
                                " xvfb-run -a '" SOLVANE_BIN_DIR "/slvn' '" + worksheet + "' >/dev/null 2>&1";
    const int result = std::system(command.c_str());
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

TEST(loading_extensions, one_that_ends_the_program_gives_the_status_it_asks_for) {
    if (!has_tool("xvfb-run"))
        GTEST_SKIP() << "needs xvfb-run";
    struct ending {
        const char* extension;
        int status;
    };
    // While it loads, the splash window is up and the icons are being painted; from a function, every window is open.
    for (const auto& [extension, status] : {ending{"leaving_while_loading", 3}, ending{"leaving", 4}}) {
        const temporary_folder home;
        with_extensions({extension}).prepare(home);
        home.write("leave.swd", ".SLVN 303020000 1 74 1 0\n.EQN 2 1 1 0\nleave(4)={0}?_n_u_l_l_\x11\n");
        EXPECT_EQ(status_on_a_display(home, "leave.swd"), status) << extension;
    }
}

TEST(loading_extensions, an_old_or_a_planted_one_is_passed_over_in_silence) {
    // The library is a folder of its own, since extensions that a user has added to the build's would be loaded.
    driver_options planted = with_extensions({});
    planted.prepare = [library = planted.prepare](const temporary_folder& home) {
        library(home);
        install_extensions(home, ".", {"twice"});
    };
    for (const driver_options& options : {with_extensions({"outdated"}), planted}) {
        driver program(options);
        EXPECT_EQ(function_count(), builtin_function_count + 1);
        EXPECT_THAT(program.take_boxes(), testing::IsEmpty());
    }
}

// Beside a whole extension: copies of another cut short, as by an interrupted copy or a full disk, and files that are
// no library at all.
driver_options beside_broken_libraries() {
    driver_options options = with_extensions({"twice"});
    options.prepare = [install = options.prepare](const temporary_folder& home) {
        install(home);
        const std::string whole = platform::read_file(SOLVANE_BIN_DIR "/../tests/bridge/kinds.so").value();
        const std::size_t loaded = loaded_length(whole);
        for (const std::size_t length :
             {std::size_t{0}, std::size_t{64}, std::size_t{1000}, std::size_t{4096}, loaded / 2, loaded - 1})
            home.write("library/efi16/kinds-" + std::to_string(length) + ".so", whole.substr(0, length));
        home.write("library/efi16/notes.so", "not a library\n");
        // Long enough that reading it whole would take more memory than there is; before the others by its name.
        std::filesystem::resize_file(home.write("library/efi16/huge.so", ""), std::uintmax_t{1} << 40);
        platform::make_directory(home.path("library/efi16/folder.so"));
    };
    return options;
}

struct broken_libraries : scratchpad {
    broken_libraries() : scratchpad(beside_broken_libraries()) {}
};

TEST_F(broken_libraries, are_passed_over_in_silence) {
    type("twice(21)=\n");
    EXPECT_EQ(shown_result(1), "42");
    // None of the cut copies registered a function.
    EXPECT_EQ(function_count(), static_cast<int>(function_id::first_extension) + 1);
    EXPECT_THAT(take_boxes(), testing::IsEmpty());
}

// A copy cut short after the last of its segments has lost only what the linker never reads, such as the section
// headers: it works as the whole file does.
struct library_without_section_headers : scratchpad {
    library_without_section_headers()
        : scratchpad({.prepare = [](const temporary_folder& home) {
              with_extensions({"twice"}).prepare(home);
              const std::string whole = platform::read_file(SOLVANE_BIN_DIR "/../tests/bridge/twice.so").value();
              home.write("library/efi16/twice.so", whole.substr(0, loaded_length(whole)));
          }}) {}
};

TEST_F(library_without_section_headers, is_kept) {
    type("twice(21)=\n");
    EXPECT_EQ(shown_result(1), "42");
}

} // namespace
} // namespace solvane::test
