#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// A form that sends without the spinner, so the user can go on tapping while the reply is awaited.
class BaseSendingStateVO : public BaseViewStateVO
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using BaseViewStateVO::BaseViewStateVO;

    void onInactive() override;

protected:
    // Ignored while the last request is under way. Its completion event runs only if the screen is not left
    // first.
    void send(const kit::EventPtr &request);
    void clearPersistData() override { clearViewState(); }

private:
    // Weak, since the request holds this state as its data: the running command keeps it alive.
    std::weak_ptr<kit::CommandEvent> m_request;
};
