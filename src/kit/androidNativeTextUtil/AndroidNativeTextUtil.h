#pragma once

#include "platform/IExtensions.h"

#include <QPointer>

namespace kit {

class IAndroidNativeTextUtil : public QObject
{
    Q_OBJECT

public:
    // `input` is a text input of the scene.
    Q_INVOKABLE virtual void setTextToTextInput(const QString &text, QObject *input) = 0;
    // Releases the extension. Later calls place no text.
    virtual void dispose() = 0;

signals:
    // The text has been placed. The input is null when none was waiting.
    void textComponentReady(QObject *input);
};

// Gives an input the focus, and then has the device type a text into it.
class AndroidNativeTextUtil : public IAndroidNativeTextUtil
{
    Q_OBJECT

public:
    AndroidNativeTextUtil();

    void setTextToTextInput(const QString &text, QObject *input) override;
    void dispose() override { m_context.reset(); }

private:
    std::unique_ptr<platform::IExtensionContext> m_context;
    QPointer<QObject> m_input;
    QVariant m_codeUnits;
};

} // namespace kit
