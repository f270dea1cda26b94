#include "engine/report/ChildProcess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>

namespace qof::report {

ChildResult runChild(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments) {
    QStringList list;
    for (const auto& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess process;
    process.setProgram(QString::fromStdString(program.string()));
    process.setArguments(list);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);

    ChildResult result;
    if (QCoreApplication::instance() != nullptr) {
        QEventLoop loop;
        bool ended = false;
        QObject::connect(&process, &QProcess::finished, &loop, [&] {
            ended = true;
            loop.quit();
        });
        QObject::connect(&process, &QProcess::errorOccurred, &loop,
                         [&](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart) {
                                 ended = true;
                                 loop.quit();
                             }
                         });
        process.start();
        if (!ended) {
            loop.exec();
        }
        // The application quitting ends every event loop, this one too; the child (a viewer
        // the user still reads, a spooler submitting) is waited for rather than killed.
        if (!ended) {
            process.waitForFinished(-1);
        }
    } else {
        process.start();
        process.waitForFinished(-1);
    }
    if (process.error() == QProcess::FailedToStart) {
        return result;
    }
    result.started = true;
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    return result;
}

} // namespace qof::report
