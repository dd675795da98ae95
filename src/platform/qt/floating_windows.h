// The windows that float above the frame.
#pragma once

#include "platform/frame.h"

class QWidget;

namespace solvane::platform::qt {

[[nodiscard]] std::unique_ptr<window> make_popup_window(std::shared_ptr<QWidget> frame, const window_options& options,
                                                        event_handler handler);

} // namespace solvane::platform::qt
