/*
 * Picks the room id, space id and room key out of a launch link by pattern, and logs both the link
 * and the result.
 */
#include "controller/utils/InvokeParseUtil.h"

#include "controller/utils/logger/Log.h"
#include "model/vo/InvokeDataVO.h"

#include <QRegularExpression>

std::shared_ptr<InvokeDataVO> InvokeParseUtil::parseInvokeArgumentsNew(const QString &argument)
{
    static const QRegularExpression roomId(R"(courseid=(\d{0,6}))");
    static const QRegularExpression spaceId(R"(groupid=(\d{0,6}))");
    // Ignores case for the log line, which searches the link as it came; the parsing below
    // searches a lower-cased copy. The key ends at the first '#', '|', '^' or '&'.
    static const QRegularExpression roomKey(R"((?<=coursekey=)[^#|^&]+)",
                                            QRegularExpression::CaseInsensitiveOption);

    if (argument.count("://") != 1)
        return nullptr;
    LogUtil::logToFile("parseInvokeArgumentsNew "
                       + QString(argument).replace(roomKey, LogUtil::masked(argument)));

    // The key comes out in lower case too: "courseid=42&courseKey=AbC" gives the room "42" and the
    // key "abc".
    const QString link = argument.toLower();
    const QRegularExpressionMatch room = roomId.match(link);
    auto target = std::make_shared<InvokeDataVO>();
    target->setCourseId(room.hasMatch() ? room.captured(1) : "0");
    target->setGroupId(kit::toNumber(spaceId.match(link).captured(1)));
    target->setCourseKey(roomKey.match(link).captured());

    LogUtil::logToFile("parseInvokeArgumentsNew " + target->toString());
    // Rooms are loaded by their keys: a link without one names no room that could open.
    return target->courseKey().isEmpty() ? nullptr : target;
}
