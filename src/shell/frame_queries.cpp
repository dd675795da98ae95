// Questions about the current document.

#include "shell/frame_queries.h"

#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_list.h"
#include "eval/values/eval_errors.h"

namespace solvane {
namespace {

// `edited_as` comes from the shared editing state and not from the region, so the region passed in
// has to be the current one, as it is in query_frame.
region_report report_on(const region_record& region) {
    region_report report;
    report.is_last = region.next == nullptr;
    if (region.attributes != nullptr)
        report.action = region.attributes->action;
    report.edited_as = editing.active_region_type;
    report.label = get_region_label(&region);
    // Only an equation that is being edited and has its data is asked for an error. In all other
    // cases the number stays 0 and the text empty.
    if (report.edited_as == region_type::equation && region.data.equation() != nullptr)
        report.error = static_cast<int>(region_error_number(region.data.equation()));
    if (report.error != 0)
        report.error_text = message_text(static_cast<message>(report.error));
    return report;
}

} // namespace

frame_report query_frame() {
    frame_report report{{cross_row(), cross_col()}, {view_top(), view_left()}, status_page_number(), is_busy(), {}};
    // Without a current region the optional stays empty; the other fields are filled in either
    // way.
    if (const region_record* region = rcbl_current(this_document))
        report.region = report_on(*region);
    return report;
}

} // namespace solvane
