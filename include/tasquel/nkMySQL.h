#pragma once

#include "tasquel/_nkMySQL.h"

#include <QObject>

namespace Tasquel {

// Keeps the structure of MySQL tables in step with scripts of CREATE TABLE
// statements or with live tables, runs statements, and offers the text
// routines that building SQL needs. Its methods can be called by name
// (Q_INVOKABLE) in the order of the interface, and through _nkMySQL.
// Failures inside the traced methods are shown to the user, who decides to
// abort, retry or ignore the failing step; they never reach the caller.
class TASQUEL_EXPORT nkMySQL : public QObject, public _nkMySQL {
    Q_OBJECT
    Q_CLASSINFO("ProgId", "Tasquel.nkMySQL")
    Q_CLASSINFO("ClassId", "{A081E0F6-8077-4EDE-8FFE-91BA00493109}")
    Q_CLASSINFO("InterfaceId", "{0FE91944-9E36-422B-8B90-04CCF3F6B17C}")
    Q_CLASSINFO("InterfaceName", "_nkMySQL")
    Q_CLASSINFO("TypeLibrary", "Tasquel {D4F41C77-1F55-479A-9229-5BA99641F427} 1.0")
    // Arguments a caller by name may leave out; they take their type's zero.
    Q_CLASSINFO("OptionalArguments", "CNNEXECUTE.lReg CNNEXECUTE.lAsync GetToken.bDejarBlancos")

public:
    // The object keeps no state of its own: any number of them behave alike.
    explicit nkMySQL(QObject* parent = nullptr);
    ~nkMySQL() override;

    Q_INVOKABLE bool CreateTable(QString& sODBC, QString& sSQL) override;
    Q_INVOKABLE QString GetTabla(QString& sSQL) override;
    Q_INVOKABLE bool ExisteTabla(Connection& cnn, QString sTabla) override;
    Q_INVOKABLE void CNNEXECUTE(Connection& Conexion, QString& sSQL, int& lReg, int& lAsync) override;
    Q_INVOKABLE bool SincronizarEstructuras(Connection& cnnFuente, Connection& cnnDestino, QString& sTablaFuente,
                                            QString& sTablaDestino) override;
    Q_INVOKABLE void SincronizarCampos(Connection& cnnTMP, QString& sTabla, QString& sCampos) override;
    Q_INVOKABLE QString GetToken(QString& sTexto, QString& sCar, bool& bDejarBlancos) override;
    Q_INVOKABLE QString GetODBC(QString& sDato, QString& sODBCDato) override;
    Q_INVOKABLE QString CONVERTIRSQL(QString sSQL) override;
    Q_INVOKABLE void CrearTabla(Connection& cnnOrigen, Connection& cnnDestino, QString& sOrigen,
                                QString& sDestino) override;
    Q_INVOKABLE void Abrir(Recordset& ado, QString& sSQL, bool& bEscritura, bool& bUser,
                           Connection& cnnTMP) override;
    Q_INVOKABLE QString Texto(QVariant& sDato) override;
    Q_INVOKABLE void SincronizarIndices(Connection& cnnFuente, Connection& cnnDestino, QString& sTablaFuente,
                                        QString& sTablaDestino) override;
    Q_INVOKABLE QVariant ADOExisteCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo,
                                        QString& sTipo) override;
    Q_INVOKABLE QVariant ADOExisteCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo) override;
    Q_INVOKABLE QString SinEspacios(QString& sDato) override;
    Q_INVOKABLE QString GetIndice(Connection& cnnTMP, QString& sTabla, QString& sIndice) override;
    Q_INVOKABLE void GRDRemover(QObject*& grd, int& i) override;
    Q_INVOKABLE bool ActualizarEstructura(QString& sODBC, QString& sFile) override;
    Q_INVOKABLE QString NKFile2String(QString& sFile) override;

private:
    // Methods reach one another through the public interface, as a client
    // would, so that each call takes its own place in the trace.
    _nkMySQL& self() { return *this; }
};

} // namespace Tasquel
