// DDE's conversations as D-Bus calls, and the claim to be the only copy.
#include "platform/dde.h"

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/qt/local_instance.h"
#include "platform/qt/toolkit.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

namespace solvane::platform {

namespace {

constexpr const char* service_name = "org.solvane.dirorad";
constexpr const char* object_path = "/org/solvane/dirorad";
constexpr const char* interface_name = "org.solvane.DDE";
constexpr const char* refused_error = "org.solvane.DDE.Error.Refused";
constexpr const char* busy_error = "org.solvane.DDE.Error.Busy";
constexpr const char* unknown_method_error = "org.freedesktop.DBus.Error.UnknownMethod";
constexpr const char* invalid_arguments_error = "org.freedesktop.DBus.Error.InvalidArgs";

// What one message can carry, as the bus library checks it on both sides: an array is at most 64 MiB and a message at
// most 128 MiB. The library aborts the program that appends a longer array, and the bus drops the connection that sends
// a longer message. A reply's header (its names, serial and signature) is a few hundred bytes; the rest is to spare.
constexpr qsizetype longest_array = qsizetype{1} << 26;
constexpr qsizetype longest_message = qsizetype{1} << 27;
constexpr qsizetype room_for_the_header = qsizetype{1} << 16;

constexpr const char* introspection = R"(  <interface name="org.solvane.DDE">
    <method name="Topics"><arg name="topics" type="as" direction="out"/></method>
    <method name="Connect"><arg name="topic" type="s" direction="in"/></method>
    <method name="Disconnect"><arg name="topic" type="s" direction="in"/></method>
    <method name="Request">
      <arg name="topic" type="s" direction="in"/><arg name="item" type="s" direction="in"/>
      <arg name="text" type="s" direction="out"/>
    </method>
    <method name="RequestPicture">
      <arg name="topic" type="s" direction="in"/><arg name="item" type="s" direction="in"/>
      <arg name="metafile" type="ay" direction="out"/>
    </method>
    <method name="Poke">
      <arg name="topic" type="s" direction="in"/><arg name="item" type="s" direction="in"/>
      <arg name="data" type="s" direction="in"/>
    </method>
    <method name="Execute">
      <arg name="topic" type="s" direction="in"/><arg name="command" type="s" direction="in"/>
    </method>
    <signal name="Disconnected"><arg name="topic" type="s"/></signal>
  </interface>
)";

struct method {
    const char* name;
    const char* signature;
};

constexpr method methods[] = {{"Topics", ""},           {"Connect", "s"}, {"Disconnect", "s"}, {"Request", "ss"},
                              {"RequestPicture", "ss"}, {"Poke", "sss"},  {"Execute", "ss"}};

// The bus library stops reading a connection while the messages that it has read and that are still alive pass 63 MB,
// and starts again as they are freed. Qt frees them on the thread that answers, from which it cannot start the reading
// again: one call of that size would leave the program deaf to every caller after it. So the library never stops;
// what the bus keeps waiting for the program is bounded by the bus itself, and a call too long to take is refused at
// once. The function is looked up, since Qt loads the library without its headers.
void keep_reading_whatever_waits(const QDBusConnection& bus) {
    using set_limit = void (*)(void* connection, long size);
    const auto set = reinterpret_cast<set_limit>(::dlsym(RTLD_DEFAULT, "dbus_connection_set_max_received_size"));
    if (set != nullptr && bus.internalPointer() != nullptr)
        set(bus.internalPointer(), std::numeric_limits<long>::max());
}

// Where no bus is running, the library would otherwise start one of its own.
std::optional<QDBusConnection> session_bus() {
    const std::string runtime = environment_variable("XDG_RUNTIME_DIR").value_or("");
    const bool named = !environment_variable("DBUS_SESSION_BUS_ADDRESS").value_or("").empty();
    if (!named && (runtime.empty() || ::access(join_path(runtime, "bus").c_str(), F_OK) != 0))
        return std::nullopt;
    qt::ensure_application();
    const QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "solvane");
    if (bus.isConnected()) {
        keep_reading_whatever_waits(bus);
        return bus;
    }
    QDBusConnection::disconnectFromBus(bus.name());
    return std::nullopt;
}

QDBusMessage reply_to(const QDBusMessage& call, dde_status status, const QVariantList& results = {}) {
    switch (status) {
    case dde_status::done: return call.createReply(results);
    case dde_status::busy: return call.createErrorReply(busy_error, "Solvane is busy");
    default: return call.createErrorReply(refused_error, "Solvane refused the call");
    }
}

