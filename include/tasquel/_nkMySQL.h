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

    virtual bool CreateTable(QString& sODBC, QString& sSQL) = 0;
    virtual QString GetTabla(QString& sSQL) = 0;
    virtual bool ExisteTabla(Connection& cnn, QString sTabla) = 0;
    virtual void CNNEXECUTE(Connection& Conexion, QString& sSQL, int& lReg, int& lAsync) = 0;
    virtual bool SincronizarEstructuras(Connection& cnnFuente, Connection& cnnDestino, QString& sTablaFuente,
                                        QString& sTablaDestino) = 0;
    virtual void SincronizarCampos(Connection& cnnTMP, QString& sTabla, QString& sCampos) = 0;
    virtual QString GetToken(QString& sTexto, QString& sCar, bool& bDejarBlancos) = 0;
    virtual QString GetODBC(QString& sDato, QString& sODBCDato) = 0;
    virtual QString CONVERTIRSQL(QString sSQL) = 0;
    virtual void CrearTabla(Connection& cnnOrigen, Connection& cnnDestino, QString& sOrigen, QString& sDestino) = 0;
    virtual void Abrir(Recordset& ado, QString& sSQL, bool& bEscritura, bool& bUser, Connection& cnnTMP) = 0;
    virtual QString Texto(QVariant& sDato) = 0;
    virtual void SincronizarIndices(Connection& cnnFuente, Connection& cnnDestino, QString& sTablaFuente,
                                    QString& sTablaDestino) = 0;
    // sTipo, when given, receives the column's current definition.
    virtual QVariant ADOExisteCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo, QString& sTipo) = 0;
    virtual QVariant ADOExisteCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo) = 0;
    virtual QString SinEspacios(QString& sDato) = 0;
    virtual QString GetIndice(Connection& cnnTMP, QString& sTabla, QString& sIndice) = 0;
    virtual void GRDRemover(QObject*& grd, int& i) = 0;
    virtual bool ActualizarEstructura(QString& sODBC, QString& sFile) = 0;
    virtual QString NKFile2String(QString& sFile) = 0;
};

} // namespace Tasquel
