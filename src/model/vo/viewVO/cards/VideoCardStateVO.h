#pragma once

#include "controller/command/interfaces/UploadObjects.h"
#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of video cards. The wall opens it once a video has been recorded.
class VideoCardStateVO : public BaseCardStateVO, public ICardMediaUploadObject
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    VideoCardStateVO();

    std::shared_ptr<MessageChangeVO> changingVO() const override { return changingCardVO(); }
};
