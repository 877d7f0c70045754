#pragma once

#include "controller/command/interfaces/UploadObjects.h"
#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of picture cards. The wall opens it once a picture has been picked.
class ImageCardStateVO : public BaseCardStateVO, public ICardMediaUploadObject
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    ImageCardStateVO();

    std::shared_ptr<MessageChangeVO> changingVO() const override { return changingCardVO(); }
};
