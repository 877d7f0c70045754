/*
 * Pairs launches with the answers of a played user, oldest with oldest. launch() and the queue
 * methods each add to one of two queues and post an attempt to the event loop, so handlers run
 * after launch() has returned and not within it.
 */
#pragma once

#include "platform/IMediaPicker.h"

#include <QBuffer>
#include <QQueue>

// A gallery and a camera whose user does what the test has queued, before the launch or after it.
class FakeMediaPicker : public QObject, public platform::IMediaPicker
{
public:
    bool isSupported(Source source) override { return source == Source::Gallery ? hasGallery : hasCamera; }

    void launch(Source source, Handlers handlers) override
    {
        launches << source;
        m_open << std::move(handlers);
        answerSoon();
    }

    void queueItem(const platform::MediaItem &item)
    {
        queue([item](const Handlers &handlers) { handlers.picked(item); });
    }

    void queueFile(const QString &path) { queueItem({.file = path}); }

    void queueStream(const QByteArray &bytes)
    {
        const auto stream = std::make_shared<QBuffer>();
        stream->setData(bytes);
        // Opened here, so the receiver can read at once. The queued answer shares ownership and
        // keeps the buffer alive until it is used.
        stream->open(QIODevice::ReadOnly);
        queueItem({.stream = stream});
    }

    void queueCancel() { queue(&callHandler<&Handlers::cancelled>); }
    void queueError() { queue(&callHandler<&Handlers::failed>); }

    bool hasGallery = true;
    bool hasCamera = true;
    QList<Source> launches;

private:
    using Answer = std::function<void(const Handlers &)>;

    // Turns a pointer to a handler member into a plain function that fits Answer, for the outcomes
    // that carry no data.
    template<auto member>
    static void callHandler(const Handlers &handlers)
    {
        (handlers.*member)();
    }

    void queue(Answer answer)
    {
        m_answers << std::move(answer);
        answerSoon();
    }

    void answerSoon()
    {
        const auto answer = [this] {
            // An attempt without a partner does nothing. If launch() comes first, its attempt
            // finds no answer, and the one that queueCancel() posts later serves both. Both
            // entries leave their queues before the handler runs, so it may launch again.
            if (!m_open.isEmpty() && !m_answers.isEmpty())
                m_answers.dequeue()(m_open.dequeue());
        };
        // With this object as the receiver, attempts still waiting are discarded when it is
        // destroyed.
        QMetaObject::invokeMethod(this, answer, Qt::QueuedConnection);
    }

    QQueue<Handlers> m_open;
    QQueue<Answer> m_answers;
};
