#pragma once

#include "tasquel/Connection.h"
#include "tasquel/Recordset.h"
#include "tasquel/TasquelExport.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace Tasquel {

// The function table of nkMySQL for callers in C++. Arguments are passed by
// reference, as the methods may change their callers' variables, except the
// two taken by value. An optional argument a caller leaves out is passed as
// the zero value of its type.
class TASQUEL_EXPORT _nkMySQL {
public:
    virtual ~_nkMySQL();

    // Creates the table of one CREATE TABLE statement on the connection of
    // `sODBC`, or, when it exists, alters it to match the statement; true when
    // the method ran to its end. Not traced: failures reach the caller.
    virtual bool CreateTable(QString& sODBC, QString& sSQL) = 0;
    // The table name a statement names after FROM or CREATE TABLE, without
    // backquotes; empty when there is none.
    virtual QString GetTabla(QString& sSQL) = 0;
    // Whether the table exists in the connection's database (or the one
    // `sTabla` names as "database.table").
    virtual bool ExisteTabla(Connection& cnn, QString sTabla) = 0;
    // Runs one statement that returns no rows, in the library's spelling
    // (CONVERTIRSQL); `lReg` receives the rows it affected.
    virtual void CNNEXECUTE(Connection& Conexion, QString& sSQL, int& lReg, int& lAsync) = 0;
    // Brings the columns and indexes of the destination table into step with
    // the source table, or copies the source's structure when the destination
    // is missing. Its result is always false. Not traced: failures reach the
    // caller.
    virtual bool SincronizarEstructuras(Connection& cnnFuente, Connection& cnnDestino, QString& sTablaFuente,
                                        QString& sTablaDestino) = 0;
    // Adds the columns of the column list `sCampos` that `sTabla` lacks and
    // changes those that differ, in one ALTER TABLE.
    virtual void SincronizarCampos(Connection& cnnTMP, QString& sTabla, QString& sCampos) = 0;
    // Takes the text before the first `sCar` off the front of `sTexto` and
    // returns it; double spaces are collapsed first unless `bDejarBlancos`.
    virtual QString GetToken(QString& sTexto, QString& sCar, bool& bDejarBlancos) = 0;
    // The value of the key `sDato` in the connection string `sODBCDato`; a
    // missing key is shown in the message box and gives empty text.
    virtual QString GetODBC(QString& sDato, QString& sODBCDato) = 0;
    // The statement lower-cased outside its quoted literals, or unchanged when
    // that would change more than letter case and spaces.
    virtual QString CONVERTIRSQL(QString sSQL) = 0;
    // Creates on `cnnDestino` an empty table `sDestino` with the columns and
    // indexes of `sOrigen` on `cnnOrigen`.
    virtual void CrearTabla(Connection& cnnOrigen, Connection& cnnDestino, QString& sOrigen, QString& sDestino) = 0;
    // Opens `ado` on the query `sSQL` over `cnnTMP`: updatable when
    // `bEscritura`, with the cursor kept by the client when `bUser`.
    virtual void Abrir(Recordset& ado, QString& sSQL, bool& bEscritura, bool& bUser, Connection& cnnTMP) = 0;
    // The value as an SQL text literal in apostrophes or double quotes.
    virtual QString Texto(QVariant& sDato) = 0;
    // Adds to the destination table each index of the source table that it
    // lacks or holds differently. Not traced: failures reach the caller.
    virtual void SincronizarIndices(Connection& cnnFuente, Connection& cnnDestino, QString& sTablaFuente,
                                    QString& sTablaDestino) = 0;
    // Whether the column exists in the table (true or false; empty when the
    // method did not run to its end).
    // sTipo, when given, receives the column's current definition.
    virtual QVariant ADOExisteCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo, QString& sTipo) = 0;
    // Whether the column exists, without its definition.
    virtual QVariant ADOExisteCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo) = 0;
    // The text without any of its spaces.
    virtual QString SinEspacios(QString& sDato) = 0;
    // The definition of one index of the table as an ALTER TABLE ... ADD
    // clause; empty when the table has no such index. Not traced.
    virtual QString GetIndice(Connection& cnnTMP, QString& sTabla, QString& sIndice) = 0;
    // Removes row `i` from a grid with a fixed header row and gives the grid
    // the focus.
    virtual void GRDRemover(QObject*& grd, int& i) = 0;
    // Applies every CREATE TABLE statement of the script file `sFile` on the
    // connection of `sODBC`, as CreateTable does; true when the whole file was
    // processed, false when it is missing or no connection could be made.
    virtual bool ActualizarEstructura(QString& sODBC, QString& sFile) = 0;
    // The whole text file; a file that cannot be read is shown in the message
    // box and gives empty text.
    virtual QString NKFile2String(QString& sFile) = 0;
};

} // namespace Tasquel
