/*
 * Lays out a sunken frame holding four fixed-width navigation buttons around a centred caption
 * label. The label takes all the width the buttons leave, and caption() reads its text back for
 * the caption property.
 */
#include "startup/form/DataControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace Orvelin {

namespace {

QToolButton* navigationButton(const char* name, const QString& glyph, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(glyph);
    // Small glyphs on buttons as narrow as they are, so that the caption
    // keeps the middle even of a narrow control.
    QFont small = button->font();
    // The glyphs use 70% of the button's font, so a 10 point font gives 7 points.
    small.setPointSizeF(small.pointSizeF() * 0.7);
    button->setFont(small);
    // The width is the glyph's advance plus 4 pixels, so the two-character glyphs "|<" and ">|"
    // give wider buttons than "<" and ">".
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(glyph) + 4);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}

} // namespace

DataControl::DataControl(const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(new QLabel(caption, this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    row->addWidget(navigationButton("First", QStringLiteral("|<"), this));
    row->addWidget(navigationButton("Previous", QStringLiteral("<"), this));
    // Stretch 1 gives the caption every pixel the fixed-width buttons leave.
    row->addWidget(caption_, 1);
    row->addWidget(navigationButton("Next", QStringLiteral(">"), this));
    row->addWidget(navigationButton("Last", QStringLiteral(">|"), this));
}

QString DataControl::caption() const
{
    return caption_->text();
}

} // namespace Orvelin
