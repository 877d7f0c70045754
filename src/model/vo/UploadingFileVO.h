#pragma once

#include "model/consts/enums/ContentType.h"
#include "model/consts/enums/fileStatus/FileUploadingStatus.h"
#include "model/vo/BaseVO.h"
#include "platform/HttpLoader.h"

#include <QImage>

// The file that a screen has picked or drawn, on its way to the service.
class UploadingFileVO : public BaseVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, file, setFile)            // a local path; empty while nothing is picked
    KIT_FIELD(QImage, bitmapData, setBitmapData) // the upright preview; null for a video
    KIT_FIELD(double, rotation, setRotation)     // in degrees
    KIT_FIELD(double, progress, setProgress)     // in percent
    KIT_FIELD(platform::UrlVariables, sendVars, setSendVars)
    KIT_FIELD(QString, uploadUrl, setUploadUrl)
    KIT_FIELD(QString, contentType, setContentType, ContentType::IMAGE)
    KIT_FIELD(QStringList, tempDirectoriesList, setTempDirectoriesList) // deleted when the upload ends
    KIT_FIELD(QString, status, setStatus, FileUploadingStatus::WAITING)

public:
    explicit UploadingFileVO(const QString &file = {}, const QImage &bitmapData = {})
        : m_file(file)
        , m_bitmapData(bitmapData)
    {}

    void reset(const QString &file = {}, const QImage &bitmapData = {})
    {
        setFile(file);
        setBitmapData(bitmapData);
        setProgress(0);
    }
};
