/*
 * Draws and measures wrapped cell texts with Qt's word-or-anywhere wrapping, and leaves every
 * other cell to the standard delegate. wraps() picks the cells, while textOption() and textRect()
 * give the wrapping and the text area. paint() draws into that area and sizeHint() measures with
 * the same settings, so the height kept for a row matches the lines painted in it.
 */
#include "platform/tasquel/grid/WrapAnywhereDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace Tasquel {

namespace {

const QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// The height of `text` laid out in lines of `width` pixels.
qreal laidOutHeight(const QString& text, const QFont& font, const QTextOption& wrapping, int width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    qreal height = 0;
    // Each line gets the full width before its height is read; the layout breaks the text as it
    // goes, and the loop ends after the last line.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

bool WrapAnywhereDelegate::wraps(const QStyleOptionViewItem& option)
{
    // Empty texts need no wrapping, so they keep the standard look and size.
    return option.features.testFlag(QStyleOptionViewItem::WrapText) && !option.text.isEmpty();
}

QTextOption WrapAnywhereDelegate::textOption(const QStyleOptionViewItem& option)
{
    QTextOption wrapping(option.displayAlignment);
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return wrapping;
}

// The cell less the margins the style keeps round item texts.
QRect WrapAnywhereDelegate::textRect(const QStyleOptionViewItem& option)
{
    // paint and sizeHint both take this area, so the width a text is measured at is the width it
    // is drawn at.
    const int margin = styleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return option.rect.adjusted(margin, 0, -margin, 0);
}

void WrapAnywhereDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (!wraps(cell)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = cell.text;
    // The style draws the background, selection and focus without any text, and the text is drawn
    // below with the anywhere wrapping instead of the style's own.
    cell.text.clear();
    styleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    const bool enabled = cell.state.testFlag(QStyle::State_Enabled);
    const QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
    const QPalette::ColorRole role =
        cell.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    // Clipping keeps a text taller than its row from spilling into the next row.
    painter->setClipRect(cell.rect);
    painter->drawText(QRectF(textRect(cell)), text, textOption(cell));
    painter->restore();
}

QSize WrapAnywhereDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Until the view knows the column width there is nothing to wrap to, so the one-line hint
    // stands.
    if (!wraps(cell) || cell.rect.width() <= 0)
        return size;
    // The one-line hint holds one line and the cell's margins.
    const int margins = size.height() - QFontMetrics(cell.font).height();
    const qreal height = laidOutHeight(cell.text, cell.font, textOption(cell), textRect(cell).width());
    // Example: a one-line hint of 22 with a 16-pixel font gives margins of 6; three laid-out lines
    // of 16 then give max(22, 48 + 6) = 54.
    size.setHeight(qMax(size.height(), int(std::ceil(height)) + margins));
    return size;
}

} // namespace Tasquel
