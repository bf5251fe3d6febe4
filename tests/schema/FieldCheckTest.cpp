#include "SyncFixture.h"

namespace Tasquel {

namespace {

class FieldCheck : public SyncFixture {
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        if (IsSkipped())
            return;
        exec(u"CREATE TABLE campos ("
             "id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,"
             "precio DECIMAL(10,2) NOT NULL DEFAULT 0.00,"
             "nombre VARCHAR(50) NULL,"
             "ciudad VARCHAR(20) NOT NULL DEFAULT 'Lima',"
             "vacio VARCHAR(20) NOT NULL DEFAULT '',"
             "nota VARCHAR(20) NOT NULL,"
             "espacio VARCHAR(5) NULL DEFAULT ' ',"
             "estado ENUM('Nuevo','a,b') NOT NULL DEFAULT 'Nuevo',"
             "apostrofo VARCHAR(20) NULL DEFAULT 'It''s',"
             "alta DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,"
             "cambio DATETIME(3) NULL DEFAULT CURRENT_TIMESTAMP(3) ON UPDATE CURRENT_TIMESTAMP(3),"
             "hoy DATE NULL DEFAULT curdate(),"
             "clave VARCHAR(36) NOT NULL DEFAULT uuid(),"
             "texto_uuid VARCHAR(36) NOT NULL DEFAULT 'uuid()',"
             "parentesis VARCHAR(20) NULL DEFAULT 'Sr(a)',"
             "espacios VARCHAR(20) NULL DEFAULT 'a  b',"
             "suma INT NULL DEFAULT (1 + 2),"
             "bandera BIT(1) NOT NULL DEFAULT b'1'"
             ") ENGINE=MyISAM"_qs);
    }

