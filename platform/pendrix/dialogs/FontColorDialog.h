#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointer>

class QFontDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Pendrix {

class FontSizeField;

// Qt's font dialog has no text colour. This dialog holds Qt's font picker
// and, beneath it, a colour button that opens the colour dialog; the sample
// text shows the chosen colour. Sizes go in tenths of a point.
class FontColorDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontColorDialog(QWidget* owner);

    void setCurrentFont(const QFont& font);
    QFont currentFont() const;
    void setColor(const QColor& color);
    QColor color() const { return color_; }
    // Underline, strike-out and colour.
    void setEffectsShown(bool shown);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void embedPicker();
    void layOut();
    void warnOfMissingParts() const;
    void chooseColor();
    void watchButtons();
    bool confirmsOnEnter(QObject* watched, QEvent* event);

    QFontDialog* fonts_;
    QPointer<QLineEdit> sample_;
    FontSizeField* size_;
    QLabel* colorLabel_;
    QPushButton* colorButton_;
    QColor color_;
    // Whether the user put the focus on the button that has it.
    bool buttonChosen_ = false;
};

} // namespace Pendrix
