// The allocator of array blocks and of whatever crosses to an extension, and the pools of tree nodes and value
// records. Both keep reserves, so that the user can still save after the system has refused memory.

#pragma once

#include <cstddef>
#include <new>

namespace solvane {

// A zero-filled block; null for size 0 or when there is no memory. The first refusal of a small block in a run
// takes the low-memory exit.
[[nodiscard]] void* buy(std::size_t size);

// Gives a block back, with the size that it was bought with. A null block is ignored.
void sell(void* block, std::size_t size);

// The untyped half of a record_pool.
class raw_record_pool {
public:
    constexpr explicit raw_record_pool(std::size_t stride) : stride_(stride) {}

    [[nodiscard]] void* take();
    void give_back(void* record);

    [[nodiscard]] bool has_reserve() const { return reserve_ != nullptr; }
    bool restore_reserve();

private:
    [[nodiscard]] void* carve_pool_chunk() const;
    void split_off_reserve();

    std::size_t stride_;
    void* free_ = nullptr;
    std::size_t free_count_ = 0;
    void* reserve_ = nullptr;
    bool enrolled_ = false;
};

// Records of one type, carved in chunks that are never given back. A pool lives for the whole run:
//
//     constinit record_pool<expr_node> node_pool;
template <class Record>
class record_pool {
public:
    // A value-initialised record, or null after the low-memory exit has been taken.
    [[nodiscard]] Record* take() {
        void* place = raw_.take();
        return place ? new (place) Record{} : nullptr;
    }

    void give_back(Record* record) {
        record->~Record();
        raw_.give_back(record);
    }

private:
    static_assert(sizeof(Record) % sizeof(void*) == 0 && alignof(Record) <= alignof(std::max_align_t));

    raw_record_pool raw_{sizeof(Record)};
};

// Sets the spare block aside. A pool sets its own reserve aside when its first record is taken.
void init_memory_reserves();

// True while any reserve is used up.
[[nodiscard]] bool memory_reserves_low();

// True when a reserve was restored and none is missing any more.
bool replenish_memory_reserves();

// Names the low-memory exit; the shell gives its low_memory_shutdown.
void set_low_memory_handler(void (*handler)());

// Takes the low-memory exit, once in a run. Whoever catches std::bad_alloc calls this.
void take_low_memory_exit();

// Makes the system refuse the requests for which `refuses(size)` is true, so that running out can be tested.
void set_memory_refusal(bool (*refuses)(std::size_t size));

// The size in which an extension should ask for a buffer of n elements.
[[nodiscard]] int round_buffer_size(int n);

} // namespace solvane
