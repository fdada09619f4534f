#include "Core/Inspection/ProcessInspection.h"

#include "Core/ShellWord.h"
#include "Platform/ProcessDetails.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

constexpr std::array secretWords = {u"KEY",    u"TOKEN",      u"SECRET", u"PASSWORD",
                                    u"PASSWD", u"CREDENTIAL", u"AUTH",   u"COOKIE"};

bool isSecretName(const QString& name) {
    return std::ranges::any_of(secretWords, [&name](const char16_t* word) {
        return name.contains(QStringView(word), Qt::CaseInsensitive);
    });
}

/// Returns whether a text is an address with a password: "scheme://user:password@host".
bool hasPassword(const QString& value) {
    static const QRegularExpression address(QStringLiteral("://[^/\\s:@]*:[^/\\s@]+@"));
    return value.contains(address);
}

} // namespace

QString ProcessInspection::shellLine(const QList<QByteArray>& arguments) {
    QStringList words;
    for (const QByteArray& argument : arguments)
        words.append(shellWord(QString::fromUtf8(argument)));
    return words.join(u' ');
}

ProcessInspection ProcessInspection::read(ProcessDetails& details, ListeningPorts& ports,
                                          const QList<ListeningSocket>& listening, qint32 pid) {
    ProcessInspection seen;
    seen.command = shellLine(details.commandLine(pid));
    seen.folder = QString::fromUtf8(details.workingDirectory(pid));
    seen.controlGroup = QString::fromUtf8(details.controlGroup(pid));
    if (const auto files = details.openFiles(pid, mostFiles)) {
        seen.fileCount = files->count;
        for (const QByteArray& file : files->first)
            seen.files.append(QString::fromUtf8(file));
    }
    const QList<quint64> sockets = ports.socketsOf(pid);
    for (const ListeningSocket& socket : listening) {
        if (sockets.contains(socket.id) && !seen.ports.contains(socket.port))
            seen.ports.append(socket.port);
    }
    std::ranges::sort(seen.ports);
    return seen;
}

EnvironmentVariable EnvironmentVariable::of(const QByteArray& entry) {
    const QString text = QString::fromUtf8(entry);
    EnvironmentVariable variable{.name = text.section(u'=', 0, 0), .value = text.section(u'=', 1)};
    variable.isSecret = isSecretName(variable.name) || hasPassword(variable.value);
    if (variable.isSecret)
        variable.value.clear();
    return variable;
}
