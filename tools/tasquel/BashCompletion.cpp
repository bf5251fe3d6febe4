/*
 * Builds the completion script as text: one case arm per command, setting the options CommandHelp
 * lists for it, spliced with the command names into a fixed bash template.
 */
#include "BashCompletion.h"

#include "CommandHelp.h"

#include <QStringList>

namespace Tasquel::Cli {

QString BashCompletion::script()
{
    QStringList cases;
    for (const QString& command : CommandHelp::commandNames()) {
        // help has its own arm in the template, which completes a command name as its second word.
        if (command == QLatin1String("help"))
            continue;
        const QString options = CommandHelp::optionNames(command).join(u' ');
        // E.g. "        sync) options='--odbc --dest-odbc ...' ;;", offered by the template for
        // words starting with "-".
        cases.append(QStringLiteral("        %1) options='%2' ;;").arg(command, options));
    }
    const QString commands = CommandHelp::commandNames().join(u' ');
    // %1, the command list, appears twice and both are filled; the first word completes from
    // commands, --help and --version, later words from the arm's options or from file names.
    return QStringLiteral(
               "# bash completion for tasquel; made by `tasquel --bash-completion`.\n"
               "_tasquel()\n"
               "{\n"
               "    local current=${COMP_WORDS[COMP_CWORD]}\n"
               "    local options=''\n"
               "    COMPREPLY=()\n"
               "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
               "        COMPREPLY=($(compgen -W '%1 --help --version' -- \"$current\"))\n"
               "        return 0\n"
               "    fi\n"
               "    case ${COMP_WORDS[1]} in\n"
               "        help)\n"
               "            [ \"$COMP_CWORD\" -eq 2 ] && COMPREPLY=($(compgen -W '%1' -- \"$current\"))\n"
               "            return 0 ;;\n"
               "%2\n"
               "    esac\n"
               "    if [[ $current == -* ]]; then\n"
               "        COMPREPLY=($(compgen -W \"$options\" -- \"$current\"))\n"
               "    else\n"
               "        COMPREPLY=($(compgen -f -- \"$current\"))\n"
               "    fi\n"
               "    return 0\n"
               "}\n"
               "complete -o filenames -F _tasquel tasquel\n")
        .arg(commands, cases.join(u'\n'));
}

} // namespace Tasquel::Cli
