// The list of tracked blocks. A call works with the newest ones, so it is searched from that end.

#include "bridge/tracked_memory.h"

#include "bridge/state.h"

#include <algorithm>

namespace solvane::efi {

void* tracked_list::tracked_allocate(std::size_t size) {
    void* block = size == 0 ? nullptr : host().BUY(size);
    if (block)
        blocks_.push_back({block, size, allocations_++});
    return block;
}

double** tracked_list::alloc_column_table(unsigned columns, unsigned rows) {
    auto* table = static_cast<double**>(tracked_allocate(columns * sizeof(double*)));
    auto* data = table ? static_cast<double*>(tracked_allocate(sizeof(double) * columns * rows)) : nullptr;
    if (!data) {
        tracked_free(table);
        return nullptr;
    }
    for (std::size_t column = 0; column < columns; ++column)
        table[column] = data + column * rows;
    return table;
}

std::vector<tracked_list::tracked_block>::const_iterator tracked_list::tracked_find(const void* block) const {
    const auto found = std::ranges::find(blocks_.rbegin(), blocks_.rend(), block, &tracked_block::block);
    return found == blocks_.rend() ? blocks_.end() : std::prev(found.base());
}

void tracked_list::tracked_free(void* block) {
    if (const std::optional<std::size_t> size = size_of(block)) {
        hand_over_block(block);
        host().SELL(block, *size);
    }
}

void tracked_list::hand_over_block(void* block) {
    if (const auto found = tracked_find(block); found != blocks_.end())
        blocks_.erase(found);
}

std::optional<std::size_t> tracked_list::size_of(const void* block) const {
    const auto found = tracked_find(block);
    return found == blocks_.end() ? std::nullopt : std::optional(found->size);
}

void tracked_list::free_tracked_since(std::uint64_t mark) {
    while (!blocks_.empty() && blocks_.back().serial >= mark) {
        host().SELL(blocks_.back().block, blocks_.back().size);
        blocks_.pop_back();
    }
}

} // namespace solvane::efi
