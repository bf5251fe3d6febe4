#pragma once

#include <QObject>

// A session object of the login manager, for finding the caller's
// session's identifier.
class SessionDouble : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(QString Id READ id CONSTANT)

public:
    explicit SessionDouble(QString id) : id_(std::move(id)) {}
    QString id() const { return id_; }

private:
    QString id_;
};