    QString table = u"campos"_qs;
};

// The definition is what SincronizarCampos compares with the column list, so
// it must describe the column exactly as the list would: type and extra
// upper-cased, the default as written by Texto with its case, expressions as
// expressions and texts that look like them as texts, an empty text as a
// default.
TEST_F(FieldCheck, FoundColumnGivesItsCurrentDefinition)
{
    const QList<std::pair<QString, QString>> cases = {
        {u"id"_qs, u"INT(11) NOT NULL AUTO_INCREMENT"_qs},
        {u"precio"_qs, u"DECIMAL(10,2) NOT NULL DEFAULT '0.00'"_qs},
        {u"nombre"_qs, u"VARCHAR(50) NULL"_qs},
        {u"ciudad"_qs, u"VARCHAR(20) NOT NULL DEFAULT 'Lima'"_qs},
        {u"vacio"_qs, u"VARCHAR(20) NOT NULL DEFAULT ''"_qs},
        {u"nota"_qs, u"VARCHAR(20) NOT NULL"_qs},
        {u"espacio"_qs, u"VARCHAR(5) NULL DEFAULT ' '"_qs},
        {u"estado"_qs, u"ENUM('NUEVO','A,B') NOT NULL DEFAULT 'Nuevo'"_qs},
        {u"apostrofo"_qs, u"VARCHAR(20) NULL DEFAULT \"It's\""_qs},
        {u"alta"_qs, u"DATETIME NOT NULL DEFAULT current_timestamp()"_qs},
        {u"cambio"_qs, u"DATETIME(3) NULL DEFAULT current_timestamp(3) ON UPDATE CURRENT_TIMESTAMP(3)"_qs},
        {u"hoy"_qs, u"DATE NULL DEFAULT curdate()"_qs},
        {u"clave"_qs, u"VARCHAR(36) NOT NULL DEFAULT uuid()"_qs},
        {u"texto_uuid"_qs, u"VARCHAR(36) NOT NULL DEFAULT 'uuid()'"_qs},
        {u"parentesis"_qs, u"VARCHAR(20) NULL DEFAULT 'Sr(a)'"_qs},
        {u"espacios"_qs, u"VARCHAR(20) NULL DEFAULT 'a  b'"_qs},
        {u"suma"_qs, u"INT(11) NULL DEFAULT (1 + 2)"_qs},
        {u"bandera"_qs, u"BIT(1) NOT NULL DEFAULT b'1'"_qs},
    };
    for (auto [column, expected] : cases) {
        SCOPED_TRACE(column.toStdString());
        QString tipo = u"previous"_qs;
        EXPECT_EQ(nk.ADOExisteCampo(cnn, table, column, tipo), QVariant(true));
        EXPECT_EQ(tipo, expected);
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(FieldCheck, MissingColumnIsFalseAndLeavesTheDefinitionAlone)
{
    QString column = u"falta"_qs;
    QString tipo = u"as passed"_qs;
    EXPECT_EQ(nk.ADOExisteCampo(cnn, table, column, tipo), QVariant(false));
    EXPECT_EQ(tipo, u"as passed"_qs);

    EXPECT_EQ(nk.ADOExisteCampo(cnn, table, column), QVariant(false));
    QString present = u"precio"_qs;
    EXPECT_EQ(nk.ADOExisteCampo(cnn, table, present), QVariant(true));
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// Every part of the name is quoted, so that any name a caller passes stays
// one name; parts already in backquotes are read as such.
TEST_F(FieldCheck, TableNameIsQuotedPartByPart)
{
    exec(u"CREATE TABLE `raro``nombre` (x INT)"_qs);
    const QList<std::tuple<QString, QString, QString>> cases = {
        {u"campos"_qs, u"precio"_qs, u"show fields from `campos`"_qs},
        {database + u".campos"_qs, u"precio"_qs, u"show fields from `"_qs + database + u"`.`campos`"_qs},
        {u"`"_qs + database + u"`.`campos`"_qs, u"precio"_qs, u"show fields from `"_qs + database + u"`.`campos`"_qs},
        {u"raro`nombre"_qs, u"x"_qs, u"show fields from `raro``nombre`"_qs},
        {u"`raro``nombre`"_qs, u"x"_qs, u"show fields from `raro``nombre`"_qs},
    };
    for (auto [name, column, statement] : cases) {
        SCOPED_TRACE(name.toStdString());
        QVariant result;
        const QStringList sent = record([&] { result = nk.ADOExisteCampo(cnn, name, column); });
        EXPECT_EQ(result, QVariant(true));
        EXPECT_EQ(sent, QStringList{statement});
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// Abrir reports the server's refusal inside ADOExisteCampo; aborted, the
// search then fails in ADOExisteCampo itself, and aborting that leaves the
// answer empty, which the field sync takes for a missing column.
TEST_F(FieldCheck, MissingTableIsReportedAndLeavesTheResultEmpty)
{
    QString missing = u"no_existe"_qs;
    QString column = u"x"_qs;
    QString tipo = u"as passed"_qs;
    const QVariant result = nk.ADOExisteCampo(cnn, missing, column, tipo);

    EXPECT_FALSE(result.isValid());
    EXPECT_EQ(tipo, u"as passed"_qs);
    ASSERT_EQ(presenter->reports.size(), 2);
    const ErrorReport& refused = presenter->reports.at(0);
    EXPECT_EQ(refused.number(), 1146);
    EXPECT_TRUE(refused.description().contains(u"doesn't exist"_qs)) << refused.description().toStdString();
    ASSERT_EQ(refused.trace().size(), 2);
    EXPECT_EQ(refused.trace().at(0), u"nkMySQL:ADOExisteCampo(no_existe)"_qs);
    EXPECT_TRUE(refused.trace().at(1).startsWith(u"nkMySQL:Abrir(ado,SHOW FIELDS FROM `no_existe`,False,True,"_qs))
        << refused.trace().at(1).toStdString();
    EXPECT_EQ(presenter->reports.at(1).trace(), QStringList{u"nkMySQL:ADOExisteCampo(no_existe)"_qs});
}

} // namespace

} // namespace Tasquel
