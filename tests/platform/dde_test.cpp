// The DDE server on a bus of its own: what it answers where the answer is larger than a bus message can carry.
#include "platform/dde.h"

#include "support/run_tool.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <sstream>

namespace solvane::platform {
namespace {

// An item's name is the size of the picture that it asks for; its text is the item itself, but for "euros": so many
// euro signs, of one byte each here and three on the bus, that the text is longer than a message may be.
class sized_service final : public dde_service {
public:
    static constexpr std::size_t euros = 45'000'000;
    static constexpr char euro_sign = '\x80';

    std::vector<std::string> topics() override { return {"System", "Open"}; }
    dde_status connect(conversation_id /*conversation*/, const std::string& /*topic*/) override {
        return dde_status::done;
    }
    void disconnected(conversation_id /*conversation*/) override {}
    dde_reply request(conversation_id /*conversation*/, const std::string& item) override {
        return {dde_status::done, item == "euros" ? std::string(euros, euro_sign) : item};
    }
    dde_reply request_picture(conversation_id /*conversation*/, const std::string& item) override {
        return {dde_status::done, std::string(std::stoul(item), 'x')};
    }
    dde_status poke(conversation_id /*conversation*/, const std::string& /*item*/,
                    const std::string& /*data*/) override {
        return dde_status::done;
    }
    dde_status execute(conversation_id /*conversation*/, const std::string& /*command*/) override {
        return dde_status::done;
    }
};

// A session bus for this test alone, which the server finds as a desktop's.
class bus_of_its_own : public ::testing::Test {
protected:
    bus_of_its_own() {
        std::istringstream started(test::run_tool("dbus-daemon --session --fork --print-address=1 --print-pid=1"));
        std::getline(started, address_);
        started >> daemon_;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
        server_ = start_dde_server(service_);
    }

    ~bus_of_its_own() override {
        server_.reset();
        ::kill(daemon_, SIGTERM);
    }

    // Each call is a client of its own: the bus library stops reading for a client that holds a message of 63 MB
    // more, and Qt does not start it again. The server answers on this thread, so the loop turns while the client
    // waits.
    QDBusMessage call(const QString& member, const QVariantList& arguments) {
        const QString name = QStringLiteral("client %1").arg(++clients_);
        QDBusMessage reply;
        {
            const QDBusConnection client = QDBusConnection::connectToBus(QString::fromStdString(address_), name);
            QDBusMessage message = QDBusMessage::createMethodCall("org.solvane.dirorad", "/org/solvane/dirorad",
                                                                  "org.solvane.DDE", member);
            message.setArguments(arguments);
            const QDBusPendingCall pending = client.asyncCall(message);
            while (!pending.isFinished())
                QCoreApplication::processEvents(QEventLoop::AllEvents, event_wait);
            reply = pending.reply();
        }
        QDBusConnection::disconnectFromBus(name);
        return reply;
    }

    static constexpr int event_wait = 10; // ms

    std::string address_;
    pid_t daemon_ = 0;
    sized_service service_;
    std::unique_ptr<dde_server> server_;
    int clients_ = 0;
};

constexpr qsizetype longest_array = qsizetype{1} << 26;

// Sent, the text would end the server's connection to the bus.
TEST_F(bus_of_its_own, a_text_longer_than_a_message_may_be_is_refused_and_the_next_call_is_answered) {
    ASSERT_TRUE(server_);
    EXPECT_EQ(call("Request", {"System", "euros"}).errorName(), "org.solvane.DDE.Error.Refused");
    EXPECT_EQ(call("Request", {"System", "a"}).arguments().value(0).toString(), "a");
}

// The bus library would end the program that appended the longer one.
TEST_F(bus_of_its_own, a_picture_longer_than_an_array_may_be_is_refused_and_the_next_call_is_answered) {
    ASSERT_TRUE(server_);
    const QDBusMessage refused = call("RequestPicture", {"System", QString::number(longest_array + 1)});
    EXPECT_EQ(refused.errorName(), "org.solvane.DDE.Error.Refused");
    EXPECT_EQ(call("Request", {"System", "a"}).arguments().value(0).toString(), "a");

    const QDBusMessage longest = call("RequestPicture", {"System", QString::number(longest_array)});
    EXPECT_EQ(longest.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(longest.arguments().value(0).toByteArray().size(), longest_array);
    EXPECT_EQ(call("Topics", {}).arguments().value(0).toStringList(), QStringList({"System", "Open"}));
}

// The bus library would stop reading the server's connection for good after a call of 63 MB or more.
TEST_F(bus_of_its_own, a_call_larger_than_the_bus_library_holds_at_once_leaves_the_server_answering) {
    ASSERT_TRUE(server_);
    constexpr qsizetype larger_than_held = qsizetype{70} << 20;
    EXPECT_EQ(call("Poke", {"System", "a", QString(larger_than_held, '5')}).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(call("Request", {"System", "a"}).arguments().value(0).toString(), "a");
    EXPECT_EQ(call("Poke", {"System", "a", QString(larger_than_held, '6')}).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(call("Topics", {}).arguments().value(0).toStringList(), QStringList({"System", "Open"}));
}

} // namespace
} // namespace solvane::platform
