// Objects of other programs embedded in worksheets. An object region is an equation whose top expression is an object
// node; the node's `client_object` keeps the object's bytes and the picture that stands for it.

#pragma once

#include <string>
#include <string_view>

namespace solvane {

class stream;
struct bitmap_picture;
struct client_object;
struct eqn_region;
struct expr_node;

// ---- Nodes

// Releases the object of an object node and clears the node's pointer to it. The node itself is the caller's to free.
void free_object(expr_node& node);

// Gives `copy` an object of its own, under a new name, that equals the object of `source`.
void clone_object(expr_node& copy, const expr_node& source);

// Sets the node's box to the size of its object. False when it has no object.
bool object_region_size(expr_node& node);

// Draws the object into the node's box, at the current drawing origin.
void draw_object(const expr_node& node);

// Grows the object of an object region. False when the region holds no object.
bool set_object_bounds(eqn_region& equation, int added_width, int added_height);

enum class object_verb { primary, secondary };

// Asks the object's own program to open it.
void activate_object(expr_node& node, object_verb verb);

// ---- In worksheet files: a header, the object's packed data, then a picture of it

// The header record with its braces.
[[nodiscard]] std::string write_object_header(const expr_node& node);

// Writes the packed data. True on success.
[[nodiscard]] bool save_object(stream& output, const expr_node& node);

// The picture to write after the data, which the object keeps; null when it has none.
[[nodiscard]] const bitmap_picture* object_picture(const expr_node& node);

// Whether `header`, the text between the braces, is that of an object, of whatever platform.
[[nodiscard]] bool check_object_header(std::string_view header);

// Reads the packed data and makes it the object of `node`. True on success.
[[nodiscard]] bool load_object(stream& input, expr_node& node, std::string_view header);

// Hands the object the picture read after its data, which it then owns, and the size stored with that picture.
void set_object_picture(expr_node& node, bitmap_picture* picture, int width, int height);

// ---- Commands, on the current document

[[nodiscard]] bool can_paste_object();
[[nodiscard]] bool can_paste_object_link();

// Pastes the clipboard's object, or a link to it, at the crosshair. True on success.
bool paste_object(bool as_link);

enum class insert_object_control { classes = 5201 };
enum class links_control { links = 5301, automatic, manual, update_now, cancel_link, change_link };

void insert_object_dialog();
void links_dialog();

} // namespace solvane
