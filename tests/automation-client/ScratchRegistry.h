#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A class registry of a test's own: the user's file and the system's
// folder point into a scratch folder for as long as it lives, so nothing
// reads or writes the real registries.
class ScratchRegistry {
public:
    ScratchRegistry();
    ~ScratchRegistry();
    ScratchRegistry(const ScratchRegistry&) = delete;
    ScratchRegistry& operator=(const ScratchRegistry&) = delete;

    // The user's registry file.
    QString file() const;
    // Replaces the user's registry file with `text`.
    void write(const QByteArray& text) const;
    // Runs the library's own DllRegisterServer, as a registration command
    // does; the library stays loaded. False when it fails.
    static bool registerLibrary(const char* path);

private:
    QTemporaryDir folder_;
    QByteArray savedDataHome_;
    QByteArray savedDataDirs_;
    QByteArray savedRegistry_;
};
