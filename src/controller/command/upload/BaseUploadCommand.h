#pragma once

#include "controller/command/BaseCommand.h"
#include "controller/command/interfaces/UploadObjects.h"

namespace platform {
struct HttpResponse;
}

// Queues the file of its data, an IContentUploadObject, and ends when that upload does.
class BaseUploadCommand : public BaseCommand
{
protected:
    using Form = QMap<QString, QString>;

    void execute() final;

    virtual QString uploadUrl() const = 0;
    // A subclass adds its own fields to the common ones.
    virtual Form urlVars() const;
    // A reply that is not valid counts as a transfer error.
    virtual bool isValidReply(const QString &) const { return true; }
    virtual void showUploadCompleteToasts() const;
    virtual void onUploadFinish(const QString &reply);

    template<class Interface = IContentUploadObject>
    std::shared_ptr<Interface> uploadObject() const
    {
        return data().object<Interface>();
    }

    void addRotation(Form &form) const;
    // The room and the space.
    void addTarget(Form &form) const;
    // Runs `reload` when, going by its reply, the handler will be done with the file.
    void reloadWhenReady(const QString &reply, const std::function<void()> &reload);

private:
    void onUploadEnd(const platform::HttpResponse &response);
    void onUploadError(const QString &error);
    void onCancel();
};
