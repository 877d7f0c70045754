/*
 * Checks the file, stores the form and the address on its record, and hands the record to the
 * upload queue, whose callbacks drive the rest. A good reply leads to the toast, the finish hook
 * and completion; a bad one or a cancelled upload ends the command as failed. Subclasses vary the
 * address, fields, reply check, toast and finish hook, but not the sequence, as execute() is
 * final.
 */
#include "controller/command/upload/BaseUploadCommand.h"

#include "controller/helper/upload/UploadQueue.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/appUtil/LaunchParams.h"
#include "model/consts/AppConst.h"
#include "model/consts/enums/fileStatus/FileUploadStatus.h"
#include "model/model/ApplicationModel.h"
#include "platform/IRuntime.h"

#include <QFileInfo>

void BaseUploadCommand::execute()
{
    const auto record = uploadObject()->uploadingFileVO();
    if (!record || record->file().isEmpty())
        return fail(localeText("Command.fail.NoSelectedFile"));
    // Only a larger file is refused; one of exactly MAX_FILE_SIZE goes on.
    if (QFileInfo(record->file()).size() > UploadQueue::MAX_FILE_SIZE)
        return fail(localeText("Command.fail.bigFile"));

    // The form is built when the file is queued, so a description edited after that is not in it.
    const Form form = urlVars();
    record->setSendVars({form.keyValueBegin(), form.keyValueEnd()});
    record->setUploadUrl(uploadUrl());
    UploadQueue::instance().add(*uploadObject(), record,
                                {.started = handler([this] { uploadObject()->uploadStart(); }),
                                 .ended = handler([this](const auto &response) { onUploadEnd(response); }),
                                 .cancelled = handler([this] { onCancel(); })});
}

// Overrides start from this map and then add to it or overwrite it: "DoNotif" and "Descc" hold
// defaults here that some of them replace.
BaseUploadCommand::Form BaseUploadCommand::urlVars() const
{
    const QString isMobile = kit::toText(QJsonValue(AppConst::IS_MOBILE));
    return {{"action", "upload"},
            {"Ckey", LaunchParams::CKEY()},
            {"Cid", LaunchParams::CID()},
            {"Ls", LaunchParams::ROOM_TYPE()},
            {"room", LaunchParams::ROOM_TYPE()},
            {"PblicM", isMobile},
            {"OSKind", platform::capabilities().version},
            {"isMobile", isMobile},
            {"DoNotif", "0"},
            {"Descc", ""},
            {"KamroClientId", ApplicationModel::instance().userInfo()->kamroClientId()}};
}

// Off iOS the form has no "Rotation" field at all.
void BaseUploadCommand::addRotation(Form &form) const
{
    if (platform::capabilities().isIos())
        form["Rotation"] = kit::toText(uploadObject()->uploadingFileVO()->rotation());
}

void BaseUploadCommand::addTarget(Form &form) const
{
    const auto target = uploadObject<IBaseMediaUploadObject>();
    form["GroupId"] = kit::toText(target->groupId());
    form["CourseId"] = target->courseId();
}

void BaseUploadCommand::showUploadCompleteToasts() const
{
    PopupUtil::showToast(localeText("Command.mediaFileComplete"));
}

// An override that does not call this one also drops the uploadFinish() call to the upload object.
void BaseUploadCommand::onUploadFinish(const QString &)
{
    uploadObject()->uploadFinish();
}

// Only the text before the first colon counts, in lower case: "ABC:12" is compared as "abc". A
// status that is neither of the two known ones, such as an empty reply, waits five seconds.
void BaseUploadCommand::reloadWhenReady(const QString &reply, const std::function<void()> &reload)
{
    const QString status = reply.toLower().section(':', 0, 0);
    if (status == FileUploadStatus::REFRESH_NOW)
        reload();
    else
        later(status == FileUploadStatus::REFRESH ? 3000ms : 5000ms, reload);
}

void BaseUploadCommand::onUploadEnd(const platform::HttpResponse &response)
{
    const QString reply = QString::fromUtf8(response.body);
    // An incomplete transfer passes on its own error text. A complete one with a failing status or
    // a refused reply is reported as "BadReply".
    if (!response.isComplete())
        return onUploadError(response.error);
    if (!response.isSuccess() || !isValidReply(reply))
        return onUploadError("BadReply");

    showUploadCompleteToasts();
    // The hook runs before completion, so whatever it stores is in place for those who await the
    // command.
    onUploadFinish(reply);
    onComplete();
}

void BaseUploadCommand::onUploadError(const QString &error)
{
    PopupUtil::showToast(localeText("Command.fileUploading.faultNew"));
    uploadObject()->uploadError();
    onFault(error);
}

void BaseUploadCommand::onCancel()
{
    uploadObject()->uploadCancel();
    fail();
}
