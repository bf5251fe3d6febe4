#include "platform/pendrix/dialogs/FontSizeField.h"

#include <QApplication>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace Pendrix {

namespace {

// Up to three digits of whole points and one of tenths, "." or "," between.
const QRegularExpression& sizeForm()
{
    static const QRegularExpression form(QStringLiteral(R"(^(\d{0,3})(?:[.,](\d?))?$)"));
    return form;
}

// Lets the user type what is, or may become, a size the record carries:
// "10." and "" are on their way; "10.25", "600" and "abc" are refused.
class SizeValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (FontSizeField::tenthsOf(input))
            return Acceptable;
        const QRegularExpressionMatch parts = sizeForm().match(input);
        if (!parts.hasMatch())
            return Invalid;
        const int tenths = parts.captured(1).toInt() * 10 + parts.captured(2).toInt();
        return tenths > FontSizeField::MaxTenths ? Invalid : Intermediate;
    }
};

QString shownSize(int tenths)
{
    const QString whole = QString::number(tenths / 10);
    return tenths % 10 ? whole + u'.' + QString::number(tenths % 10) : whole;
}

} // namespace

FontSizeField::FontSizeField(QFontDialog& picker, QLineEdit* sample)
    : QObject(&picker), edit_(sizeEdit(picker)), sample_(sample)
{
    if (!edit_)
        return;
    edit_->setObjectName(QStringLiteral("fontSizeEdit"));
    edit_->setValidator(new SizeValidator(edit_));
    text_ = edit_->text();
    tenths_ = tenthsOf(text_).value_or(0);
    // Connected after the picker's own handler, so it runs once the picker
    // has set its sample to the whole size it understood.
    connect(edit_, &QLineEdit::textChanged, this, &FontSizeField::takeText);
    // The picker rebuilds the sample, and silently refills the field with
    // its whole size, when the family, style or effects change; both are
    // put back once it is done.
    connect(&picker, &QFontDialog::currentFontChanged, this, &FontSizeField::restoreText, Qt::QueuedConnection);
}

// The picker names none of its fields; its size field is the one line edit
// a label points at that the user may type in (the family and style fields
// are read-only and their labels point at their lists).
QLineEdit* FontSizeField::sizeEdit(QFontDialog& picker)
{
    for (const QLabel* label : picker.findChildren<QLabel*>()) {
        auto* edit = qobject_cast<QLineEdit*>(label->buddy());
        if (edit && !edit->isReadOnly())
            return edit;
    }
    return nullptr;
}

std::optional<int> FontSizeField::tenthsOf(const QString& text)
{
    const QRegularExpressionMatch parts = sizeForm().match(text);
    if (!parts.hasMatch() || parts.captured(1).isEmpty() || (parts.hasCaptured(2) && parts.captured(2).isEmpty()))
        return std::nullopt;
    const int tenths = parts.captured(1).toInt() * 10 + parts.captured(2).toInt();
    if (tenths < MinTenths || tenths > MaxTenths)
        return std::nullopt;
    return tenths;
}

void FontSizeField::setPoints(double points)
{
    if (!edit_)
        return;
    // A size beyond the field's limits starts at the nearest it holds.
    const int tenths = std::clamp(int(std::lround(points * 10)), MinTenths, MaxTenths);
    const QString text = shownSize(tenths);
    edit_->setText(text);
    takeText(text);
}

QFont FontSizeField::applied(QFont font) const
{
    if (edit_ && tenths_ > 0)
        font.setPointSizeF(tenths_ / 10.0);
    return font;
}

bool FontSizeField::holdsASize() const
{
    return !edit_ || tenthsOf(text_);
}

void FontSizeField::refuse()
{
    QApplication::beep();
    if (edit_) {
        edit_->setFocus(Qt::OtherFocusReason);
        edit_->selectAll();
    }
}

void FontSizeField::takeText(const QString& text)
{
    text_ = text;
    if (const std::optional<int> tenths = tenthsOf(text))
        tenths_ = *tenths;
    showInSample();
}

void FontSizeField::restoreText()
{
    if (edit_ && edit_->text() != text_) {
        const QSignalBlocker quiet(edit_);
        edit_->setText(text_);
    }
    showInSample();
}

void FontSizeField::showInSample()
{
    if (!sample_ || tenths_ <= 0)
        return;
    QFont font = sample_->font();
    if (font.pointSizeF() != tenths_ / 10.0) {
        font.setPointSizeF(tenths_ / 10.0);
        sample_->setFont(font);
    }
}

} // namespace Pendrix
