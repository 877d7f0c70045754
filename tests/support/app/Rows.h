#pragma once

#include "kit/reflections/TransformerUtil.h"

#include <QJsonArray>
#include <QJsonObject>

// Rows as the service sends them. A test names only what it cares about, and puts any other member in `more`:
//
//     const QJsonArray reply{rows::card({.id = 9}), rows::card({.id = 10, .more = {{"PublicStatus", 1}}})};
//     const auto room = rows::as<RoomVO>(rows::room({.members = 0}));
//
// The user of id 7 has the unique key "key7", and the room of id 12 the key "room12".
namespace rows {

struct Card
{
    enum Kind { Text, Image, Video, File, Link, Poll };

    int id = 1; // the feedback id of a text, the poll id of a poll, else the media id
    Kind kind = Text;
    QString text = "Hello"; // a poll's question too
    QString file = {};      // a link's address too
    QStringList answers = {};
    int author = 7;
    QString authorName = "Maya";
    int room = 12;
    bool isNew = false;
    int unreadComments = 0;
    QJsonObject more = {};
};

struct Comment
{
    int id = 1;
    QString text = "Nice";
    int mediaKind = 0;
    QString file = {};
    int author = 7;
    QString authorName = "Maya";
    QJsonObject more = {};
};

struct Room
{
    int id = 12;
    QString name = "Garden";
    int category = 1;
    QString picture = {};
    int creator = 7;
    int members = 1; // besides the creator
    int unread = 0;
    QJsonObject more = {};
};

struct Space
{
    int id = 0;
    QString name = "Seeds";
    int owner = 7;
    int unread = 0;
    QJsonObject more = {};
};

struct User
{
    int id = 7;
    QString name = "Maya";
    int status = 0;
    QJsonObject more = {};
};

QJsonObject card(const Card &card = {});
QJsonObject comment(const Comment &comment = {});
QJsonObject room(const Room &room = {});
QJsonObject space(const Space &space = {});
QJsonObject user(const User &user = {});

// The kinds of comment that a thread of every kind takes by turns: short, wrapping, Hebrew, with a link and
// emoji, and the last two for pictures, with a text and without.
constexpr int THREAD_KINDS = 6;
constexpr int FIRST_PICTURE_KIND = 4;
// The text of a comment of that kind, told from the others by `number`.
QString threadText(int kind, int number);

template<class T>
std::shared_ptr<T> as(const QJsonObject &row)
{
    return kit::TransformerUtil::create<T>(row);
}

template<class T>
kit::Items<T> allAs(std::initializer_list<QJsonObject> rows)
{
    kit::Items<T> items;
    for (const QJsonObject &row : rows)
        items.push_back(as<T>(row));
    return items;
}

} // namespace rows
