#pragma once

#include <QStyledItemDelegate>
#include <QTextOption>

namespace Tasquel {

// Draws cell texts, when the view wraps them, at word boundaries and inside
// a word where the word alone is wider than the column: a long text without
// spaces (a connection string, a statement) is then shown whole in its
// fixed-width column instead of being cut off. Rows sized to their contents
// grow to hold every line.
class WrapAnywhereDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static bool wraps(const QStyleOptionViewItem& option);
    static QTextOption textOption(const QStyleOptionViewItem& option);
    static QRect textRect(const QStyleOptionViewItem& option);
};

} // namespace Tasquel
