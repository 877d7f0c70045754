#pragma once

#include "kit/Constant.h"

#include <QHash>
#include <QStringList>

// The type word of a card or a comment.
class MessageType : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    KIT_CONSTANT(QString, TEXT, "text")
    KIT_CONSTANT(QString, IMAGE, "image")
    KIT_CONSTANT(QString, VIDEO, "video")
    KIT_CONSTANT(QString, FILE, "file")
    KIT_CONSTANT(QString, POLL, "poll")
    KIT_CONSTANT(QString, LINK, "link")
    // Only the editors know these two: the wall shows a task as a poll, and a shared document as a link.
    KIT_CONSTANT(QString, REGPOLL, "regpoll")
    KIT_CONSTANT(QString, GOOGLE_LINK, "googleLink")

    KIT_CONSTANT(QStringList, LINK_TYPES, LINK, GOOGLE_LINK)
    KIT_CONSTANT(QStringList, POLL_TYPES, POLL, REGPOLL)
    KIT_CONSTANT(QStringList, UPLOAD_CONTENT_TYPES, IMAGE, VIDEO, POLL, REGPOLL)
    KIT_CONSTANT(QStringList, GRAPHICAL_PREVIEW_CONTENT_TYPES, IMAGE, VIDEO, POLL)
    KIT_CONSTANT(QStringList, COMMENT_TYPES, TEXT, IMAGE, VIDEO)
    // Their files open in the picture preview, and are never downloaded.
    KIT_CONSTANT(QStringList, IMAGE_TYPES, IMAGE, POLL, REGPOLL)

public:
    template<class T>
    static QHash<QString, T> createMainTypeMap(T link, T text, T file, T image, T video, T poll)
    {
        return {{LINK, link}, {TEXT, text}, {FILE, file}, {IMAGE, image}, {VIDEO, video}, {POLL, poll}};
    }

    template<class T>
    static QHash<QString, T> createLinkTypeMap(T link, T googleLink)
    {
        return {{LINK, link}, {GOOGLE_LINK, googleLink}};
    }

    template<class T>
    static QHash<QString, T> createPollTypeMap(T poll, T regpoll)
    {
        return {{POLL, poll}, {REGPOLL, regpoll}};
    }

    template<class T>
    static QHash<QString, T> createCommentTypeMap(T text, T image, T video)
    {
        return {{TEXT, text}, {IMAGE, image}, {VIDEO, video}};
    }
};
