// What the letters of another program's RTF become in coded text. Bytes are letters of the code page that their
// font's character set names, or signs of their face; the text holds Windows-1252 and, in the face Symbol, Greek
// letters and signs, so a letter outside them takes the nearest form that they hold.

#pragma once

#include "platform/code_pages.h"
#include "text/rtf_reader.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace solvane {

// A font of the document's font table.
struct rtf_font_entry {
    std::string face;
    std::optional<int> character_set; // `\fcharsetN`
    std::optional<int> code_page;     // `\cpgN`
};

// How the bytes of a font are read: in a code page (those below 0x80 are the same in all), as the face Symbol's own,
// which the text keeps, as the signs of another face, or not at all where its character set names no code page. A
// list's signs in a face that the document names but does not declare are its bullets.
struct byte_reading {
    enum class kind { code_page, symbol_face, face_signs, unknown, list_bullets };

    kind how = kind::code_page;
    int code_page = 0;
    std::string_view face; // of face signs
};

// Of a font, or of text in no declared font (null).
[[nodiscard]] byte_reading reading_of_font(const rtf_font_entry* font, int document_code_page);

// Where letters are written.
struct letter_target {
    std::string& text;
    const face_indexer& index_of_face;
    // The codes that raise or lower a letter in the size in force, as `\super` and `\sub` do.
    const std::function<std::string(platform::letter_place)>& codes_of_place;
    // Whether the text is in the face Symbol there, where the bytes of Windows-1252 are other signs.
    bool in_greek_face = false;
    // Whether it is in another face of signs, which draws every byte but the blank as a sign of its own: a letter
    // written there is drawn in the Text font.
    bool in_face_of_signs = false;
};

// Writes the letters of bytes and of Unicode numbers. A letter may come in pieces: the lead bytes of a double-byte
// letter, the first of a surrogate pair, a letter and the combining marks after it; what it needs of one piece for
// the next it keeps here, and where the first pieces went. A letter that needs codes of its own, such as one in the
// face Symbol, is written in a group, which the next letter that needs the same codes joins.
class rtf_letter_writer {
public:
    // The text's own code page keeps every byte as it is.
    void append_font_byte(const letter_target& target, char byte, const byte_reading& reading);

    // A number of `\uN`, one UTF-16 unit, in the font in force. A letter that stands for a byte of a face of signs
    // is read in `signs` where the font in force is a face of letters.
    void append_code_unit(const letter_target& target, char32_t unit, const byte_reading& reading,
                          const byte_reading& signs);

    // A letter, or else its nearest form that the text holds, or else a question mark. A combining mark joins the
    // letter just written.
    void append_letter(const letter_target& target, char32_t letter);

    // What is left of a letter that its last bytes, or its second surrogate, did not follow: a lost letter, where
    // its first pieces went.
    void end_bytes();
    void end_surrogate();

    // Whether a letter has begun that its next pieces are to end.
    [[nodiscard]] bool waits_for_more() const { return !lead_bytes_.empty() || high_surrogate_.has_value(); }

private:
    void append_sign_byte(const letter_target& target, char byte, const byte_reading& signs);
    void append_coded_byte(const letter_target& target, char byte, char32_t letter);
    void append_code_page_byte(const letter_target& target, char byte, int code_page);
    void append_held_letter(const letter_target& target, char32_t letter, platform::letter_place place);
    // What the tables say of a letter: whether it is a combining mark, and its nearest form that the text holds;
    // and of a letter that the text holds, its byte in Windows-1252 and in the face Symbol, where it has one.
    static constexpr char32_t no_letter = 0xFFFFFFFF;
    struct letter_forms {
        char32_t letter = no_letter;
        bool is_mark = false;
        std::optional<platform::nearest_form> nearest;
    };
    struct held_bytes {
        char32_t letter = no_letter;
        std::optional<char> in_text;
        std::optional<char> in_greek_face;
    };
    [[nodiscard]] const letter_forms& forms_of(char32_t letter);
    [[nodiscard]] const held_bytes& held_bytes_of(char32_t letter);
    void append_held_letter_in_greek_face(const letter_target& target, const held_bytes& bytes,
                                          const std::string& codes);
    void append_in_group(std::string& text, std::string opening, char character, bool takes_blanks);
    [[nodiscard]] bool joins_group(const std::string& text, const std::string& opening) const;
    [[nodiscard]] const std::string& greek_face_opening(const letter_target& target);
    void append_mark(const letter_target& target, char32_t mark);
    [[nodiscard]] static bool only_codes_after(std::string_view text, std::size_t from);
    void remove_last_letter();
    void append_unknown(std::string& text, bool in_face_of_signs);
    void begin_pieces(const letter_target& target);

