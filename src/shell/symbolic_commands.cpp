// The commands of the symbolic processor.

#include "shell/symbolic_commands.h"

#include "core/base/status_bar.h"
#include "core/commands/command_queue.h"
#include "eval/symbolic/rule_settings.h"
#include "eval/symbolic/symbolic_dialogs.h"
#include "eval/symbolic/symbolic_link.h"
#include "resources/message.h"
#include "shell/command_sets.h"
#include "shell/services.h"

namespace solvane {
namespace {

// The processor never starts in this edition, so that is all there is to say once the user has been asked.
void forward_symbolic_menu_command(menu_id id) {
    if (id == menu_id::symbolic_series && !ask_series_order())
        return;
    if (id == menu_id::symbolic_evaluate_float && !ask_evalf_digits())
        return;
    status_show_message(symbolic_kernel_installed() ? message::symbolic_not_loaded : message::symbolic_not_installed);
}

} // namespace

void load_symbolic_processor() {
    if (!init_symbolic_kernel_record() && !symbolic_kernel_installed())
        status_show_message(message::symbolic_not_installed);
}

void run_symbolic_command(menu_id id) {
    if (id == menu_id::symbolic_dialog) {
        open_symbolic_dialog();
    } else if (id == menu_id::derivation_format) {
        open_derivation_format_dialog();
    } else if (id == menu_id::toggle_ovelin) {
        post_command(command_code::ovelin, ovelin_enabled() ? "0" : "1");
        update_auto_calc_button();
    } else if (is_symbolic_command(id)) {
        forward_symbolic_menu_command(id);
    }
}

} // namespace solvane
