// Any bytes read as a contents file or are refused, and every name leads to an entry that exists.

#include "books/contents_file.h"
#include "core/base/stream.h"

#include <cstdint>
#include <cstdlib>

using namespace solvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    stream input(std::string(reinterpret_cast<const char*>(data), size));
    const book_contents book = read_book_contents(input).value_or(book_contents{});
    for (const book_entry& entry : book.entries) {
        if (entry.file.empty() || book.topics.topic_entry(entry.file).value_or(0) >= std::ssize(book.entries))
            std::abort();
    }
    return 0;
}
