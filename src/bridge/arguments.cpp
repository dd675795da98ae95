// The seven kinds of value: three scalars, and arrays and vectors, real or complex.

#include "bridge/arguments.h"

#include "bridge/state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace solvane::efi {
namespace {

using enum efi_error_message;

// Ranges are left out, because a scalar argument accepts one when `evaluated` is false.
constexpr int not_a_number = stack_type::function | stack_type::text | stack_type::file;

// The imaginary part stays 0 unless the entry's type says that it has one.
slvn_complex scalar_at(int position) {
    slvn_complex z{};
    host().GETREAL(position, &z.real);
    if (host().GET_STACK_TYPE(position) & stack_type::imaginary)
        host().GETIMAG(position, &z.imag);
    return z;
}

// The block is held inside the object and argument_address points straight at it, so the object
// must live as long as that address is in use.
template <class Block>
class efi_scalar : public efi_value {
public:
    using efi_value::efi_value;

    void* argument_address() final { return &block_; }

    bool fetch_from_stack(bool evaluated) final {
        const int refused = stack_type::array | not_a_number | (evaluated ? stack_type::range : 0);
        if (host().GET_STACK_TYPE(place().stack_position) & refused)
            return set_error(must_be_scalar);
        return convert(scalar_at(place().stack_position), block_);
    }

    bool take_from_arglist(const void* value) final {
        if (!value)
            return set_error(null_pointer);
        block_ = *static_cast<const Block*>(value);
        return true;
    }

    bool push_to_stack(bool /*hand_over*/) final {
        const slvn_complex z = as_complex(block_);
        if (!std::isfinite(z.real) || !std::isfinite(z.imag))
            return set_error(floating_point);
        // The zero imaginary part is tested first, so 0 goes out as a real number. 2i takes the
        // second branch, and 3+2i the last.
        if (z.imag == 0)
            host().PUSHREAL(z.real);
        else if (z.real == 0)
            host().PUSHIMAG(z.imag);
        else
            host().PUSHCPLX(z.real, z.imag);
        return true;
    }

private:
    static slvn_complex as_complex(slvn_complex z) { return z; }
    // Integer blocks come here too, by conversion to double.
    static slvn_complex as_complex(double x) { return {x, 0}; }

    bool convert(slvn_complex z, slvn_complex& out) const {
        out = z;
        return true;
    }

    bool convert(slvn_complex z, double& out) const {
        out = z.real;
        return z.imag == 0 || set_error(must_be_real);
    }

    // 2.99999999995 lies within the tolerance and becomes 3, while 2.5 is refused. The limits
    // themselves, 32767 and -32767, are refused too. The test for a whole number comes before the
    // one for size, so 40000.5 is reported as not an integer.
    bool convert(slvn_complex z, int& out) const {
        constexpr double nearness = 1e-10;
        constexpr double bound = 32767;
        const double nearest = std::floor(z.real + 0.5);
        if (z.imag != 0)
            return set_error(must_be_real);
        if (std::abs(nearest - z.real) > nearness)
            return set_error(must_be_integer);
        if (std::abs(z.real) >= bound)
            return set_error(z.real > 0 ? integer_too_large : integer_too_small);
        out = static_cast<int>(nearest);
        return true;
    }

    Block block_{};
};

using efi_complex_scalar = efi_scalar<slvn_complex>;
using efi_real_scalar = efi_scalar<double>;
using efi_integer = efi_scalar<int>;

// These index the two-element arrays of parts, so they must stay 0 and 1.
enum part_index { real_part, imaginary_part };

// Any of the four array types seen alike: each part is a table of columns, or null.
struct array_view {
    unsigned rows = 0;
    unsigned cols = 0;
    std::array<double**, 2> parts{};

    [[nodiscard]] bool has_data() const { return parts[real_part] || parts[imaginary_part]; }
    // Starting from sizeof makes the whole product a std::size_t, not an unsigned int.
    [[nodiscard]] std::size_t part_size() const { return sizeof(double) * rows * cols; }

