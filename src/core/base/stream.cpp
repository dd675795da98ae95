// Streams over files and buffers, and the records written to and read from them.

#include "core/base/stream.h"

#include "core/base/busy.h"
#include "core/base/lzss.h"
#include "core/base/messages.h"
#include "core/base/paths.h"
#include "platform/files.h"

#include <algorithm>
#include <utility>

namespace solvane {
namespace {

// Holds the whole text of a file or buffer in memory and reads or writes it by byte, line or
// record. Input is read and, if it bears the compression mark, decoded when opened; output gathers
// in the stream and reaches the file only in close_output_stream. Lines are folded to a single LF
// on reading and expanded to the stream's own line end on writing. The record functions at the end
// add error boxes and the length limit of built lines.
constexpr std::string_view compression_mark = ".SWDCOMPRESSION";

constexpr std::string_view line_end(stream_kind kind) {
    switch (kind) {
    case stream_kind::plain_file: return "\r\n";
    case stream_kind::compressed_file: return "\n";
    default: return "\n\r";
    }
}

constexpr bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}

bool report_write_error(const stream& output) {
    // Unlike a read error, this one is shown again at each call on a failed stream.
    if (stream_error(output))
        show_error_message(message::error_writing_file);
    return stream_error(output);
}

} // namespace

// These are defined here because the header only declares file_replacement, and destroying the
// unique_ptr needs the complete type.
stream::stream() = default;
stream::stream(std::string bytes) : bytes_(std::move(bytes)) {}
stream::stream(stream&&) noexcept = default;
stream& stream::operator=(stream&&) noexcept = default;
stream::~stream() = default;

stream stream_from_file_bytes(std::string bytes) {
    stream input(std::move(bytes));
    input.kind_ = stream_kind::plain_file;
    if (input.bytes_.starts_with(compression_mark)) {
        // The decoder reads a view of bytes_, so its result is held apart until decoding is over
        // and only then replaces them.
        lzss_text decoded = lzss_decode(input.unread().substr(compression_mark.size()));
        input.kind_ = stream_kind::compressed_file;
        input.bytes_ = std::move(decoded.text);
        // A missing end code is only noted here; it becomes an error when a reader reaches the
        // end, so the text that was decoded can still be read.
        input.cut_short_ = !decoded.complete;
    }
    return input;
}

std::optional<stream> open_input_file(const std::string& path) {
    std::optional<std::string> bytes = platform::read_file(path);
    if (!bytes)
        return std::nullopt;
    return stream_from_file_bytes(std::move(*bytes));
}

std::optional<stream> open_input_file_in_program_dir(const std::string& path) {
    std::optional<stream> input = open_input_file(path);
    if (input || platform::is_absolute_path(path))
        return input;
    return open_input_file(join_path(get_program_dir(), path));
}

std::optional<stream> open_output_file(const std::string& path, stream_kind kind) {
    stream output;
    output.kind_ = kind;
    output.file_ = std::make_unique<platform::file_replacement>(path);
    if (!output.file_->good())
        return std::nullopt;
    return output;
}

std::optional<stream> open_compressed_output_file(const std::string& path) {
    return open_output_file(path, stream_kind::compressed_file);
}

bool close_output_stream(stream& output) {
    // Taking the file out of the stream means that a second close writes nothing and repeats the
    // first result. A memory stream has no file and closes successfully unless it has already
    // failed.
    const std::unique_ptr<platform::file_replacement> file = std::move(output.file_);
    if (file && !output.failed_) {
        // The mark is written uncompressed, since the reader looks for it before decoding. Commit
        // is reached only if every write succeeded.
        const bool written = output.kind_ == stream_kind::compressed_file
                                 ? file->write(compression_mark) && file->write(lzss_encode(output.bytes_))
                                 : file->write(output.bytes_);
        output.failed_ = !written || !file->commit();
    }
    return !output.failed_;
}

void reset_memory_stream(stream& buffer) {
    buffer.position_ = 0;
    buffer.failed_ = false;
}

