#pragma once

#include "model/consts/enums/MessageType.h"
#include "model/vo/UploadingFileVO.h"
#include "model/vo/comment/WallCommentVO.h"

// What a comment editor works on.
class ChangeCommentVO : public BaseVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_OBJECT_FIELD(WallCommentVO, commentVO, setCommentVO) // a copy of the comment that is being changed
    KIT_FIELD(QString, description, setDescription)
    KIT_FIELD(QString, type, setType)
    KIT_FIELD(bool, isNewMessage, setIsNewMessage, true)
    KIT_OBJECT_FIELD(UploadingFileVO, uploadingFileVO, setUploadingFileVO)

public:
    // For a new comment.
    explicit ChangeCommentVO(const QString &type = MessageType::TEXT)
        : m_type(type)
    {}

    // For changing a comment; null without one.
    static std::shared_ptr<ChangeCommentVO> createFromComment(const WallCommentVO *comment);
};
