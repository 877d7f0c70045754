/*
 * Checks the poll or task being written and sends it one of two ways. The type of the buffer picks
 * both the save command and the alert for a bad format. With a picked file the card goes to the
 * upload command, otherwise straight to the save command.
 */
#include "model/vo/viewVO/cards/PollCardStateVO.h"

#include "controller/command/cards/SaveCardCommands.h"
#include "controller/command/fileSelect/SelectCommands.h"
#include "controller/command/upload/UploadCommands.h"
#include "controller/utils/PopupUtil.h"
#include "model/consts/enums/AppViewType.h"
#include "model/consts/enums/MessageType.h"

namespace {

struct PollKind
{
    kit::CommandClass save;
    QString formatAlert;
};

PollKind kindOf(const QString &type)
{
    static const auto kinds = MessageType::createPollTypeMap(
        PollKind{kit::commandClass<SavePollCommand>, "PollCardStateVO.pollWrongFormatAlert"},
        PollKind{kit::commandClass<SaveTaskCommand>, "PollCardStateVO.regpollWrongFormatAlert"});
    // An unknown type counts as a poll.
    return kinds.value(type, kinds[MessageType::POLL]);
}

} // namespace

PollCardStateVO::PollCardStateVO()
    : BaseCardStateVO(AppViewType::EDIT_POLL_VIEW, "EditPollView")
{}

void PollCardStateVO::save()
{
    MessageChangeVO *buffer = changingCardVO().get();
    if (!buffer)
        return;
    const PollKind kind = kindOf(buffer->type());
    if (!buffer->isPollValid()) {
        const PollVO &poll = *buffer->pollVO();
        // With the question and the number of answers accepted, only the order of the answers is
        // left to blame.
        const bool isOutOfOrder = poll.isQuestionValid() && poll.isAnswersCountValid();
        return PopupUtil::showAlert(
            localeText(isOutOfOrder ? "PollCardStateVO.pollWrongAnswersOrderAlert" : kind.formatAlert));
    }

    // Escaping waits until the checks have passed, so a refused text stays as it was typed.
    escapeDescription();
    const auto upload = uploadingFileVO();
    if (upload && !upload->file().isEmpty()) {
        kit::Commands::run<UploadPollMediaCommand>(this);
        goBack();
    } else {
        sendThrough(kind.save);
    }
}

void PollCardStateVO::selectImage(bool fromGallery)
{
    if (fromGallery)
        kit::Commands::run<MobileSelectGalleryFileCommand>(this);
    else
        kit::Commands::run<MobileSelectCameraFileCommand>(this);
}

#include "moc_PollCardStateVO.cpp"
