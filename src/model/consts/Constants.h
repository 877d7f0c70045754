/*
 * Gathers shared measures, colours, path patterns and defaults as static members, and offers the
 * measures and poll colours to QML as constant properties. C++ reads the members directly, with no
 * need of the instance.
 */
#pragma once

#include "kit/Singleton.h"

#include <QColor>
#include <QObject>

// Fixed values that several areas share. Measures are in 160-dpi units, and times in milliseconds.
class Constants : public QObject
{
    Q_OBJECT
    KIT_QML_SINGLETON(Constants)
    Q_PROPERTY(int MOBILE_MENU_WIDTH MEMBER MOBILE_MENU_WIDTH CONSTANT)
    Q_PROPERTY(int MOBILE_MENU_SHOW_DURATION MEMBER MOBILE_MENU_SHOW_DURATION CONSTANT)
    Q_PROPERTY(int LONG_PRESS_TIME MEMBER LONG_PRESS_TIME CONSTANT)
    Q_PROPERTY(int ALLOWED_PIXELS_MOVEMENT MEMBER ALLOWED_PIXELS_MOVEMENT CONSTANT)
    Q_PROPERTY(QList<QColor> VOTE_COLORS MEMBER VOTE_COLORS CONSTANT)
    Q_PROPERTY(QList<QColor> VOTE_BORDER_COLORS MEMBER VOTE_BORDER_COLORS CONSTANT)
    Q_PROPERTY(QList<QColor> VOTE_BGCOLORS MEMBER VOTE_BGCOLORS CONSTANT)
    Q_PROPERTY(QList<QColor> VOTE_TEXT_COLORS MEMBER VOTE_TEXT_COLORS CONSTANT)

public:
    // Paths on the content host, for LaunchParams::contentLink(). The avatar's leading slash is the
    // service's.
    static inline const QString SMALL_IMAGE_LINK_PATTERN = "Content/Users/{0}/Apis/{1}/Small_{2}";
    // Differs from the small picture's path only in the file name: with a.png for {2} this ends in
    // a.png, and the other in Small_a.png.
    static inline const QString BIG_IMAGE_LINK_PATTERN = "Content/Users/{0}/Apis/{1}/{2}";
    static inline const QString USER_AVATAR_LINK_PATTERN = "/Content/Users/{0}/Images/IconB{1}";

    // Built at start-up in its own source file, so the initialiser of a static object elsewhere
    // must not count on it being filled.
    static const QHash<int, QString> MEDIA_KIND_TO_MIME_MAP;

    // At 320 dpi, for example, 268 units come to 536 pixels.
    static constexpr int MOBILE_MENU_WIDTH = 268;
    static constexpr int MOBILE_MENU_SHOW_DURATION = 400;
    static constexpr int LONG_PRESS_TIME = 1000;
    static constexpr int ALLOWED_PIXELS_MOVEMENT = 25;

    // One colour for each of a poll's five answers.
    static inline const QList<QColor> VOTE_COLORS{0xDAF2E4, 0xD5EAF2, 0xF2EFC2, 0xF2CECE, 0xD3C7F0};
    // The four lists run in parallel: an index means the same answer in each, so they must keep
    // one length and order. The numbers carry no alpha, and QColor takes them as opaque.
    static inline const QList<QColor> VOTE_BORDER_COLORS{0xB8CCC0, 0xB4C5CC, 0xCCC9A3, 0xCCADAD, 0xB8CCC0};
    static inline const QList<QColor> VOTE_BGCOLORS{0xF0F5F2, 0xF0F3F5, 0xF5F5F0, 0xF5F0F0, 0xF0EDF5};
    static inline const QList<QColor> VOTE_TEXT_COLORS{0x209E61, 0x4794E5, 0xD9A516, 0xD63C3C, 0x7751D6};
    static inline const QString LETTERS_MAP = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // Has an underscore where LanguageType has a hyphen, so the two forms never compare equal.
    static inline const QString DEFAULT_LOCALE = "en_US";
    static QString HELP_URL();

private:
    Constants() = default;
};