    [[nodiscard]] bool has_every_column() const {
        return std::ranges::none_of(parts,
                                    [&](double** part) { return part && std::count(part, part + cols, nullptr) > 0; });
    }
};

// Taken by reference, because the result is the address of the block's own pointer, which then
// serves as a table of one column. The view must not outlive the block.
double** table_of(double*& vector) {
    return vector ? &vector : nullptr;
}

double* first_column(double** table) {
    return table ? *table : nullptr;
}

array_view view_of(slvn_complex_array& a) {
    return {a.rows, a.cols, {a.real, a.imag}};
}

array_view view_of(slvn_real_array& a) {
    return {a.rows, a.cols, {a.real, nullptr}};
}

array_view view_of(slvn_complex_vector& v) {
    return {v.rows, 1, {table_of(v.real), table_of(v.imag)}};
}

array_view view_of(slvn_real_vector& v) {
    return {v.rows, 1, {table_of(v.real), nullptr}};
}

// The assign functions undo view_of. Those for real blocks drop the imaginary part, which `suits`
// has already ruled out, and those for vectors keep the column and not the table around it.
void assign(slvn_complex_array& a, const array_view& view) {
    a = {view.rows, view.cols, view.parts[real_part], view.parts[imaginary_part]};
}

void assign(slvn_real_array& a, const array_view& view) {
    a = {view.rows, view.cols, view.parts[real_part]};
}

void assign(slvn_complex_vector& v, const array_view& view) {
    v = {view.rows, first_column(view.parts[real_part]), first_column(view.parts[imaginary_part])};
}

void assign(slvn_real_vector& v, const array_view& view) {
    v = {view.rows, first_column(view.parts[real_part])};
}

// An entry of the value stack as an array; a scalar is one of a single element.
class stack_array {
public:
    explicit stack_array(int position) : type_(host().GET_STACK_TYPE(position)) {
        if (type_ & stack_type::array) {
            rows = host().GETSTACKNUMROWS(position);
            cols = host().GETSTACKNUMCOLS(position);
            // Columns may be allocated longer than they are used, so the step between them comes
            // from the allocated bytes. 480 bytes in 3 columns give 480 / 24 = 20 doubles a
            // column, even if the array has 15 rows. An array without columns must not reach the
            // division.
            stride_ = cols == 0 ? 0 : host().GETSTACKARRAYALLOCSIZE(position) / (cols * sizeof(double));
            parts[real_part] = type_ & stack_type::real ? host().GETSTACKARRAYREAL(position) : nullptr;
            parts[imaginary_part] = type_ & stack_type::imaginary ? host().GETSTACKARRAYIMAG(position) : nullptr;
        } else if (is_numeric()) {
            scalar_ = scalar_at(position);
            // An imaginary part of 0 is left out, so that a real argument accepts such a scalar.
            // The pointers lead into this object's own scalar_, which is why copying is deleted: a
            // copy would point into the original.
            parts = {&scalar_.real, scalar_.imag != 0 ? &scalar_.imag : nullptr};
        }
    }

    stack_array(const stack_array&) = delete;
    stack_array& operator=(const stack_array&) = delete;

    [[nodiscard]] bool is_numeric() const { return (type_ & (stack_type::range | not_a_number)) == 0; }

    // Tells whether leaving the part out would lose something. An array's part counts even if it
    // holds zeros, but a scalar's does not when it is 0, so 2i fits storage that has an imaginary
    // part alone.
    [[nodiscard]] bool needs_part(int part) const {
        return parts[part] && ((type_ & stack_type::array) || *parts[part] != 0);
    }

    // A part that the entry lacks is copied as zeros.
    void copy_columns_from_program(int part, double** table) const {
        for (std::size_t column = 0; column < cols; ++column) {
            if (parts[part])
                std::copy_n(parts[part] + column * stride_, rows, table[column]);
            else
                std::fill_n(table[column], rows, 0.0);
        }
    }

    unsigned rows = 1;
    unsigned cols = 1;
    std::array<const double*, 2> parts{};

private:
    int type_;
    std::size_t stride_ = 1;
    slvn_complex scalar_{};
};

template <class Block>
class efi_array : public efi_value {
public:
    using efi_value::efi_value;

