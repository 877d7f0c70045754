#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"
#include "model/vo/viewVO/ScreenRequest.h"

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
    void send(const kit::EventPtr &request) { m_request.send(request); }
    void clearPersistData() override { clearViewState(); }

private:
    ScreenRequest m_request;
};
