// What dialogs, message boxes and note windows tell the window manager of their frames, and message boxes with no
// display.
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "support/window_frames.h"

#include <gmock/gmock.h>

namespace solvane::platform {
namespace {

using test::frame_kind;
using test::frame_of;
using test::window_frame;

// Wider than any of the windows below would be without it.
constexpr std::string_view long_caption = "A caption much wider than anything that the window holds";

window_frame box_frame(std::string_view caption) {
    return frame_of(message_box{"Not found", std::string(caption), message_icon::error, message_buttons::ok});
}

window_frame modal_dialog_frame(std::string_view caption) {
    window_frame frame;
    set_dialog_responder([&frame](dialog& shown) {
        frame = frame_of(shown);
        shown.close();
    });
    run_dialog({std::string(caption), controls::button_row({controls::ok_button()})}, {});
    set_dialog_responder({});
    return frame;
}

window_frame open_dialog_frame(std::string_view caption, control contents, dialog_mode mode) {
    const std::unique_ptr<dialog> shown = open_dialog({std::string(caption), std::move(contents)}, {}, mode);
    return frame_of(*shown);
}

template <dialog_mode mode>
window_frame one_button_dialog_frame(std::string_view caption) {
    return open_dialog_frame(caption, controls::button_row({controls::cancel_button()}), mode);
}

window_frame palette_frame(std::string_view caption) {
    return open_dialog_frame(caption, controls::row({controls::button(1, "1")}), dialog_mode::palette);
}

window_frame list_dialog_frame(std::string_view caption) {
    return open_dialog_frame(caption, controls::column({controls::list(1, {"a", "b"}), controls::ok_cancel_buttons()}),
                             dialog_mode::modeless);
}

struct frame_case {
    std::string_view name;
    window_frame (*open)(std::string_view caption);
    frame_kind kind;
    bool resizable;
};

constexpr frame_case frame_cases[] = {
    {"message box", box_frame, frame_kind::dialog, false},
    {"modal dialog", modal_dialog_frame, frame_kind::dialog, false},
    {"modeless dialog", one_button_dialog_frame<dialog_mode::modeless>, frame_kind::dialog, false},
    {"progress dialog", one_button_dialog_frame<dialog_mode::progress>, frame_kind::dialog, false},
    {"palette", palette_frame, frame_kind::tool, false},
    {"dialog whose list may grow", list_dialog_frame, frame_kind::dialog, true},
};

// Some window managers draw minimise and maximise whatever a window asks, and centre the caption over the whole bar.
TEST(dialog_frames, have_no_minimise_or_maximise_and_are_wide_enough_for_their_caption_and_no_higher) {
    for (const frame_case& window : frame_cases) {
        SCOPED_TRACE(window.name);
        const window_frame plain = window.open("");
        const window_frame captioned = window.open(long_caption);
        EXPECT_EQ(captioned.kind, window.kind);
        EXPECT_FALSE(captioned.has_minimise);
        EXPECT_FALSE(captioned.has_maximise);
        EXPECT_EQ(captioned.resizable, window.resizable);
        EXPECT_GE(captioned.size.width, captioned.caption_width);
        EXPECT_EQ(captioned.size.height, plain.size.height);
    }
    // The box that has the program's name for its caption.
    const window_frame not_found = box_frame("");
    EXPECT_GE(not_found.size.width, not_found.caption_width);
}

// A note is as large as what it holds. Window managers draw a resize handle along the foot of a window that may
// change its size, where it looks like an empty strip.
TEST(note_windows, keep_the_size_that_their_contents_ask_for) {
    const std::unique_ptr<frame> main = create_frame({});
    const std::unique_ptr<window> note =
        main->create_popup_window({.menu = {{1, "&Copy", {}}}}, [](window&, const event&) {});
    for (const rect bounds : {rect{100, 120, 400, 300}, rect{50, 60, 300, 500}}) {
        note->set_bounds(bounds);
        EXPECT_FALSE(frame_of(*note).resizable);
        EXPECT_EQ(note->bounds(), bounds);
    }
}

TEST(message_boxes, with_no_display_write_their_text_to_standard_error_and_take_the_safe_answer) {
    constexpr std::pair<message_buttons, answer> safe_answers[] = {
        {message_buttons::ok, answer::ok},
        {message_buttons::ok_cancel, answer::cancel},
        {message_buttons::yes_no, answer::no},
        {message_buttons::yes_no_cancel, answer::cancel},
        {message_buttons::retry_cancel, answer::cancel},
    };
    for (const auto& [buttons, safe] : safe_answers) {
        ::testing::internal::CaptureStderr();
        const answer reply = show_message_box({"Save changes?", "", message_icon::question, buttons});
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Save changes?\n");
        EXPECT_EQ(reply, safe);
    }
}

} // namespace
} // namespace solvane::platform
