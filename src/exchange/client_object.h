// An object in a worksheet, and what the object commands share.

#pragma once

#include "platform/geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace solvane {

struct bitmap_picture;
struct expr_node;
struct region_record;

inline constexpr std::size_t object_name_length = 10;

struct client_object {
    // The header's first two fields. An object of another platform or a later version is kept, but never served.
    std::string platform = "Microsoft_Windows";
    int version = 0;

    std::string name; // unique within its document
    std::string data; // its own program's
    std::unique_ptr<bitmap_picture, void (*)(bitmap_picture*)> picture;
    platform::extent size{200, 200};

    client_object();
    [[nodiscard]] bool is_foreign() const;
};

struct object_region {
    region_record* region;
    client_object* object;
};

// Those of the current document, in order.
[[nodiscard]] std::vector<object_region> object_regions();

[[nodiscard]] std::string new_object_name();

// Has the object's program bring it up to date. True when it did; otherwise the user has been told why not.
bool update_object(client_object& object);

// After an object has changed: the document has too, and shows it.
void show_changed_object(region_record& region);

// Makes a new, selected region at the crosshair for an object's bytes.
void insert_object_region(std::string data);

} // namespace solvane
