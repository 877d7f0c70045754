#pragma once

#include "model/consts/enums/fileStatus/FileStatus.h"
#include "model/vo/BaseVO.h"

// The entry of one file in the upload queue.
class FileVO : public BaseIdVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, sizeText, setSizeText)
    KIT_FIELD(QString, fileLink, setFileLink)
    KIT_FIELD(double, size, setSize)
    KIT_FIELD(QString, name, setName)
    KIT_FIELD(bool, isUploading, setIsUploading)
    KIT_FIELD(int, progress, setProgress) // in percent
    KIT_FIELD(double, status, setStatus, FileStatus::UPLOADING)

public:
    // "1.5 KB", "2.0 MB" or "2.5 GB", in steps of 1000.
    static QString formatFileSize(double bytes);
};
