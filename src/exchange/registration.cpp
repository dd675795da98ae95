// The registration entries.

#include "exchange/registration.h"

#include "core/base/text.h"
#include "platform/files.h"
#include "platform/profile.h"

#include <algorithm>

namespace solvane {
namespace {

// Keeps entries for the program's own document classes in an ini file and looks up the classes
// that the object host knows. register_ole_classes checks the store first; if an entry is lacking,
// it builds the whole text in an entry_list and replaces the file with it. The two lookups ask the
// host on each call and do not use the store, so they need no registration before them.
constexpr std::string_view store_name = "classes.ini";
constexpr std::string_view store_section = "Classes";
constexpr std::string_view program_file = "slvn";

struct document_class {
    std::string_view name;
    std::string_view readable_name;
    std::string_view extension;
};

constexpr document_class worksheet_class{"Solvane", "Solvane 5.0", ".swd"};
constexpr document_class book_class{"SolvaneEbook", "Solvane Electronic Book", ".hbk"};

// The store is written in one piece, which keeps the first start quick.
class entry_list {
public:
    void set_registry_value(std::string_view key, std::string_view subkey, std::string_view value) {
        // Key and subkey are joined with nothing between them, so one of the two has to bring the
        // backslash. An empty subkey sets the value of the key itself.
        text_.append(key).append(subkey).append("=").append(value).append("\n");
    }

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    // The section line comes first, so that each entry added later falls under the section that
    // the check searches.
    std::string text_ = "[" + std::string(store_section) + "]\n";
};

void register_ole_class(entry_list& entries, const document_class& type, std::string_view program) {
    entries.set_registry_value(type.name, {}, type.readable_name);
    entries.set_registry_value(type.extension, {}, type.name);
    entries.set_registry_value(type.name, R"(\shell\open\command)", program);
    // The shell puts the path of the opened document in place of %1.
    entries.set_registry_value(type.name, R"(\shell\open\ddeexec)", R"([Open("%1")])");
    entries.set_registry_value(type.name, R"(\shell\open\ddeexec\application)", program_file);
    entries.set_registry_value(type.name, R"(\shell\open\ddeexec\Topic)", "System");
}

void register_editing_protocol(entry_list& entries, std::string_view program) {
    // This key ends in a backslash, so the subkeys below begin without one, unlike those in
    // register_ole_class.
    const std::string key = std::string(worksheet_class.name) + R"(\protocol\StdFileEditing\)";
    entries.set_registry_value(key, "server", program);
    entries.set_registry_value(key, R"(verb\0)", "Edit");
    entries.set_registry_value(key, "SetDataFormats", "Native");
    entries.set_registry_value(key, "RequestDataFormats", "Native,CF_METAFILEPICT");
}

} // namespace

void register_ole_classes() {
    const platform::profile store(store_name);
    const auto is_registered = [&](const document_class& type) {
        // Both the name and the extension must be present; their values are not compared.
        return store.find(store_section, type.name) && store.find(store_section, type.extension);
    };
    // One lacking entry is enough to write both classes and the protocol again, because the file
    // is replaced as a whole.
    if (is_registered(worksheet_class) && is_registered(book_class))
        return;
    const std::string program = platform::join_path(platform::program_directory(), program_file);
    entry_list entries;
    register_ole_class(entries, worksheet_class, program);
    register_ole_class(entries, book_class, program);
    register_editing_protocol(entries, program);
    // The program works without its entries, as it must in a read-only home.
    if (platform::make_directory(platform::settings_directory()))
        static_cast<void>(platform::replace_file(store.path(), entries.text()));
}

std::vector<platform::object_class> list_ole_server_classes() {
    std::vector<platform::object_class> classes = platform::current_object_host().classes();
    // Takes the program's own worksheets out of the list, going by the readable name and not the
    // class name.
    std::erase_if(classes, [](const platform::object_class& type) {
        return type.readable_name == worksheet_class.readable_name;
    });
    std::ranges::sort(classes, less_ignoring_case, &platform::object_class::readable_name);
    return classes;
}

std::string read_class_readable_name(std::string_view class_name) {
    const std::vector<platform::object_class> classes = platform::current_object_host().classes();
    // The class name must match exactly, upper and lower case included.
    const auto found = std::ranges::find(classes, class_name, &platform::object_class::name);
    return found != classes.end() ? found->readable_name : std::string(class_name);
}

} // namespace solvane
