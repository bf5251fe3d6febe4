/*
 * Lists the stored properties the control's class declares beyond QWidget's, one row each, with
 * four columns: the name, an editable current value, and the values read before and after the last
 * call. An edit in the value column goes through the dispatch layer, which may refuse it and emit
 * refused with a message. After each write the value column is read again from the control.
 * Callers must call showBefore before a call and showAfter after it, because showAfter marks rows
 * whose two texts differ.
 */
#include "PropertyTable.h"

#include "pendrix/DialogDispatch.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace {

// Flags read best in hexadecimal; other numbers as they are.
QString display(const QMetaProperty& property, const QVariant& value)
{
    if (property.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Enumerations come after the boolean check. The "flags" property is padded to eight hex
    // digits and upper-cased, then its 'X' is restored: 255 becomes "0x000000FF".
    if (property.isEnumType()) {
        const int number = value.toInt();
        return qstrcmp(property.name(), "flags") == 0
                   ? QStringLiteral("0x%1").arg(quint32(number), 8, 16, QLatin1Char('0')).toUpper().replace(u'X', u'x')
                   : QString::number(number);
    }
    // RGBResult gets six digits, so 0x0000FF shows as "0x0000FF".
    if (qstrcmp(property.name(), "RGBResult") == 0)
        return QStringLiteral("0x%1").arg(quint32(value.toInt()), 6, 16, QLatin1Char('0')).toUpper().replace(u'X', u'x');
    return value.toString();
}

// What the value column edits: numbers for numbers and enumerations, so
// that Qt offers a spin box, a choice for booleans, a line for texts.
QVariant editable(const QMetaProperty& property, const QVariant& value)
{
    return property.isEnumType() ? QVariant(value.toInt()) : value;
}

} // namespace

PropertyTable::PropertyTable(QObject* control, QWidget* parent) : QTableWidget(parent), control_(control)
{
    const QMetaObject* meta = control->metaObject();
    // Starting at QWidget's property count skips the inherited widget properties, assuming the
    // control's meta-object lists them first.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        if (meta->property(i).isStored())
            properties_.append(meta->property(i));
    setColumnCount(4);
    setRowCount(int(properties_.size()));
    setHorizontalHeaderLabels({tr("Property"), tr("Value (edit to set)"), tr("Before last call"),
                               tr("After last call")});
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(Name, QHeaderView::ResizeToContents);
    for (int row = 0; row < rowCount(); ++row) {
        auto* name = new QTableWidgetItem(QLatin1String(properties_[row].name()));
        name->setFlags(Qt::ItemIsEnabled);
        setItem(row, Name, name);
        for (int column : {Value, Before, After}) {
            auto* cell = new QTableWidgetItem;
            cell->setFlags(column == Value ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
            setItem(row, column, cell);
        }
    }
    // The value column is filled before itemChanged is connected, and showValues blocks signals
    // anyway, so setup writes nothing back to the control.
    showValues(Value);
    connect(this, &QTableWidget::itemChanged, this, &PropertyTable::writeEdited);
}

void PropertyTable::showBefore()
{
    showValues(Before);
    for (int row = 0; row < rowCount(); ++row) {
        // Clearing the After column drops the previous call's values and highlights while the call
        // runs.
        item(row, After)->setText(QString());
        item(row, After)->setBackground(QBrush());
    }
}

void PropertyTable::showAfter()
{
    showValues(After);
    // A dialog may change properties, so the editable column is refreshed too.
    showValues(Value);
    for (int row = 0; row < rowCount(); ++row) {
        // Rows are compared by their displayed text, not by the variants.
        const bool changed = item(row, Before)->text() != item(row, After)->text();
        item(row, After)->setBackground(changed ? QBrush(QColor(0xFF, 0xF0, 0xA0)) : QBrush());
    }
}

void PropertyTable::showValues(int column)
{
    // Without the blocker, setData would emit itemChanged and re-enter writeEdited for every row.
    const QSignalBlocker quiet(this);
    for (int row = 0; row < rowCount(); ++row) {
        const QMetaProperty& property = properties_[row];
        const QVariant value = property.read(control_);
        if (column == Value)
            item(row, column)->setData(Qt::EditRole, editable(property, value));
        else
            item(row, column)->setText(display(property, value));
    }
}

void PropertyTable::writeEdited(QTableWidgetItem* edited)
{
    if (edited->column() != Value)
        return;
    const QMetaProperty& property = properties_[edited->row()];
    if (const auto error = Pendrix::DialogDispatch::set(control_, property.name(), edited->data(Qt::EditRole)))
        Q_EMIT refused(QStringLiteral("%1: %2").arg(QLatin1String(property.name()), error->description()));
    // Rereading makes a refused or converted edit show what the control actually holds.
    showValues(Value);
}
