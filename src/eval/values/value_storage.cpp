// Copying and freeing the data of values, and the pool of value records.
#include "eval/values/value_storage.h"

#include "core/base/memory.h"
#include "core/tree/node_payload.h"
#include "core/tree/tree_walk.h"
#include "eval/values/function_id.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "plots/plot_data.h"
#include "plots/plot_hooks.h"

#include <cstring>
#include <limits>
#include <utility>

namespace solvane {
namespace {

// Decides when array blocks, plot data and pictures are copied or freed, both for stack entries
// and for the records on expression nodes. A stack entry gives back its blocks only if its type
// says that it owns them, while a record releases whatever it holds. Records come from a pool and
// can serve several nodes: share_node_value() counts a further user, and drop_node_value()
// releases contents and record with the last one. free_value_record() returns the bare record, so
// its contents must be released first.
constinit record_pool<value_record> value_pool;

// A name bound to a function takes the function's number as its stamp, so these begin above them all.
constinit change_stamp last_stamp = std::numeric_limits<std::underlying_type_t<function_id>>::max();

// Both pointers end up null, so a second call cannot give the same block back twice.
void sell_blocks(array_value& array) {
    const auto size = static_cast<std::size_t>(array.bytes_per_part);
    sell(std::exchange(array.re, nullptr), size);
    sell(std::exchange(array.im, nullptr), size);
}

bool holds_picture(const expr_node* node) {
    return node->is(node_kind::bitmap) || node->is(node_kind::picture) || node->is(node_kind::metafile);
}

} // namespace

change_stamp next_unique_id() {
    // Counting up before returning keeps the starting value itself, the highest function number,
    // from being handed out.
    return ++last_stamp;
}

value_record* new_value_record() {
    value_record* record = value_pool.take();
    if (record == nullptr) {
        throw std::bad_alloc();
    }
    return record;
}

void free_value_record(value_record* record) {
    value_pool.give_back(record);
}

bool buy_copy(double*& out, const double* data, int size) {
    out = nullptr;
    if (data == nullptr) {
        // A part that is absent counts as copied, so a purely real array does not look like a
        // failure.
        return true;
    }
    out = static_cast<double*>(buy(static_cast<std::size_t>(size)));
    if (out != nullptr) {
        std::memcpy(out, data, static_cast<std::size_t>(size));
    }
    return out != nullptr;
}

bool copy_value_arrays(value_entry& target, const value_entry& source) {
    // The source may be the target itself, as in own_value_arrays(), so its pointers are saved
    // before they are overwritten.
    const array_value blocks = source.array;
    target.array = blocks;
    // If the first copy fails, the second never runs. The pointer must be null by then, or the
    // clean-up below would sell the source's imaginary block.
    target.array.im = nullptr;
    if (buy_copy(target.array.re, blocks.re, blocks.bytes_per_part) &&
        buy_copy(target.array.im, blocks.im, blocks.bytes_per_part)) {
        return true;
    }
    sell_blocks(target.array);
    target.array = {};
    return false;
}

bool own_value_arrays(value_entry& entry) {
    // An array marked as kept is copied even if it is also marked as owned, since
    // free_value_arrays() would not free it.
    if (!entry.is_array() || (entry.has(value_type::owned) && !entry.has(value_type::kept))) {
        return true;
    }
    // The old blocks are not freed, as they belong to someone else. If the copy fails, the entry
    // is left as an owner of no blocks, which is harmless to free.
    entry.type = without(entry.type, value_type::kept) | value_type::owned;
    return copy_value_arrays(entry, entry);
}

void free_value_arrays(value_entry& entry) {
    if (entry.is_array() && entry.has(value_type::owned) && !entry.has(value_type::kept)) {
        sell_blocks(entry.array);
        entry.type = without(entry.type, value_type::owned);
    }
}

void free_value_contents(value_record* record) {
    if (record == nullptr) {
        return;
    }
    value_entry& entry = record->entry;
    // The owned bit is not consulted: an array in a record belongs to the record.
    if (entry.is_array()) {
        sell_blocks(entry.array);
    } else if (entry.has(value_type::plot)) {
        free_plot_data(entry.plot);
    } else if (entry.has(value_type::bitmap)) {
        free_picture(entry.bitmap);
    } else if (entry.has(value_type::metafile)) {
        free_metafile_picture(entry.metafile);
    }
    entry = {};
}

value_record* copy_value_record(const value_record* record) {
    if (record == nullptr) {
        return nullptr;
    }
    value_record* copy = new_value_record();
    // Plain assignment is enough for a scalar, a range or a function. An array still points to the
    // source's blocks until copy_value_arrays() replaces them, and after a failure it has none, so
    // the bare record can go back to the pool.
    copy->entry = record->entry;
    if (copy->entry.is_array() && !copy_value_arrays(copy->entry, record->entry)) {
        free_value_record(copy);
        return nullptr;
    }
    return copy;
}

value_record* fresh_node_value(expr_node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    // Only a node that joined through share_node_value() has this flag. It leaves the shared
    // record to the others and gets a new one, while the node that had the record first empties it
    // in place, for its sharers as well.
    if (node->flags.shared_value) {
        drop_node_value(node);
    }
    if (node->value == nullptr) {
        node->value = new_value_record();
    } else {
        free_value_contents(node->value);
        node->value->stamp = 0;
    }
    node->flags.constant = false;
    return node->value;
}

void share_node_value(expr_node* node, value_record* record) {
    // Counting comes before dropping: if the node already uses this very record, the drop could
    // otherwise free it.
    ++record->sharers;
    drop_node_value(node);
    node->value = record;
    node->flags.shared_value = true;
}

void drop_node_value(expr_node* node) {
    if (node == nullptr) {
        return;
    }
    value_record* record = std::exchange(node->value, nullptr);
    // The count leaves out one user. With two sharers, three drops read 2, 1 and 0, and the third
    // releases the record.
    if (record != nullptr && record->sharers-- == 0) {
        free_value_contents(record);
        free_value_record(record);
    }
    node->flags.shared_value = false;
    node->flags.bound = false;
    node->flags.constant = false;
}

void clear_tree_values(expr_node* tree) {
    for_each_node(tree, [](expr_node* node) {
        if (node->is(node_kind::plot)) {
            prepare_plot_node(node);
        } else if (node->value != nullptr && !node->is(node_kind::name) && !holds_picture(node)) {
            drop_node_value(node);
        }
    });
}

const node_payload node_value_payload{
    .free =
        [](expr_node& node) {
            if (node.value != nullptr)
                drop_node_value(&node);
        },
    .copy = nullptr,
};

const node_payload picture_payload{
    .free = [](expr_node&) {},
    .copy =
        [](expr_node& copy, const expr_node& source) {
            if (!is_graphic_kind(source.kind) || source.value == nullptr || !is_leaf_kind(source.kind))
                return;
            const value_entry& original = source.value->entry;
            // The type must be exactly this one, with no other flag beside it.
            if (original.type == value_type::bitmap && original.bitmap != nullptr) {
                // The copy gets a record and a picture of its own, so that either node can be
                // freed without harm to the other.
                value_entry& entry = fresh_node_value(&copy)->entry;
                entry.type = value_type::bitmap;
                entry.bitmap = copy_picture(*original.bitmap);
            } else if (original.type == value_type::metafile && original.metafile != nullptr) {
                value_entry& entry = fresh_node_value(&copy)->entry;
                entry.type = value_type::metafile;
                entry.metafile = new metafile_picture(*original.metafile);
            }
        },
};

} // namespace solvane
