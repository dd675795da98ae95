// dde_client: a DDE client that stays on the session bus, so that the server keeps its conversations. Each line of
// standard input is a member of org.solvane.DDE and its arguments, separated by tabs, in which \t, \r, \n and \\ stand
// for a tab, a carriage return, a line feed and a backslash; each answer is one line of standard output: the text
// returned, "()" for none, or the last word of the error's name. It leaves at the end of its input, without saying
// goodbye. Its first line is its own name on the bus.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

std::string answer_of(const QDBusMessage& reply) {
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorName().section('.', -1).toStdString();
    if (reply.arguments().isEmpty())
        return "()";
    return reply.arguments().front().toString().toStdString();
}

QString unescaped(const QString& argument) {
    QString text;
    for (qsizetype at = 0; at < argument.size(); ++at) {
        const QChar next = at + 1 < argument.size() ? argument[at + 1] : QChar();
        if (argument[at] != '\\' || QStringLiteral("trn\\").indexOf(next) < 0) {
            text += argument[at];
            continue;
        }
        text += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
        ++at;
    }
    return text;
}

QDBusMessage call_of(const QString& line) {
    const QStringList fields = line.split('\t');
    QDBusMessage call = QDBusMessage::createMethodCall("org.solvane.dirorad", "/org/solvane/dirorad", "org.solvane.DDE",
                                                       fields.front());
    for (const QString& argument : fields.mid(1))
        call << unescaped(argument);
    return call;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return 1;
    std::cout << bus.baseService().toStdString() << std::endl;
    for (std::string line; std::getline(std::cin, line);)
        std::cout << answer_of(bus.call(call_of(QString::fromStdString(line)))) << std::endl;
    return 0;
}
