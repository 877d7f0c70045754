#pragma once

#include "controller/command/upload/BaseUploadCommand.h"

// Posts a picture or a video as a card. Its data is an ICardMediaUploadObject.
class UploadCardMediaCommand : public BaseUploadCommand
{
protected:
    QString uploadUrl() const override;
    Form urlVars() const override;
    void onUploadFinish(const QString &reply) override;
};

// Posts a poll or a task that has a picture. Its data is an ICardMediaUploadObject.
class UploadPollMediaCommand : public UploadCardMediaCommand
{
protected:
    QString uploadUrl() const override;
    Form urlVars() const override;
    void showUploadCompleteToasts() const override;
    void onUploadFinish(const QString &reply) override;
};

// The base of the uploads that become comments. Their data is an IMessageMediaUploadObject.
class BaseCommentUploadCommand : public BaseUploadCommand
{
protected:
    QString uploadUrl() const override;
    Form urlVars() const override;
};

// Posts a picture or a video as a comment. Its data is an ICommentMediaUploadObject.
class UploadCommentMediaCommand : public BaseCommentUploadCommand
{
protected:
    Form urlVars() const override;
    void onUploadFinish(const QString &reply) override;
};

// Posts a drawing as a comment.
class UploadDrawnCommentMediaCommand : public BaseCommentUploadCommand
{
protected:
    void showUploadCompleteToasts() const override;
    void onUploadFinish(const QString &reply) override;
};

// Sends the user's picture, and stores the address that the service answers with.
class UploadAvatarCommand : public BaseUploadCommand
{
protected:
    QString uploadUrl() const override;
    Form urlVars() const override;
    bool isValidReply(const QString &reply) const override { return !reply.trimmed().isEmpty(); }
    void showUploadCompleteToasts() const override {}
    void onUploadFinish(const QString &reply) override;
};
