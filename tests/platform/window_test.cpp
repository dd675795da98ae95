// The frame, its document windows and dialogs, with no program behind them.
#include "platform/dialog.h"
#include "platform/event_loop.h"
#include "platform/frame.h"
#include "platform/surface.h"
#include "support/driver.h"
#include "support/event_turns.h"

#include <gmock/gmock.h>

namespace solvane::platform {
namespace {

using ::testing::ElementsAre;

// Sends calls and simulated user actions to a frame, its document windows and dialogs, and checks
// the events that come back. The window tests share a fixture that shows the frame, focuses one
// document and lets the queue settle; documents from create_document report into one list, so a
// test clears that list before the step it wants to observe. The dialog tests share a sample form
// instead and play the user through a dialog_user.
class windows : public ::testing::Test {
protected:
    windows() {
        main->as_window().set_visible(true);
        document->focus();
        test::settle_events();
    }

    template <typename Event>
    std::vector<Event> take() {
        std::vector<Event> found;
        // The exchange empties the whole list, so events of the other types are dropped too, and a
        // second take for another type finds only what arrived since.
        for (const event& what : std::exchange(events, {})) {
            if (const auto* wanted = std::get_if<Event>(&what))
                found.push_back(*wanted);
        }
        return found;
    }

    std::unique_ptr<window> create_document() {
        return main->create_document_window({.size = {300, 200}},
                                            [this](window&, const event& what) { events.push_back(what); });
    }

