#pragma once

#include "model/vo/DownloadableVO.h"

// What the full-screen picture viewer shows.
class ImagePreviewVO : public BaseVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, link, setLink)
    KIT_FIELD(bool, allowChanging, setAllowChanging) // drawing over the picture is offered
    KIT_OBJECT_FIELD(DownloadableVO, messageVo, setMessageVo)

public:
    explicit ImagePreviewVO(const QString &link = {}, bool allowChanging = true,
                            std::shared_ptr<DownloadableVO> messageVo = {})
        : m_link(link)
        , m_allowChanging(allowChanging)
        , m_messageVo(std::move(messageVo))
    {}
};
