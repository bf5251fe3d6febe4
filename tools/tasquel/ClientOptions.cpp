#include "ClientOptions.h"

#include "CommandError.h"
#include "OptionFile.h"

namespace Tasquel::Cli {

bool ClientOptions::readFlag(const QString& word)
{
    if (word == QLatin1String("--password-prompt"))
        passwordPrompt_ = true;
    else if (word == QLatin1String("--no-defaults"))
        noDefaults_ = true;
    else
        return false;
    return true;
}

bool ClientOptions::readOption(const QString& option, const QString& value)
{
    // The password never stands on the command line, where every user of
    // the machine can read it.
    if (option == QLatin1String("--password")) {
        throw CommandError(QStringLiteral("--password: a password on the command line could be read by every user "
                                          "of this machine; give it with --password-prompt, --password-env, "
                                          "--password-file or ~/.my.cnf"));
    }
    // As with the MariaDB client, an option given twice takes its last value.
    const QString name = option.mid(2);
    if (!option.startsWith(QLatin1String("--")) || !commandLine_.set(name, value, option))
        return false;
    if (name == QLatin1String("port"))
        commandLine_.portMeansTcp = true;
    return true;
}

std::optional<QString> ClientOptions::connectionString(bool ownPassword) const
{
    const ServerAddress defaults =
        noDefaults_ ? ServerAddress() : OptionFile::readClientSection(OptionFile::userFile(), !ownPassword);
    const ServerAddress address = commandLine_.over(defaults);
    if (address.isEmpty())
        return std::nullopt;
    return address.connectionString();
}

} // namespace Tasquel::Cli
