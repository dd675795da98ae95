// Turns a list of rows, each for one kind of node, into a table that is indexed by the operator.
#pragma once

#include "core/tree/node_kind.h"

#include <array>
#include <cstddef>

namespace solvane {

// Any kind word can index the table; the operators without a row get an empty entry.
template <class Row, class Entry, std::size_t Count>
constexpr auto table_by_operator(const Row (&rows)[Count], Entry Row::*entry) {
    std::array<Entry, kind_bits::operator_index + 1> table{};
    for (const Row& row : rows) {
        table[static_cast<std::size_t>(operator_index(row.kind))] = row.*entry;
    }
    return table;
}

} // namespace solvane
