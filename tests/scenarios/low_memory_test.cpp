// What the program does when the system stops giving it memory.

#include "core/base/memory.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/files/record_strings.h"
#include "core/tree/expr_node.h"
#include "exchange/clipboard.h"
#include "shell/application.h"
#include "support/fixtures.h"

namespace solvane::test {
namespace {

using namespace ::testing;

// Every worksheet text built by hand here starts with this line, and the region records follow
// straight after its line break.
constexpr std::string_view header = ".SLVN 303020000 1 74 0 0\n";
constexpr std::string_view memory_problem = "Memory Problem:  Save your documents and quit Solvane.";

// The records are all the same, so `definitions(500)` is 500 regions that define the same name in
// the same place. Their number is what makes a text too large. A count of 0 gives an empty string.
std::string definitions(int count) {
    std::string records;
    for (int index = 0; index < count; ++index)
        records += ".EQN 3 1 0 0\n{0:a}NAME:3\x11\n";
    return records;
}

// A changed worksheet "calc.swd" of two regions. Memory that has run out stays so for the rest of a run, so each
// scenario has a process of its own.
class short_of_memory : public program {
protected:
    // One record comes from `definitions(1)`, one is written out and one is typed, so each
    // scenario starts with 3 regions. The typed `b:4` is the unsaved change, which the scenarios
    // later look for in saved text and in the backup.
    short_of_memory() {
        open_worksheet(std::string(header) + definitions(1) + ".EQN 30 0 0 0\n{0:c}NAME:5\x11\n", "calc.swd");
        click({160, 56});
        type("b:4\n");
    }

    // This body runs before the base class is torn down, so closing the program is not itself
    // refused memory.
    ~short_of_memory() override { set_memory_refusal(nullptr); }

    // The hook refuses every size it is asked about, and goes on doing so until another hook or
    // `nullptr` replaces it.
    static void refuse_memory() {
        set_memory_refusal([](std::size_t) { return true; });
    }

    // Refusal comes first, so that the purchases have to eat into the reserve. The blocks stay in
    // `held_`, which keeps the reserve low after the loop has ended.
    void use_up_the_spare_block() {
        refuse_memory();
        while (!memory_reserves_low())
            held_.push_back(buy(largest_small_block));
    }

    static constexpr std::size_t largest_small_block = 16384;
    std::vector<void*> held_;
};

TEST_F(short_of_memory, only_saving_and_closing_go_on_and_each_shortage_is_reported_once) {
    use_up_the_spare_block();
    type("z:1\n");
    // `ElementsAre` allows one box and no more, although several keys were typed during the
    // shortage. The count of 3 below shows that `z:1` was not entered.
    EXPECT_THAT(take_boxes(), ElementsAre(memory_problem));
    EXPECT_EQ(region_count(), 3);
    EXPECT_THAT(status(platform::status_field::mode), HasSubstr("MEMORY"));
    EXPECT_THAT(saved_text(), HasSubstr("{0:b}NAME:4"));

    // With memory back, the same keys add a fourth region, but the document stays in manual mode.
    set_memory_refusal(nullptr);
    type("z:1\n");
    EXPECT_EQ(region_count(), 4);
    EXPECT_TRUE(document_at().manual_mode);

    // A second shortage after a recovery is reported once more, and the close command still gets
    // through.
    use_up_the_spare_block();
    post_command(command_code::closewin);
    EXPECT_THAT(take_boxes(), ElementsAre(memory_problem));
    EXPECT_EQ(current_document(), no_document);
}

TEST_F(short_of_memory, a_paste_that_does_not_fit_is_taken_back) {
    // The clipboard is filled while memory can still be had, so the shortage strikes the paste and
    // not the preparation.
    clipboard_put_regions(definitions(500));
    refuse_memory();
    post_command(command_code::paste);
    EXPECT_THAT(take_boxes(), Contains("Insufficient memory to complete the requested paste."));
    EXPECT_EQ(region_count(), 3);
    EXPECT_TRUE(is_application_running());
}

TEST_F(short_of_memory, an_insertion_that_does_not_fit_is_taken_back) {
    // The comparison starts at the first line break of each text, which leaves the header line out
    // and compares all the region records.
    const std::string before = saved_text();
    const std::string path = home().write("long.swd", std::string(header) + definitions(500));
    refuse_memory();
    post_command(command_code::append, path);
    EXPECT_THAT(take_boxes(), Contains("Insufficient memory to insert the requested file."));
    const std::string after = saved_text();
    EXPECT_EQ(after.substr(after.find('\n')), before.substr(before.find('\n')));
}

TEST_F(short_of_memory, a_file_that_does_not_fit_leaves_the_other_documents_usable) {
    refuse_memory();
    open_worksheet(std::string(header) + definitions(500), "long.swd");
    EXPECT_THAT(take_boxes(), Contains("Insufficient memory to continue reading file."));
    EXPECT_THAT(captions(), ElementsAre("calc.swd"));
    set_memory_refusal(nullptr);
    // The keys go to "calc.swd", the document that is left, and its regions rise from 3 to 4.
    type("z:1\n");
    EXPECT_EQ(region_count(), 4);
}

TEST_F(short_of_memory, a_refused_small_block_saves_a_backup_and_exits) {
    use_up_the_spare_block();
    // The purchase that returns null is the one that brings on the backup. The message and the
    // file are there at once, while the exit is checked only after `settle()`.
    while (buy(2048) != nullptr) {
    }
    EXPECT_THAT(take_boxes(), Contains(HasSubstr("Saving calc.swd as calc.bak")));
    EXPECT_THAT(home().read("calc.bak"), HasSubstr("{0:b}NAME:4"));
    settle();
    EXPECT_FALSE(is_application_running());
}

TEST_F(short_of_memory, running_out_in_the_middle_of_an_edit_saves_a_backup_and_exits) {
    // The definition is left open, so the program runs out while `m` has no value yet. The backup
    // must still hold the finished `b:4`.
    type("m:");
    refuse_memory();
    std::vector<expr_node*> taken;
    while (!memory_reserves_low())
        taken.push_back(new_null_node());
    // With its reserve back but nothing beside it, the pool has one node too few for this matrix.
    set_memory_refusal(nullptr);
    // The count of nodes taken next holds only if the reserve is full again, so the test stops
    // here if it is not.
    ASSERT_TRUE(replenish_memory_reserves());
    for (int count = 0; count < 199; ++count)
        taken.push_back(new_null_node());
    refuse_memory();
    post_command(command_code::matrix, format_create_record(10, 10));
    settle();
    EXPECT_THAT(take_boxes(), Contains(HasSubstr("Saving calc.swd as calc.bak")));
    EXPECT_THAT(home().read("calc.bak"), HasSubstr("{0:b}NAME:4"));
    EXPECT_FALSE(is_application_running());
}

} // namespace
} // namespace solvane::test
