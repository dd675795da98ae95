// The blocks that calls have taken from the program's allocator, so that whatever a call leaves behind is given back.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace solvane::efi {

class tracked_list {
public:
    // Zero-filled; null for size 0 or when there is no memory.
    [[nodiscard]] void* tracked_allocate(std::size_t size);
    // A table of pointers into one block of columns.
    [[nodiscard]] double** alloc_column_table(unsigned columns, unsigned rows);

    // These two leave alone a block that is not tracked.
    void tracked_free(void* block);
    // The block is the program's from now on.
    void hand_over_block(void* block);

    [[nodiscard]] std::optional<std::size_t> size_of(const void* block) const;

    // Every block allocated from now on is newer than the mark.
    [[nodiscard]] std::uint64_t allocation_mark() const { return allocations_; }
    void free_tracked_since(std::uint64_t mark);
    void free_all_tracked() { free_tracked_since(0); }

private:
    struct tracked_block {
        void* block;
        std::size_t size;
        std::uint64_t serial;
    };

    [[nodiscard]] std::vector<tracked_block>::const_iterator tracked_find(const void* block) const;

    std::vector<tracked_block> blocks_; // the newest last
    std::uint64_t allocations_ = 0;
};

} // namespace solvane::efi