// The bytes of a string in a message: its length, its UTF-8, a NUL and the padding to the next length.
qsizetype string_size(const QString& text) {
    constexpr qsizetype length_and_end = 8;
    return length_and_end + text.toUtf8().size();
}

// The bytes of an argument in a message, or nothing where it is an array longer than one may be. Only texts, lists of
// texts and bytes are sent; anything else is a number.
std::optional<qsizetype> argument_size(const QVariant& argument) {
    constexpr qsizetype length_and_padding = 8;
    constexpr qsizetype number = 8;
    qsizetype contents = 0;
    switch (argument.metaType().id()) {
    case QMetaType::QString: return string_size(argument.toString());
    case QMetaType::QByteArray: contents = argument.toByteArray().size(); break;
    case QMetaType::QStringList:
        for (const QString& text : argument.toStringList())
            contents += string_size(text);
        break;
    default: return number;
    }
    if (contents > longest_array)
        return std::nullopt;
    return length_and_padding + contents;
}

// Whether the bus can carry the reply as it is.
bool fits_in_a_message(const QDBusMessage& reply) {
    qsizetype size = room_for_the_header;
    for (const QVariant& argument : reply.arguments()) {
        const std::optional<qsizetype> bytes = argument_size(argument);
        if (!bytes)
            return false;
        size += *bytes;
    }
    return size <= longest_message;
}

// A reply that the bus cannot carry is refused, so that the caller hears why, and nothing else is lost.
QDBusMessage sendable(const QDBusMessage& call, QDBusMessage reply) {
    if (fits_in_a_message(reply))
        return reply;
    return call.createErrorReply(refused_error, "The answer is longer than a bus message can carry");
}

class bus_object final : public QDBusVirtualObject {
public:
    explicit bus_object(QDBusConnection bus) : QDBusVirtualObject(qApp), bus_(std::move(bus)) {
        clients_.setConnection(bus_);
        clients_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(&clients_, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString& client) { client_left(client); });
    }

    [[nodiscard]] QString introspect(const QString& /*path*/) const override { return introspection; }

    // Another interface is left to the library; a call on ours is answered, if only with why it fits no member.
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& /*connection*/) override {
        if (!call.interface().isEmpty() && call.interface() != interface_name)
            return false;
        // Qt may call this on its own thread, or with its locks held.
        QMetaObject::invokeMethod(
            this, [this, call] { bus_.send(sendable(call, answer(call))); }, Qt::QueuedConnection);
        return true;
    }

    void set_service(dde_service* service) {
        while (!conversations_.empty())
            end(conversations_.back().id);
        service_ = service;
    }

    void end(conversation_id id) {
        const auto found = std::ranges::find(conversations_, id, &conversation::id);
        if (found == conversations_.end())
            return;
        bus_.send(QDBusMessage::createTargetedSignal(found->client, object_path, interface_name, "Disconnected")
                  << found->topic);
        conversations_.erase(found);
    }

