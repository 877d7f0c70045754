#pragma once

#include "controller/command/interfaces/UploadObjects.h"
#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of new polls and tasks. A poll may have a picture.
class PollCardStateVO : public BaseCardStateVO, public ICardMediaUploadObject
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    PollCardStateVO();

    // Refuses, with an alert, a blank question and, for a poll, fewer than two answers or a gap between them.
    // A poll with a picture goes to the upload queue, and the editor closes at once.
    void save() override;
    // Into the card's upload record, from the gallery or the camera.
    Q_INVOKABLE void selectImage(bool fromGallery = true);

    std::shared_ptr<MessageChangeVO> changingVO() const override { return changingCardVO(); }
};
