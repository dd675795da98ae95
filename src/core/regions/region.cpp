// Making and freeing region records.

#include "core/regions/region.h"

#include "core/regions/active_region.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"

namespace solvane {

region_record* new_region_record(const box& bounds, region_type type, region_data data) {
    // The id stays 0, which settle_region_ids() takes as missing and fills in after a worksheet is
    // read.
    auto* region = new region_record;
    region->bounds = bounds;
    region->type = type;
    region->data = data;
    return region;
}

region_record* new_region_record_with_id(const box& bounds, region_type type, region_data data) {
    region_record* region = new_region_record(bounds, type, data);
    region->id = next_region_id();
    return region;
}

void free_region_record(region_record* region) {
    if (region == nullptr)
        return;
    // Repeats what remove_region() does before unlinking, for records that come here another way;
    // a second call finds no references left.
    forget_region(*region);
    if (region->data)
        region_kind_descriptor(region->type).free(region->data);
    free_rcbl(region->nested_list);
    delete region;
}

} // namespace solvane
