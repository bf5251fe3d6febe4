#include "Tool.h"

#include "AnsweringMessageBox.h"
#include "AnsweringPresenter.h"
#include "CommandError.h"
#include "CommandLine.h"
#include "JsonResult.h"
#include "MethodCall.h"
#include "MethodCatalog.h"
#include "OpenedConnections.h"

#include "platform/failure/Failure.h"
#include "platform/odbc/ConnectionString.h"
#include "schema/nkMySQL.h"

#include <unistd.h>

int Tool::run(const QStringList& words)
{
    try {
        const CommandLine line = CommandLine::parse(words);
        switch (line.command()) {
        case CommandLine::Command::Help:
            print(stdout, CommandLine::usage());
            return Done;
        case CommandLine::Command::Methods:
            print(stdout, MethodCatalog(nkMySQL::staticMetaObject).listing() + u'\n');
            return Done;
        case CommandLine::Command::Call:
            return call(line);
        }
    } catch (const CommandError& error) {
        print(stderr, QStringLiteral("tasquel: ") + error.message() + u'\n');
    }
    return CommandFailed;
}

int Tool::call(const CommandLine& line)
{
    try {
        return invoke(line);
    } catch (const Failure& failure) {
        // A failure the library did not report itself: the call did not end,
        // so there are no final values to print.
        print(stderr, QStringLiteral("tasquel: %1 failed\n  error %2: %3\n")
                          .arg(line.method())
                          .arg(failure.number())
                          .arg(ConnectionString::masked(failure.description())));
        return FailureReported;
    }
}

int Tool::invoke(const CommandLine& line)
{
    const auto policy = std::make_shared<AnswerPolicy>(line.answerPolicy().value_or(defaultPolicy()));
    installAnswering(policy);

    nkMySQL library;
    const MethodCatalog catalog(*library.metaObject());
    const MethodSignature& signature = catalog.resolve(line.method(), int(line.arguments().size()),
                                                       int(line.connectionStrings().size()));
    MethodCall call(signature, line.arguments());
    const OpenedConnections connections(line.connectionStrings());
    call.setConnections(connections);

    call.invoke(library);
    print(stdout, QString::fromUtf8(JsonResult::text(call)) + u'\n');
    return policy->failuresReported() > 0 ? FailureReported : Done;
}

void Tool::installAnswering(const std::shared_ptr<AnswerPolicy>& policy)
{
    ErrorPresenter::install(std::make_shared<AnsweringPresenter>(policy));
    MessageBoxService::install(std::make_shared<AnsweringMessageBox>(policy));
}

AnswerPolicy Tool::defaultPolicy()
{
    if (isatty(STDIN_FILENO))
        return AnswerPolicy::ask();
    return AnswerPolicy::always(MessageBoxService::Abort);
}

void Tool::print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}
