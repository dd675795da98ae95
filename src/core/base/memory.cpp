// Power-of-two free lists for small blocks, the record pools, and the reserves of both.

#include "core/base/memory.h"

#include "core/base/status_bar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <sanitizer/asan_interface.h>

namespace solvane {
namespace {

// When fuzzing, every block is the system's own, so that the sanitizer sees each leak and each stale pointer.
#ifdef SOLVANE_FUZZ
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

// The largest listed block is 16384 bytes; anything larger goes straight to the system.
constexpr int largest_class = 14;
constexpr std::size_t largest_listed_size = std::size_t{1} << largest_class;
// The caller of a larger request can say "not enough memory" and carry on; below this, nothing can.
constexpr std::size_t fatal_refusal_size = 4096;
constexpr std::size_t records_per_chunk = 200;

// What the block lists and the record pools share. Listed blocks carry no header, so their size
// has to come from the caller again when they are given back.
struct memory_state {
    std::array<void*, largest_class + 1> class_free_lists{};
    // One block of the largest class, handed out only when the system has refused one.
    void* spare_block = nullptr;
    // Until the reserves are set up, a missing spare block does not count as low memory.
    bool spare_block_wanted = false;
    bool low_memory_latch = false;
    void (*low_memory_handler)() = nullptr;
    // Asked only when memory is wanted from the system; a block that comes off a free list does
    // not pass it.
    bool (*refuses)(std::size_t) = nullptr;
    std::vector<raw_record_pool*> pools;
    // The links inside free blocks are poisoned, so this is how the leak checker sees that a chunk is still held.
    std::vector<void*> chunks;
};

// Never destroyed: the destructors of other modules' states still sell their blocks at exit.
memory_state& memory() {
    static auto* const state = new memory_state;
    return *state;
}

void* system_block(std::size_t size) {
    if (memory().refuses && memory().refuses(size))
        return nullptr;
    return std::calloc(size, 1);
}

void* system_chunk(std::size_t size) {
    void* chunk = system_block(size);
    if (chunk)
        memory().chunks.push_back(chunk);
    return chunk;
}

// A free block starts with the link to the next one, and is poisoned whole.
void push_free(void*& list, void* block, std::size_t size) {
    // Writing the link first lets the sanitizer catch a block that is given back twice.
    std::memcpy(block, &list, sizeof list);
    ASAN_POISON_MEMORY_REGION(block, size);
    list = block;
}

// The list must not be empty. The block still begins with its old link, so a caller that promises
// zeros has to clear it.
void* pop_free(void*& list, std::size_t size) {
    void* block = list;
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    std::memcpy(&list, block, sizeof list);
    return block;
}

// Rounds up to a power of two, and to no less than a pointer: 24 and 32 both give class 5, and 33
// gives class 6.
int size_class(std::size_t size) {
    return static_cast<int>(std::bit_width(std::max(size, sizeof(void*)) - 1));
}

constexpr std::size_t class_size(int block_class) {
    return std::size_t{1} << block_class;
}

void* take_block_of_class(int block_class) {
    void*& list = memory().class_free_lists[block_class];
    const std::size_t size = class_size(block_class);
    if (list)
        return pop_free(list, size);
    if (block_class == largest_class) {
        void* chunk = system_chunk(size);
        // The spare block is the last resort, and because this is the top of the recursion, it can
        // serve a small request by being split.
        return chunk ? chunk : std::exchange(memory().spare_block, nullptr);
    }
    // Splits a block of the next class, keeps the first half and lists the second. With only a
    // 128-byte block free, a request for 32 leaves one block of 64 and one of 32 on the lists.
    // Halves are not joined again.
    auto* whole = static_cast<char*>(take_block_of_class(block_class + 1));
    if (whole)
        push_free(list, whole + size, size);
    return whole;
}

void* listed_block(std::size_t size) {
    const int block_class = size_class(size);
    auto* block = static_cast<char*>(take_block_of_class(block_class));
    if (block) {
        std::memset(block, 0, size);
        // The room for a link stays accessible even in a smaller block, because push_free writes
        // there before it poisons.
        const std::size_t usable = std::max(size, sizeof(void*));
        ASAN_POISON_MEMORY_REGION(block + usable, class_size(block_class) - usable);
    }
    return block;
}

bool restore_spare_block() {
    if (memory().spare_block)
        return false;
    memory().spare_block = take_block_of_class(largest_class);
    return memory().spare_block != nullptr;
}

} // namespace

void* buy(std::size_t size) {
    if (size == 0)
        return nullptr;
    void* block = pooled && size <= largest_listed_size ? listed_block(size) : system_block(size);
    // The handler may return, in which case the caller still gets null.
    if (!block && size < fatal_refusal_size)
        take_low_memory_exit();
    return block;
}

// The size must fall in the same class as the one passed to buy; otherwise the block joins the
// wrong list and is later handed out with the wrong length.
void sell(void* block, std::size_t size) {
    if (!block)
        return;
    if (!pooled || size > largest_listed_size) {
        std::free(block);
        return;
    }
    const int block_class = size_class(size);
    push_free(memory().class_free_lists[block_class], block, class_size(block_class));
}

void* raw_record_pool::carve_pool_chunk() const {
    auto* chunk = static_cast<char*>(system_chunk(records_per_chunk * stride_));
    void* list = nullptr;
    // Goes from the last record to the first, so that records are handed out in rising order of
    // address. Without a chunk the loop does not run and the list stays null.
    for (std::size_t index = records_per_chunk; chunk && index-- > 0;)
        push_free(list, chunk + index * stride_, stride_);
    return list;
}

void* raw_record_pool::take() {
    if (!pooled)
        return system_block(stride_);
    // The first take enters the pool in the list that is checked for reserves, and lays in its
    // first reserve.
    if (!std::exchange(enrolled_, true)) {
        memory().pools.push_back(this);
        restore_reserve();
    }
    if (!free_) {
        free_ = carve_pool_chunk();
        // The reserve is used only when the system gives no new chunk; from then on
        // memory_reserves_low reports it missing.
        if (!free_)
            free_ = std::exchange(reserve_, nullptr);
        if (!free_) {
            take_low_memory_exit();
            return nullptr;
        }
        // A reserve holds as many records as a chunk, so the count is right for either source.
        free_count_ = records_per_chunk;
    }
    --free_count_;
    return pop_free(free_, stride_);
}

void raw_record_pool::give_back(void* record) {
    if (!pooled)
        return std::free(record);
    push_free(free_, record, stride_);
    ++free_count_;
}

void raw_record_pool::split_off_reserve() {
    for (std::size_t moved = 0; moved < records_per_chunk; ++moved)
        push_free(reserve_, pop_free(free_, stride_), stride_);
    free_count_ -= records_per_chunk;
}

bool raw_record_pool::restore_reserve() {
    if (reserve_)
        return false;
    // With more than 400 records free, 200 can be set aside without asking the system, and more
    // than 200 remain for use.
    if (free_count_ > 2 * records_per_chunk)
        split_off_reserve();
    else
        reserve_ = carve_pool_chunk();
    return reserve_ != nullptr;
}

void init_memory_reserves() {
    memory().spare_block_wanted = true;
    restore_spare_block();
}

bool memory_reserves_low() {
    return (memory().spare_block_wanted && !memory().spare_block) ||
           !std::ranges::all_of(memory().pools, &raw_record_pool::has_reserve);
}

bool replenish_memory_reserves() {
    bool restored = false;
    // The compound assignment always calls the function, so every pool is tried even after one has
    // succeeded.
    for (raw_record_pool* pool : memory().pools)
        restored |= pool->restore_reserve();
    restored |= restore_spare_block();
    // True only when this call filled something and nothing is missing any more; a call that finds
    // all reserves full gives false.
    if (!restored || memory_reserves_low())
        return false;
    status_set_mode(status_mode::blank);
    return true;
}

void set_low_memory_handler(void (*handler)()) {
    memory().low_memory_handler = handler;
}

void take_low_memory_exit() {
    // The latch is not cleared again, so the handler runs at most once, and calls made by the
    // handler itself do not start it anew.
    if (!std::exchange(memory().low_memory_latch, true) && memory().low_memory_handler)
        memory().low_memory_handler();
}

void set_memory_refusal(bool (*refuses)(std::size_t size)) {
    memory().refuses = refuses;
}

// Gives powers of two up to 1024, then the next multiple of 1024, and 8000 at the top: 100 gives
// 128, 1024 gives 2048, 7167 gives 7168 and 7168 gives 8000. Zero and negative sizes give 1, and
// for n above 8000 the result is smaller than n.
int round_buffer_size(int n) {
    constexpr int step = 1024;
    constexpr int last_step = 7168;
    constexpr int largest = 8000;
    if (n >= last_step)
        return largest;
    if (n >= step)
        return (n / step + 1) * step;
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 1))));
}

} // namespace solvane
