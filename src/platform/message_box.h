// Message boxes.
#pragma once

#include <functional>
#include <string>

namespace solvane::platform {

enum class message_icon { none, information, question, warning, error };
enum class message_buttons { ok, ok_cancel, yes_no, yes_no_cancel, retry_cancel };
enum class answer { ok, cancel, yes, no, retry };

struct message_box {
    std::string text;
    std::string caption; // Empty for the program's name.
    message_icon icon = message_icon::information;
    message_buttons buttons = message_buttons::ok;
};

// OK if it stands alone, else Cancel, else No: what closing the box means.
[[nodiscard]] answer safe_answer(message_buttons buttons);

// Waits for the user. With no display the text goes to standard error and the safe answer is taken.
answer show_message_box(const message_box& box);

// Lets a script answer in the user's place; an empty function ends that.
void set_message_box_responder(std::function<answer(const message_box&)> responder);

} // namespace solvane::platform
