// The arithmetic of dimension exponents, and each document's names for the base dimensions.
#include "eval/units/dimensions.h"

#include "core/base/memory.h"
#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/tree/expr_node.h"
#include "core/tree/node_payload.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/document_settings.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"

#include <utility>

namespace solvane {
namespace {

// Keeps the dimension exponents that nodes carry and the names shown for them. A node without a
// vector counts as dimensionless, and node_dimensions hides the difference from readers by handing
// out this shared zero vector. The dims_ functions are all one sum, a + factor * b, done by
// combine, which also deals with rounding and overflow. Names belong to the document and live in
// its evaluation settings, while the dimensional analysis flag is one for the program.
constexpr dimension_vector dimensionless{};

// What rounding leaves of an exponent that has cancelled.
constexpr double negligible_exponent = 1e-14;

constexpr std::size_t longest_dimension_name = 19;

struct dimension_field {
    std::string_view key;
    message default_name;
};

// The order must be that of base_dimension, since a row's place is also the index of the name in
// the document settings. Parsing looks for the keys in this order too.
constexpr std::array<dimension_field, base_dimension_count> dimension_fields{{
    {"M=", message::dimension_mass},
    {"L=", message::dimension_length},
    {"T=", message::dimension_time},
    {"Q=", message::dimension_charge},
    {"K=", message::dimension_temperature},
}};

bool dimension_analysis = false;

// Gives the node the dimensions a + factor * b.
bool combine(eqn_region* region, expr_node* node, const dimension_vector& a, double factor, const dimension_vector& b) {
    // Built apart from the node because a or b may be the node's own vector, and so that an
    // overflow leaves its old dimensions untouched.
    dimension_vector result;
    for (std::size_t i = 0; i < result.exponents.size(); ++i) {
        const double exponent = checked_add(a.exponents[i], checked_multiply(factor, b.exponents[i]));
        // 0.1 + 0.2 - 0.3 leaves about 5.6e-17, which becomes 0 here. Vectors are compared
        // exactly, so such a remainder would make equal dimensions differ.
        result.exponents[i] = std::abs(exponent) < negligible_exponent ? 0 : exponent;
    }
    if (eval_state.pending_math_error != message::none) {
        // The checked arithmetic leaves its error pending. Taking it and clearing it in one step
        // keeps it from being reported again for a later node.
        return set_eval_error(region, node, std::exchange(eval_state.pending_math_error, message::none));
    }
    // A zero result allocates nothing, but a vector that exists must be overwritten even with
    // zeros, as when metres are divided by metres.
    if (node->dimensions != nullptr || result != dimensionless) {
        alloc_node_dimensions(node) = result;
    }
    return true;
}

} // namespace

const dimension_vector& node_dimensions(const expr_node* node) {
    return node != nullptr && node->dimensions != nullptr ? *node->dimensions : dimensionless;
}

dimension_vector& alloc_node_dimensions(expr_node* node) {
    if (node->dimensions == nullptr) {
        void* block = buy(sizeof(dimension_vector));
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        // Constructing the vector in the raw block sets its exponents to zero. The node owns the
        // block until free_node_dimensions gives it back with the same size.
        node->dimensions = new (block) dimension_vector;
    }
    return *node->dimensions;
}

void free_node_dimensions(expr_node* node) {
    sell(std::exchange(node->dimensions, nullptr), sizeof(dimension_vector));
}

void copy_node_dimensions(expr_node* target, const expr_node* source) {
    // A source without a vector must clear the target's, or the target would keep stale
    // dimensions. Otherwise the target gets a copy in a block of its own.
    if (source->dimensions == nullptr) {
        free_node_dimensions(target);
    } else {
        alloc_node_dimensions(target) = *source->dimensions;
    }
}

bool dims_scale(eqn_region* region, expr_node* node, double power) {
    // Starts from zero, so only the multiple remains: a length exponent of 1 with power 2 becomes
    // 2.
    return combine(region, node, dimensionless, power, node_dimensions(node));
}

bool dims_add(eqn_region* region, expr_node* node, const expr_node* other) {
    return dims_add_scaled(region, node, other, 1);
}

bool dims_subtract(eqn_region* region, expr_node* node, const expr_node* other) {
    // Dividing a length by a time gives the time exponent 0 + (-1) * 1 = -1.
    return dims_add_scaled(region, node, other, -1);
}

bool dims_add_scaled(eqn_region* region, expr_node* node, const expr_node* other, double power) {
    return combine(region, node, node_dimensions(node), power, node_dimensions(other));
}

void reset_dimension_names() {
    for (std::size_t i = 0; i < dimension_fields.size(); ++i) {
        evaluation_settings_of().dimension_names[i] = message_text(dimension_fields[i].default_name);
    }
}

const std::string& dimension_name(int index) {
    // The index is not checked, so it must be 0 to 4. The reference is into the settings and sees
    // later changes of the name.
    return evaluation_settings_of().dimension_names[static_cast<std::size_t>(index)];
}

std::string format_dimension_names() {
    const auto& names = evaluation_settings_of().dimension_names;
    return format_message(message::dimension_names_format, names[0].c_str(), names[1].c_str(), names[2].c_str(),
                          names[3].c_str(), names[4].c_str());
}

void parse_dimension_names(std::string_view text, bool from_file) {
    auto& names = evaluation_settings_of().dimension_names;
    text_scanner scanner(text);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Cleared first, so that a key missing from the text leaves an empty name, not the
        // previous one.
        names[i].clear();
        if (!scanner.literal(dimension_fields[i].key)) {
            continue;
        }
        // An empty name is followed at once by the next key.
        const bool is_empty = i + 1 < names.size() && text_scanner(scanner).literal(dimension_fields[i + 1].key);
        // In "M= L=length" the look-ahead finds "L=" and mass stays empty. It runs on a copy of
        // the scanner, so the key is still there for the next round.
        if (!is_empty) {
            names[i] = scanner.word().substr(0, longest_dimension_name);
        }
    }
    if (from_file && names.back().empty()) {
        names.back() = message_text(message::dimension_temperature);
    }
}

bool get_dimension_analysis() {
    return dimension_analysis;
}

void set_dimension_analysis(bool on) {
    dimension_analysis = on;
}

// The free hook gives the vector back along with its node. There is no copy hook here;
// copy_node_dimensions is the explicit way to copy.
const node_payload node_dimensions_payload{
    .free =
        [](expr_node& node) {
            if (node.dimensions != nullptr)
                free_node_dimensions(&node);
        },
    .copy = nullptr,
};

} // namespace solvane