    void* argument_address() final { return &block_; }

    bool fetch_from_stack(bool /*evaluated*/) final {
        // Takes a value in just once: a block that already has rows or data is refused, not
        // overwritten. The error is null_pointer for a real array and general_protection for the
        // other three types.
        if (block_.rows != 0 || view_of(block_).has_data())
            return set_error(is_vector || is_complex ? general_protection : null_pointer);
        const stack_array entry(place().stack_position);
        if (!suits(entry))
            return false;
        array_view copy{entry.rows, entry.cols};
        for (const int part : {real_part, imaginary_part}) {
            if (!entry.parts[part])
                continue;
            // The table is asked for by columns first, then rows. A part that the entry lacks
            // stays null in the copy.
            copy.parts[part] = tracked().alloc_column_table(entry.cols, entry.rows);
            if (!copy.parts[part])
                return set_error(out_of_memory);
            entry.copy_columns_from_program(part, copy.parts[part]);
        }
        // Assigned after both parts are copied, so a failure on the way leaves block_ empty.
        assign(block_, copy);
        return true;
    }

    bool take_from_arglist(const void* value) final {
        if (!value)
            return set_error(null_pointer);
        // Copies the description of the array and not its elements, so the block still points at
        // the storage of the caller.
        block_ = *static_cast<const Block*>(value);
        const array_view view = view_of(block_);
        return (view.has_data() || set_error(no_return_array)) && is_usable(view);
    }

    // Expects block_ to describe the storage already, as take_from_arglist leaves it. The sizes
    // must agree exactly, and a scalar needs storage of 1 by 1.
    bool fetch_into_preallocated() final {
        const array_view storage = view_of(block_);
        const stack_array entry(place().stack_position);
        if (!suits(entry))
            return false;
        if (entry.rows != storage.rows || entry.cols != storage.cols)
            return set_error(incompatible_dimensions);
        // With the imaginary part first, storage that is real alone refuses a complex array before
        // any element is written.
        for (const int part : {imaginary_part, real_part}) {
            if (storage.parts[part])
                entry.copy_columns_from_program(part, storage.parts[part]);
            else if (entry.needs_part(part))
                return set_error(part == imaginary_part ? must_be_real : must_be_imaginary);
        }
        return true;
    }

    bool push_to_stack(bool hand_over) final {
        const array_view view = view_of(block_);
        if (!is_usable(view))
            return false;
        int type = stack_type::array | stack_type::owned;
        std::array<double*, 2> blocks{};
        for (const int part : {real_part, imaginary_part}) {
            if (!view.parts[part])
                continue;
            // If both parts point at the same block, it can be given away once. The imaginary part
            // is then copied, unless the real part was itself copied and left the block free.
            const bool may_keep = hand_over && view.parts[part][0] != blocks[real_part];
            blocks[part] = block_for_program(view, view.parts[part], may_keep);
            if (!blocks[part])
                return false;
            type |= part == real_part ? stack_type::real : stack_type::imaginary;
        }
        // Handed over after both parts have their blocks, so a failure in the second part does not
        // give away the first.
        for (double* block : blocks)
            tracked().hand_over_block(block);
        // The zero makes an entry for STACKARRAY to turn into the array.
        host().PUSHREAL(0);
        host().STACKARRAY(type, blocks[real_part], blocks[imaginary_part], static_cast<int>(view.part_size()),
                          static_cast<int>(view.rows), static_cast<int>(view.cols));
        return true;
    }

private:
    // The kind of array is read off the members of the block: one without `cols` is a vector, and
    // one with `imag` is complex. A new block type has to follow these names.
    static constexpr bool is_vector = !requires(Block block) { block.cols; };
    static constexpr bool is_complex = requires(Block block) { block.imag; };

