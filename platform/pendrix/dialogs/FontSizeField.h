#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

class QFont;
class QFontDialog;
class QLineEdit;

namespace Pendrix {

// The size field of Qt's font picker, taught the sizes the font-dialog
// record carries: its size is in tenths of a point, so "10.5" is 10.5 pt.
// Qt's own field takes whole points only and would read "10.5" as 105; the
// picker still works in whole points inside, so this keeps the field's
// text and the sample at the size typed whenever the picker resets them.
class FontSizeField : public QObject {
public:
    // In tenths: from 1 pt, below which the control's size in whole points
    // would read 0, no size at all, to the 512 pt that Qt's field allowed.
    static constexpr int MinTenths = 10;
    static constexpr int MaxTenths = 5120;

    FontSizeField(QFontDialog& picker, QLineEdit* sample);

    // Whether the picker has the field this works on.
    bool found() const { return !edit_.isNull(); }
    // Shows a size, rounded to tenths of a point, in the field and sample.
    void setPoints(double points);
    // Whether the field's text is a size a record carries; the dialog is not
    // confirmed while it is not ("", "10.", "0.5").
    bool holdsASize() const;
    // Tells the user the field's text is no size and puts him back in it.
    void refuse();
    // The font at the last size the field held that a record can carry.
    QFont applied(QFont font) const;

    // The size a text stands for, in tenths; none when a record cannot
    // carry it (more than one decimal, outside the limits, not a number).
    static std::optional<int> tenthsOf(const QString& text);

private:
    static QLineEdit* sizeEdit(QFontDialog& picker);
    void takeText(const QString& text);
    void restoreText();
    void showInSample();

    QPointer<QLineEdit> edit_;
    QPointer<QLineEdit> sample_;
    QString text_;
    int tenths_ = 0;
};

} // namespace Pendrix
