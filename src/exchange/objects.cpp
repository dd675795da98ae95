// Embedded objects: their life, their picture, and their record in a worksheet file.

#include "exchange/objects.h"

#include "core/base/messages.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/files/worksheet_file.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_list.h"
#include "core/regions/region_paste.h"
#include "core/tree/expr_node.h"
#include "core/tree/node_payload.h"
#include "equation/edit/equation_region.h"
#include "exchange/client_object.h"
#include "exchange/document_records.h"
#include "exchange/object_stream.h"
#include "graphics/draw/draw_shapes.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/packed_text.h"
#include "platform/objects.h"

#include <algorithm>
#include <random>

namespace solvane {
namespace {

using platform::object_status;

// Gives object nodes their lifetime, size, drawing and storage. A node owns its client_object,
// which owns the data and the picture, and object_payload at the end ties freeing and copying to
// the node. When the object host has changed the data, render_object takes a new picture and
// resize_object settles the size; show_changed_object then asks for a new layout. Loading takes
// two calls in order: load_object builds the object from the packed bytes, then set_object_picture
// offers it the stored picture.
constexpr int largest_object_side = 32000;

struct object_header {
    std::string platform;
    int version = 0;
    long long size = 0; // of the name and the data
};

// Takes the fields in the order in which write_object_header puts them, without the braces. A size
// too small to cover the name is refused, so load_object can cut the name off without running
// short.
std::optional<object_header> scan_object_header(std::string_view text) {
    text_scanner fields(text);
    const std::string_view platform = fields.word();
    const std::optional<int> version = fields.integer();
    const std::optional<long long> size = fields.long_integer();
    if (!version || !size || *size < static_cast<long long>(object_name_length))
        return std::nullopt;
    return object_header{std::string(platform), *version, *size};
}

void resize_object(client_object& object, platform::extent size) {
    // Each side is held between 1 and 32000, so taking 50 from a width of 30 leaves 1 and not -20.
    // The picture's display size follows, which stretches the bitmap without changing it.
    object.size = {std::clamp(size.width, 1, largest_object_side), std::clamp(size.height, 1, largest_object_side)};
    if (object.picture) {
        object.picture->display_width = object.size.width;
        object.picture->display_height = object.size.height;
    }
}

// Takes the picture that the object's program draws now; without one the old picture stays.
void render_object(client_object& object) {
    const std::optional<platform::image> image = platform::current_object_host().render(object.data);
    if (!image)
        return;
    object.picture.reset(new_bitmap_picture(dib_from_image(*image)));
    // A fresh picture brings the object back to the bitmap's own size, so a size given by
    // set_object_bounds does not outlast it.
    resize_object(object, {object.picture->bitmap_width, object.picture->bitmap_height});
}

// True when the request went well.
bool report_object_release_error(object_status status) {
    if (status != object_status::done)
        show_warning(status == object_status::no_server ? message::failed_to_launch_server
                                                        : message::error_updating_object);
    return status == object_status::done;
}

// Looks only through the object regions of the current document, so an object whose node is in no
// region yet is not seen.
bool name_in_use(const std::string& name) {
    return std::ranges::any_of(object_regions(),
                               [&](const object_region& other) { return other.object->name == name; });
}

// Null when there is no memory.
expr_node* new_object_node(std::string data) {
    expr_node* node = new_expr_node(node_kind::gui);
    if (node == nullptr)
        return nullptr;
    node->object = new client_object;
    node->object->name = new_object_name();
    node->object->data = std::move(data);
    render_object(*node->object);
    // The box comes last because it is worked out from the size that render_object has just
    // settled. If the host draws nothing, it is worked out from the size of a new client_object.
    object_region_size(*node);
    return node;
}

void draw_empty_frame(const box& area) {
    const sheet_point origin = get_draw_origin();
    // The node's box is relative to the drawing origin, so it is moved there before its four sides
    // are drawn.
    const box at = moved_by(area, origin);
    draw_dotted_line(at.top, at.left, at.top, at.right);
    draw_dotted_line(at.top, at.right, at.bottom, at.right);
    draw_dotted_line(at.bottom, at.right, at.bottom, at.left);
    draw_dotted_line(at.bottom, at.left, at.top, at.left);
}

} // namespace

client_object::client_object() : picture(nullptr, free_picture) {}

bool client_object::is_foreign() const {
    // A new client_object carries the platform name of objects made here, so it serves as the
    // measure. A version above 0 is foreign even under the same name. Such an object keeps its
    // data and picture, but update_object and activate_object report no_server instead of handing
    // it to the host.
    return platform != client_object().platform || version > 0;
}

// ---- Nodes

std::vector<object_region> object_regions() {
    // The entries are plain pointers to regions and objects that the document keeps, so a list is
    // of use only while those live.
    std::vector<object_region> found;
    for (region_record& region : regions_of(this_document)) {
        const expr_node* top = equation_top_expression(region.data.equation());
        if (top != nullptr && top->object != nullptr)
            found.push_back({&region, top->object});
    }
    return found;
}

std::string new_object_name() {
    // The generator starts from its default seed, so each run goes through the same numbers, the
    // first being 48271. The loop draws again when a document already uses a name.
    static std::minstd_rand numbers;
    std::string name;
    do {
        name = std::to_string(numbers());
        // Padding or cutting brings each name to one fixed length, which is how load_object finds
        // where the name ends and the data begins.
        name.resize(object_name_length, ' ');
    } while (name_in_use(name));
    return name;
}

// Deleting null does nothing, so load_object can call this on a node that has no object yet.
void free_object(expr_node& node) {
    delete node.object;
    node.object = nullptr;
}

// `source` must have an object, and `copy` must not own one, as its pointer is overwritten without
// a release. The unique_ptr holds the clone until each part is copied, so an exception on the way
// leaks nothing.
void clone_object(expr_node& copy, const expr_node& source) {
    const client_object& original = *source.object;
    auto clone = std::make_unique<client_object>();
    clone->platform = original.platform;
    clone->version = original.version;
    clone->name = new_object_name();
    clone->data = original.data;
    clone->picture.reset(original.picture ? copy_picture(*original.picture) : nullptr);
    clone->size = original.size;
    copy.object = clone.release();
}

bool object_region_size(expr_node& node) {
    if (node.object == nullptr)
        return false;
    const platform::extent size = node.object->size;
    // An object 100 wide and 50 high gets bottom 51, right 101 and anchor column 50.
    node.layout_box = {.bottom = size.height + 1, .right = size.width + 1, .anchor_column = size.width / 2};
    return true;
}

void draw_object(const expr_node& node) {
    if (node.object == nullptr || !node.object->picture) {
        draw_empty_frame(node.layout_box);
        return;
    }
    const saved_draw_origin origin;
    // draw_picture is given no position, so the origin has to stand at the box's top left corner
    // before the call.
    set_draw_origin(get_draw_origin() + sheet_point{node.layout_box.top, node.layout_box.left});
    draw_picture(*node.object->picture);
}

bool set_object_bounds(eqn_region& equation, int added_width, int added_height) {
    const expr_node* top = equation_top_expression(&equation);
    if (top == nullptr || top->object == nullptr)
        return false;
    // The amounts are added, so negative ones shrink the object. The node's box keeps its old size
    // until object_region_size runs again.
    resize_object(*top->object, {top->object->size.width + added_width, top->object->size.height + added_height});
    return true;
}

// ---- The object's own program

void show_changed_object(region_record& region) {
    region.data.equation()->flags.needs_layout = true;
    mark_document_changed();
    refresh_document_view();
}

bool update_object(client_object& object) {
    const object_status status =
        object.is_foreign() ? object_status::no_server : platform::current_object_host().update(object.data);
    // After a failure the warning has been shown and the old picture stays, as the rendering is
    // skipped.
    if (!report_object_release_error(status))
        return false;
    render_object(object);
    return true;
}

void activate_object(expr_node& node, object_verb verb) {
    if (node.object == nullptr)
        return;
    client_object& object = *node.object;
    // The host may rewrite the data in place, so a copy tells afterwards whether anything changed.
    // When nothing did, the document is neither redrawn nor marked as changed.
    const std::string before = object.data;
    const object_status status = object.is_foreign()
                                     ? object_status::no_server
                                     : platform::current_object_host().activate(object.data, static_cast<int>(verb));
    if (!report_object_release_error(status) || object.data == before)
        return;
    render_object(object);
    // The caller gives a node but no region, so the region is found by the address of its object.
    for (const object_region& entry : object_regions()) {
        if (entry.object == &object)
            show_changed_object(*entry.region);
    }
}

void insert_object_region(std::string data) {
    expr_node* node = new_object_node(std::move(data));
    if (node == nullptr)
        return;
    // Older marks go first, so that the new region does not join regions that were marked before.
    unmark_regions();
    region_record* region = add_marked_region(moved_by(node->layout_box, document_at().cross), region_type::equation);
    // The region has to exist before its equation, which is built with a pointer to it.
    region->data = new_equation_region(region, node);
    show_changed_object(*region);
}

bool can_paste_object() {
    return platform::current_object_host().can_paste(false);
}

bool can_paste_object_link() {
    return platform::current_object_host().can_paste(true);
}

bool paste_object(bool as_link) {
    const std::optional<std::string> data = platform::current_object_host().paste(as_link);
    if (data)
        insert_object_region(*data);
    return data.has_value();
}

// ---- In worksheet files

std::string write_object_header(const expr_node& node) {
    const client_object& object = *node.object;
    // The size counts the bytes of name and data before packing, as load_object expects that many
    // after unpacking.
    return format_text("{%s %d %zu}", object.platform.c_str(), object.version, object.name.size() + object.data.size());
}

bool save_object(stream& output, const expr_node& node) {
    begin_packed_write();
    // The name goes first and without a length of its own. The first failed write ends the chain,
    // so end_packed_write runs only after both parts went out.
    return write_packed_bytes(output, node.object->name) && write_packed_bytes(output, node.object->data) &&
           end_packed_write(output);
}

const bitmap_picture* object_picture(const expr_node& node) {
    return node.object != nullptr ? node.object->picture.get() : nullptr;
}

bool check_object_header(std::string_view header) {
    return scan_object_header(header).has_value();
}

bool load_object(stream& input, expr_node& node, std::string_view header) {
    const std::optional<object_header> fields = scan_object_header(header);
    // A header that claims more bytes than the input has left is refused before anything is read.
    if (!fields || fields->size > std::ssize(input.unread()))
        return false;
    begin_packed_read(input);
    const std::string bytes = read_packed_bytes(input, fields->size);
    if (std::ssize(bytes) != fields->size)
        return false;

    // The old object goes only when all bytes have arrived, so a failed load leaves the node as it
    // was.
    free_object(node);
    // A pasted object may meet the one that it was copied from.
    std::string name = bytes.substr(0, object_name_length);
    if (!worksheet_reading.loading_document && name_in_use(name))
        name = new_object_name();
    client_object& object = *(node.object = new client_object);
    object.platform = fields->platform;
    object.version = fields->version;
    object.name = name;
    object.data = bytes.substr(object_name_length);
    // The tests run from left to right, so links_are_to_be_updated is called only for a link that
    // is not foreign. An update that fails does not fail the load; the object then still takes the
    // picture from the file.
    if (!object.is_foreign() && get_object_link_data(object.data) && links_are_to_be_updated() && update_object(object))
        note_link_updated();
    return true;
}

void set_object_picture(expr_node& node, bitmap_picture* picture, int width, int height) {
    // load_object must have given the node its object before this call.
    client_object& object = *node.object;
    // A link that has just been updated has a newer picture than the file.
    if (object.picture) {
        // Ownership passes to this function in either case, so a picture that is not kept is freed
        // here.
        free_picture(picture);
        return;
    }
    object.picture.reset(picture);
    // Both sides must be positive for the stored size to count; 200 by 0 falls back to the
    // bitmap's own size.
    const bool has_size = width > 0 && height > 0;
    resize_object(object, has_size ? platform::extent{width, height}
                                   : platform::extent{picture->bitmap_width, picture->bitmap_height});
}

// Both hooks may be given a node without an object. The copy hook has to test for that, since
// clone_object reads the source's object at once.
const node_payload object_payload{
    .free =
        [](expr_node& node) {
            if (node.object != nullptr)
                free_object(node);
        },
    .copy =
        [](expr_node& copy, const expr_node& source) {
            if (source.object != nullptr)
                clone_object(copy, source);
        },
};

} // namespace solvane
