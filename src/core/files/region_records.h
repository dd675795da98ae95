// Region records: a header line and a body. Each header gives its region's place relative to the
// one before, so a run of records is read, or written, by one object. Shared by worksheet files
// and region buffers.
#pragma once

#include "core/regions/region_kind.h"

#include <string_view>

namespace solvane {

struct region_header;

// Reads regions into the current document.
class region_reader {
public:
    enum class purpose {
        load,   // in file order, with their stored ids and flags; a serial of 0 leaves the id 0
        insert, // in file order, as new and selected regions
        paste,  // each at its place in the list, as new and selected regions
    };

    // The first region's stored position is counted from `base`.
    region_reader(stream& in, purpose why, sheet_point base) : in_(in), purpose_(why), position_(base) {}

    // Reads the region or the attribute block that starts with `line`. A region whose body is
    // damaged is left out. False, after a message, when the line is no header: reading must stop.
    bool read_region_record(std::string_view line);

    // Reads to the end of the stream, or until memory runs low.
    void read_remaining_records();

    [[nodiscard]] bool lost_text_region() const { return lost_text_region_; }

private:
    // A new region, empty and linked, at the place that the header line gives; null when the line is no header.
    region_record* read_region_header(std::string_view line);
    bool advance_position(const region_header& header);
    region_record* link_new_region(const region_header& header);
    void read_body(region_record* region);
    void report_damage();

    stream& in_;
    purpose purpose_;
    sheet_point position_;
    region_record* last_read_ = nullptr; // what an attribute block belongs to
    bool damage_reported_ = false;
    bool lost_text_region_ = false;
};

class region_writer {
public:
    enum class purpose { worksheet, buffer }; // a buffer holds no ids or flags

    // The first region's position is stored relative to `base`.
    region_writer(stream& out, purpose why, sheet_point base) : out_(out), purpose_(why), position_(base) {}

    // True on success.
    [[nodiscard]] bool write_region_record(const region_record& region);

private:
    stream& out_;
    purpose purpose_;
    sheet_point position_;
};

} // namespace solvane
