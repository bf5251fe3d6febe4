#pragma once

#include <QString>

namespace Tasquel {

// The per-user store of texts addressed by application name, section and
// key. Each application name has an INI file of its own in the user's
// configuration folder.
class SettingsStore {
public:
    static QString GetSetting(const QString& application, const QString& section, const QString& key,
                              const QString& defaultValue = QString());
    static void SaveSetting(const QString& application, const QString& section, const QString& key,
                            const QString& value);
    static void DeleteSection(const QString& application, const QString& section);

    // Where the texts of `application` are kept.
    static QString fileFor(const QString& application);
};

} // namespace Tasquel
