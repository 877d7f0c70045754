/*
 * Runs the program as a child process whose home, runtime, configuration, data and cache folders
 * all lie in one temporary directory. What the program should find at its start, variables and
 * stored login record alike, has to be set before launch(). Afterwards filesHolding() searches the
 * same directory for what was left behind.
 */
#include "support/app/ClientProcess.h"

#include "support/Test.h"

#include <QDirIterator>

ClientProcess::ClientProcess(demo::DemoService &service)
    : m_service(service)
{
    setProgram(test::builtFile("kamro"));
    setProcessChannelMode(MergedChannels);
    setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    for (const char *folder : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        set(folder, m_home.path());
    set("XDG_CACHE_HOME", m_home.filePath("cache"));
    // Inserted last, so the service's values win over inherited ones of the same name; a later
    // set() can still replace them.
    for (const auto [name, value] : service.environment().asKeyValueRange())
        set(name, value);
}

ClientProcess::~ClientProcess()
{
    // Members are destroyed after this body, so the child has ended before `m_home` removes the
    // folder it writes to.
    kill();
    waitForFinished();
}

void ClientProcess::set(const QString &variable, const QString &value)
{
    // processEnvironment() answers a copy, which has to be handed back; a child that already runs
    // keeps its old variables.
    QProcessEnvironment environment = processEnvironment();
    environment.insert(variable, value);
    setProcessEnvironment(environment);
}

void ClientProcess::storeSignIn(const QString &email)
{
    const demo::Account account = m_service.account(email);
    storeLoginInfo(
        {{"kamroClientId", account.id}, {"kamroSpecialKey", account.key}, {"kamroFullName", account.name}});
}

void ClientProcess::storeSignOut(const QString &email)
{
    storeLoginInfo({{"credentials", QJsonObject{{"email", email}}}});
}

void ClientProcess::storeLoginInfo(const QJsonObject &record)
{
    // QFile creates no folders, so this comes first. Opening for writing only truncates the file:
    // the last record stored replaces any earlier one.
    QDir(m_home.path()).mkpath("kamro");
    QFile store(m_home.filePath("kamro/FXAppCache.json"));
    store.open(QIODevice::WriteOnly);
    store.write(QJsonDocument(QJsonObject{{"kamroUserInfo", record}}).toJson());
}

void ClientProcess::launch(const QStringList &arguments)
{
    setArguments(arguments);
    start();
}

QStringList ClientProcess::filesHolding(const QByteArray &text) const
{
    QStringList found;
    for (QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            found << files.fileName();
    }
    return found;
}

QString ClientProcess::linkTo(const demo::Room &room)
{
    return QString("kamro://open?courseId=%1&courseKey=%2").arg(room.id).arg(room.key);
}
