#pragma once

#include "pendrix/FileDialogSettings.h"
#include "pendrix/OPENFILENAME.h"

#include <QByteArray>
#include <optional>

namespace Pendrix {

// The control's one file-dialog record with the texts it points at. It
// lives as long as the control and keeps the values of the last dialog
// until the next preparation refills it.
class FileDialogRecord {
public:
    // The sizes of the file and title buffers, in bytes.
    //@{
    static constexpr int FileBufferSize = 255;
    static constexpr int TitleBufferSize = 255;
    //@}
    // The filter's length is counted in 16 bits.
    static constexpr qsizetype LongestFilter = 32767;

    FileDialogRecord() = default;
    FileDialogRecord(const FileDialogRecord&) = delete;
    FileDialogRecord& operator=(const FileDialogRecord&) = delete;

    // Fills every field the control sets. A file name over 255 characters
    // fails as an invalid argument, a filter over 32,767 characters as an
    // overflow; nothing is shown then.
    void prepare(const FileDialogSettings& settings);

    // The record to hand to the dialog, once prepared.
    OPENFILENAME& record() { return record_; }

    // The texts before the first NUL of the file and title buffers; none
    // when a buffer holds no NUL.
    //@{
    std::optional<QString> chosenFile() const;
    std::optional<QString> chosenTitle() const;
    //@}

private:
    void prepareFileBuffer(const QString& fileName);
    void prepareFilter(const QString& filter);

    OPENFILENAME record_;
    QByteArray defaultExt_;
    QByteArray initialDir_;
    QByteArray file_;
    QByteArray fileTitle_;
    QByteArray filter_;
    QByteArray title_;
};

} // namespace Pendrix
