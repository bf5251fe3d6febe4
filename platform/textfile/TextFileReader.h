#pragma once

#include <QString>

// Reads a text file whole as 8-bit text in the user's locale encoding, line
// breaks unchanged. Failures carry the system's description.
class TextFileReader {
public:
    static QString readAll(const QString& path);
};
