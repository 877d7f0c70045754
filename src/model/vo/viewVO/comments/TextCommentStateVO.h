#pragma once

#include "model/vo/viewVO/comments/BaseCommentStateVO.h"

// The editor of text comments.
class TextCommentStateVO : public BaseCommentStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    TextCommentStateVO();

    // Refuses a blank text with an alert.
    bool isValid() const override;
    static bool isDescriptionValid(const QString &text = {}) { return !text.trimmed().isEmpty(); }
};
