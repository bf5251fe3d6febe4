#pragma once

#include <QString>

namespace Tasquel {

// The text the driver manager is given for a caller's connection string.
// Drivers differ in what they make of a final ";" (some take an empty pair
// and fail), and some driver managers skip FILEDSN on one of their entries,
// so the file's keys are read here; text is read back as UTF-8, so that
// character set is fixed last, where the driver takes it over any other.
class DriverConnectString {
public:
    // `text` as the driver manager takes it, with the user and password,
    // where given, added as UID and PWD.
    static QString forConnection(const QString& text, const QString& userId = {}, const QString& password = {});

    // `text` with the keys of the file data source it names (FILEDSN) that
    // it does not set itself; unchanged without FILEDSN or when the file
    // cannot be read (the driver manager then says what is wrong).
    static QString withFileDataSource(const QString& text);
};

} // namespace Tasquel