    std::string lead_bytes_;
    int lead_code_page_ = 0;
    std::optional<char32_t> high_surrogate_;
    // Where the first pieces of an unfinished letter were written.
    std::string* unfinished_text_ = nullptr;
    bool unfinished_in_face_of_signs_ = false;

    // The group that the last letter with codes of its own was written in. A blank between two letters of a face
    // is the same blank in the face of the text around, and goes into the group with the letter after it, where
    // the group only changes the face.
    struct letter_group {
        const std::string* text = nullptr;
        std::string opening; // its brace and codes
        std::size_t end = 0; // after its closing brace
        bool takes_blanks = false;
    };
    std::optional<letter_group> group_;
    int groups_opened_ = 0;
    std::string greek_face_opening_; // the group of a letter in the face Symbol, with no other codes
    static constexpr std::size_t remembered_letters = 64;
    std::array<letter_forms, remembered_letters> letter_forms_;
    std::array<held_bytes, remembered_letters> held_bytes_;

    // The last letter written, as it came, and where its form is in the text. Where it joined the group that the
    // text ended with, that group ended at `from`, and the blanks after it went into the group with it.
    struct written_letter {
        std::string* text = nullptr; // hidden text goes elsewhere
        char32_t letter = 0;
        std::size_t from = 0;
        std::size_t to = 0;
        int groups_opened = 0; // before it
        bool joined_group = false;
        std::size_t blanks = 0;
        bool in_greek_face = false; // of the text where it stands
        bool in_face_of_signs = false;
    };
    std::optional<written_letter> last_;
    // Of the letter being written: where it begins, and whether it joined the group before it.
    std::size_t letter_from_ = 0;
    std::optional<std::size_t> joined_blanks_;
};

// The byte that a letter stands for in a face of signs, if it does: such a face shows its bytes at letters of
// Unicode's private use area, and writers that read it so write those letters (the face Symbol's alpha, its byte
// 0x61, is U+F061).
[[nodiscard]] std::optional<char> face_byte_of_letter(char32_t letter, const byte_reading& reading);

// The codes that raise or lower a letter in text of a size, as `\super` and `\sub` do: two thirds the size, moved
// by a third of it from the line, or from a position (in points, positive lowered) where the text stands moved.
[[nodiscard]] std::string script_codes_in(platform::letter_place place, int points, int from_position = 0);

// The code of a position, in points: positive lowered, negative raised, within the largest size of a font.
[[nodiscard]] std::string position_codes(int position);

// How the letters of Unicode's private use area that stand for a face of signs' bytes are read where they come in a
// face of letters and nothing names the face: as the face Symbol's, which is what writers mean by them then.
inline constexpr byte_reading symbol_signs{.how = byte_reading::kind::symbol_face};

// RTF tells apart the letters of a run by their kind: right-to-left letters (`\rtlch`, against `\ltrch`) and
// double-byte ones (`\dbch`, against `\loch` and `\hich`) are drawn in properties of their own, the associated
// ones (`\af`, `\afs`, `\ab`, `\ai`); the rest in the usual ones. Those that a kind is not given are the usual.
struct associated_properties {
    std::optional<int> font; // the RTF number of the font
    std::optional<int> half_points;
    std::optional<bool> bold;
    std::optional<bool> italic;
};

class letter_kinds {
public:
    // Reads a word of the kinds of letters or of their associated properties; false for another word. An
    // associated property goes to the kind in force; under `\ltrch\loch` or `\hich` it names what the usual
    // properties name already, and changes nothing.
    bool read_word(std::string_view name, std::optional<int> number);

    // What the letters of the run take in place of the usual properties; none where they take the usual ones.
    [[nodiscard]] const associated_properties* of_letters() const;

    // The fonts that the kinds are given, right-to-left first.
    [[nodiscard]] std::vector<int> fonts() const;

private:
    [[nodiscard]] associated_properties* of_kind_in_force();

    bool right_to_left_ = false;
    bool double_byte_ = false;
    associated_properties right_to_left_letters_;
    associated_properties double_byte_letters_;
};

// The face in which the text shows Greek letters and mathematical signs.
inline constexpr std::string_view greek_face = "Symbol";

// What stands for a letter that the text has no form of.
inline constexpr char unknown_letter = '?';

} // namespace solvane
