/*
 * Builds tables from one seeded random stream, so one seed always yields the same sequence of
 * tables. next numbers the table, puts the id column first, and draws the kinds of the further
 * columns. It fills each column through makeColumn and gives it a name unused in the table.
 * Indexes are added only after that, since they choose among the finished columns. The
 * kind-specific make functions set length, nullability and a default written as SQL text.
 * namesWhere, which supplies the index candidates, skips the first column.
 */
#include "TableGenerator.h"

#include <functional>

namespace Tasquel::Bench {

namespace {

using Kind = Column::Kind;

// Only the first word of a table's name; the number appended in next keeps names distinct when a
// word repeats.
const QList<QString> tableWords = {
    QStringLiteral("clientes"),  QStringLiteral("productos"),   QStringLiteral("pedidos"),
    QStringLiteral("facturas"),  QStringLiteral("proveedores"), QStringLiteral("almacenes"),
    QStringLiteral("empleados"), QStringLiteral("pagos"),       QStringLiteral("envios"),
    QStringLiteral("contactos"), QStringLiteral("cuentas"),     QStringLiteral("movimientos"),
};

// Kinds repeat in proportion to how often real tables hold them.
const QList<Kind> weightedKinds = {Kind::Int,     Kind::Int,     Kind::BigInt,  Kind::Varchar, Kind::Varchar,
                                   Kind::Varchar, Kind::Char,    Kind::Decimal, Kind::Decimal, Kind::Date,
                                   Kind::DateTime, Kind::Text,   Kind::Enum};

// Base names per kind; a second column of the same kind and name gets a suffix from unusedName.
// The empty list after the switch is reached only for a value outside the listed kinds.
QList<QString> namesFor(Kind kind)
{
    switch (kind) {
    case Kind::Int:
        return {QStringLiteral("cantidad"), QStringLiteral("stock"), QStringLiteral("orden"),
                QStringLiteral("id_cliente"), QStringLiteral("dias"), QStringLiteral("nivel")};
    case Kind::BigInt:
        return {QStringLiteral("saldo_centimos"), QStringLiteral("contador"), QStringLiteral("id_externo")};
    case Kind::Varchar:
        return {QStringLiteral("nombre"),    QStringLiteral("email"),    QStringLiteral("ciudad"),
                QStringLiteral("codigo"),    QStringLiteral("direccion"), QStringLiteral("referencia"),
                QStringLiteral("telefono"), QStringLiteral("notas"),     QStringLiteral("titulo")};
    case Kind::Char:
        return {QStringLiteral("pais"), QStringLiteral("moneda"), QStringLiteral("serie")};
    case Kind::Decimal:
        return {QStringLiteral("precio"), QStringLiteral("total"), QStringLiteral("descuento"),
                QStringLiteral("peso"), QStringLiteral("importe")};
    case Kind::Date:
        return {QStringLiteral("fecha"), QStringLiteral("vencimiento"), QStringLiteral("nacimiento")};
    case Kind::DateTime:
        return {QStringLiteral("alta"), QStringLiteral("modificado"), QStringLiteral("registrado")};
    case Kind::Text:
        return {QStringLiteral("observaciones"), QStringLiteral("comentario"), QStringLiteral("detalle")};
    case Kind::Enum:
        return {QStringLiteral("estado"), QStringLiteral("tipo"), QStringLiteral("prioridad")};
    }
    return {};
}

// Defaults as written in SQL; some hold a comma or an apostrophe, which the
// structure update has to carry through its own column lists.
const QList<QString> textDefaults = {
    QStringLiteral("''"),          QStringLiteral("'Lima'"),
    QStringLiteral("'sin notas, por ahora'"), QStringLiteral("'O''Higgins'"),
    QStringLiteral("'calle O''Higgins, 123'"), QStringLiteral("'pendiente'"),
};
const QList<QString> charDefaults = {QStringLiteral("''"), QStringLiteral("'PE'"), QStringLiteral("'X'")};
// Each set's first value becomes the enum column's default in makeEnum.
const QList<QStringList> enumValueSets = {
    {QStringLiteral("nuevo"), QStringLiteral("pagado"), QStringLiteral("enviado")},
    {QStringLiteral("alta"), QStringLiteral("media"), QStringLiteral("baja")},
    {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
    {QStringLiteral("si"), QStringLiteral("no")},
};

QString quoted(const QString& value)
{
    return u'\'' + value + u'\'';
}

// Characters of the value a quoted literal stands for.
int valueLength(const QString& literal)
{
    // Strips the outer quotes, then folds each doubled quote to one. Example: 'O''Higgins' becomes
    // O''Higgins, then O'Higgins, 9 characters; '' gives 0.
    return int(literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")).size());
}

Column idColumn()
{
    Column id;
    // next always appends this column first, which is what namesWhere relies on to keep it out of
    // other indexes.
    id.name = QStringLiteral("id");
    id.autoIncrement = true;
    return id;
}

QStringList namesWhere(const Table& table, const std::function<bool(const Column&)>& wanted)
{
    QStringList names;
    // The first column is the primary key and stays out of other indexes.
    for (qsizetype i = 1; i < table.columns.size(); ++i) {
        if (wanted(table.columns.at(i)))
            names.append(table.columns.at(i).name);
    }
    return names;
}

bool hasIndexOn(const Table& table, const QStringList& columns)
{
    for (const Index& index : table.indexes) {
        // Compares whole lists in order, so an index on (a, b) does not match one on (b, a).
        if (index.columns == columns)
            return true;
    }
    return false;
}

} // namespace

TableGenerator::TableGenerator(quint32 seed) : random_(seed)
{
}

Table TableGenerator::next()
{
    // Incremented before use, so the first table is numbered 1.
    ++made_;
    const QString word = random_.pick(tableWords);
    Table table;
    // Zero-padded to five digits: word pagos and count 7 give pagos_00007.
    table.name = QStringLiteral("%1_%2").arg(word).arg(made_, 5, 10, QLatin1Char('0'));
    table.comment = QStringLiteral("Table %1: %2").arg(made_).arg(word);
    table.columns.append(idColumn());
    for (const Kind kind : columnKinds()) {
        Column column = makeColumn(kind);
        // makeColumn has already picked a base name; only a clash with an earlier column renames
        // it.
        column.name = unusedName(column.name, table);
        table.columns.append(column);
    }
    addIndexes(table);
    return table;
}

QList<Kind> TableGenerator::columnKinds()
{
    // The VARCHAR and INT that TableChanger needs in every table. With 2 to 12 more drawn, a table
    // has 4 to 14 columns besides the id.
    QList<Kind> kinds = {Kind::Varchar, Kind::Int};
    const int further = random_.between(2, 12);
    for (int i = 0; i < further; ++i)
        kinds.append(random_.pick(weightedKinds));
    // Shuffled so the two guaranteed kinds do not always sit right after the id.
    random_.shuffle(kinds);
    return kinds;
}

Column TableGenerator::makeColumn(Kind kind)
{
    Column column;
    column.kind = kind;
    column.name = random_.pick(namesFor(kind));
    switch (kind) {
    case Kind::Int:
    case Kind::BigInt:
        makeNumeric(column);
        break;
    case Kind::Varchar:
    case Kind::Char:
    case Kind::Text:
        makeTextual(column);
        break;
    case Kind::Decimal:
        makeDecimal(column);
        break;
    case Kind::Date:
    case Kind::DateTime:
        makeDated(column);
        break;
    case Kind::Enum:
        makeEnum(column);
        break;
    }
    return column;
}

// Numbers are written in quotes, as dumps of existing databases write them.
void TableGenerator::makeNumeric(Column& column)
{
    if (column.kind == Kind::Int) {
        // INT always gets one quoted digit from '0' to '9', the form changeDefault reads.
        column.defaultSql = quoted(QString::number(random_.between(0, 9)));
        return;
    }
    // BIGINT is nullable 30 times in 100; otherwise it gets the default '0'.
    column.nullable = random_.chance(30);
    if (!column.nullable)
        column.defaultSql = quoted(QStringLiteral("0"));
}

void TableGenerator::makeTextual(Column& column)
{
    // TEXT always takes this branch, and VARCHAR 25 times in 100. These columns are nullable with
    // no default, so the guaranteed VARCHAR may lack a default.
    if (column.kind == Kind::Text || (column.kind == Kind::Varchar && random_.chance(25))) {
        column.nullable = true;
        // Lengths from 20 to 80 in steps of 10.
        column.length = random_.between(2, 8) * 10;
        return;
    }
    const bool fixed = column.kind == Kind::Char;
    column.defaultSql = random_.pick(fixed ? charDefaults : textDefaults);
    column.length = fixed ? random_.between(2, 10) : random_.between(2, 8) * 10;
    // A drawn length shorter than the default's value is raised to that value's length, so the
    // default always fits the column.
    column.length = std::max(column.length, valueLength(column.defaultSql));
}

void TableGenerator::makeDecimal(Column& column)
{
    column.length = random_.between(8, 14);
    // Scale 0 to 4 sets the default: scale 2 gives '0.00', and scale 0 gives '0'.
    column.scale = random_.between(0, 4);
    const QString zeros(column.scale, u'0');
    column.defaultSql = quoted(column.scale == 0 ? QStringLiteral("0") : QStringLiteral("0.") + zeros);
}

void TableGenerator::makeDated(Column& column)
{
    if (column.kind == Kind::DateTime) {
        // Unquoted, as it is an SQL expression rather than a literal.
        column.defaultSql = QStringLiteral("CURRENT_TIMESTAMP");
        return;
    }
    column.nullable = random_.chance(50);
    if (!column.nullable)
        column.defaultSql = quoted(QStringLiteral("2000-01-01"));
}

void TableGenerator::makeEnum(Column& column)
{
    column.enumValues = random_.pick(enumValueSets);
    // The default is quoted text of one of the listed values.
    column.defaultSql = quoted(column.enumValues.first());
}

QString TableGenerator::unusedName(const QString& base, const Table& table) const
{
    QString name = base;
    // Each suffix is added to the base, not the previous try: if precio and precio_2 are taken,
    // the result is precio_3.
    for (int suffix = 2; table.findColumn(name); ++suffix)
        name = base + u'_' + QString::number(suffix);
    return name;
}

void TableGenerator::addIndexes(Table& table)
{
    // Draws 1 to 3 indexes but skips one whose column list repeats an earlier one. The first is
    // always kept, so a table has 1 to 3.
    const int count = random_.between(1, 3);
    for (int i = 0; i < count; ++i) {
        // Only the first call passes true, and that keeps the first index from being FULLTEXT.
        const Index index = makeIndex(table, i == 0);
        if (!hasIndexOn(table, index.columns))
            table.indexes.append(index);
    }
}

Index TableGenerator::makeIndex(const Table& table, bool first)
{
    // Holds at least the guaranteed VARCHAR, so a FULLTEXT pick always has a candidate.
    const QStringList searchable =
        namesWhere(table, [](const Column& c) { return c.kind == Kind::Varchar || c.kind == Kind::Text; });
    // Roll 1 to 25 gives FULLTEXT unless this is the first index. Up to 50 gives a UNIQUE index on
    // one column, 51 to 75 a plain index on two, and 76 to 100 a plain index on one. For the first
    // index, a roll of 10 gives UNIQUE.
    const int roll = random_.between(1, 100);
    Index index;
    if (!first && roll <= 25) {
        index.kind = Index::Kind::FullText;
        index.columns = QStringList{random_.pick(searchable)};
    } else {
        index.kind = roll <= 50 ? Index::Kind::Unique : Index::Kind::Plain;
        index.columns = indexColumns(table, roll > 50 && roll <= 75 ? 2 : 1);
    }
    static const QString prefixes[] = {QStringLiteral("idx_"), QStringLiteral("uq_"), QStringLiteral("ft_")};
    // The prefix is picked by the kind's numeric value, and columns join with '_'. Example: uq_
    // and email give uq_email.
    index.name = prefixes[int(index.kind)] + index.columns.join(u'_');
    return index;
}

QStringList TableGenerator::indexColumns(const Table& table, int count)
{
    QStringList candidates = namesWhere(table, [](const Column& c) { return c.isIndexable(); });
    random_.shuffle(candidates);
    // mid returns every candidate when fewer than count are indexable.
    return candidates.mid(0, count);
}

} // namespace Tasquel::Bench
