#pragma once

#include "controller/command/interfaces/UploadObjects.h"
#include "model/vo/comment/ChangeCommentVO.h"
#include "model/vo/viewVO/BaseViewStateVO.h"
#include "model/vo/viewVO/ScreenRequest.h"
#include "platform/Timer.h"

// What the comment editors share: the comment being written, on the card shown in the details.
class BaseCommentStateVO : public BaseViewStateVO, public ICommentMediaUploadObject
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_OBJECT_FIELD(ChangeCommentVO, changingCommentVO, setChangingCommentVO) // null while nothing is edited

public:
    using BaseViewStateVO::BaseViewStateVO;

    // A new picture or video goes to the upload queue and the editor closes; a changed text returns to the
    // details once the service has it. An invalid buffer stays as it is.
    Q_INVOKABLE void save();
    virtual bool isValid() const { return true; }

    std::shared_ptr<ChangeCommentVO> changeCommentVO() const override { return m_changingCommentVO; }

    void onActive() override;
    void onInactive() override;
    void clearViewState() override { setChangingCommentVO(nullptr); }
    // A new comment with a text or a picked file; a comment that is being changed, once its save would change
    // its text.
    bool hasUnsavedWork() const override;

private:
    platform::Timer m_clearing;
    ScreenRequest m_saving;
};
