/*
 * Gives the shared card editor the state type and view of videos.
 */
#include "model/vo/viewVO/cards/VideoCardStateVO.h"

#include "model/consts/enums/AppViewType.h"

VideoCardStateVO::VideoCardStateVO()
    : BaseCardStateVO(AppViewType::EDIT_VIDEO_VIEW, "EditVideoView")
{}

#include "moc_VideoCardStateVO.cpp"