int stream_getc(stream& input) {
    // The cast keeps byte 255 apart from end_of_stream, which is -1.
    if (!stream_at_end(input))
        return static_cast<unsigned char>(input.bytes_[input.position_++]);
    input.failed_ |= input.cut_short_;
    return end_of_stream;
}

void stream_ungetc(int c, stream& input) {
    // The byte is written back into the text, so pushing back a different one changes what later
    // reads see. Pushing back end_of_stream does nothing, so a caller can return whatever it got.
    if (c != end_of_stream && input.position_ > 0)
        input.bytes_[--input.position_] = static_cast<char>(c);
}

void stream_putc(int c, stream& output) {
    // After a seek back, bytes are overwritten in place; the text grows only at its end.
    if (stream_at_end(output))
        output.bytes_ += static_cast<char>(c);
    else
        output.bytes_[output.position_] = static_cast<char>(c);
    ++output.position_;
}

std::optional<std::string> stream_gets(stream& input) {
    const std::string_view rest = input.unread();
    std::string line(rest.begin(), std::ranges::find_if(rest, is_line_end));
    stream_seek(input, stream_tell(input) + line.size());
    const int first = stream_getc(input);
    // Reaching the end here has already marked a cut-short stream as failed, even when a last line
    // is returned.
    if (first == end_of_stream)
        return line.empty() ? std::nullopt : std::optional(std::move(line));
    // Only the opposite character completes a pair, so "a\n\nb" keeps its empty line: "a", "" and
    // "b".
    if (input.unread().starts_with(first == '\r' ? '\n' : '\r'))
        stream_getc(input);
    line += '\n';
    return line;
}

void stream_puts(std::string_view text, stream& output) {
    for (const char c : text) {
        // For a plain file "x\n" becomes x, CR, LF. The expansion is done here, so text that goes
        // through stream_putc directly keeps its bytes.
        for (const char byte : c == '\n' ? line_end(output.kind()) : std::string_view(&c, 1))
            stream_putc(byte, output);
    }
}

void copy_stream_lines(stream& to, stream& from) {
    // Going through lines converts the line ends to those of the target; an unended last line
    // stays unended.
    while (const std::optional<std::string> line = stream_gets(from))
        stream_puts(*line, to);
}

bool stream_at_end(const stream& input) {
    return input.unread().empty();
}

bool stream_error(const stream& any) {
    return any.failed_;
}

void report_read_error(stream& input) {
    if (!std::exchange(input.failure_reported_, true))
        show_error_message(message::error_reading_file);
}

std::size_t stream_tell(const stream& any) {
    return any.position_;
}

void stream_seek(stream& any, std::size_t position) {
    // The position never passes the end, which unread() relies on: substr throws beyond it.
    any.position_ = std::min(position, any.bytes_.size());
}

record_status read_record(stream& input, std::string& record) {
    std::optional<std::string> line = stream_gets(input);
    record.clear();
    // The error is tested before the end, so the last piece of a cut-short file is reported as an
    // error and not handed over as a record.
    if (stream_error(input)) {
        report_read_error(input);
        return record_status::error;
    }
    if (!line)
        return record_status::end;
    record = std::move(*line);
    if (record.ends_with('\n'))
        record.pop_back();
    return record_status::read;
}

bool wrtrec(stream& output, std::string_view text) {
    stream_puts(text, output);
    stream_puts("\n", output);
    poll_user_interrupt(false);
    return !report_write_error(output);
}

bool addtorec(stream& output, std::string_view text, int& line_length) {
    if (text.size() > longest_built_line) {
        report_internal_error("addtorec: string to add is too long");
        return false;
    }
    // With 250 characters in the line, a piece of 5 still fits (255), while one of 6 starts a new
    // line. The caller must start the count at 0 and pass the same variable each time.
    if (line_length + text.size() > longest_built_line) {
        stream_puts("\n", output);
        line_length = 0;
    }
    stream_puts(text, output);
    line_length += static_cast<int>(text.size());
    return true;
}

void end_record_line(stream& output, int& line_length) {
    // A count of 0 means that nothing is being built, so no empty line is written.
    if (line_length != 0)
        stream_puts("\n", output);
    line_length = 0;
    report_write_error(output);
}

} // namespace solvane
