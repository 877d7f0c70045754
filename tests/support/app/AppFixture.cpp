/*
 * Prepares the process-wide singletons that application code relies on: the date parser, the
 * English texts, and two signals turned into test failures.
 */
#include "support/app/AppFixture.h"

#include "kit/reflections/TransformerUtil.h"
#include "kit/reflections/W3CDate.h"
#include "model/model/LocaleModel.h"
#include "platform/UncaughtErrors.h"

#include <QTest>

AppFixture::AppFixture(std::shared_ptr<FakeStorage> storage)
    : FakeDevice(std::move(storage))
{
    kit::TransformerUtil::setDateParseFunction(kit::parseW3CDate);

    QFile texts(test::builtFile("references/en-US.txt"));
    texts.open(QIODevice::ReadOnly);
    LocaleModel::instance().parseProperties(texts.readAll());
    // QFAIL returns from the lambda only, so the test is marked as failed while the code that
    // asked for the text runs on.
    QObject::connect(&LocaleModel::instance(), &LocaleModel::keyMissing,
                     [](const QString &key) { QFAIL(qPrintable("The locale file lacks " + key)); });
    QObject::connect(
        &platform::UncaughtErrors::instance(), &platform::UncaughtErrors::caught,
        [](const QString &id, const QString &message) { QFAIL(qPrintable(id + ": " + message)); });
}
