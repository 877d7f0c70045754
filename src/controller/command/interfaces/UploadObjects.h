#pragma once

#include <QString>

#include <memory>

class ChangeCommentVO;
class MessageChangeVO;
class UploadingFileVO;
class WallMessageVO;

// What the picking and upload commands know of the screen state that runs them.

class IContentSelectObject
{
public:
    // The record that receives a picked file; null while nothing is being edited.
    virtual std::shared_ptr<UploadingFileVO> uploadingFileVO() const = 0;

protected:
    ~IContentSelectObject() = default;
};

class IContentUploadObject : public IContentSelectObject
{
public:
    virtual void uploadStart() {}
    virtual void uploadFinish() {}
    virtual void uploadCancel() {}
    virtual void uploadError() {}

protected:
    ~IContentUploadObject() = default;
};

class IBaseMediaUploadObject : public IContentUploadObject
{
public:
    // Where the upload goes: by default the current space of the open room.
    virtual double groupId() const;
    virtual QString courseId() const;

protected:
    ~IBaseMediaUploadObject() = default;
};

class ICardMediaUploadObject : public IBaseMediaUploadObject
{
public:
    virtual std::shared_ptr<MessageChangeVO> changingVO() const = 0;
    // That of the card being written.
    std::shared_ptr<UploadingFileVO> uploadingFileVO() const override;

protected:
    ~ICardMediaUploadObject() = default;
};

class IMessageMediaUploadObject : public IBaseMediaUploadObject
{
public:
    // The card that the upload belongs to: by default the one selected on the wall.
    virtual std::shared_ptr<WallMessageVO> selectedMessageVO() const;

protected:
    ~IMessageMediaUploadObject() = default;
};

class ICommentMediaUploadObject : public IMessageMediaUploadObject
{
public:
    virtual std::shared_ptr<ChangeCommentVO> changeCommentVO() const = 0;
    // That of the comment being written.
    std::shared_ptr<UploadingFileVO> uploadingFileVO() const override;

protected:
    ~ICommentMediaUploadObject() = default;
};

class IDrawingUploadObject : public IMessageMediaUploadObject
{
public:
    // Posts a picture as a comment. `tempDir` holds the file, and goes when the upload ends.
    virtual void uploadDrawnImage(const QString &file, const QString &tempDir) = 0;

protected:
    ~IDrawingUploadObject() = default;
};