private:
    struct conversation {
        conversation_id id;
        QString client;
        QString topic;
    };

    QDBusMessage answer(const QDBusMessage& call) {
        if (const std::optional<QDBusMessage> misfit = check_member(call))
            return *misfit;
        if (service_ == nullptr)
            return reply_to(call, dde_status::busy);
        if (call.member() == "Topics")
            return list_topics(call);
        const QString topic = call.arguments().front().toString();
        const auto known = std::ranges::find_if(
            conversations_, [&](const conversation& c) { return c.client == call.service() && c.topic == topic; });
        if (call.member() == "Disconnect") {
            if (known != conversations_.end())
                forget(known);
            return call.createReply();
        }
        if (known != conversations_.end())
            return perform(call, known->id);
        const auto id = static_cast<conversation_id>(++conversation_count_);
        const dde_status status = service_->connect(id, qt::from_qt_path(topic));
        if (status != dde_status::done || service_ == nullptr)
            return reply_to(call, status);
        conversations_.push_back({id, call.service(), topic});
        watch(call.service());
        return perform(call, id);
    }

    static std::optional<QDBusMessage> check_member(const QDBusMessage& call) {
        const method* found =
            std::ranges::find_if(methods, [&call](const method& m) { return call.member() == m.name; });
        if (found == std::ranges::end(methods))
            return call.createErrorReply(
                unknown_method_error,
                QStringLiteral("No member %1 in the interface %2").arg(call.member(), interface_name));
        if (call.signature() != found->signature)
            return call.createErrorReply(
                invalid_arguments_error,
                QStringLiteral("%1 takes (%2), not (%3)").arg(call.member(), found->signature, call.signature()));
        return std::nullopt;
    }

    QDBusMessage list_topics(const QDBusMessage& call) {
        QStringList names;
        for (const std::string& topic : service_->topics())
            names << qt::display_text(topic);
        return call.createReply(names);
    }

    QDBusMessage perform(const QDBusMessage& call, conversation_id id) {
        const auto argument = [&call](int index) { return call.arguments().value(index).toString().toStdString(); };
        if (call.member() == "Request") {
            const dde_reply reply = service_->request(id, from_utf8(argument(1)));
            return reply_to(call, reply.status, {QString::fromStdString(to_utf8(reply.data.c_str()))});
        }
        if (call.member() == "RequestPicture") {
            const dde_reply reply = service_->request_picture(id, from_utf8(argument(1)));
            return reply_to(call, reply.status, {QByteArray::fromStdString(reply.data)});
        }
        if (call.member() == "Poke")
            return reply_to(call, service_->poke(id, from_utf8(argument(1)), argument(2)));
        return reply_to(call, call.member() == "Execute" ? service_->execute(id, argument(1)) : dde_status::done);
    }

    void watch(const QString& client) {
        if (!clients_.watchedServices().contains(client))
            clients_.addWatchedService(client);
        // It may have left before the watch began.
        if (!bus_.interface()->isServiceRegistered(client))
            QMetaObject::invokeMethod(
                this, [this, client] { client_left(client); }, Qt::QueuedConnection);
    }

    void forget(std::vector<conversation>::iterator ended) {
        const conversation_id id = ended->id;
        conversations_.erase(ended);
        service_->disconnected(id);
    }

    void client_left(const QString& client) {
        clients_.removeWatchedService(client);
        const auto next = [&] { return std::ranges::find(conversations_, client, &conversation::client); };
        for (auto ended = next(); ended != conversations_.end(); ended = next())
            forget(ended);
    }

    QDBusConnection bus_;
    QDBusServiceWatcher clients_;
    dde_service* service_ = nullptr;
    std::vector<conversation> conversations_;
    int conversation_count_ = 0;
};

QPointer<bus_object> published;

// The object comes before the name, so that no call finds the name without it.
bool publish(QDBusConnection bus) {
    if (published)
        return true;
    auto object = std::make_unique<bus_object>(bus);
    if (!bus.registerVirtualObject(object_path, object.get()))
        return false;
    if (!bus.registerService(service_name)) {
        bus.unregisterObject(object_path);
        return false;
    }
    published = object.release();
    return true;
}

class bus_server final : public dde_server {
public:
    ~bus_server() override {
        if (published)
            published->set_service(nullptr);
    }

    void disconnect(conversation_id conversation) override {
        if (published)
            published->end(conversation);
    }
};

dde_status call_on_bus(const QDBusConnection& bus, std::string_view topic, std::string_view command) {
    QDBusMessage call = QDBusMessage::createMethodCall(service_name, object_path, interface_name,
                                                       command.empty() ? "Connect" : "Execute");
    call << qt::to_qt_path(topic);
    if (!command.empty())
        call << qt::to_qt_path(command);
    const QDBusMessage reply = bus.call(call);
    if (reply.errorName() == busy_error)
        return dde_status::busy;
    return reply.type() == QDBusMessage::ReplyMessage ? dde_status::done : dde_status::refused;
}

bool call_running_copy(std::string_view topic, std::string_view command) {
    constexpr int attempts = 100;
    constexpr std::chrono::milliseconds pause{100};
    const std::optional<QDBusConnection> bus = session_bus();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const dde_status status = bus ? call_on_bus(*bus, topic, command) : qt::call_local_instance(topic, command);
        if (status != dde_status::busy)
            return status == dde_status::done;
        std::this_thread::sleep_for(pause);
    }
    return false;
}

} // namespace

std::unique_ptr<dde_server> start_dde_server(dde_service& service) {
    const std::optional<QDBusConnection> bus = session_bus();
    if (!bus)
        return qt::serve_second_copies(service);
    if (!publish(*bus))
        return nullptr;
    published->set_service(&service);
    return std::make_unique<bus_server>();
}

bool claim_single_instance() {
    const std::optional<QDBusConnection> bus = session_bus();
    if (!bus)
        return qt::claim_local_instance();
    return publish(*bus) || !bus->interface()->isServiceRegistered(service_name);
}

bool connect_to_running_copy(std::string_view topic) {
    return call_running_copy(topic, {});
}

bool execute_in_running_copy(std::string_view topic, std::string_view command) {
    return call_running_copy(topic, command);
}

} // namespace solvane::platform
