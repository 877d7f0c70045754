/*
 * Forgets the request on leaving, so that a late reply does not navigate.
 */
#include "model/vo/viewVO/spaces/BaseSendingStateVO.h"

void BaseSendingStateVO::onInactive()
{
    BaseViewStateVO::onInactive();
    m_request.forget();
}

#include "moc_BaseSendingStateVO.cpp"
