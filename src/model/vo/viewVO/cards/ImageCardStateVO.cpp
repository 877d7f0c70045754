/*
 * Binds the picture editor to its view; saving is left to BaseCardStateVO.
 */
#include "model/vo/viewVO/cards/ImageCardStateVO.h"

#include "model/consts/enums/AppViewType.h"

ImageCardStateVO::ImageCardStateVO()
    : BaseCardStateVO(AppViewType::EDIT_IMAGE_VIEW, "EditPictureView")
{}

#include "moc_ImageCardStateVO.cpp"