    // Declared before the windows because their handlers write to it: members are built in this
    // order and destroyed in reverse, so the list is there for events sent while a window is being
    // made or torn down.
    std::vector<event> events;
    std::unique_ptr<frame> main = create_frame({});
    std::unique_ptr<window> document = create_document();
};

TEST_F(windows, a_new_window_hears_its_size_before_it_is_painted) {
    // The events come from the fixture's constructor, which has already settled the queue. Others,
    // such as those for focus, are removed so that the order of these two can be checked by index.
    std::erase_if(events, [](const event& what) {
        return !std::holds_alternative<resize_event>(what) && !std::holds_alternative<paint_event>(what);
    });
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(std::get<resize_event>(events[0]).size, (extent{300, 200}));
    EXPECT_EQ(std::get<paint_event>(events[1]).area, (rect{0, 0, 300, 200}));
}

TEST_F(windows, scrolling_moves_the_pixels_and_what_is_still_unpainted) {
    events.clear();
    document->canvas().set_pixel({50, 50}, black);
    document->invalidate({0, 100, 10, 110});
    // The content moves 5 right and 20 up, which uncovers the bottom 20 rows and the left 5
    // columns. The second strip stops at row 180, so the two do not overlap in the corner.
    EXPECT_THAT(document->scroll(5, -20, {0, 0, 300, 200}), ElementsAre(rect{0, 180, 300, 200}, rect{0, 0, 5, 180}));
    EXPECT_EQ(document->canvas().pixel({55, 30}), black);
    test::settle_events();
    // The pending area {0, 100, 10, 110} moves to {5, 80, 15, 90}, and the paint covers the bounds
    // of both. The strips returned by scroll are not part of it, so the caller has to draw them.
    EXPECT_EQ(take<paint_event>().at(0).area, (rect{0, 80, 15, 110}));
}

TEST_F(windows, a_dotted_rule_drawn_again_after_scrolling_hits_the_same_dots) {
    surface& canvas = document->canvas();
    canvas.state.pen.style = pen_style::dot;
    canvas.line({5, 0}, {5, 200});
    document->scroll(0, -3, {0, 0, 300, 200});
    // Only the top 100 rows are compared, clear of the 3 rows that the scroll uncovers at the
    // bottom.
    const image scrolled = canvas.capture({0, 0, 10, 100});
    canvas.line({5, 0}, {5, 200});
    EXPECT_EQ(canvas.capture({0, 0, 10, 100}), scrolled);
}

TEST_F(windows, closing_the_active_window_activates_the_one_behind) {
    std::unique_ptr<window> second = create_document();
    second->set_state(window_state::maximized);
    second->focus();
    EXPECT_THAT(main->documents(), ElementsAre(second.get(), document.get()));
    // The event is still queued when its window is destroyed, so it must be discarded and not
    // delivered to a window that is gone.
    post_event(*second, close_event{});
    events.clear();
    second.reset();
    test::settle_events();
    EXPECT_EQ(main->active_document(), document.get());
    EXPECT_TRUE(take<close_event>().empty());
}

TEST_F(windows, the_pump_asks_its_filter_and_leaves_tasks_for_later) {
    bool task_ran = false;
    post_task([&task_ran] { task_ran = true; });
    events.clear();
    document->invalidate();
    int offered = 0;
    // The count starts at 1 and is never below 0, so the filter returns false; the empty event
    // list then shows that false keeps the event from the window.
    pump_events([&offered](window&, const event&) { return ++offered < 0; });
    EXPECT_EQ(offered, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(task_ran);
    test::settle_events();
    EXPECT_TRUE(task_ran);
}

TEST_F(windows, a_window_may_outlive_the_frame) {
    // This reverses the fixture's own order of destruction, in which the document goes before the
    // frame.
    main.reset();
    test::settle_events();
    document->set_title("Still here");
    document.reset();
    test::settle_events();
}

// The values double as control ids: counting on from 10 makes bold 11, small 12, large 13 and
// sizes 14, the numbers that the dialog test expects in its list of changes.
enum class field { name = 10, bold, small, large, sizes };

dialog_form sample_form() {
    using namespace controls;
    return {"Sample",
            column({row({label("&Name:"), edit(field::name).limit(3)}), check(field::bold, "&Bold"),
                    group("Size", row({radio(field::small, "&Small"), radio(field::large, "&Large")})),
                    list(field::sizes, {"8\tpt", "10\tpt"}).with_headings({"Size", "Unit"}), ok_cancel_buttons()})};
}

TEST(dialogs, only_the_user_causes_events_and_enter_presses_the_default_button) {
    // Installed beforehand because run_dialog returns only after the dialog has closed. The
    // responder outlives the call, so it is cleared afterwards, or it would also answer the dialog
    // of the next test.
    set_dialog_responder([](dialog& shown) {
        test::dialog_user user(shown);
        // The literal is split because a hex escape takes in all hex digits that follow, and b to
        // f are such digits. Of the six characters the edit's limit of 3 keeps the first three.
        user.fill(field::name, "\xE9"
                               "bcdef");
        user.click(field::bold);
        user.click(field::large);
        user.choose(field::sizes, "10\tpt");
        user.press("Enter");
    });
    std::vector<int> changed;
    const int result = run_dialog(sample_form(), [&changed](dialog& shown, const dialog_event& what) {
        if (what.action == dialog_action::opened) {
            // These four changes made by the program must leave no trace in the list: each id in
            // it appears once, for the user's action, and 12 is missing although small is set
            // here.
            shown.set_text(field::name, "x");
            shown.set_check(field::bold, check_state::mixed);
            shown.set_checked(field::small, true);
            shown.select(field::sizes, 0);
        } else if (what.is_click(ok_id)) {
            EXPECT_EQ(shown.text(field::name), "\xE9"
                                               "bc");
            EXPECT_TRUE(shown.is_checked(field::bold));
            EXPECT_FALSE(shown.is_checked(field::small));
            EXPECT_EQ(shown.selection(field::sizes), 1);
            shown.close();
        } else if (what.id != 0 && what.action != dialog_action::focused) {
            changed.push_back(what.id);
        }
    });
    set_dialog_responder({});
    EXPECT_EQ(result, ok_id);
    EXPECT_THAT(changed, ElementsAre(10, 11, 13, 14));
}

TEST(dialogs, with_no_display_a_modal_dialog_is_cancelled) {
    EXPECT_EQ(run_dialog(sample_form(), {}), cancel_id);
}

TEST(dialogs, a_modeless_dialog_may_refuse_escape_and_may_destroy_itself) {
    std::unique_ptr<dialog> shown;
    int cancels = 0;
    shown = open_dialog(sample_form(), [&](dialog& self, const dialog_event& what) {
        // The count rises only on a cancel click, so Esc is refused at 1 and the later cancel, at
        // 2, goes through.
        if (what.is_click(cancel_id) && ++cancels == 1)
            self.stay_open();
        // This destroys the dialog from inside its own handler, so neither the handler nor the
        // code that called it may touch the dialog afterwards.
        if (what.action == dialog_action::closed)
            shown.reset();
    });
    test::dialog_user(*shown).press("Esc");
    ASSERT_TRUE(shown);
    test::dialog_user(*shown).cancel();
    EXPECT_FALSE(shown);
}

} // namespace
} // namespace solvane::platform
