// The stream through which all worksheet text passes, be it a plain file, a compressed file or a buffer, and the
// record functions on top of it. The text is always held whole, so every kind can seek.

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace solvane {

namespace platform {
class file_replacement;
}

inline constexpr int end_of_stream = -1;

// The kind decides how a line end is written. Reading takes CR, LF, CR LF and LF CR alike.
enum class stream_kind {
    plain_file,      // CR LF
    compressed_file, // LF
    memory,          // LF CR
};

class stream {
public:
    // A memory stream: empty, or at the start of `bytes`.
    stream();
    explicit stream(std::string bytes);
    stream(stream&&) noexcept;
    stream& operator=(stream&&) noexcept;
    ~stream();

    [[nodiscard]] stream_kind kind() const { return kind_; }
    // All that has been written, or all there is to read.
    [[nodiscard]] const std::string& bytes() const { return bytes_; }
    // The bytes from the position on.
    [[nodiscard]] std::string_view unread() const { return std::string_view(bytes_).substr(position_); }

private:
    friend std::optional<stream> open_input_file(const std::string& path);
    friend std::optional<stream> open_output_file(const std::string& path, stream_kind kind);
    friend stream stream_from_file_bytes(std::string bytes);
    friend bool close_output_stream(stream& output);
    friend void reset_memory_stream(stream& buffer);
    friend int stream_getc(stream& input);
    friend void stream_ungetc(int c, stream& input);
    friend void stream_putc(int c, stream& output);
    friend void report_read_error(stream& input);
    friend bool stream_error(const stream& any);
    friend std::size_t stream_tell(const stream& any);
    friend void stream_seek(stream& any, std::size_t position);

    stream_kind kind_ = stream_kind::memory;
    std::string bytes_;
    std::size_t position_ = 0;
    bool cut_short_ = false; // compressed input that lacks its end code
    bool failed_ = false;
    bool failure_reported_ = false;
    std::unique_ptr<platform::file_replacement> file_;
};

// Reads a regular file, plain or compressed.
[[nodiscard]] std::optional<stream> open_input_file(const std::string& path);
// As open_input_file, but a relative path is also tried in the library directory.
[[nodiscard]] std::optional<stream> open_input_file_in_program_dir(const std::string& path);
// What open_input_file gives for a file with these contents.
[[nodiscard]] stream stream_from_file_bytes(std::string bytes);

// The file is replaced only by a successful close_output_stream: dropping the stream leaves the old file.
[[nodiscard]] std::optional<stream> open_output_file(const std::string& path,
                                                     stream_kind kind = stream_kind::plain_file);
[[nodiscard]] std::optional<stream> open_compressed_output_file(const std::string& path);
// True when every byte has been written.
[[nodiscard]] bool close_output_stream(stream& output);

// Goes back to the start and forgets any error; what was written stays, and can now be read.
void reset_memory_stream(stream& buffer);

// Single bytes, with no line end folded or expanded. stream_getc gives 0 to 255, or end_of_stream.
int stream_getc(stream& input);
void stream_ungetc(int c, stream& input);
void stream_putc(int c, stream& output);

// The next line, ending in one LF unless it is an unended last line; nothing at the end.
[[nodiscard]] std::optional<std::string> stream_gets(stream& input);
// Writes each LF as the stream's kind of line end.
void stream_puts(std::string_view text, stream& output);
void copy_stream_lines(stream& to, stream& from);

[[nodiscard]] bool stream_at_end(const stream& input);
// A stream keeps its first error: a write that failed, or a read past the end of a compressed file that is cut short.
[[nodiscard]] bool stream_error(const stream& any);

// Tells the user that reading failed, once for each stream.
void report_read_error(stream& input);

// A position counts bytes of the decoded text, and serves as a bookmark.
[[nodiscard]] std::size_t stream_tell(const stream& any);
void stream_seek(stream& any, std::size_t position);

enum class record_status { read, end, error };

// Reads one whole line, of any length, without its line end. An error has been reported when this returns.
record_status read_record(stream& input, std::string& record);

// Writes the text and a line end. True on success; a failure has been reported.
bool wrtrec(stream& output, std::string_view text);

inline constexpr std::size_t longest_built_line = 255;

// Adds a piece to the line being built, starting a new line where this one would pass 255 characters. The caller
// keeps `line_length`. False, with nothing written, for a piece that is itself longer than that.
bool addtorec(stream& output, std::string_view text, int& line_length);
void end_record_line(stream& output, int& line_length);

} // namespace solvane
