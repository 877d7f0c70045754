/*
 * Saves a link card once its address passes the check of the buffer. A wrong address leaves the
 * editor open with an alert chosen by link type; a valid one is escaped along with the texts and
 * goes out through a command of its own.
 */
#include "model/vo/viewVO/cards/LinkCardStateVO.h"

#include "controller/command/cards/SaveCardCommands.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/StringUtils.h"
#include "model/consts/enums/AppViewType.h"
#include "model/consts/enums/MessageType.h"
#include "model/model/WallModel.h"

namespace {

const QHash<QString, QString> &alertKeys()
{
    static const auto keys = MessageType::createLinkTypeMap<QString>(
        "LinkCardStateVO.linkWrongFormatAlert", "LinkCardStateVO.googleLinkWrongFormatAlert");
    return keys;
}

} // namespace

LinkCardStateVO::LinkCardStateVO()
    : BaseCardStateVO(AppViewType::EDIT_LINK_VIEW, "EditLinkView")
{}

void LinkCardStateVO::save()
{
    MessageChangeVO *buffer = changingCardVO().get();
    if (!buffer)
        return;
    // A type without an alert of its own falls back to the one for plain links.
    if (!buffer->isLinkValid())
        return PopupUtil::showAlert(
            localeText(alertKeys().value(buffer->type(), alertKeys()[MessageType::LINK])));
    WallModel::instance().setIsCommentSending(true);
    escapeDescription();
    buffer->setLink(StringUtils::escapeCarriageReturn(buffer->link()));
    sendThrough(kit::commandClass<SaveLinkCommand>);
}

#include "moc_LinkCardStateVO.cpp"
