/*
 * Checks the status bar by setting fields through the core functions and reading back what the
 * platform layer shows. The bar is shared by all callers, so a document saves its state before
 * another one writes to it and restores it afterwards.
 */
#include "core/base/status_bar.h"

#include "platform/status_bar.h"
#include "resources/message.h"

#include <gtest/gtest.h>

namespace solvane {
namespace {

using platform::status_field;

TEST(status_bar, shows_a_page_only_when_there_is_one_and_cuts_a_long_text) {
    status_set_page(0);
    EXPECT_EQ(platform::status_text(status_field::page), "");
    status_set_page(12);
    EXPECT_EQ(platform::status_text(status_field::page), "Page 12");

    // Of 300 characters the first 255 are shown.
    status_show_text(std::string(300, 'x'));
    EXPECT_EQ(platform::status_text(status_field::message), std::string(255, 'x'));
}

TEST(status_bar, gives_a_document_back_its_own_fields) {
    status_show_text("one's own text");
    status_set_page(3);
    status_set_mode(status_mode::calculate);
    const status_bar_state first = save_status_state();

    status_show_message(message::press_esc_to_interrupt);
    status_set_page(0);
    status_set_mode(status_mode::automatic);
    status_set_busy_marker(true);
    // Each field was changed after the save, so one left out of the saved state would still show
    // the later value. The busy marker was not set at the save and must vanish again.
    restore_status_state(first);

    EXPECT_EQ(platform::status_text(status_field::message), "one's own text");
    EXPECT_EQ(platform::status_text(status_field::page), "Page 3");
    EXPECT_EQ(status_current_mode(), status_mode::calculate);
    EXPECT_EQ(platform::status_text(status_field::busy), "");
}

} // namespace
} // namespace solvane
