// Message boxes.
#include "platform/qt/message_box.h"

#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/qt/dialog_frame.h"
#include "platform/qt/modal.h"
#include "platform/qt/toolkit.h"

#include <QMessageBox>

#include <array>
#include <cstdio>

namespace solvane::platform {

namespace {

// Puts a question or notice to the user and turns the pressed button into an answer. A scripted
// responder goes first, then a modal QMessageBox when there is a display; with neither, the text
// goes to stderr and the last answer is taken. The order in `answers_of` thus decides the default
// button, the Esc button and the answer given when nobody can be asked.
std::function<answer(const message_box&)> scripted_responder;

// Each in the order of its enumeration.
constexpr std::array icons{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question, QMessageBox::Warning,
                           QMessageBox::Critical};
constexpr std::array answer_buttons{QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No,
                                    QMessageBox::Retry};

// The first is the default.
std::vector<answer> answers_of(message_buttons buttons) {
    switch (buttons) {
    case message_buttons::ok_cancel: return {answer::ok, answer::cancel};
    case message_buttons::yes_no: return {answer::yes, answer::no};
    case message_buttons::yes_no_cancel: return {answer::yes, answer::no, answer::cancel};
    case message_buttons::retry_cancel: return {answer::retry, answer::cancel};
    default: return {answer::ok};
    }
}

QMessageBox::StandardButton button_for(answer reply) {
    // `at` throws for a value beyond the table, so a new answer needs its button here too.
    return answer_buttons.at(static_cast<std::size_t>(reply));
}

answer ask_user(const message_box& box) {
    QMessageBox widget(qt::dialog_parent());
    qt::fill_message_widget(widget, box);
    const int pressed = qt::run_modally(widget);
    const std::vector<answer> answers = answers_of(box.buttons);
    for (const answer reply : answers) {
        if (button_for(reply) == pressed)
            return reply;
    }
    // A result that matches no button counts as the last answer, such as cancel for yes_no_cancel.
    return answers.back();
}

} // namespace

namespace qt {

void fill_message_widget(QMessageBox& widget, const message_box& box) {
    frame_as_dialog(widget);
    widget.setWindowTitle(box.caption.empty() ? "Solvane" : display_text(box.caption));
    widget.setIcon(icons.at(static_cast<std::size_t>(box.icon)));
    widget.setTextFormat(Qt::PlainText);
    // Carriage returns go first, so that "a\r\n b" becomes "a\n b" and then "a\nb". One space is
    // dropped after each line break.
    widget.setText(display_text(box.text).remove('\r').replace("\n ", "\n").trimmed());
    const std::vector<answer> answers = answers_of(box.buttons);
    for (const answer reply : answers)
        widget.addButton(button_for(reply));
    widget.setDefaultButton(button_for(answers.front()));
    // With ok alone, front and back are the same button, so Esc answers ok.
    widget.setEscapeButton(button_for(answers.back()));
    make_room_for_caption(widget);
}

} // namespace qt

answer safe_answer(message_buttons buttons) {
    return answers_of(buttons).back();
}

answer show_message_box(const message_box& box) {
    if (scripted_responder)
        return scripted_responder(box);
    if (has_display())
        return ask_user(box);
    std::fprintf(stderr, "%s\n", to_display_text(box.text).c_str());
    return safe_answer(box.buttons);
}

// An empty function ends the scripting.
void set_message_box_responder(std::function<answer(const message_box&)> responder) {
    scripted_responder = std::move(responder);
}

} // namespace solvane::platform
