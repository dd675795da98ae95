// One copy without a bus. A call is one packet, the topic and the command with a NUL between; the reply is its status.
#include "platform/qt/local_instance.h"

#include "platform/files.h"
#include "platform/qt/dispatch.h"
#include "platform/qt/toolkit.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace solvane::platform::qt {

namespace {

constexpr std::size_t longest_packet = 1 << 16;
constexpr std::chrono::seconds wait_for_call{1};
constexpr timeval wait_for_reply{.tv_sec = 25, .tv_usec = 0};
// Callers that have connected and not yet been heard. A flood of silent ones pushes out the oldest of them, so that it
// holds no more memory or descriptors than these, and a copy that calls at once is still heard.
constexpr std::size_t most_waiting_callers = 16;

class descriptor {
public:
    descriptor() = default;
    explicit descriptor(int number) : number_(number) {}
    descriptor(descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

    descriptor& operator=(descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }

    ~descriptor() {
        if (is_open())
            ::close(number_);
    }

    [[nodiscard]] bool is_open() const { return number_ >= 0; }
    [[nodiscard]] int get() const { return number_; }

private:
    int number_ = -1;
};

// Named through its open folder, since an address has room for only a hundred bytes.
class socket_address {
public:
    socket_address() : folder_(::open(transfer_directory().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
        const std::string name = "/proc/self/fd/" + std::to_string(folder_.get()) + "/instance.socket";
        name.copy(address_.sun_path, sizeof address_.sun_path - 1);
    }

    [[nodiscard]] const char* path() const { return address_.sun_path; }
    [[nodiscard]] const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }

private:
    descriptor folder_;
    sockaddr_un address_{.sun_family = AF_UNIX, .sun_path = {}};
};

struct instance_claim {
    descriptor lock;
    descriptor listener;
};

instance_claim claim;

descriptor start_listening() {
    descriptor listener(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const socket_address address;
    ::unlink(address.path());
    const bool listens =
        ::bind(listener.get(), address.get(), sizeof(sockaddr_un)) == 0 && ::listen(listener.get(), SOMAXCONN) == 0;
    return listens ? std::move(listener) : descriptor();
}

bool send_packet(const descriptor& peer, std::string_view packet) {
    return ::send(peer.get(), packet.data(), packet.size(), MSG_NOSIGNAL) >= 0;
}

// Empty when none comes.
std::string receive_packet(const descriptor& peer, const timeval& patience) {
    ::setsockopt(peer.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string packet(longest_packet, '\0');
    const ssize_t size = ::recv(peer.get(), packet.data(), packet.size(), 0);
    packet.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return packet;
}

// Of a caller whose packet has arrived, or who has hung up; none when nothing has come yet. A packet longer than any
// call comes back empty, since cut short it could read as another call.
std::optional<std::string> take_packet(const descriptor& peer) {
    std::string packet(longest_packet, '\0');
    const ssize_t size = ::recv(peer.get(), packet.data(), packet.size(), MSG_DONTWAIT | MSG_TRUNC);
    if (size < 0 && (errno == EAGAIN || errno == EINTR))
        return std::nullopt;
    const bool whole = size > 0 && static_cast<std::size_t>(size) <= packet.size();
    packet.resize(whole ? static_cast<std::size_t>(size) : 0);
    return packet;
}

// Whether its packet has arrived, or it has hung up: either way it is heard at the next turn of the loop.
bool has_spoken(const descriptor& peer) {
    pollfd state{.fd = peer.get(), .events = POLLIN, .revents = 0};
    return ::poll(&state, 1, 0) > 0;
}

dde_status perform(dde_service& service, std::string_view packet) {
    static int conversation_count = 0;
    const std::optional<local_call> call = read_call_packet(packet);
    if (!call)
        return dde_status::refused;

    const auto id = static_cast<conversation_id>(++conversation_count);
    dde_status status = service.connect(id, call->topic);
    if (status != dde_status::done)
        return status;
    if (!call->command.empty())
        status = service.execute(id, call->command);
    service.disconnected(id);
    return status;
}

// Each caller is heard when its packet arrives, so that one that says nothing holds up neither the window nor the
// others; it is dropped when its time is up. The places for callers are made once, since objects that Qt is done with
// are deleted only when the main loop turns, and a dialog may hold it up while callers come and go.
class socket_server final : public dde_server {
public:
    explicit socket_server(dde_service& service)
        : service_(service), calls_(new QSocketNotifier(claim.listener.get(), QSocketNotifier::Read, qApp)) {
        QObject::connect(calls_, &QSocketNotifier::activated, [this] { admit_callers(); });
        for (std::size_t place = 0; place < places_.size(); ++place)
            prepare(place);
    }

    ~socket_server() override {
        if (calls_) {
            calls_->setEnabled(false);
            retire(calls_);
        }
        for (waiting_caller& caller : places_) {
            take(caller);
            retire(caller.readable);
            retire(caller.deadline);
        }
    }

    // No conversation outlasts its one call.
    void disconnect(conversation_id /*conversation*/) override {}

private:
    struct waiting_caller {
        descriptor peer;
        int arrival = 0;
        QPointer<QSocketNotifier> readable;
        QPointer<QTimer> deadline;
    };

    void prepare(std::size_t place) {
        waiting_caller& caller = places_[place];
        caller.readable = new QSocketNotifier(QSocketNotifier::Read, qApp);
        QObject::connect(caller.readable, &QSocketNotifier::activated, [this, place] { hear(place); });
        caller.deadline = new QTimer(qApp);
        caller.deadline->setSingleShot(true);
        QObject::connect(caller.deadline, &QTimer::timeout, [this, place] { take(places_[place]); });
    }

    // A few at a time, so that a flood leaves room for the rest of the event loop.
    void admit_callers() {
        for (std::size_t admitted = 0; admitted < places_.size(); ++admitted) {
            waiting_caller* const place = place_for_caller();
            if (place == nullptr)
                return;
            descriptor peer(::accept4(claim.listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!peer.is_open())
                return;
            wait_for(*place, std::move(peer));
        }
    }

    // A free place, or else that of the silent caller who has waited longest. A caller whose call has arrived is
    // heard before anyone is pushed out: while every place holds one, there is none, and the next caller waits to be
    // accepted.
    waiting_caller* place_for_caller() {
        waiting_caller* oldest = nullptr;
        for (waiting_caller& caller : places_) {
            if (!caller.peer.is_open())
                return &caller;
            if (!has_spoken(caller.peer) && (oldest == nullptr || caller.arrival < oldest->arrival))
                oldest = &caller;
        }
        return oldest;
    }

    void wait_for(waiting_caller& place, descriptor peer) {
        take(place);
        place.peer = std::move(peer);
        place.arrival = ++arrival_count_;
        if (place.readable && place.deadline) {
            place.readable->setSocket(place.peer.get());
            place.readable->setEnabled(true);
            place.deadline->start(wait_for_call);
        }
    }

    // Frees the place. The caller is closed when the result goes out of scope.
    descriptor take(waiting_caller& caller) {
        if (caller.readable)
            caller.readable->setEnabled(false);
        if (caller.deadline)
            caller.deadline->stop();
        return std::move(caller.peer);
    }

    // The call may turn the event loop, and even end this server: the caller leaves its place first.
    void hear(std::size_t place) {
        const std::optional<std::string> call = take_packet(places_[place].peer);
        if (!call)
            return;
        dde_service& service = service_;
        const descriptor caller = take(places_[place]);
        send_packet(caller, std::string(1, static_cast<char>(perform(service, *call))));
    }

    dde_service& service_;
    QPointer<QSocketNotifier> calls_;
    std::array<waiting_caller, most_waiting_callers> places_;
    int arrival_count_ = 0;
};

} // namespace

std::optional<local_call> read_call_packet(std::string_view packet) {
    const std::size_t topic_end = packet.find('\0');
    if (topic_end == 0 || topic_end == std::string_view::npos)
        return std::nullopt;
    const std::string_view command = packet.substr(topic_end + 1);
    if (command.find('\0') != std::string_view::npos)
        return std::nullopt;
    return local_call{std::string(packet.substr(0, topic_end)), std::string(command)};
}

bool claim_local_instance() {
    claim = {};
    const std::string folder = transfer_directory();
    if (folder.empty())
        return true;
    claim.lock =
        descriptor(::open(join_path(folder, "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (::flock(claim.lock.get(), LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    claim.listener = start_listening();
    return true;
}

std::unique_ptr<dde_server> serve_second_copies(dde_service& service) {
    if (!claim.listener.is_open())
        return nullptr;
    ensure_application();
    return std::make_unique<socket_server>(service);
}

dde_status call_local_instance(std::string_view topic, std::string_view command) {
    const descriptor first_copy(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    // It may have taken the lock only a moment ago.
    if (::connect(first_copy.get(), socket_address().get(), sizeof(sockaddr_un)) != 0)
        return dde_status::busy;
    if (!send_packet(first_copy, std::string(topic).append(1, '\0').append(command)))
        return dde_status::refused;
    const std::string reply = receive_packet(first_copy, wait_for_reply);
    return reply.empty() ? dde_status::refused : static_cast<dde_status>(reply.front());
}

} // namespace solvane::platform::qt
