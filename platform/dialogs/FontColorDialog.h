#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QLabel;
class QPushButton;

namespace Pendrix {

// Qt's font dialog has no text colour. This dialog holds Qt's font picker
// and, beneath it, a colour button that opens the colour dialog; the sample
// text shows the chosen colour.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseColor();

    QFontDialog* fonts_;
    QLabel* colorLabel_;
    QPushButton* colorButton_;
    QColor color_;
};

} // namespace Pendrix
