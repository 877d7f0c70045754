#pragma once

#include "controller/command/fileSelect/BaseMediaSelectCommand.h"

// Picks a picture from the gallery.
class MobileSelectGalleryFileCommand : public BaseMediaSelectCommand
{
public:
    MobileSelectGalleryFileCommand()
        : BaseMediaSelectCommand(Source::Gallery)
    {}
};

// Takes a photo.
class MobileSelectCameraFileCommand : public BaseMediaSelectCommand
{
public:
    MobileSelectCameraFileCommand()
        : BaseMediaSelectCommand(Source::PhotoCamera)
    {}
};

// Records a video.
class MobileSelectVideoCommand : public BaseMediaSelectCommand
{
public:
    MobileSelectVideoCommand()
        : BaseMediaSelectCommand(Source::VideoCamera)
    {}
};
