#pragma once

#include "demo-service/DemoService.h"

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

// The built program itself, with a home folder of its own, pointed at a stand-in service.
class ClientProcess : public QProcess
{
public:
    explicit ClientProcess(demo::DemoService &service);
    ~ClientProcess() override;

    void set(const QString &variable, const QString &value);
    // Before the start: as if that user had signed in during an earlier run, on a desktop without a keyring.
    void storeSignIn(const QString &email);
    // As if that user had logged out: the sign-in screen opens with the address filled in.
    void storeSignOut(const QString &email);
    void launch(const QStringList &arguments = {});

    // The files that the program has written and that hold this text.
    QStringList filesHolding(const QByteArray &text) const;

    static QString linkTo(const demo::Room &room);

private:
    void storeLoginInfo(const QJsonObject &record);

    demo::DemoService &m_service;
    QTemporaryDir m_home;
};