    [[nodiscard]] bool suits(const stack_array& entry) const {
        if (!entry.is_numeric())
            return set_error(must_be_array);
        if (is_vector && entry.cols != 1)
            return set_error(must_be_vector);
        // A real argument refuses any imaginary part that an array has, even one full of zeros. A
        // complex argument accepts an entry with an imaginary part alone.
        if (!is_complex && (entry.parts[imaginary_part] || !entry.parts[real_part]))
            return set_error(must_be_real);
        return entry.parts[real_part] || entry.parts[imaginary_part] || set_error(null_pointer);
    }

    // Checks an array that the extension has made, before any element is read.
    [[nodiscard]] bool is_usable(const array_view& view) const {
        if (!view.has_data())
            return set_error(null_pointer);
        if (view.rows == 0 || view.cols == 0)
            return set_error(no_return_array);
        // Multiplied in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and pass. The sizes
        // computed further down rely on this limit.
        if (std::uint64_t{view.rows} * view.cols > most_elements)
            return set_error(out_of_memory);
        for (double** part : view.parts) {
            // The length of the table is tested before its first pointer is read, and
            // has_every_column goes through the table after that.
            if (part && (is_too_short(part, view.cols * sizeof(double*)) || is_too_short(part[0], view.part_size())))
                return set_error(no_return_array);
        }
        return view.has_every_column() || set_error(null_pointer);
    }

    static bool is_too_short(const void* block, std::size_t needed) {
        // A block that the tracker does not know has no size to compare, and counts as long
        // enough.
        return tracked().size_of(block).value_or(needed) < needed;
    }

    // A tracked block of exactly the part's size, which the program can later sell: the part's own, or a copy.
    double* block_for_program(const array_view& view, double** table, bool may_keep) const {
        may_keep = may_keep && tracked().size_of(table[0]) == view.part_size();
        for (std::size_t column = 0; column < view.cols; ++column) {
            // The part's own block will do if its size is exact and its columns follow one another
            // without gaps. With 3 rows and 2 columns that means 48 bytes, with the second column
            // at table[0] + 3. The loop goes on after this has failed, because the elements still
            // have to be checked for being finite.
            may_keep = may_keep && table[column] == table[0] + column * view.rows;
            if (!std::all_of(table[column], table[column] + view.rows, [](double x) { return std::isfinite(x); })) {
                set_error(floating_point);
                return nullptr;
            }
        }
        if (may_keep)
            return table[0];
        auto* copy = static_cast<double*>(tracked().tracked_allocate(view.part_size()));
        if (!copy)
            set_error(out_of_memory);
        // Packs the columns closely, whatever gaps the table had. Without memory the loop does not
        // run, and the null pointer is returned.
        for (std::size_t column = 0; copy && column < view.cols; ++column)
            std::copy_n(table[column], view.rows, copy + column * view.rows);
        return copy;
    }

    Block block_{};
};

using efi_complex_array = efi_array<slvn_complex_array>;
using efi_complex_vector = efi_array<slvn_complex_vector>;
using efi_real_array = efi_array<slvn_real_array>;
using efi_real_vector = efi_array<slvn_real_vector>;

} // namespace

// An unknown kind gives null, which the caller has to test for.
std::unique_ptr<efi_value> make_value(std::int32_t kind, const argument_place& place) {
    switch (kind) {
    case SLVN_COMPLEX_SCALAR: return std::make_unique<efi_complex_scalar>(place);
    case SLVN_COMPLEX_ARRAY: return std::make_unique<efi_complex_array>(place);
    case SLVN_COMPLEX_VECTOR: return std::make_unique<efi_complex_vector>(place);
    case SLVN_REAL_SCALAR: return std::make_unique<efi_real_scalar>(place);
    case SLVN_REAL_ARRAY: return std::make_unique<efi_real_array>(place);
    case SLVN_REAL_VECTOR: return std::make_unique<efi_real_vector>(place);
    case SLVN_INTEGER: return std::make_unique<efi_integer>(place);
    default: return nullptr;
    }
}

void pop_call_arguments(int count) {
    for (; count > 0; --count) {
        // Replaces the entry with an array that has no blocks, so that POP finds no data in it.
        host().STACKARRAY(stack_type::array | stack_type::owned, nullptr, nullptr, 0, 0, 0);
        host().POP(1);
    }
}

} // namespace solvane::efi
